// The desktop object: windows, classes, the message queue, focus and
// activation, and the timing of presents and driver polls.
#include "user/desktop.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include "drivers/tty_keys.h"
#include "gdi/gdi.h"
#include "host/signals.h"
#include "keyboard/codepage.h"
#include "vlplatform/host.h"
#include "vlplatform/resources.h"

namespace vlp {

namespace {

std::unique_ptr<Desktop> g_desktop;

// Stands in when no display driver was installed: nothing is shown, no key
// ever comes, and a wait ends the session as a closed terminal would.
class NullDriver : public Driver {
public:
    int Columns() const override { return 80; }
    int Rows() const override { return 25; }
    void Present(const Surface&, const CaretState&) override {}
    bool Poll(InputEvent&) override { return false; }
    void Wait(InputEvent& event) override {
        event = InputEvent{};
        event.kind = closed_ ? InputEvent::Kind::EndOfInput : InputEvent::Kind::Close;
        closed_ = true;
    }

private:
    bool closed_ = false;
};

struct TaskObject : UserObject {
    TaskObject() : UserObject(ObjectKind::Task) {}
};

// A driver polled by the clock is polled at least this often (see kPeeksPerPoll).
constexpr auto kPollInterval = std::chrono::milliseconds(5);
// Programs' output is taken when the queue and the input are idle, after the
// screen is shown, and at least this often while they are not: keys and
// paints go first, never behind a flood of output.
constexpr auto kPumpInterval = std::chrono::milliseconds(20);

}  // namespace

Desktop& TheDesktop() {
    if (!g_desktop) g_desktop = std::make_unique<Desktop>(std::make_unique<NullDriver>());
    return *g_desktop;
}

bool HaveDesktop() { return g_desktop != nullptr; }

void InitDesktop(std::unique_ptr<Driver> driver) {
    if (!driver) driver = std::make_unique<NullDriver>();
    g_desktop.reset();
    g_desktop = std::make_unique<Desktop>(std::move(driver));
}

void ShutdownDesktop() {
    if (g_desktop) g_desktop->Shutdown();
}

// ---------------------------------------------------------------- helpers

std::string TextOf(LPCSTR text) {
    if (text == nullptr || IS_INTRESOURCE(text)) return {};
    return text;
}

std::uint32_t CellColor(COLORREF c) {
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectEmpty(r)) r = RECT{};
    return r;
}

RECT Union(const RECT& a, const RECT& b) {
    if (RectEmpty(a)) return b;
    if (RectEmpty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

namespace {
// Control characters show as the glyphs the PC's character ROM gave them.
constexpr char32_t kControlGlyphs[32] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

std::array<char32_t, 256> MakeAnsiCells() {
    std::array<char32_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<unsigned char>(i);
        const char32_t u = b < 0x20 ? kControlGlyphs[b] : Cp1252ToUnicode(b);
        t[std::size_t(i)] = u == 0 ? U'?' : u;
    }
    return t;
}
}  // namespace

const std::array<char32_t, 256> kAnsiCells = MakeAnsiCells();

void DrawText(Surface& s, int col, int row, std::string_view text, std::uint32_t fg, std::uint32_t bg,
              int maxCol) {
    if (row < 0 || row >= s.Rows()) return;
    for (unsigned char c : text) {
        if (col >= maxCol || col >= s.Columns()) break;
        if (col >= 0) s.At(col, row) = Cell{AnsiChar(c), fg, bg};
        ++col;
    }
}

std::string StripAmpersand(std::string_view text, int* mnemonicIndex) {
    std::string out;
    if (mnemonicIndex) *mnemonicIndex = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && mnemonicIndex && *mnemonicIndex < 0) *mnemonicIndex = int(out.size());
        }
        out += text[i];
    }
    return out;
}

// ---------------------------------------------------------------- desktop

Desktop::Desktop(std::unique_ptr<Driver> driver) : driver_(std::move(driver)), showsScreen_(driver_->ShowsScreen()) {
    screenColumns_ = std::max(1, driver_->Columns());
    screenRows_ = std::max(1, driver_->Rows());
    task_ = handles_.Add(std::make_unique<TaskObject>());
    auto desk = std::make_unique<Window>();
    WNDCLASS wc{};
    wc.lpszClassName = "#32769";
    wc.lpfnWndProc = DefWindowProc;
    desk->cls = AddClass(wc, true);
    desk->rect = RECT{0, 0, std::int16_t(ScreenWidth()), std::int16_t(ScreenHeight())};
    desk->visible = true;
    desk->task = task_;
    desk->proc = DefWindowProc;
    desktopHwnd_ = handles_.Add(std::move(desk));
    lastPoll_ = lastPresent_ = std::chrono::steady_clock::now();
    RegisterControlClasses(*this);
}

