// The X bridge: X top-level windows as foreign windows of the desktop, and
// the window commands on them through EWMH and ICCCM.
#include "x11/bridge.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kernel/tasks.h"
#include "keyboard/codepage.h"

namespace vlp::x11 {

namespace {

Bridge g_bridge;

// ICCCM's WM_STATE values and EWMH's _NET_WM_STATE actions and
// _NET_WM_MOVERESIZE directions.
constexpr std::uint32_t kIconicState = 3;
constexpr std::uint32_t kStateRemove = 0, kStateAdd = 1;
constexpr std::uint32_t kSizeKeyboard = 9, kMoveKeyboard = 10;
constexpr std::uint32_t kSourcePager = 2;
// How long the window manager is given to show what was asked.
constexpr int kSettleMs = 500;

template <class T>
struct Freed {
    T* p;
    explicit Freed(T* value) : p(value) {}
    ~Freed() { std::free(p); }
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

void Drop() {
    for (const auto& [handle, window] : g_bridge.windows) ReleaseForeignHandle(handle);
    g_bridge.windows.clear();
    g_bridge.handles.clear();
}

void Forget(xcb_window_t window) {
    auto it = g_bridge.handles.find(window);
    if (it == g_bridge.handles.end()) return;
    ReleaseForeignHandle(it->second);
    g_bridge.windows.erase(it->second);
    g_bridge.handles.erase(it);
}

HWND HandleFor(xcb_window_t window) {
    if (auto it = g_bridge.handles.find(window); it != g_bridge.handles.end()) return it->second;
    const HWND handle = ReserveForeignHandle();
    if (handle == 0) return 0;
    g_bridge.handles[window] = handle;
    g_bridge.windows[handle] = window;
    return handle;
}

void SendClientMessage(xcb_window_t to, xcb_window_t window, xcb_atom_t type, std::uint32_t d0, std::uint32_t d1 = 0,
                       std::uint32_t d2 = 0, std::uint32_t d3 = 0, std::uint32_t d4 = 0) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = d0;
    event.data.data32[1] = d1;
    event.data.data32[2] = d2;
    event.data.data32[3] = d3;
    event.data.data32[4] = d4;
    const std::uint32_t mask = to == g_bridge.root
                                   ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                                   : XCB_EVENT_MASK_NO_EVENT;
    xcb_send_event(g_bridge.conn, 0, to, mask, reinterpret_cast<const char*>(&event));
}

std::vector<xcb_atom_t> Atoms32(const std::optional<Property>& p) {
    std::vector<xcb_atom_t> out;
    if (!p || p->format != 32) return out;
    out.resize(p->bytes.size() / 4);
    if (!out.empty()) std::memcpy(out.data(), p->bytes.data(), out.size() * 4);
    return out;
}

bool Has(const std::vector<xcb_atom_t>& atoms, xcb_atom_t atom) {
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

struct State {
    bool viewable = false, hidden = false, maximized = false;
};

State StateOf(xcb_window_t window) {
    State s;
    Freed attributes(xcb_get_window_attributes_reply(g_bridge.conn, xcb_get_window_attributes(g_bridge.conn, window), nullptr));
    s.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    const auto states = Atoms32(ReadProperty(window, g_bridge.ewmh._NET_WM_STATE));
    s.hidden = Has(states, g_bridge.ewmh._NET_WM_STATE_HIDDEN);
    if (auto wm = ReadProperty(window, g_bridge.atoms.wmState); wm && wm->format == 32 && wm->bytes.size() >= 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, wm->bytes.data(), 4);
        s.hidden = s.hidden || value == kIconicState;
    }
    s.maximized = Has(states, g_bridge.ewmh._NET_WM_STATE_MAXIMIZED_VERT) &&
                  Has(states, g_bridge.ewmh._NET_WM_STATE_MAXIMIZED_HORZ);
    return s;
}

void ChangeState(xcb_window_t window, std::uint32_t action) {
    SendClientMessage(g_bridge.root, window, g_bridge.ewmh._NET_WM_STATE, action, g_bridge.ewmh._NET_WM_STATE_MAXIMIZED_VERT,
                      g_bridge.ewmh._NET_WM_STATE_MAXIMIZED_HORZ, kSourcePager);
}

// Graceful first: the window manager's close, else the client's own
// WM_DELETE_WINDOW; a client that takes neither is disconnected.
void CloseWindow(xcb_window_t window) {
    if (SupportedByWm(g_bridge.ewmh._NET_CLOSE_WINDOW)) {
        SendClientMessage(g_bridge.root, window, g_bridge.ewmh._NET_CLOSE_WINDOW, XCB_CURRENT_TIME, kSourcePager);
    } else if (Has(Atoms32(ReadProperty(window, g_bridge.atoms.wmProtocols)), g_bridge.atoms.wmDeleteWindow)) {
        SendClientMessage(window, window, g_bridge.atoms.wmProtocols, g_bridge.atoms.wmDeleteWindow, XCB_CURRENT_TIME);
    } else {
        xcb_kill_client(g_bridge.conn, window);
    }
    xcb_flush(g_bridge.conn);
}

void StartMoveResize(xcb_window_t window, std::uint32_t direction) {
    Freed pointer(xcb_query_pointer_reply(g_bridge.conn, xcb_query_pointer(g_bridge.conn, g_bridge.root), nullptr));
    const std::uint32_t x = pointer ? std::uint32_t(pointer->root_x) : 0, y = pointer ? std::uint32_t(pointer->root_y) : 0;
    SendClientMessage(g_bridge.root, window, g_bridge.ewmh._NET_WM_MOVERESIZE, x, y, direction, 0, kSourcePager);
    xcb_flush(g_bridge.conn);
}

struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

Extents FrameExtents(xcb_window_t window) {
    Extents e;
    if (auto p = ReadProperty(window, g_bridge.ewmh._NET_FRAME_EXTENTS); p && p->format == 32 && p->bytes.size() >= 16) {
        std::uint32_t v[4];
        std::memcpy(v, p->bytes.data(), 16);
        e = Extents{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
    }
    return e;
}

// The client's inside on the screen: origin and size.
bool ClientGeometry(xcb_window_t window, int& x, int& y, int& width, int& height) {
    xcb_connection_t* c = g_bridge.conn;
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto translateCookie = xcb_translate_coordinates(c, window, g_bridge.root, 0, 0);
    Freed geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    Freed translated(xcb_translate_coordinates_reply(c, translateCookie, nullptr));
    if (!geometry || !translated) return false;
    x = translated->dst_x;
    y = translated->dst_y;
    width = geometry->width;
    height = geometry->height;
    return true;
}

std::int16_t Clamp16(int v) { return std::int16_t(std::clamp(v, -32768, 32767)); }

// ---- the table the desktop calls ----

void Enumerate(std::vector<HWND>& out) {
    PipeGuard guard;
    if (!Alive()) return;
    std::vector<xcb_window_t> clients = Clients();
    // Windows no longer managed give their handles back.
    std::vector<xcb_window_t> gone;
    for (const auto& [window, handle] : g_bridge.handles)
        if (std::find(clients.begin(), clients.end(), window) == clients.end()) gone.push_back(window);
    for (xcb_window_t w : gone) Forget(w);
    for (auto it = clients.rbegin(); it != clients.rend(); ++it)
        if (const HWND h = HandleFor(*it)) out.push_back(h);
}

bool Describe(HWND handle, ForeignWindowInfo& out) {
    PipeGuard guard;
    const xcb_window_t window = WindowOf(handle);
    if (window == 0) return false;
    int x = 0, y = 0, width = 0, height = 0;
    if (!ClientGeometry(window, x, y, width, height)) {
        Forget(window);
        return false;
    }
    out = ForeignWindowInfo{};
    out.title = Utf8ToCp1252(TitleOf(window));
    if (auto cls = ReadProperty(window, XCB_ATOM_WM_CLASS)) {
        // Instance name, then class name, each ending in a zero.
        const std::string& b = cls->bytes;
        const std::size_t first = b.find('\0');
        if (first != std::string::npos) {
            const std::string rest = b.substr(first + 1);
            out.className = Utf8ToCp1252(Latin1ToUtf8(rest.c_str()));
        }
    }
    if (const int pid = PidOf(window); pid > 0) {
        const int session = getsid(pid);
        for (const TaskInfo& task : ListTasks())
            if (task.running && (task.pid == pid || task.pid == session)) out.instance = task.instance;
    }
    const Extents e = FrameExtents(window);
    out.rect = RECT{Clamp16(x - e.left), Clamp16(y - e.top), Clamp16(x + width + e.right), Clamp16(y + height + e.bottom)};
    out.client = RECT{0, 0, Clamp16(width), Clamp16(height)};
    const State s = StateOf(window);
    out.style = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS;
    if (s.viewable || s.hidden) out.style |= WS_VISIBLE;
    if (s.hidden) out.style |= WS_MINIMIZE;
    else if (s.maximized) out.style |= WS_MAXIMIZE;
    return true;
}

bool Act(HWND handle, ForeignAction action) {
    PipeGuard guard;
    const xcb_window_t window = WindowOf(handle);
    if (window == 0) return false;
    switch (action) {
    case ForeignAction::Activate: return ActivateWindow(window);
    case ForeignAction::Close: {
        // Done once the window manager has let go of it; a program that asks
        // first (unsaved work) keeps its window and the answer is false.
        CloseWindow(window);
        const bool gone = WaitUntil(kSettleMs, [&] {
            const std::vector<xcb_window_t> now = Clients();
            return std::find(now.begin(), now.end(), window) == now.end();
        });
        if (gone) Forget(window);
        return gone;
    }
    case ForeignAction::Minimize:
        SendClientMessage(g_bridge.root, window, g_bridge.atoms.wmChangeState, kIconicState);
        xcb_flush(g_bridge.conn);
        return WaitUntil(kSettleMs, [&] { return StateOf(window).hidden; });
    case ForeignAction::Maximize:
        ChangeState(window, kStateAdd);
        xcb_flush(g_bridge.conn);
        return WaitUntil(kSettleMs, [&] { return StateOf(window).maximized; });
    case ForeignAction::Restore: {
        // An icon comes back by being activated; a maximised window is
        // made normal as well.
        if (StateOf(window).maximized) {
            ChangeState(window, kStateRemove);
            xcb_flush(g_bridge.conn);
            WaitUntil(kSettleMs, [&] { return !StateOf(window).maximized; });
        }
        return ActivateWindow(window) && !StateOf(window).hidden;
    }
    case ForeignAction::Move: StartMoveResize(window, kMoveKeyboard); return true;
    case ForeignAction::Size: StartMoveResize(window, kSizeKeyboard); return true;
    }
    return false;
}

// The frame's outside at `r`: the window manager is asked for the client's
// inside with the frame's extents taken off, placed by its north-west
// corner, so that a place read and set again moves the window by nothing.
bool Place(HWND handle, const RECT& r) {
    PipeGuard guard;
    const xcb_window_t window = WindowOf(handle);
    if (window == 0) return false;
    const Extents e = FrameExtents(window);
    const int width = std::max(1, r.right - r.left - e.left - e.right);
    const int height = std::max(1, r.bottom - r.top - e.top - e.bottom);
    constexpr std::uint32_t kNorthWest = 1;
    const std::uint32_t flags = kNorthWest | (0xFu << 8) | (kSourcePager << 12);
    SendClientMessage(g_bridge.root, window, g_bridge.ewmh._NET_MOVERESIZE_WINDOW, flags, std::uint32_t(r.left),
                      std::uint32_t(r.top), std::uint32_t(width), std::uint32_t(height));
    xcb_flush(g_bridge.conn);
    return WaitUntil(kSettleMs, [&] {
        int x = 0, y = 0, w = 0, h = 0;
        const Extents now = FrameExtents(window);
        return ClientGeometry(window, x, y, w, h) && x - now.left == r.left && y - now.top == r.top && w == width &&
               h == height;
    });
}

bool Type(HWND handle, std::string_view ansi) {
    PipeGuard guard;
    const xcb_window_t window = WindowOf(handle);
    return window != 0 && TypeText(window, ansi);
}

void SetClipboard(std::string_view utf8) {
    PipeGuard guard;
    if (Alive()) SetClipboardText(utf8);
}

bool GetClipboard(std::string& utf8) {
    PipeGuard guard;
    return Alive() && GetClipboardText(utf8);
}

void Await(int pid, const std::string& hostPath) {
    PipeGuard guard;
    if (Alive()) AwaitWindow(pid, hostPath);
}

const ForeignWindows kTable = [] {
    ForeignWindows t;
    t.enumerate = Enumerate;
    t.describe = Describe;
    t.act = Act;
    t.place = Place;
    t.type = Type;
    t.setClipboard = SetClipboard;
    t.getClipboard = GetClipboard;
    t.awaitWindow = Await;
    return t;
}();

}  // namespace

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    for (unsigned char c : latin1) AppendUtf8(out, c);
    return out;
}

Bridge& B() { return g_bridge; }

PipeGuard::PipeGuard() {
    sigset_t set, old;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, &old);
    blocked_ = !sigismember(&old, SIGPIPE);
}

