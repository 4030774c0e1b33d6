// The task list (Switch To... of the system menu, Ctrl+Esc): the titles of
// the top-level windows, topmost first, and buttons that switch to the one
// chosen or end it. It opens on the window Alt+Tab would go to, so Enter
// switches as Alt+Tab does.
#include <algorithm>
#include <string>
#include <vector>

#include "user/controls.h"
#include "user/dialog.h"
#include "vlplatform/resources.h"

namespace vlp {

namespace {

// Runs a modal list of the running windows and acts on the answer once the dialog has ended.
// ShowTaskList takes a snapshot of the handles from Tasks and fills the list box in the same
// order, so a row number is also an index into the snapshot. TaskListProc switches and closes
// nothing itself: it packs the button and the row into one number for EndDialog. When RunModal
// returns, ShowTaskList unpacks that number and switches to the window or asks it to close.
constexpr int kIdList = 100;
constexpr int kIdEndTask = 101;
// EndDialog's answer: which button, and the row chosen.
constexpr int kSwitchBase = 0x1000;
// Row 3 comes back as 0x1003 for a switch and 0x2003 for an end. An end answer is also above
// kSwitchBase, so this base has to be tested first.
constexpr int kEndBase = 0x2000;

// True only while RunModal runs; a second call in that time returns at once.
bool g_open = false;

// The windows Alt+Tab goes between (visible, unowned, enabled top-level
// windows) that have a title, topmost first.
std::vector<HWND> Tasks() {
    Desktop& d = TheDesktop();
    std::vector<HWND> out;
    for (HWND h : d.ZOrder()) {
        Window* w = d.LiveWindow(h);
        if (!w || !w->visible || w->owner || (w->style & WS_DISABLED)) continue;
        if (GetWindowTextLength(h) > 0) out.push_back(h);
    }
    return out;
}

BOOL TaskListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto chosen = [&] {
        const LRESULT row = SendDlgItemMessage(dialog, kIdList, LB_GETCURSEL, 0, 0);
        // With no row selected this is -1, which the button branch answers with a beep, leaving
        // the dialog open.
        return row == LB_ERR ? -1 : int(row);
    };
    switch (message) {
    case kWmVKeyToItem:
        if (LOWORD(DWORD(wParam)) != VK_DELETE) return FALSE;
        // Delete takes the same path as a click on End Task, including the beep when no row is
        // selected.
        SendMessage(dialog, WM_COMMAND, WPARAM(kIdEndTask), MAKELPARAM(GetDlgItem(dialog, kIdEndTask), WORD(kBnClicked)));
        // -2 tells the list box that the key has been dealt with and needs no action of its own.
        return -2;
    case WM_COMMAND: {
        const int id = std::int16_t(wParam);
        const int code = HIWORD(DWORD(lParam));
        if (id == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
        } else if (id == IDOK || id == kIdEndTask || (id == kIdList && code == LBN_DBLCLK)) {
            const int row = chosen();
            if (row < 0) MessageBeep(0);
            else EndDialog(dialog, std::int16_t((id == kIdEndTask ? kEndBase : kSwitchBase) + row));
        }
        return TRUE;
    }
    default: return FALSE;
    }
}

}  // namespace

void ShowTaskList(HWND from) {
    if (g_open) return;
    Desktop& d = TheDesktop();
    const std::vector<HWND> tasks = Tasks();
    std::vector<std::string> titles;
    int widest = 0;
    for (HWND h : tasks) {
        // Room for 80 characters and the closing zero; longer titles are cut.
        char title[81] = {};
        GetWindowText(h, title, sizeof title);
        titles.emplace_back(title);
        widest = std::max(widest, int(titles.back().size()));
    }
    constexpr int kButtonCells = 12, kGap = 2, kButtons = 3;
    constexpr int buttonsWidth = kButtons * kButtonCells + (kButtons - 1) * kGap;
    const int maxCols = std::max(buttonsWidth + 4, d.ScreenColumns() - 4);
    // The buttons take 3 * 12 + 2 * 2 = 40 cells, so the box is at least 44 wide: a widest title
    // of 30 gives 36, raised to 44. maxCols is never below that minimum, as std::clamp needs.
    const int cols = std::clamp(widest + 6, buttonsWidth + 4, maxCols);
    const int listRows = std::clamp(int(tasks.size()), 3, std::max(3, d.ScreenRows() / 2));
    const int rows = listRows + 4;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const int width = cols * kCellWidth, height = rows * kCellHeight;
    const HWND box = CreateDialogWindow(0, "Task List", style, (d.ScreenWidth() - width) / 2,
                                        (d.ScreenHeight() - height) / 2, width, height, 0, TaskListProc, false);
    if (!box) return;
    const HWND list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | kLbsWantKeyboardInput,
                                   2 * kCellWidth, kCellHeight, std::int16_t((cols - 4) * kCellWidth),
                                   std::int16_t(listRows * kCellHeight), box, HMENU(WORD(kIdList)), 0, nullptr);
    // The list has no LBS_SORT style, so the rows keep the order of the snapshot.
    for (const std::string& t : titles) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
    // The window behind the one the list was opened from: Alt+Tab's choice.
    const HWND current = d.TopLevelOf(from);
    const int start = tasks.size() > 1 && tasks[0] == current ? 1 : 0;
    SendMessage(list, LB_SETCURSEL, WPARAM(start), 0);
    struct Button { int id; const char* label; };
    const Button buttons[kButtons] = {{IDOK, "&Switch To"}, {kIdEndTask, "&End Task"}, {IDCANCEL, "Cancel"}};
    // With 44 columns the buttons start at cells 2, 16 and 30.
    const int bx = (cols - buttonsWidth) / 2;
    for (int i = 0; i < kButtons; ++i)
        CreateWindow("BUTTON", buttons[i].label,
                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                     std::int16_t((bx + i * (kButtonCells + kGap)) * kCellWidth), std::int16_t((rows - 2) * kCellHeight),
                     kButtonCells * kCellWidth, kCellHeight, box, HMENU(WORD(buttons[i].id)), 0, nullptr);
    if (DialogData* data = DataOf(box)) data->savedFocus = list;

    g_open = true;
    const int result = RunModal(box, 0);
    g_open = false;
    if (result >= kEndBase && result - kEndBase < int(tasks.size())) {
        const HWND target = tasks[std::size_t(result - kEndBase)];
        // The focus goes back to the window the list was opened from before the other is asked to
        // close.
        if (d.LiveWindow(current) && current != target) d.SwitchTo(current);
        // Posted, not sent: the call does not wait while the target handles the close, perhaps
        // with a question to the user.
        if (d.LiveWindow(target)) PostMessage(target, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (result >= kSwitchBase && result - kSwitchBase < int(tasks.size())) {
        const HWND target = tasks[std::size_t(result - kSwitchBase)];
        d.SwitchTo(d.LiveWindow(target) ? target : current);
    } else if (d.LiveWindow(current)) {
        d.SwitchTo(current);
    }
}

}  // namespace vlp
