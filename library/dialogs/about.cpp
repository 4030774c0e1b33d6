// The about box.
#include "resources/resources.h"
#include "vllib/vllib.h"

namespace {

BOOL AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            SetDlgItemText(dialog, vllib::resources::kAboutVersion, "Version 1.10");
            SetFocus(GetDlgItem(dialog, IDOK));
            return FALSE;  // the focus is set
        case WM_COMMAND:
            // Escape and the system menu's Close arrive as IDCANCEL even when the box has no such
            // button, so both ids must end it.
            if (wParam == IDOK || wParam == IDCANCEL) {
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

// Modal: returns only after the box is gone, and its result is dropped.
void DOABOUTBOX(HWND owner) { DialogBox(GETDLLINSTANCE(), "ABOUTBOX", owner, AboutProc); }
