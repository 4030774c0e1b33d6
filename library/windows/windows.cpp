// The beep, arranging icons, and the main window of a program instance.
#include "vllib/vllib.h"

namespace {

// The state of one search; an LPARAM is too narrow to carry a pointer.
struct InstanceSearch {
    HINSTANCE instance = 0;
    HWND found = 0;
} search;

// Visits every top-level window; the last one that counts wins.
BOOL FindInstanceWindow(HWND window, LPARAM) {
    if (GetWindowInstance(window) == search.instance && GetWindowTextLength(window) > 0 && GetParent(window) == 0)
        search.found = window;
    return TRUE;
}

}  // namespace

void BEEP() { MessageBeep(0); }

void ARRANGE() { ArrangeIconicWindows(GetDesktopWindow()); }

HWND GETINSTANCEWINDOW(HINSTANCE instance) {
    search = {instance, 0};
    EnumWindows(FindInstanceWindow, 0);
    return search.found;
}
