// Windows of another window system on the same screen (the X desktop): they
// join the enumeration and the window queries with handles of their own,
// taken from the desktop's handle table so that they never name one of its
// windows. A bridge module fills the table at start; without one no such
// window exists and every query answers as for any handle that names nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vlplatform/windows.h"

namespace vlp {

// What the window queries read of one foreign window, at the time asked.
struct ForeignWindowInfo {
    std::string title;      // ANSI (cp1252)
    std::string className;  // ANSI
    HINSTANCE instance = 0; // the WinExec instance whose process made it, or 0
    RECT rect{};            // the frame, screen pixels
    RECT client{};          // 0, 0, width, height
    DWORD style = 0;
};

enum class ForeignAction { Activate, Close, Minimize, Maximize, Restore, Move, Size };

struct ForeignWindows {
    // The foreign top-level windows, in the host's stacking order, topmost first.
    void (*enumerate)(std::vector<HWND>& out) = nullptr;
    // False when the handle names no live foreign window.
    bool (*describe)(HWND window, ForeignWindowInfo& out) = nullptr;
    // False when the window did not do it (activation not confirmed in time).
    bool (*act)(HWND window, ForeignAction action) = nullptr;
    // Places the frame at `r` (screen pixels).
    bool (*place)(HWND window, const RECT& r) = nullptr;
    // Types ANSI text into the window, activating it first.
    bool (*type)(HWND window, std::string_view ansi) = nullptr;
    // The host's clipboard: set to UTF-8 text; read, false when it holds no text.
    void (*setClipboard)(std::string_view utf8) = nullptr;
    bool (*getClipboard)(std::string& utf8) = nullptr;
    // A program WinExec just started, as process and host file: returns once
    // its first window is there, the process ended or the bound passed.
    void (*awaitWindow)(int pid, const std::string& hostPath) = nullptr;
};

// The table of the bridge (nullptr: none); kept, not copied.
void SetForeignWindows(const ForeignWindows* table);
const ForeignWindows* TheForeignWindows();

// Handles for foreign windows: reserved in the desktop's handle table, so
// that no window, menu or other object is given the same value meanwhile.
HWND ReserveForeignHandle();
void ReleaseForeignHandle(HWND handle);
bool IsForeignHandle(HWND handle);
// The live foreign window's description; false for any other handle.
bool DescribeForeign(HWND handle, ForeignWindowInfo& out);

}  // namespace vlp