Desktop::~Desktop() = default;

Window* Desktop::WindowOf(HWND h) const {
    if (h == 0) return nullptr;
    return handles_.Get<Window>(h, ObjectKind::Window);
}

Window* Desktop::LiveWindow(HWND h) const {
    Window* w = WindowOf(h);
    return w && !w->destroyed ? w : nullptr;
}

WindowClass* Desktop::FindClass(LPCSTR name, HINSTANCE instance) {
    if (name == nullptr) return nullptr;
    if (IS_INTRESOURCE(name)) {
        const ATOM atom = ATOM(reinterpret_cast<std::uintptr_t>(name));
        for (auto& c : classes_)
            if (c->atom == atom) return c.get();
        return nullptr;
    }
    // A class of the module itself comes first, as a module's own classes
    // hide another's of the same name; then any class of that name.
    WindowClass* any = nullptr;
    for (auto& c : classes_) {
        if (!EqualNoCase(c->name, name)) continue;
        if (c->instance == instance) return c.get();
        if (!any) any = c.get();
    }
    return any;
}

WindowClass* Desktop::OwnClass(LPCSTR name, HINSTANCE instance) {
    WindowClass* c = FindClass(name, instance);
    return c && c->instance == instance ? c : nullptr;
}

WindowClass* Desktop::AddClass(const WNDCLASS& wc, bool builtIn) {
    auto c = std::make_unique<WindowClass>();
    c->name = TextOf(wc.lpszClassName);
    c->atom = nextAtom++;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->clsExtra = wc.cbClsExtra;
    c->wndExtra = wc.cbWndExtra;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    c->menuName = TextOf(wc.lpszMenuName);
    c->builtIn = builtIn;
    classes_.push_back(std::move(c));
    return classes_.back().get();
}

void Desktop::Bury(HWND h) {
    auto obj = handles_.Detach(h);
    if (obj) graveyard_.push_back(std::move(obj));
}

void Desktop::FreeGraveyard() {
    if (callDepth == 0) graveyard_.clear();
}

// ---------------------------------------------------------------- geometry

NonClient Desktop::NonClientOf(const Window& w) const {
    NonClient nc;
    const bool child = w.IsChild();
    if (w.style & WS_THICKFRAME) {
        nc.frameX = GetSystemMetrics(SM_CXFRAME);
        nc.frameY = GetSystemMetrics(SM_CYFRAME);
    } else if ((w.style & DS_MODALFRAME) && !child) {
        nc.frameX = GetSystemMetrics(SM_CXDLGFRAME);
        nc.frameY = GetSystemMetrics(SM_CYDLGFRAME);
    } else if ((w.style & WS_CAPTION) == WS_DLGFRAME) {
        nc.frameX = GetSystemMetrics(SM_CXDLGFRAME);
        nc.frameY = GetSystemMetrics(SM_CYDLGFRAME);
    }
    if ((w.style & WS_CAPTION) == WS_CAPTION) nc.caption = GetSystemMetrics(SM_CYCAPTION);
    if (!child && w.menu != 0) nc.menu = GetSystemMetrics(SM_CYMENU);
    if (w.style & WS_VSCROLL) nc.vscroll = GetSystemMetrics(SM_CXVSCROLL);
    // A maximized window as wide as the screen and its frames has its frame
    // off the screen: the vertical bar goes there too, so that the client
    // reaches the screen's right edge (an 80-column console in an 80-column
    // terminal shows all its columns; the wheel and the keys still scroll).
    if (nc.vscroll && w.maximized && !child && (w.style & WS_THICKFRAME) && w.Width() >= ScreenWidth() + 2 * nc.frameX)
        nc.vscroll = std::max(0, nc.vscroll - nc.frameX);
    if (w.style & WS_HSCROLL) nc.hscroll = GetSystemMetrics(SM_CYHSCROLL);
    return nc;
}

RECT Desktop::ClientRect(const Window& w) const {
    const NonClient nc = NonClientOf(w);
    RECT r;
    r.left = std::int16_t(nc.frameX);
    r.top = std::int16_t(nc.frameY + nc.caption + nc.menu);
    r.right = std::int16_t(std::max<int>(r.left, w.Width() - nc.frameX - nc.vscroll));
    r.bottom = std::int16_t(std::max<int>(r.top, w.Height() - nc.frameY - nc.hscroll));
    return r;
}

