// The LineEditor: the prompt, editing PendingLine in place on the screen,
// completion, and the input loop that is the program's main loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "console/console_window.h"
#include "core/context.h"
#include "editor/edit_line.h"

struct CompletionList;
struct CommandArgs;

class LineEditor final : public InputLine {
public:
    LineEditor();
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    void RunInputLoop();
    void ShowPrompt();
    // The prompt and the line being typed again, below what was printed
    // while it was being typed.
    void ShowAgain() override;

    bool Remember() const { return Ctx().rememberLine; }
    void SetRemember(bool on) { Ctx().rememberLine = on; }
    int InputStartColumn() const override { return inputColumn_; }
    int InputStartLine() const override { return inputLine_; }

    // Shared with the history keys.
    int length = 0;
    int position = 0;
    bool restartCompletion = true;
    bool historyBrowsed = false;

private:
    // The line and cursor as an EditLine, and back.
    EditLine Editing() const;
    void Keep(const EditLine& line);
    void Show(EditLine::Change change, int trailingBlanks);
    void HandleKey(char key);
    void Refuse();
    // Writes the texts that programs whose windows went left (see
    // TakeProgramText), and an empty line after them.
    void JoinProgramTexts();
    void ShowProgramTexts();
    void Type(char c);
    void Backspace();
    void Delete();
    void DeleteToEnd();
    void DeleteWordBack();
    void Left();
    void Right();
    void Home();
    void End();
    void Clear();
    void Discard();
    void Enter();
    void Help();
    void NextCompletion();
    void PreviousCompletion();
    void InsertCandidate(const char* candidate);
    void DropCompletion();
    void Redraw(int trailingBlanks);
    void PlaceAt(int index);
    std::string ExpandPrompt() const;

    std::uint8_t lastStatus_ = 0;
    int inputColumn_ = 1;
    int inputLine_ = 1;
    char lastKey_ = 0;
    bool extended_ = false;  // the next key is the code after a 0
    std::unique_ptr<char[]> completionText_;
    int completionStart_ = 0;
    int previousCompletionLength_ = 0;
    CompletionList* completions_ = nullptr;
};
