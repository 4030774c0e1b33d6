/*
 * Runs the prompt: keys from the console edit one pending line in place on the screen, and Enter
 * hands that line to ExecuteLine, round after round until an exit status stands. The text lives in
 * the shared context, while the editor holds its length, the cursor index and the screen cell
 * where the input starts, and these have to agree with it. An edit is made on an EditLine copy,
 * written back by Keep and then drawn, so a refused edit leaves the line as it was. ShowPrompt has
 * to run before keys are handled, because it sets the starting cell and empties the line.
 * Completion keeps its list between key presses, and restartCompletion tells whether the next Tab
 * builds a new one.
 */
#include "editor/line_editor.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "console/console_window.h"
#include "console/output_device.h"
#include "console/screen_buffer.h"
#include "editor/completion.h"
#include "editor/edit_line.h"
#include "editor/history.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "core/string_list.h"
#include "core/text.h"
#include "vllib/vllib.h"

namespace {

constexpr int kCompletionTextSize = 80;

char* Line() { return Ctx().pendingLine; }
ScreenBuffer& Screen() { return *Ctx().screen; }
ConsoleWindow& Console() { return *Ctx().console; }
void Out(const char* text) { Ctx().output->Write(text); }
// The typed line goes straight to the screen, where its control characters show.
void Echo(const char* text, int count) { Screen().WriteTyped(text, count); }

}  // namespace

LineEditor::LineEditor() = default;

// completions_ is a plain pointer that this object owns, so it has to be destroyed by hand.
LineEditor::~LineEditor() { DropCompletion(); }

void LineEditor::RunInputLoop() {
    Context& ctx = Ctx();
    std::memset(Line(), 0, kLineSize);
    for (;;) {
        JoinProgramTexts();
        ShowPrompt();
        SETCMDMENU(Console().Window(), 0);
        // The dialog asked for by the last command opens only after ShowPrompt, which empties the
        // line and would wipe out any text the dialog leaves there. SetRemember comes after it
        // too, since ShowPrompt turns remembering on.
        if (lastStatus_ == kStatusHistoryDialog) {
            HistoryDialog(*this);
            SetRemember(false);
            lastStatus_ = 0;
        }
        do {
            lastKey_ = Console().TakeKey(true);
            // Measured anew for each key, because the pending line can be filled from outside the
            // key handlers; after text from the menu the cursor index goes to the end.
            length = int(std::strlen(Line()));
            if (Console().TakeMenuTextFlag()) position = length;
            HandleKey(lastKey_);
        } while (lastKey_ != 13);
        SETCMDMENU(Console().Window(), 2);
        Line()[length] = 0;
        if (!restartCompletion && completions_ != nullptr) DropCompletion();
        lastStatus_ = ExecuteLine();
        // The question about ending Windows is put only when the program is the Windows shell and
        // the command asked to exit. A refusal turns the status into 0, so the loop goes on with a
        // new prompt.
        if (ISWINDOWSSHELL(ctx.previousInstance) && lastStatus_ == kStatusExit &&
            !PROMPTENDWINDOWS(Console().Window()))
            lastStatus_ = 0;
        if (lastStatus_ == kStatusExit) return;
    }
}

std::string LineEditor::ExpandPrompt() const {
    const Settings& settings = Ctx().settings;
    const std::string& pattern = settings.promptTemplate;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A small p gives the directory in lower case, a capital P as it was returned: in C:\WORK,
        // "$p$g" becomes "c:\work>" and "$P$G" becomes "C:\WORK>". A $ at the very end, or before
        // another character, is copied as it stands.
        if (pattern[i] == '$' && i + 1 < pattern.size() && (pattern[i + 1] == 'p' || pattern[i + 1] == 'P')) {
            std::string dir = CurrentDirectory();
            if (pattern[i + 1] == 'p') LowerInPlace(dir.data());
            out += dir;
            ++i;
        } else if (pattern[i] == '$' && i + 1 < pattern.size() && (pattern[i + 1] == 'g' || pattern[i + 1] == 'G')) {
            out += '>';
            ++i;
        } else {
            out += pattern[i];
        }
    }
    // The capacity counts a closing null, so a capacity of 64 leaves at most 63 characters.
    if (out.size() >= settings.promptCapacity) out.resize(settings.promptCapacity - 1u);
    return out;
}