POINT Desktop::WindowOrigin(const Window& w) const {
    if (w.IsChild()) {
        if (const Window* p = WindowOf(w.parent)) {
            POINT o = ClientOrigin(*p);
            return POINT{std::int16_t(o.x + w.rect.left), std::int16_t(o.y + w.rect.top)};
        }
    }
    return POINT{w.rect.left, w.rect.top};
}

POINT Desktop::ClientOrigin(const Window& w) const {
    POINT o = WindowOrigin(w);
    RECT c = ClientRect(w);
    return POINT{std::int16_t(o.x + c.left), std::int16_t(o.y + c.top)};
}

void Desktop::ResizeStore(Window& w) {
    RECT c = ClientRect(w);
    const int cols = (c.right - c.left + kCellWidth - 1) / kCellWidth;
    const int rows = (c.bottom - c.top + kCellHeight - 1) / kCellHeight;
    if (cols == w.store.Columns() && rows == w.store.Rows()) return;
    std::uint32_t bg = 0xFFFFFF;
    if (w.cls) BrushColor(w.cls->background, bg);  // new cells look erased until painted
    Surface next(cols, rows, Cell{U' ', 0x000000, bg});
    // The cells both sizes have keep what they show, row by row.
    const int keptColumns = std::min(cols, w.store.Columns()), keptRows = std::min(rows, w.store.Rows());
    for (int y = 0; y < keptRows; ++y) std::copy_n(w.store.Row(y), keptColumns, next.Row(y));
    w.store = std::move(next);
    MarkDirty();
}

HWND Desktop::TopLevelOf(HWND h) const {
    const Window* w = WindowOf(h);
    while (w && w->IsChild()) {
        h = w->parent;
        w = WindowOf(h);
    }
    return w ? h : 0;
}

bool Desktop::IsDescendant(HWND ancestor, HWND h) const {
    while (h != 0) {
        if (h == ancestor) return true;
        const Window* w = WindowOf(h);
        if (!w || !w->IsChild()) return false;
        h = w->parent;
    }
    return false;
}

// ---------------------------------------------------------------- messages

LRESULT Desktop::Send(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (h == kHwndBroadcast) {
        std::vector<HWND> all = zorder_;
        for (HWND t : all) Send(t, message, wParam, lParam);
        return 0;
    }
    Window* w = WindowOf(h);
    if (!w || !w->proc) return 0;
    WNDPROC proc = w->proc;
    ++callDepth;
    const LRESULT r = proc(h, message, wParam, lParam);
    --callDepth;
    return r;
}

bool Desktop::Post(HWND h, UINT message, WPARAM wParam, LPARAM lParam, BYTE keyChar, BYTE keyMods) {
    if (h == kHwndBroadcast) {
        for (HWND t : zorder_) Post(t, message, wParam, lParam, keyChar, keyMods);
        return true;
    }
    if (h != 0 && !LiveWindow(h)) return false;
    MSG m{};
    m.hwnd = h;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = DWORD(std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count());
    m.keyChar = keyChar;
    m.keyMods = keyMods;
    queue_.push_back(m);
    return true;
}

void Desktop::PostQuit(int code) {
    quit_ = true;
    quitCode_ = code;
}

void Desktop::PurgeMessages(HWND h) {
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const MSG& m) { return m.hwnd == h; }),
                 queue_.end());
}

bool Desktop::Matches(const MSG& m, HWND filter, UINT first, UINT last) const {
    if (filter != 0 && !IsDescendant(filter, m.hwnd)) return false;
    if (first == 0 && last == 0) return true;
    return m.message >= first && m.message <= last;
}

bool Desktop::FindQueued(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (!Matches(*it, filter, first, last)) continue;
        *msg = *it;
        if (remove) queue_.erase(it);
        return true;
    }
    return false;
}

bool Desktop::FindPaintIn(HWND h, MSG* msg, HWND filter) {
    Window* w = LiveWindow(h);
    if (!w || !w->visible || w->minimized) return false;
    if (!RectEmpty(w->update) && (filter == 0 || IsDescendant(filter, h))) {
        *msg = MSG{};
        msg->hwnd = h;
        msg->message = WM_PAINT;
        return true;
    }
    for (HWND c : w->children)
        if (FindPaintIn(c, msg, filter)) return true;
    return false;
}

bool Desktop::FindPaint(MSG* msg, HWND filter, UINT first, UINT last) {
    if (!(first == 0 && last == 0) && (WM_PAINT < first || WM_PAINT > last)) return false;
    if (!paintPending_) return false;
    for (HWND h : zorder_)
        if (FindPaintIn(h, msg, filter)) return true;
    if (filter == 0) paintPending_ = false;
    return false;
}

