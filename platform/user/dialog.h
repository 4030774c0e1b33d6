// The dialog manager's pieces that the message box shares with template dialogs.
#pragma once

#include <string>
#include <vector>

#include "user/desktop.h"

namespace vlp {

struct DialogData : WindowExtra {
    DLGPROC proc = nullptr;
    bool ended = false;
    int result = 0;
    HWND savedFocus = 0;
    LPARAM user = 0;  // DWL_USER
    bool messageBox = false;
    std::vector<int> buttons;  // message box: the button ids in order
};

DialogData* DataOf(HWND h);
// A dialog window of the dialog class around a client area of cx by cy.
HWND CreateDialogWindow(HWND owner, const std::string& caption, DWORD style, int x, int y, int cx, int cy,
                        HINSTANCE instance, DLGPROC proc, bool messageBox);
// Runs the modal loop of a dialog until EndDialog; the owner is disabled
// meanwhile and gets the activation back afterwards.
int RunModal(HWND dialog, HWND owner);

}  // namespace vlp