PipeGuard::~PipeGuard() {
    if (!blocked_) return;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    const timespec now{0, 0};
    while (sigtimedwait(&set, nullptr, &now) == SIGPIPE) {
    }
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool Alive() {
    if (g_bridge.dead) return false;
    if (g_bridge.conn && !xcb_connection_has_error(g_bridge.conn)) return true;
    g_bridge.dead = true;
    Drop();
    return false;
}

xcb_atom_t Intern(const char* name) {
    Freed reply(xcb_intern_atom_reply(g_bridge.conn, xcb_intern_atom(g_bridge.conn, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t WindowOf(HWND handle) {
    if (!Alive()) return 0;
    auto it = g_bridge.windows.find(handle);
    return it == g_bridge.windows.end() ? 0 : it->second;
}

std::vector<xcb_window_t> Clients() {
    std::vector<xcb_window_t> out;
    auto list = ReadProperty(g_bridge.root, g_bridge.ewmh._NET_CLIENT_LIST_STACKING);
    if (!list || list->bytes.empty()) list = ReadProperty(g_bridge.root, g_bridge.ewmh._NET_CLIENT_LIST);
    if (!list || list->format != 32) return out;
    out.resize(list->bytes.size() / 4);
    if (!out.empty()) std::memcpy(out.data(), list->bytes.data(), out.size() * 4);
    return out;
}

std::optional<Property> ReadProperty(xcb_window_t window, xcb_atom_t property, bool remove) {
    Property p;
    std::uint32_t offset = 0;
    for (;;) {
        // Read in parts of 1 MiB (the length counts 32-bit units).
        Freed reply(xcb_get_property_reply(
            g_bridge.conn, xcb_get_property(g_bridge.conn, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, offset, 1 << 18),
            nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
        p.type = reply->type;
        p.format = reply->format;
        const int length = xcb_get_property_value_length(reply.p);
        p.bytes.append(static_cast<const char*>(xcb_get_property_value(reply.p)), std::size_t(length));
        offset += std::uint32_t(length) / 4;
        if (reply->bytes_after == 0) break;
    }
    if (remove) xcb_delete_property(g_bridge.conn, window, property);
    return p;
}

namespace {

// COMPOUND_TEXT: ISO 2022 with ASCII in GL and Latin-1's right half in GR
// unless designated otherwise; UTF-8 runs between ESC % G and ESC % @ and in
// extended segments named "utf-8". Other character sets are shown as "?".
std::string DecodeCompound(std::string_view s) {
    std::string out;
    bool latinRight = true, utf8 = false;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0x1B) {
            const std::string_view rest = s.substr(i + 1);
            if (rest.substr(0, 2) == "%G") { utf8 = true; i += 3; continue; }
            if (rest.substr(0, 2) == "%@") { utf8 = false; i += 3; continue; }
            if (rest.substr(0, 2) == "%/" && rest.size() >= 5) {
                // Extended segment: M L, then the name and STX, then the bytes.
                const std::size_t length = std::size_t((rest[3] & 0x7F) * 128 + (rest[4] & 0x7F));
                const std::string_view body = rest.substr(5, length);
                const std::size_t stx = body.find('\x02');
                if (stx != std::string_view::npos) {
                    const std::string_view name = body.substr(0, stx);
                    const std::string_view text = body.substr(stx + 1);
                    if (name == "utf-8" || name == "UTF-8") out += text;
                    else out += '?';
                }
                i += 6 + length;
                continue;
            }
            if (rest.substr(0, 2) == "-A") { latinRight = true; i += 3; continue; }
            if (rest.substr(0, 2) == "(B") { i += 3; continue; }
            // Another designation: skip its final byte (0x30-0x7E).
            std::size_t j = i + 1;
            while (j < s.size() && (static_cast<unsigned char>(s[j]) < 0x30 || static_cast<unsigned char>(s[j]) > 0x7E)) ++j;
            latinRight = false;
            i = j + 1;
            continue;
        }
        if (utf8 || c < 0x80) {
            out += char(c);
        } else if (latinRight) {
            AppendUtf8(out, c);
        } else if (c >= 0xA0) {
            out += '?';
        }
        ++i;
    }
    return out;
}

}  // namespace

std::string DecodeText(const Property& p) {
    if (p.format != 8) return {};
    const std::string_view text(p.bytes.data(), strnlen(p.bytes.data(), p.bytes.size()));
    if (p.type == g_bridge.atoms.utf8String) return std::string(text);
    if (p.type == g_bridge.atoms.compoundText) return DecodeCompound(text);
    return Latin1ToUtf8(text);
}

std::string TitleOf(xcb_window_t window) {
    if (auto name = ReadProperty(window, g_bridge.ewmh._NET_WM_NAME); name && !name->bytes.empty()) return DecodeText(*name);
    if (auto name = ReadProperty(window, XCB_ATOM_WM_NAME)) return DecodeText(*name);
    return {};
}

int PidOf(xcb_window_t window) {
    auto p = ReadProperty(window, g_bridge.ewmh._NET_WM_PID);
    if (!p || p->format != 32 || p->bytes.size() < 4) return 0;
    std::uint32_t pid = 0;
    std::memcpy(&pid, p->bytes.data(), 4);
    return int(pid);
}

bool OfProcess(xcb_window_t window, int pid) {
    const int own = PidOf(window);
    if (own <= 0 || pid <= 0) return false;
    // The programs WinExec starts lead sessions of their own.
    return own == pid || getsid(own) == pid;
}

bool SupportedByWm(xcb_atom_t atom) { return Has(Atoms32(ReadProperty(g_bridge.root, g_bridge.ewmh._NET_SUPPORTED)), atom); }

xcb_generic_event_t* WaitEvent(int ms, const std::function<bool(xcb_generic_event_t*)>& want) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(g_bridge.conn)) {
            if (want(event)) return event;
            std::free(event);
        }
        if (!Alive()) return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) return nullptr;
        pollfd fd{xcb_get_file_descriptor(g_bridge.conn), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
}

bool WaitUntil(int ms, const std::function<bool()>& done, int stepMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (!Alive()) return false;
        if (done()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        // Any event may be the change looked for; the queue is drained so
        // that the descriptor's readiness means something new.
        while (xcb_generic_event_t* event = xcb_poll_for_event(g_bridge.conn)) std::free(event);
        pollfd fd{xcb_get_file_descriptor(g_bridge.conn), POLLIN, 0};
        poll(&fd, 1, int(std::min<long long>(left, stepMs)));
    }
}

bool ActivateWindow(xcb_window_t window) {
    xcb_connection_t* c = g_bridge.conn;
    if (SupportedByWm(g_bridge.ewmh._NET_ACTIVE_WINDOW)) {
        SendClientMessage(g_bridge.root, window, g_bridge.ewmh._NET_ACTIVE_WINDOW, kSourcePager, XCB_CURRENT_TIME, 0);
    } else {
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_map_window(c, window);
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
    // A window that takes no input (its hints say so) counts as active once
    // the window manager names it.
    bool takesInput = true;
    if (auto hints = ReadProperty(window, XCB_ATOM_WM_HINTS); hints && hints->format == 32 && hints->bytes.size() >= 8) {
        std::uint32_t h[2];
        std::memcpy(h, hints->bytes.data(), 8);
        const bool wantsTakeFocus =
            Has(Atoms32(ReadProperty(window, g_bridge.atoms.wmProtocols)), Intern("WM_TAKE_FOCUS"));
        if ((h[0] & 1) && h[1] == 0 && !wantsTakeFocus) takesInput = false;
    }
    const bool ewmh = SupportedByWm(g_bridge.ewmh._NET_ACTIVE_WINDOW);
    return WaitUntil(500, [&] {
        // A window that takes no input is raised: the top of the stack.
        if (!takesInput) {
            const std::vector<xcb_window_t> stack = Clients();
            return !stack.empty() && stack.back() == window && StateOf(window).viewable;
        }
        if (ewmh) {
            auto active = ReadProperty(g_bridge.root, g_bridge.ewmh._NET_ACTIVE_WINDOW);
            std::uint32_t id = 0;
            if (!active || active->bytes.size() < 4) return false;
            std::memcpy(&id, active->bytes.data(), 4);
            if (id != window) return false;
        }
        Freed focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        if (!focus) return false;
        // The focus on the window or one of its own windows.
        for (xcb_window_t w = focus->focus; w != XCB_NONE && w != g_bridge.root;) {
            if (w == window) return true;
            Freed tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
            if (!tree) return false;
            w = tree->parent;
        }
        return false;
    });
}

}  // namespace vlp::x11

// The module's entry: connects to DISPLAY and joins the desktop; false (and
// nothing joined) when the display does not answer.
extern "C" __attribute__((visibility("default"))) bool VlX11Start() {
    using namespace vlp::x11;
    PipeGuard guard;
    Bridge& b = B();
    int screenNumber = 0;
    b.conn = xcb_connect(nullptr, &screenNumber);
    if (!b.conn || xcb_connection_has_error(b.conn)) {
        if (b.conn) xcb_disconnect(b.conn);
        b.conn = nullptr;
        return false;
    }
    // The connection is not handed to the programs WinExec starts.
    if (const int fd = xcb_get_file_descriptor(b.conn); fd >= 0) fcntl(fd, F_SETFD, FD_CLOEXEC);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(b.conn));
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    b.screen = it.data;
    b.root = b.screen->root;
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(b.conn, &b.ewmh);
    if (!xcb_ewmh_init_atoms_replies(&b.ewmh, cookies, nullptr)) {
        xcb_disconnect(b.conn);
        b.conn = nullptr;
        return false;
    }
    b.atoms.utf8String = Intern("UTF8_STRING");
    b.atoms.compoundText = Intern("COMPOUND_TEXT");
    b.atoms.wmProtocols = Intern("WM_PROTOCOLS");
    b.atoms.wmDeleteWindow = Intern("WM_DELETE_WINDOW");
    b.atoms.wmChangeState = Intern("WM_CHANGE_STATE");
    b.atoms.wmState = Intern("WM_STATE");
    b.atoms.clipboard = Intern("CLIPBOARD");
    b.atoms.targets = Intern("TARGETS");
    b.atoms.incr = Intern("INCR");
    b.atoms.text = Intern("TEXT");
    b.atoms.timestamp = Intern("TIMESTAMP");
    b.atoms.selectionData = Intern("VL_SELECTION");
    b.own = xcb_generate_id(b.conn);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(b.conn, XCB_COPY_FROM_PARENT, b.own, b.root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    // Changes of the client list wake a wait for a new window.
    const std::uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(b.conn, b.root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(b.conn);
    vlp::SetForeignWindows(&kTable);
    return true;
}
