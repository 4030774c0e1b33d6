// Dialog templates of the library, in dialog units.
#include "resources/resources.h"

namespace vllib::resources {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// LBS_SORT orders the entries by text, so an index in such a list does not tell when the entry was
// added.
constexpr DWORD kList = kChild | LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// A row is class, text, id, x, y, width, height, style. The list ends at 2 + 169 = 171 across and
// 16 + 112 = 128 down, inside the 173 by 130 dialog.
constexpr vlres::DialogControl kHistory[] = {
    {"LISTBOX", "", kHistoryList, 2, 16, 169, 112, kList},
    {"BUTTON", "OK", IDOK, 100, 1, 32, 12, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {"BUTTON", "Cancel", IDCANCEL, 139, 3, 32, 10, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {"STATIC", "Select a Command:", -1, 2, 5, 69, 10, kChild | SS_LEFT},
};

constexpr vlres::DialogControl kAbout[] = {
    {"STATIC", "Torvel", -1, 10, 10, 20, 20, kChild | SS_ICON},
    {"STATIC", "VELBRIN", -1, 36, 10, 108, 12, kChild | SS_CENTER},
    {"STATIC", "", kAboutVersion, 36, 26, 108, 10, kChild | SS_CENTER},
    {"BUTTON", "OK", IDOK, 60, 46, 40, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
};

// The order of the rows matters: a static cannot take the focus, so the & letter of a label goes
// to the control after it. Alt+N reaches the edit field because "File&name:" stands just before
// it.
constexpr vlres::DialogControl kBrowser[] = {
    {"STATIC", "File&name:", -1, 6, 6, 40, 10, kChild | SS_LEFT},
    {"EDIT", "", kBrowseEdit, 48, 4, 146, 12, kChild | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {"STATIC", "Directory:", -1, 6, 20, 40, 10, kChild | SS_LEFT},
    {"STATIC", "", kBrowseDirText, 48, 20, 146, 10, kChild | SS_LEFT},
    {"STATIC", "&Files:", -1, 6, 34, 70, 10, kChild | SS_LEFT},
    {"LISTBOX", "", kBrowseFiles, 6, 46, 76, 68, kList},
    {"STATIC", "&Directories:", -1, 88, 34, 66, 10, kChild | SS_LEFT},
    {"LISTBOX", "", kBrowseDirs, 88, 46, 66, 68, kList},
    {"BUTTON", "OK", IDOK, 160, 46, 34, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"BUTTON", "Cancel", IDCANCEL, 160, 66, 34, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
};

// The dialog procedure of the print job takes any WM_COMMAND as a cancel, so another control here
// that sends one would stop the job too.
constexpr vlres::DialogControl kPrint[] = {
    {"STATIC", "", kPrintTitle, 4, 8, 132, 10, kChild | SS_CENTER},
    {"BUTTON", "Press ENTER to Cancel Print", kPrintCancel, 12, 28, 116, 14,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
};

// DS_SETFONT goes together with a font name and size. Dialog units scale with the font, so
// changing it resizes the whole dialog.
constexpr vlres::DialogTemplate kDialogs[] = {
    {"HistDlg", kModal, 35, 38, 173, 130, "Velbrin History", nullptr, 0, kHistory},
    {"ABOUTBOX", kModal | DS_SETFONT, 40, 30, 150, 68, "About", "Tms Rmn", 12, kAbout},
    {"BROWSER", kModal | DS_SETFONT, 20, 20, 200, 120, "Velbrin File Browser", "Helv", 8, kBrowser},
    // Modeless: created visible by the print job.
    {"PRINTDLG", kModal | WS_VISIBLE, 40, 40, 140, 50, "Velbrin Printing...", nullptr, 0, kPrint},
};

}  // namespace

// The span points into the constant table above, so it stays valid after the call.
std::span<const vlres::DialogTemplate> Dialogs() { return kDialogs; }

}  // namespace vllib::resources