void LineEditor::ShowPrompt() {
    Context& ctx = Ctx();
    if (ctx.settings.titleMode != 0) SETTITLE(ctx.settings.titleMode, Console().Window());
    Out(ExpandPrompt().c_str());
    Console().ClearInterrupt();
    Console().SetInsertMode(ctx.settings.insertModeAtStart);
    // Taken after the prompt is written: this cell is the origin from which the line is redrawn
    // and the cursor placed.
    inputColumn_ = Screen().CursorColumn();
    inputLine_ = Screen().CursorLine();
    position = length = 0;
    lastKey_ = 0;
    restartCompletion = true;
    historyBrowsed = false;
    SetRemember(true);
    std::memset(Line(), 0, kLineSize);
}

void LineEditor::JoinProgramTexts() {
    std::string text;
    bool any = false;
    // Called without a buffer, TakeProgramText gives the size with the closing null, and 0 ends
    // the loop. The second call fetches the text, and the resize to size - 1 cuts the null off
    // before printing.
    while (const DWORD size = TakeProgramText(nullptr, 0)) {
        text.resize(size);
        TakeProgramText(text.data(), size);
        text.resize(size - 1);
        Out(text.c_str());
        any = true;
    }
    if (any) Ctx().output->WriteLine("");
}

void LineEditor::ShowProgramTexts() {
    // The texts take the place of the prompt and the line typed so far,
    // which are shown again under them.
    const int promptLength = int(ExpandPrompt().size());
    const int start = (inputLine_ - 1) * ScreenBuffer::kColumns + inputColumn_ - 1 - promptLength;
    const int column = std::max(0, start) % ScreenBuffer::kColumns + 1;
    const int line = std::max(0, start) / ScreenBuffer::kColumns + 1;
    Screen().PlaceCursor(column, line);
    const std::string blanks(std::size_t(promptLength + length), ' ');
    Screen().WriteText(blanks.data(), int(blanks.size()));
    Screen().PlaceCursor(column, line);
    JoinProgramTexts();
    ShowAgain();
}

void LineEditor::Refuse() {
    if (Ctx().settings.beep) MessageBeep(0);
}

void LineEditor::PlaceAt(int index) { Screen().PlaceCursorAfter(inputColumn_, inputLine_, index); }

void LineEditor::ShowAgain() {
    Out(ExpandPrompt().c_str());
    // The prompt may now stand on another line, so the origin is taken again before Redraw and
    // PlaceAt use it.
    inputColumn_ = Screen().CursorColumn();
    inputLine_ = Screen().CursorLine();
    Redraw(0);
    PlaceAt(position);
}

// Leaves the screen cursor behind the blanks, so callers that keep editing place it again. A
// negative count means that the new text is longer than the old and needs no blanks.
void LineEditor::Redraw(int trailingBlanks) {
    Screen().PlaceCursor(inputColumn_, inputLine_);
    std::string text = Line();
    text.append(std::size_t(std::max(0, trailingBlanks)), ' ');
    Echo(text.data(), int(text.size()));
}

void LineEditor::HandleKey(char key) {
    switch (static_cast<unsigned char>(key)) {
        case 13: Enter(); return;
        case 8: Backspace(); return;
        case 27: Clear(); return;
        case 9:
            // GetKeyState sets the high bit while the key is down, which makes its result
            // negative.
            if (GetKeyState(VK_SHIFT) < 0)
                PreviousCompletion();
            else
                NextCompletion();
            return;
        case 3: Discard(); return;
        case 127: DeleteWordBack(); return;  // Ctrl+Backspace
        case 0: break;
        default: Type(key); return;
    }
    // An extended key: the code follows the 0.
    const BYTE code = BYTE(Console().TakeKey());
    switch (code) {
        case VK_LEFT: Left(); break;
        case VK_RIGHT: Right(); break;
        case VK_HOME: Home(); break;
        case VK_END: End(); break;
        case VK_INSERT:
            Console().SetInsertMode(!Console().InsertMode());
            if (Console().CaretShown()) {
                Console().RemoveCaret();
                Console().PlaceCaret(Console().InsertMode());
            }
            break;
        case VK_DELETE: Delete(); break;
        case ConsoleWindow::kEraseToEnd: DeleteToEnd(); break;
        case VK_UP: HistoryBack(*this); break;
        case VK_DOWN: HistoryForward(*this); break;
        case VK_F8: PreviousCompletion(); break;
        case VK_F1: Help(); break;
        case ConsoleWindow::kProgramText: ShowProgramTexts(); break;
        default: break;
    }
}

EditLine LineEditor::Editing() const { return EditLine(Line(), position); }

