// The message box: a dialog built in code, with its text wrapped to the
// screen, an icon mark and a row of buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "user/controls.h"
#include "user/dialog.h"
#include "vlplatform/resources.h"

using namespace vlp;

namespace {

// Builds a modal dialog from the text, caption and type bits, runs it and returns what the modal
// loop reports. MessageBox picks the buttons and icon, measures the layout in character cells,
// converts it to pixels, creates the dialog and its controls, then enters RunModal. It shares the
// dialog's DialogData with MessageBoxProc: the button ids stored there decide which commands may
// end the box. The list must therefore be filled before the modal loop starts.
BOOL MessageBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return FALSE;
    DialogData* data = DataOf(dialog);
    if (!data) return FALSE;
    const int id = std::int16_t(wParam);
    if (std::find(data->buttons.begin(), data->buttons.end(), id) != data->buttons.end()) {
        EndDialog(dialog, std::int16_t(id));
        return TRUE;
    }
    // Esc (and closing the box) answers Cancel, or the only button there is.
    if (id == IDCANCEL && data->buttons.size() == 1) {
        EndDialog(dialog, std::int16_t(data->buttons.front()));
        return TRUE;
    }
    // Any other command counts as handled but leaves the box open. With Yes and No, for example,
    // IDCANCEL is not in the list and there are two buttons, so Esc does nothing.
    return TRUE;
}

}  // namespace

std::int16_t MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    Desktop& d = TheDesktop();
    struct Button { int id; const char* label; };
    std::vector<Button> buttons;
    // The low four bits choose the button set; a value not listed gets a single OK.
    switch (type & 0x0F) {
    case MB_OKCANCEL: buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}; break;
    case MB_ABORTRETRYIGNORE: buttons = {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}}; break;
    case MB_YESNOCANCEL: buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}; break;
    case MB_YESNO: buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}}; break;
    case MB_RETRYCANCEL: buttons = {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}; break;
    default: buttons = {{IDOK, "OK"}}; break;
    }
    const char* icon = nullptr;
    switch (type & 0xF0) {
    case MB_ICONHAND: icon = "(X)"; break;
    case MB_ICONQUESTION: icon = "(?)"; break;
    case MB_ICONEXCLAMATION: icon = "(!)"; break;
    case MB_ICONINFORMATION: icon = "(i)"; break;
    default: break;
    }
    if (icon) MessageBeep(type & 0xF0);

    const int screenCols = d.ScreenColumns();
    // Text wraps at five eighths of the screen: 80 columns give 50. The inner max keeps the upper
    // bound at 10 or more, because std::clamp needs its bounds in order even on a very narrow
    // screen.
    const int wrapWidth = std::clamp(screenCols * 5 / 8, 10, std::max(10, screenCols - 12));
    const std::vector<std::string> lines = WrapText(TextOf(text), wrapWidth);
    int textWidth = 0;
    for (const auto& l : lines) textWidth = std::max(textWidth, int(l.size()));
    constexpr int kButtonCells = 10, kGap = 2;
    // The mark takes three cells from column 2 and two more separate it from the text, which then
    // starts at column 7.
    const int iconCells = icon ? 5 : 0;
    const int buttonsWidth = int(buttons.size()) * kButtonCells + (int(buttons.size()) - 1) * kGap;
    const std::string title = caption ? TextOf(caption) : "Error";
    int cols = std::max({textWidth + iconCells + 4, buttonsWidth + 4, int(title.size()) + 8});
    cols = std::min(cols, std::max(1, screenCols - 2));
    // Four rows beyond the text: one blank above it, one below it, the button row and a blank at
    // the bottom. One line of text gives five rows, with the buttons on row 3.
    const int rows = int(lines.size()) + 4;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const int width = cols * kCellWidth, height = rows * kCellHeight;
    // This window is never created; it only carries the style, so the frame and caption sizes are
    // known in time to centre the box.
    Window probe;
    probe.style = style;
    const NonClient nc = d.NonClientOf(probe);
    const int x = (d.ScreenWidth() - width - 2 * nc.frameX) / 2;
    const int y = (d.ScreenHeight() - height - 2 * nc.frameY - nc.caption) / 2;
    owner = d.TopLevelOf(owner);
    const HWND box = CreateDialogWindow(owner, title, style, x, y, width, height, 0, MessageBoxProc, true);
    if (!box) return 0;
    DialogData* data = DataOf(box);
    if (icon)
        CreateWindow("STATIC", icon, WS_CHILD | WS_VISIBLE | SS_LEFT, 2 * kCellWidth, kCellHeight, 3 * kCellWidth,
                     kCellHeight, box, 0xFFFF, 0, nullptr);
    const int textLeft = 2 + iconCells;
    for (std::size_t i = 0; i < lines.size(); ++i)
        CreateWindow("STATIC", lines[i].c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, std::int16_t(textLeft * kCellWidth),
                     std::int16_t((1 + int(i)) * kCellHeight), std::int16_t(std::max(1, cols - textLeft) * kCellWidth),
                     kCellHeight, box, 0xFFFF, 0, nullptr);
    // Bits 8 and 9 hold the default button's index: 0x0100 means the second. An index past the
    // last button falls back to the first.
    int def = (type & 0x0300) >> 8;
    if (def >= int(buttons.size())) def = 0;
    // Where the screen limit made the box narrower than its buttons, the row starts at column 0
    // and not at a negative one.
    const int bx = std::max(0, (cols - buttonsWidth) / 2);
    HWND defButton = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const DWORD bstyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (int(i) == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const HWND b = CreateWindow("BUTTON", buttons[i].label, bstyle,
                                    std::int16_t((bx + int(i) * (kButtonCells + kGap)) * kCellWidth),
                                    std::int16_t((rows - 2) * kCellHeight), kButtonCells * kCellWidth, kCellHeight,
                                    box, HMENU(WORD(buttons[i].id)), 0, nullptr);
        if (int(i) == def) defButton = b;
        data = DataOf(box);
        if (data) data->buttons.push_back(buttons[i].id);
    }
    if (data) data->savedFocus = defButton;
    return std::int16_t(RunModal(box, owner));
}
