// The X bridge module's shared state: one connection to the display, the
// atoms it speaks, and the table that gives each X top-level window a 16-bit
// handle of its own (X ids are 29 bits, and their low 16 bits collide).
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "user/foreign.h"

namespace vlp::x11 {

struct Atoms {
    xcb_atom_t utf8String, compoundText, wmProtocols, wmDeleteWindow, wmChangeState, wmState, clipboard, targets,
        incr, text, timestamp, selectionData;
};

struct Bridge {
    xcb_connection_t* conn = nullptr;
    xcb_ewmh_connection_t ewmh{};
    xcb_screen_t* screen = nullptr;
    xcb_window_t root = 0;
    xcb_window_t own = 0;  // a window of ours: selection requests land on it
    Atoms atoms{};
    bool dead = false;
    std::map<xcb_window_t, HWND> handles;
    std::map<HWND, xcb_window_t> windows;
};

Bridge& B();
// False once the display is gone: the mapping is dropped then, and no foreign
// window is left.
bool Alive();
xcb_atom_t Intern(const char* name);
// The X window a handle stands for, or 0.
xcb_window_t WindowOf(HWND handle);
// The current top-level clients, bottom of the stack first.
std::vector<xcb_window_t> Clients();
// Reads a property whole; nullopt when the window or property is missing.
struct Property {
    xcb_atom_t type = 0;
    std::uint8_t format = 0;
    std::string bytes;
};
std::optional<Property> ReadProperty(xcb_window_t window, xcb_atom_t property, bool remove = false);
// The window's title, as UTF-8, from _NET_WM_NAME or WM_NAME.
std::string TitleOf(xcb_window_t window);
std::string DecodeText(const Property& p);
std::string Latin1ToUtf8(std::string_view latin1);  // UTF8_STRING, STRING or COMPOUND_TEXT to UTF-8
int PidOf(xcb_window_t window);
bool SupportedByWm(xcb_atom_t atom);
// Waits until `done` holds, checking it at each event of the connection and at
// least every `stepMs`; false when `ms` pass first.
bool WaitUntil(int ms, const std::function<bool()>& done, int stepMs = 5);
// The next event for which `want` holds, within `ms`; others are dropped.
xcb_generic_event_t* WaitEvent(int ms, const std::function<bool(xcb_generic_event_t*)>& want);

// Activation, confirmed by the active window and the input focus read back.
bool ActivateWindow(xcb_window_t window);
bool TypeText(xcb_window_t window, std::string_view ansi);
void SetClipboardText(std::string_view utf8);
bool GetClipboardText(std::string& utf8);
void AwaitWindow(int pid, const std::string& hostPath);
// Whether a window belongs to a process: its own or one of its session.
bool OfProcess(xcb_window_t window, int pid);

// SIGPIPE would end the process if the display went away mid-write: blocked
// around every use of the connection, and a pending one taken.
class PipeGuard {
public:
    PipeGuard();
    ~PipeGuard();
    PipeGuard(const PipeGuard&) = delete;
    PipeGuard& operator=(const PipeGuard&) = delete;

private:
    bool blocked_ = false;
};

}  // namespace vlp::x11