bool Desktop::GetMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove, bool wait) {
    FreeGraveyard();
    for (;;) {
        // Asked to end: a wait answers the quit message before anything queued,
        // so that no typed-ahead key starts another command. A poll does not,
        // so that a running command stops on its own interrupt path first.
        if (wait && TerminationSignal() != 0) {
            *msg = MSG{};
            msg->message = WM_QUIT;
            return true;
        }
        PumpSources(false);
        if (!wait) PollDriver(false);
        bool found = FindQueued(msg, filter, first, last, remove);
        if (!found && quit_) {
            *msg = MSG{};
            msg->message = WM_QUIT;
            msg->wParam = WPARAM(quitCode_);
            if (remove) quit_ = false;
            found = true;
        }
        if (!found) found = FindPaint(msg, filter, first, last);
        if (found) {
            if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) keyMods_ = msg->keyMods;
            return true;
        }
        if (!wait) {
            // Nothing for a caller that is polling: keep the screen fresh during
            // long output. A poll never waits for input: a program that wants a
            // key blocks in GetMessage, so polling in a long command can never
            // consume keys or the end of a key script.
            // A driver that shows nothing is presented to only when it waits.
            if (FrameDue()) Present(false);
            return false;
        }
        if (pendingWait_) {
            const std::string text = std::move(*pendingWait_);
            pendingWait_.reset();
            WaitFor(text);
            continue;
        }
        PollDriver(true);
    }
}

bool Desktop::FrameDue() const {
    return dirty_ && driver_->ShowsScreen() &&
           std::chrono::steady_clock::now() - lastPresent_ >= std::chrono::milliseconds(driver_->FrameIntervalMs());
}

bool Desktop::PollDue(int peeks) const {
    // A driver that shows nothing plays a script: its polls follow the
    // count of calls alone, so that a run repeats exactly.
    if (peeks >= kPeeksPerPoll) return true;
    return driver_->ShowsScreen() && std::chrono::steady_clock::now() - lastPoll_ >= kPollInterval;
}

int Desktop::IdlePeeks(int most) {
    if (most <= 0 || !IdlePeek()) return 0;
    // A driver polled by the clock is asked again at every peek. A script's
    // peeks after an idle one are idle too up to its next poll, or past it
    // when that poll can find nothing, as long as nothing else is done.
    int more = most - 1;
    if (more == 0 || showsScreen_) return 1;
    if (!driver_->PollsIdleUntilWait()) more = std::min(more, kPeeksPerPoll - 1 - peeksSincePoll_);
    peeksSincePoll_ = int((peeksSincePoll_ + std::int64_t(more)) % kPeeksPerPoll);
    return 1 + more;
}

int Desktop::Peeks(MSG* msg, int count, BOOL (*step)(void*), void* context) {
    int empty = 0;
    while (empty < count) {
        if (step) {
            // Whatever the step did is seen by the peek after it.
            if (!step(context)) break;
            if (IdlePeek()) {
                ++empty;
                continue;
            }
        } else {
            empty += IdlePeeks(count - empty);
            if (empty == count) break;
        }
        if (FullPeek(msg, 0, 0, 0, true)) break;
        ++empty;
    }
    return empty;
}

bool Desktop::FullPeek(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    if (peekFlush_) peekFlush_();
    return GetMessage(msg, filter, first, last, remove, false);
}

void Desktop::PumpSources(bool now) {
    if (!sources_.pump) return;
    const auto at = std::chrono::steady_clock::now();
    if (!now && at - lastPump_ < kPumpInterval) return;
    lastPump_ = at;
    sourcesBusy_ = sources_.pump();
}

void Desktop::PollDriver(bool blocking) {
    InputEvent event;
    if (blocking) {
        // First whatever is already there, then show the screen and wait.
        if (driver_->Poll(event)) {
            HandleEvent(event);
            return;
        }
        Present(false);
        // Output still waiting is taken without a wait; else the wait ends
        // on input or on output come.
        if (!sourcesBusy_) {
            driver_->Wait(event);
            lastPoll_ = std::chrono::steady_clock::now();
            peeksSincePoll_ = 0;
            if (event.kind != InputEvent::Kind::Wake) {
                HandleEvent(event);
                return;
            }
        }
        PumpSources(true);
        return;
    }
    if (printerWaits > 0) {
        // One event a peek, as at a wait for a key.
        if (driver_->PollAtPrinterWait(event)) HandleEvent(event);
        return;
    }
    if (!PollDue(++peeksSincePoll_)) return;
    peeksSincePoll_ = 0;
    if (driver_->ShowsScreen()) lastPoll_ = std::chrono::steady_clock::now();  // a script's polls need no clock
    while (driver_->Poll(event)) {
        HandleEvent(event);
        if (event.kind == InputEvent::Kind::Key) break;  // one key per poll keeps typeahead in order
    }
}