void LineEditor::Keep(const EditLine& line) {
    // The zero fill supplies the closing null, as the copy brings none; the text therefore has to
    // be shorter than kLineSize.
    std::memset(Line(), 0, kLineSize);
    std::memcpy(Line(), line.Text().data(), line.Text().size());
    length = line.Length();
    position = line.Cursor();
}

// Draws an edit that changed the line.
void LineEditor::Show(EditLine::Change change, int trailingBlanks) {
    SetRemember(true);
    restartCompletion = true;
    if (change == EditLine::Change::Typed) {
        // Keep has already moved position past the new character, so it stands at position - 1:
        // after "ab" grows to "abc", position is 3 and index 2 is drawn. Writing it also moves the
        // screen cursor on, so no PlaceAt follows.
        Echo(Line() + position - 1, 1);
        return;
    }
    Redraw(trailingBlanks);
    PlaceAt(position);
}

void LineEditor::Type(char c) {
    EditLine line = Editing();
    const EditLine::Change change = line.Type(c, Console().InsertMode());
    if (change == EditLine::Change::Refused) return Refuse();
    Keep(line);
    Show(change, 0);
}

void LineEditor::Backspace() {
    EditLine line = Editing();
    if (line.Backspace() == EditLine::Change::Refused) return Refuse();
    Keep(line);
    // The line is one shorter: blanks cover its old end.
    Show(EditLine::Change::Shifted, 2);
}

void LineEditor::Delete() {
    EditLine line = Editing();
    if (line.Delete() == EditLine::Change::Refused) return Refuse();
    Keep(line);
    Show(EditLine::Change::Shifted, 1);
}

// Ctrl+Delete (Ctrl+K): the characters from the cursor to the end go.
void LineEditor::DeleteToEnd() {
    EditLine line = Editing();
    const int before = line.Length();
    if (line.DeleteToEnd() == EditLine::Change::Refused) return Refuse();
    Keep(line);
    // One blank for each character removed: "dir *.txt" cut at index 4 goes from 9 characters to
    // 4, and 5 blanks cover the rest.
    Show(EditLine::Change::Shifted, before - line.Length());
}

// Ctrl+Backspace (Ctrl+W): the word before the cursor and the blanks after it go.
void LineEditor::DeleteWordBack() {
    EditLine line = Editing();
    const int before = line.Length();
    if (line.DeleteWordBack() == EditLine::Change::Refused) return Refuse();
    Keep(line);
    Show(EditLine::Change::Shifted, before - line.Length());
}

void LineEditor::Left() {
    if (position == 0) return Refuse();
    restartCompletion = true;
    --position;
    ScreenBuffer& screen = Screen();
    // The line may wrap, so a step left from the first column goes to the last column of the line
    // above; Right does the reverse.
    if (screen.CursorColumn() == 1)
        screen.PlaceCursor(ScreenBuffer::kColumns, screen.CursorLine() - 1);
    else
        screen.PlaceCursor(screen.CursorColumn() - 1, screen.CursorLine());
}

void LineEditor::Right() {
    if (position >= length) return Refuse();
    restartCompletion = true;
    ++position;
    ScreenBuffer& screen = Screen();
    if (screen.CursorColumn() == ScreenBuffer::kColumns)
        screen.PlaceCursor(1, screen.CursorLine() + 1);
    else
        screen.PlaceCursor(screen.CursorColumn() + 1, screen.CursorLine());
}

void LineEditor::Home() {
    restartCompletion = true;
    Screen().PlaceCursor(inputColumn_, inputLine_);
    position = 0;
}

void LineEditor::End() {
    restartCompletion = true;
    PlaceAt(length);
    position = length;
}

void LineEditor::Clear() {
    restartCompletion = true;
    // An emptied line is not to be remembered; the next edit that goes through Show turns this on
    // again.
    SetRemember(false);
    ScreenBuffer& screen = Screen();
    screen.PlaceCursor(inputColumn_, inputLine_);
    // Sized before Keep stores the empty line, which resets length.
    const std::string blanks(std::size_t(length), ' ');
    screen.WriteText(blanks.data(), int(blanks.size()));
    Keep(EditLine());
    screen.PlaceCursor(inputColumn_, inputLine_);
}

// The interrupt key while a line is typed: the line is dropped, a new prompt
// starts below it and the flag the key set is cleared with it, so that the
// next command does not meet it.
void LineEditor::Discard() {
    // Moves past the end first, so that the new prompt does not land on the rest of a wrapped
    // line.
    PlaceAt(length);
    Ctx().output->WriteLine("");
    // Has to come before ShowPrompt, which sets restartCompletion and would make this test fail.
    if (!restartCompletion && completions_ != nullptr) DropCompletion();
    ShowPrompt();
}

