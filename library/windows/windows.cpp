// The beep, arranging icons, and the main window of a program instance.
#include "vllib/vllib.h"

namespace {

// The state of one search, handed to the visitor through the enumeration's
// LPARAM, which is as wide as a pointer.
struct InstanceSearch {
    HINSTANCE instance = 0;
    HWND found = 0;
};

// Visits every top-level window; the last one that counts wins.
BOOL FindInstanceWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<InstanceSearch*>(data);
    if (GetWindowInstance(window) == search.instance && GetWindowTextLength(window) > 0 && GetParent(window) == 0)
        search.found = window;
    return TRUE;
}

}  // namespace

void BEEP() { MessageBeep(0); }

void ARRANGE() { ArrangeIconicWindows(GetDesktopWindow()); }

HWND GETINSTANCEWINDOW(HINSTANCE instance) {
    InstanceSearch search{instance, 0};
    EnumWindows(FindInstanceWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