// ---------------------------------------------------------------- input

void Desktop::HandleEvent(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::Key: {
        HWND target = focus_ ? focus_ : active_;
        if (!LiveWindow(target)) {
            // No window to take keys: the desktop's own keys still reach a window.
            if ((event.mods & kModAlt) && (event.vk == VK_TAB || event.vk == VK_ESCAPE)) SwitchWindow(event.vk == VK_ESCAPE);
            else if ((event.mods & kModControl) && event.vk == VK_ESCAPE) ShowTaskList(0);
            return;
        }
        // A terminal user's keys mean what they mean in a shell (Ctrl+A Home,
        // Ctrl+C Ctrl+Break, Ctrl+L, Ctrl+Z ...), except in a program's
        // terminal window, which passes them on to the program as typed.
        const Window* top = LiveWindow(TopLevelOf(target));
        if (!(top && top->cls && (top->cls->style & kCsTerminalKeys))) {
            // A character the Windows character set lacks cannot be typed here.
            if (event.vk == 0 && event.ch == 0) {
                MessageBeep(0);
                return;
            }
            if (event.mods == kModControl && (event.vk == 'L' || event.vk == 'Z')) {
                if (event.vk == 'L') driver_->Redraw(); else driver_->Suspend();
                return;
            }
            InputEvent mapped = event;
            MapTerminalKey(mapped);
            HandleKey(target, mapped);
            return;
        }
        // A character beyond ASCII goes to the program as the terminal sent
        // it, not through the code page.
        if (event.vk == 0 && event.unicode >= 0x80) {
            Post(target, kWmTerminalChar, event.mods, LPARAM(event.unicode));
            return;
        }
        HandleKey(target, event);
        return;
    }
    case InputEvent::Kind::Paste: {
        HWND target = focus_ ? focus_ : active_;
        if (!LiveWindow(target)) return;
        std::vector<int> characters;
        for (std::size_t i = 0; i < event.text.size();) characters.push_back(int(NextUtf8(event.text, i)));
        const Window* top = LiveWindow(TopLevelOf(target));
        if (top && top->cls && (top->cls->style & kCsTerminalKeys)) {
            Post(target, kWmTerminalPaste, 1, 0);
            for (int c : characters) Post(target, kWmTerminalChar, 0, LPARAM(c));
            Post(target, kWmTerminalPaste, 0, 0);
            return;
        }
        // Elsewhere a paste types its lines into the line without running them.
        for (const InputEvent& key : PasteKeys(characters)) HandleKey(target, key);
        return;
    }
    case InputEvent::Kind::Resize:
        ResizeScreen(event.columns, event.rows);
        return;
    case InputEvent::Kind::Command: {
        HWND target = TopLevelOf(active_);
        if (!target && !zorder_.empty()) target = zorder_.front();
        if (target) Post(target, WM_COMMAND, event.command, 0);
        return;
    }
    case InputEvent::Kind::Snapshot:
        Snapshot();
        return;
    case InputEvent::Kind::Close: {
        HWND target = TopLevelOf(active_);
        if (!target) {
            for (HWND h : zorder_)
                if (Window* w = LiveWindow(h); w && w->visible) {
                    target = h;
                    break;
                }
        }
        if (target) Post(target, WM_CLOSE, 0, 0);
        return;
    }
    case InputEvent::Kind::Mouse:
        HandleMouse(event);
        return;
    case InputEvent::Kind::WaitFor:
        // Keys still queued are handed out first: the wait is for what they cause.
        pendingWait_ = event.text;
        return;
    case InputEvent::Kind::Wake:
        return;  // the next turn of the wait pumps the sources
    case InputEvent::Kind::EndOfInput:
        Halt(0);
    case InputEvent::Kind::Hold:
    case InputEvent::Kind::Terminate:
        return;  // the next turn of the wait sees the request to end
    }
}