// Only moves the output below the typed line; RunInputLoop sees the 13 and executes it.
void LineEditor::Enter() {
    PlaceAt(length);
    Ctx().output->WriteLine("");
}

void LineEditor::Help() {
    const char* line = Line();
    if (line[0] == 0) {
        Console().ShowHelp(HELP_INDEX, nullptr);
        return;
    }
    while (*line != 0 && ISSPACECHAR(*line)) ++line;
    // Looks up the first word, cut at 15 characters so that the last zero stays as its end: "
    // copy a b" asks for "copy".
    char word[16] = {};
    for (int i = 0; i < 15 && line[i] != 0 && !ISSPACECHAR(line[i]); ++i) word[i] = line[i];
    Console().ShowHelp(HELP_KEY, word);
}

void LineEditor::DropCompletion() {
    completionText_.reset();
    if (completions_ != nullptr) {
        Destroy(*completions_, true);
        completions_ = nullptr;
    }
}

void LineEditor::InsertCandidate(const char* candidate) {
    const int candidateLength = int(std::strlen(candidate));
    EditLine line = Editing();
    // The candidates offered always fit.
    line.Replace(completionStart_, previousCompletionLength_, candidate);
    Keep(line);
    // A shorter candidate leaves old characters to cover: 5 characters after 12 need 7 blanks.
    // Show is not used here, since it would set restartCompletion and end the walk through the
    // list.
    Redraw(previousCompletionLength_ - candidateLength);
    PlaceAt(position);
    // Kept so that the next step knows how many characters to replace.
    CopyTruncated(candidate, completionText_.get(), kCompletionTextSize);
}

void LineEditor::NextCompletion() {
    const char* line = Line();
    if (restartCompletion) {
        DropCompletion();
        completions_ = CreateStringList<CompletionList>();
        completionText_ = std::make_unique<char[]>(kCompletionTextSize);
        completionStart_ = position;
        // With the cursor just behind a word, the word begins to the left, so the search steps
        // back one before walking to its start. In "dir wi" with the cursor at 6, the start
        // becomes 4 and the word "wi".
        if (completionStart_ > 0 && !ISPATHCHAR(line[completionStart_])) --completionStart_;
        if (ISPATHCHAR(line[completionStart_]))
            while (completionStart_ > 0 && ISPATHCHAR(line[completionStart_ - 1])) --completionStart_;
        char word[80] = {};
        for (int i = 0; i < 79 && ISPATHCHAR(line[completionStart_ + i]); ++i) word[i] = line[completionStart_ + i];
        BuildCompletions(word, *completions_);
        restartCompletion = false;
        previousCompletionLength_ = int(std::strlen(word));
    } else if (completionText_ && completionText_[0] != 0) {
        // After a refusal the kept text is empty and the old length stays, which is still right
        // because the last candidate is still on the line.
        previousCompletionLength_ = int(std::strlen(completionText_.get()));
    }
    if (!completionText_) return Refuse();
    completionText_[0] = 0;
    const char* candidate = "";
    if (completionStart_ < 255) {
        do {
            // Passes over candidates that would bring the line to 256 characters or more: with
            // length 250 and 4 characters replaced, one of 9 gives 255 and is taken, one of 10 is
            // skipped.
            candidate = NextCandidate(*completions_);
        } while (length - previousCompletionLength_ + int(std::strlen(candidate)) >= 256);
    }
    if (candidate[0] == 0) return Refuse();
    // With no word to complete, the step back left the start on the character before the cursor.
    // It moves on one here, so that after "dir " the candidate goes in at 4, behind the blank.
    if (previousCompletionLength_ == 0 && position > 0) ++completionStart_;
    InsertCandidate(std::string(candidate).c_str());
}

void LineEditor::PreviousCompletion() {
    // Going back never builds a list, so without a walk begun by NextCompletion the key does
    // nothing. Past this test completionText_ exists too, as the two are made and dropped
    // together.
    if (restartCompletion || completions_ == nullptr) return;
    if (completionText_[0] != 0) previousCompletionLength_ = int(std::strlen(completionText_.get()));
    completionText_[0] = 0;
    const char* candidate = "";
    if (completionStart_ < 255) {
        do {
            candidate = PreviousCandidate(*completions_);
        } while (length - previousCompletionLength_ + int(std::strlen(candidate)) >= 256);
    }
    if (candidate[0] == 0) return Refuse();
    InsertCandidate(std::string(candidate).c_str());
}
