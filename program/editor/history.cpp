/*
 * Brings earlier command lines back to the prompt, by stepping or from a list box, and carries the
 * history between runs in a host file. Both ways of recalling put the chosen text in the context's
 * pendingLine and then redraw it from the editor's input start. Stepping relies on state that
 * lasts between calls: the history's cursor and prefix, and the editor's remember and
 * historyBrowsed flags. Loading and saving do nothing when no file name is configured.
 */
#include "editor/history.h"

#include <cstring>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "console/output_device.h"
#include "console/screen_buffer.h"
#include "editor/line_editor.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "core/string_list.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/host.h"
#include "vllib/vllib.h"
#include "vlplatform/text_reader.h"

namespace {

constexpr int kListBox = 100;

void ShowRecalled(LineEditor& editor, bool back) {
    Context& ctx = Ctx();
    ScreenBuffer& screen = *ctx.screen;
    HistoryList& history = *ctx.history;
    ctx.pendingLine[editor.position] = 0;
    // The first step back from a typed line makes the text before the cursor the prefix; later
    // steps keep it, because SetRemember(false) follows. Rewind comes first since it empties the
    // prefix, and it leaves the newest line as the next one back. With "copy a" and "del b" kept
    // and "co" typed, "del b" is passed over and "copy a" shown.
    if (back && editor.Remember()) {
        Rewind(history);
        SetPrefix(history, ctx.pendingLine);
    }
    editor.restartCompletion = true;
    editor.SetRemember(false);
    screen.PlaceCursor(editor.InputStartColumn(), editor.InputStartLine());
    // Blanks out the old text, so it has to run before length takes the recalled line's value.
    for (int i = 0; i <= editor.length; ++i) screen.WriteOneChar(' ');
    screen.PlaceCursor(editor.InputStartColumn(), editor.InputStartLine());
    std::memset(ctx.pendingLine, 0, kLineSize);
    CopyTruncated(back ? PreviousMatch(history) : NextMatch(history), ctx.pendingLine, kLineSize);
    editor.length = editor.position = int(std::strlen(ctx.pendingLine));
    editor.historyBrowsed = true;
    screen.WriteTyped(ctx.pendingLine, editor.length);  // as typed: its control characters show
}

BOOL HistoryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Context& ctx = Ctx();
    switch (message) {
        case WM_INITDIALOG: {
            HistoryList& history = *ctx.history;
            const int lines = LineCount(history);
            for (int i = 0; i < lines; ++i) {
                // From a rewound history the first step back wraps to the newest line, so a, b, c
                // are listed as c, b, a.
                const std::string line = PreviousMatch(history);
                SendDlgItemMessage(dialog, kListBox, LB_INSERTSTRING, WPARAM(-1), LPARAM(line.c_str()));
            }
            SendDlgItemMessage(dialog, kListBox, LB_SETCURSEL, 0, 0);
            SetFocus(GetDlgItem(dialog, kListBox));
            return TRUE;
        }
        case WM_COMMAND: {
            const bool pick = (wParam == kListBox && HIWORD(DWORD(lParam)) == LBN_DBLCLK) || wParam == IDOK;
            if (pick) {
                const LRESULT selected = SendDlgItemMessage(dialog, kListBox, LB_GETCURSEL, 0, 0);
                // With nothing selected, as in an empty list, pendingLine keeps its text.
                if (selected != LB_ERR)
                    SendDlgItemMessage(dialog, kListBox, LB_GETTEXT, WPARAM(selected), LPARAM(ctx.pendingLine));
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (wParam == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

void HistoryBack(LineEditor& editor) { ShowRecalled(editor, true); }

void HistoryForward(LineEditor& editor) {
    // ShowRecalled sets historyBrowsed, so a step back normally comes before any step forward.
    if (editor.historyBrowsed) ShowRecalled(editor, false);
}

void HistoryDialog(LineEditor& editor) {
    Context& ctx = Ctx();
    ctx.screen->Present();
    DialogBox(ctx.library, "HistDlg", ctx.console->Window(), HistoryDialogProc);
    // The dialog's result is not needed: after a cancel pendingLine still holds the earlier line,
    // which is written again.
    ctx.pendingLine[kLineSize - 1] = 0;
    ScreenBuffer& screen = *ctx.screen;
    screen.PlaceCursor(editor.InputStartColumn(), editor.InputStartLine());
    screen.WriteTyped(ctx.pendingLine, int(std::strlen(ctx.pendingLine)));
    editor.position = int(std::strlen(ctx.pendingLine));
    screen.PlaceCursorAfter(editor.InputStartColumn(), editor.InputStartLine(), editor.position);
}

namespace {

// WIN.INI [Velbrin] HistoryFile=: the host file that keeps the history from
// one run to the next; none by default.
std::string HistoryFileName() {
    char name[260] = {};
    GetProfileString("Velbrin", "HistoryFile", "", name, sizeof name);
    return HostStateFile(name);
}

constexpr std::size_t kHistoryFileLimit = 1 << 20;

}  // namespace

void LoadHistoryFile() {
    const std::string path = HistoryFileName();
    std::string text;
    if (path.empty() || !ReadHostStateFile(path, text, kHistoryFileLimit)) return;
    // The list keeps its newest lines once it is full, so the file's newest stay.
    HistoryList& history = *Ctx().history;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // LB_GETTEXT is given no buffer size, so a kept line must fit pendingLine: 300 characters
        // are cut to 255.
        if (line.size() > kLineSize - 1) line.resize(kLineSize - 1);
        // A line with a NUL inside is skipped whole, since c_str() would end it early.
        if (line.find('\0') == std::string::npos) AddLine(history, line.c_str());
        at = end + 1;
    }
}

void SaveHistoryFile() {
    Context& ctx = Ctx();
    if (ctx.history == nullptr) return;
    const std::string path = HistoryFileName();
    if (path.empty()) return;
    std::string text;
    // Oldest first, the order in which LoadHistoryFile appends them again.
    for (const std::string& line : HistoryLines(*ctx.history)) text += line + "\n";
    WriteHostStateFile(path, text);
}