// Alt+Tab brings the window behind the active one to the top (restoring an
// icon); Alt+Esc sends the active window to the bottom and activates the next.
void Desktop::SwitchWindow(bool toBottom) {
    std::vector<HWND> cycle;
    for (HWND h : zorder_)
        if (Window* w = LiveWindow(h); w && w->visible && !w->owner && (w->style & WS_DISABLED) == 0) cycle.push_back(h);
    if (cycle.empty()) return;
    const HWND current = TopLevelOf(active_);
    if (cycle.size() == 1 && !WindowOf(cycle[0])->minimized) return;
    if (toBottom) {
        auto it = std::find(zorder_.begin(), zorder_.end(), current);
        if (it != zorder_.end()) {
            zorder_.erase(it);
            zorder_.push_back(current);
        }
        HWND next = 0;
        for (HWND h : cycle)
            if (h != current && !WindowOf(h)->minimized) {
                next = h;
                break;
            }
        // Only icons left: the next of them comes back as a window.
        if (!next) {
            for (HWND h : cycle)
                if (h != current) {
                    SwitchTo(h);
                    return;
                }
            SwitchTo(cycle[0]);
            return;
        }
        Activate(next);
        MarkDirty();
        return;
    }
    // The window active before this one: pressed again, Alt+Tab goes back.
    // The only window left, an icon, is restored.
    if (cycle.size() == 1) {
        SwitchTo(cycle[0]);
        return;
    }
    SwitchTo(cycle[0] == current ? cycle[1] : cycle[0]);
}

void Desktop::SwitchTo(HWND next) {
    Window* w = LiveWindow(next);
    if (!w) return;
    if (w->minimized) ShowWindow(next, SW_RESTORE);
    else Activate(next);
    if (Window* again = LiveWindow(next)) Invalidate(*again, nullptr, true);
    MarkDirty();
}

void Desktop::SetSources(const Sources& sources) {
    sources_ = sources;
    driver_->SetWakeFd(sources.wakeFd);
}

// Holds the script until the active window is ready for its next key: the
// condition is the screen's content, never a time.
void Desktop::WaitFor(const std::string& text) {
    if (!sources_.ready) return;
    for (;;) {
        if (sources_.pump) sourcesBusy_ = sources_.pump();
        if (sources_.ready(text) || TerminationSignal() != 0) return;
        struct pollfd p{sources_.wakeFd, POLLIN, 0};
        ::poll(&p, 1, 100);
    }
}

void Desktop::HandleKey(HWND target, const InputEvent& event) {
    const bool alt = (event.mods & kModAlt) != 0;
    if (alt && (event.vk == VK_TAB || event.vk == VK_ESCAPE) && !MenuLoopActive()) {
        SwitchWindow(event.vk == VK_ESCAPE);
        return;
    }
    // Ctrl+Esc is the system's, as Switch To... of the system menu.
    if (!alt && (event.mods & kModControl) && event.vk == VK_ESCAPE && !MenuLoopActive()) {
        if (const HWND top = TopLevelOf(active_)) Post(top, WM_SYSCOMMAND, SC_TASKLIST, 0, 0, 0);
        else ShowTaskList(0);
        return;
    }
    // An active icon takes no typing: Enter restores it, Alt+Space opens its
    // system menu, Alt+F4 closes it; other keys go nowhere.
    if (const HWND top = TopLevelOf(target); top && top == active_ && !MenuLoopActive()) {
        if (const Window* w = LiveWindow(top); w && w->minimized) {
            if (event.vk == VK_RETURN && !alt) Post(top, WM_SYSCOMMAND, SC_RESTORE, 0, 0, 0);
            else if (alt && (event.vk == VK_SPACE || event.vk == VK_F4)) Post(top, WM_SYSKEYDOWN, event.vk, LPARAM(1) | LPARAM(1) << 29, event.ch, event.mods);
            return;
        }
    }
    const bool sys = alt || event.vk == VK_F10;
    LPARAM lParam = 1;
    if (alt) lParam |= LPARAM(1) << 29;
    Post(target, sys ? WM_SYSKEYDOWN : WM_KEYDOWN, event.vk, lParam, event.ch, event.mods);
}

void Desktop::MaximizeGeometry(Window& w, RECT& out) {
    const int fx = NonClientOf(w).frameX, fy = NonClientOf(w).frameY;
    MINMAXINFO mmi{};
    mmi.ptMaxSize = POINT{std::int16_t(ScreenWidth() + 2 * fx), std::int16_t(ScreenHeight() + 2 * fy)};
    mmi.ptMaxPosition = POINT{std::int16_t(-fx), std::int16_t(-fy)};
    mmi.ptMinTrackSize = POINT{std::int16_t(GetSystemMetrics(SM_CXMINTRACK)),
                               std::int16_t(GetSystemMetrics(SM_CYMINTRACK))};
    mmi.ptMaxTrackSize = mmi.ptMaxSize;
    Send(w.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    const int cx = std::max<int>(mmi.ptMinTrackSize.x, std::min(mmi.ptMaxSize.x, mmi.ptMaxTrackSize.x));
    const int cy = std::max<int>(mmi.ptMinTrackSize.y, std::min(mmi.ptMaxSize.y, mmi.ptMaxTrackSize.y));
    out = RECT{mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, std::int16_t(mmi.ptMaxPosition.x + cx),
               std::int16_t(mmi.ptMaxPosition.y + cy)};
}

RECT Desktop::FitOnScreen(const RECT& r) const {
    const int width = std::min<int>(r.right - r.left, ScreenWidth());
    const int height = std::min<int>(r.bottom - r.top, ScreenHeight());
    const int left = std::clamp<int>(r.left, 0, ScreenWidth() - width);
    const int top = std::clamp<int>(r.top, 0, ScreenHeight() - height);
    return RECT{std::int16_t(left), std::int16_t(top), std::int16_t(left + width), std::int16_t(top + height)};
}

// Maximised windows take the new screen; the others are moved back onto it,
// and cut to it where they are larger; icons take their slots again.
void Desktop::ResizeScreen(int columns, int rows) {
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    screenColumns_ = columns;
    screenRows_ = rows;
    if (Window* d = WindowOf(desktopHwnd_)) d->rect = RECT{0, 0, std::int16_t(ScreenWidth()), std::int16_t(ScreenHeight())};
    std::vector<HWND> all = zorder_;
    for (HWND h : all) {
        Window* w = LiveWindow(h);
        if (!w) continue;
        if (w->minimized) {
            w->iconSlot = -1;
            PlaceIcon(h);
            w->normalRect = FitOnScreen(w->normalRect);
        } else if (w->maximized) {
            RECT r;
            MaximizeGeometry(*w, r);
            w->normalRect = FitOnScreen(w->normalRect);
            if ((w = LiveWindow(h))) PlaceWindow(*w, r, kSizeMaximized);
        } else {
            const RECT fit = FitOnScreen(w->rect);
            if (fit.left != w->rect.left || fit.top != w->rect.top || fit.right != w->rect.right ||
                fit.bottom != w->rect.bottom) {
                w->normalRect = fit;
                PlaceWindow(*w, fit, kSizeRestored);
            }
        }
        if (Window* again = LiveWindow(h)) Invalidate(*again, nullptr, true);
    }
    MarkDirty();
}

// ---------------------------------------------------------------- focus

HWND Desktop::SetFocus(HWND h) {
    const HWND old = focus_;
    if (h != 0) {
        Window* w = LiveWindow(h);
        if (!w) return old;
        const HWND top = TopLevelOf(h);
        if (top != active_) Activate(top);
        if (!LiveWindow(h)) return old;
    }
    if (focus_ == h) return old;
    const HWND prior = focus_;
    focus_ = h;
    if (prior && LiveWindow(prior)) Send(prior, WM_KILLFOCUS, h, 0);
    if (h && focus_ == h && LiveWindow(h)) Send(h, WM_SETFOCUS, prior, 0);
    MarkDirty();
    return old;
}

HWND Desktop::Activate(HWND h) {
    const HWND old = active_;
    if (h != 0) {
        h = TopLevelOf(h);
        if (!LiveWindow(h)) return old;
    }
    if (h == old) {
        if (h) BringToTop(h);
        return old;
    }
    if (old && LiveWindow(old)) {
        Window* o = WindowOf(old);
        Send(old, WM_ACTIVATE, kWaInactive, MAKELPARAM(h, o->minimized ? 1 : 0));
    }
    active_ = h;
    if (h) {
        BringToTop(h);
        Window* w = WindowOf(h);
        Send(h, WM_ACTIVATE, kWaActive, MAKELPARAM(old, w && w->minimized ? 1 : 0));
    }
    // The focus window always lies inside the active window.
    if (focus_ && (active_ == 0 || !IsDescendant(active_, focus_)) && active_ == h) SetFocus(0);
    MarkDirty();
    return old;
}

void Desktop::ActivateNext(HWND leaving) {
    if (active_ != leaving && !(focus_ && IsDescendant(leaving, focus_))) return;
    HWND next = 0;
    // The owner first, as closing a box returns to the window that opened it.
    if (Window* w = WindowOf(leaving); w && w->owner) {
        Window* o = LiveWindow(w->owner);
        if (o && o->visible && (o->style & WS_DISABLED) == 0) next = w->owner;
    }
    if (!next) {
        for (HWND h : zorder_) {
            if (h == leaving) continue;
            Window* w = LiveWindow(h);
            if (w && w->visible && !w->minimized && (w->style & WS_DISABLED) == 0) {
                next = h;
                break;
            }
        }
    }
    // Only icons left: the topmost becomes active (the window just made an
    // icon, when it is one), so that its keys can restore it.
    if (!next) {
        for (HWND h : zorder_) {
            Window* w = LiveWindow(h);
            if (w && w->visible && w->minimized && !w->IsChild() && (w->style & WS_DISABLED) == 0) {
                next = h;
                break;
            }
        }
    }
    if (next) {
        Activate(next);
    } else {
        if (active_ == leaving) Activate(0);
        if (focus_ && IsDescendant(leaving, focus_)) SetFocus(0);
    }
}

void Desktop::BringToTop(HWND h) {
    auto it = std::find(zorder_.begin(), zorder_.end(), h);
    if (it == zorder_.end() || it == zorder_.begin()) return;
    zorder_.erase(it);
    zorder_.insert(zorder_.begin(), h);
    MarkDirty();
}

// ---------------------------------------------------------------- drawing

void Desktop::Invalidate(Window& w, const RECT* rect, bool erase) {
    if (!w.visible) return;
    RECT c = ClientRect(w);
    RECT all{0, 0, std::int16_t(c.right - c.left), std::int16_t(c.bottom - c.top)};
    RECT r = rect ? Intersect(*rect, all) : all;
    if (RectEmpty(r)) return;
    w.update = Union(w.update, r);
    paintPending_ = true;
    if (erase) w.erase = true;
}

void Desktop::Validate(Window& w, const RECT* rect) {
    if (!rect) {
        w.update = RECT{};
        w.erase = false;
        return;
    }
    // Only a rectangle that covers the update area in one direction shrinks it.
    RECT u = w.update;
    if (rect->left <= u.left && rect->right >= u.right) {
        if (rect->top <= u.top && rect->bottom > u.top) u.top = std::min(rect->bottom, u.bottom);
        if (rect->bottom >= u.bottom && rect->top < u.bottom) u.bottom = std::max(rect->top, u.top);
    }
    if (rect->top <= u.top && rect->bottom >= u.bottom) {
        if (rect->left <= u.left && rect->right > u.left) u.left = std::min(rect->right, u.right);
        if (rect->right >= u.right && rect->left < u.right) u.right = std::max(rect->left, u.left);
    }
    w.update = RectEmpty(u) ? RECT{} : u;
    if (RectEmpty(w.update)) w.erase = false;
}

void Desktop::Present(bool force) {
    if (shutDown_) return;
    if (!dirty_ && !force && presentedOnce_) return;
    if (driver_->ShowsScreen()) {
        Compose();
        driver_->Present(screen_, caretState_);
    }
    presentedOnce_ = true;
    dirty_ = false;
    lastPresent_ = std::chrono::steady_clock::now();
    // The terminal's title follows the active window's caption.
    std::string title;
    if (Window* w = LiveWindow(TopLevelOf(active_))) title = w->title;
    if (title != lastTitle_) {
        lastTitle_ = title;
        driver_->SetTitle(Cp1252ToUtf8(title));
    }
}

void Desktop::Snapshot() {
    if (shutDown_) return;
    Compose();
    driver_->Snapshot(screen_);
}

void Desktop::KeepScreenBeforeLastWindowGoes(HWND leaving) {
    // Icons left behind (programs started minimised) do not count: the last
    // screen worth keeping is the one before the last open window goes.
    for (HWND h : zorder_) {
        if (h == leaving) continue;
        if (Window* w = LiveWindow(h); w && w->visible && !w->minimized) return;
    }
    // Nothing draws on the composed screen before the next composition,
    // which fills every cell: it is handed over whole, not copied, and the
    // next composition makes its cells again (or takes back the ones kept
    // before, when they are the screen's size).
    Compose();
    std::swap(lastScreen_, screen_);
    haveLastScreen_ = true;
}

void Desktop::Shutdown() {
    if (shutDown_) return;
    bool anyVisible = false;
    for (HWND h : zorder_)
        if (Window* w = LiveWindow(h); w && w->visible && !w->minimized) anyVisible = true;
    // The screen kept before the last window went is the one shown: the
    // empty desktop is not drawn for nothing.
    const bool kept = !anyVisible && haveLastScreen_;
    if (!kept) Compose();
    shutDown_ = true;
    driver_->Shutdown(kept ? lastScreen_ : screen_);
}

}  // namespace vlp
