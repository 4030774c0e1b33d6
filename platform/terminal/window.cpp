// The terminal window: the screen of a program on a pseudo-terminal, its
// keys, its size, and its end.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <cstring>
#include <memory>

#include "keyboard/codepage.h"
#include "terminal/emulator.h"
#include "terminal/keys.h"
#include "terminal/pty.h"
#include "terminal/terminal.h"
#include "kernel/tasks.h"
#include "user/desktop.h"

namespace vlp::term {

namespace {

constexpr const char* kClassName = "VlTerminal";
// Output taken into one window per turn of the message loop: input and the
// other windows get their turn between two such turns. A turn is bounded in
// time as well as in bytes (some output costs the emulator far more per byte
// than other): pieces are fed until the turn's time is spent, every window
// getting at least one piece.
constexpr std::size_t kFeedPerTurn = 256 * 1024;
constexpr std::size_t kFeedPiece = 16 * 1024;
constexpr auto kFeedBudget = std::chrono::milliseconds(4);
// While output keeps coming, a window is repainted once a frame, not once a
// turn; its last state is always shown.
constexpr auto kFrame = std::chrono::milliseconds(20);
constexpr int kHangupGraceMs = 1000;
// A program's bell reaches the terminal, but not more often than this, so
// that a program ringing on and on cannot flood it.
constexpr auto kBellInterval = std::chrono::milliseconds(250);

struct TerminalState : WindowExtra {
    std::unique_ptr<Emulator> emu;
    int channel = -1;
    int master = -1;
    int pid = 0;
    HINSTANCE instance = 0;
    bool outputEnded = false;
    bool draining = false;  // the program was reaped: what it left is being read
    bool ended = false;
    bool closeOnEnd = false;
    bool closeOnSuccess = false;
    // What the program wrote on the normal screen, taken at its end; handed
    // to the console's program when the window goes.
    std::string leftText;
    bool stale = false;  // damage not shown yet: minimised, or within the frame
    int bellsHeard = 0;  // of the emulator's count
    // Lines of the scroll-back shown above the screen, 0 for the live screen;
    // pushedSeen tells how many lines the ring had taken when last looked at.
    std::size_t scrolledBack = 0;
    std::size_t pushedSeen = 0;
    bool pasting = false;
    std::string paste;   // a paste's text as it comes, sent whole at its end
    std::chrono::steady_clock::time_point lastShown;
};

std::vector<HWND> g_terminals;
// The texts of ended programs whose windows went, oldest first (ANSI, CR LF).
std::deque<std::string> g_leftTexts;

// The window of an ended program goes: its text joins the waiting ones.
void HandOutText(TerminalState& s) {
    if (!s.ended || s.leftText.empty()) return;
    std::string text;
    for (char c : Utf8ToCp1252(s.leftText)) {
        if (c == '\n') text += '\r';
        text += c;
    }
    g_leftTexts.push_back(std::move(text));
    s.leftText.clear();
}
std::chrono::steady_clock::time_point g_lastBell;
// The window a pump turn starts with, moving on each turn.
std::size_t g_firstPumped = 0;

// The window's state, also while it is being destroyed: WM_DESTROY closes
// what the state holds.
TerminalState* StateOf(HWND h) {
    Window* w = TheDesktop().WindowOf(h);
    return w ? dynamic_cast<TerminalState*>(w->extra.get()) : nullptr;
}

void InnerSize(HWND h, int& columns, int& rows) {
    Desktop& d = TheDesktop();
    Window* w = d.LiveWindow(h);
    if (!w) {
        columns = 80;
        rows = 25;
        return;
    }
    const RECT c = d.ClientRect(*w);
    columns = std::max(1, (c.right - c.left) / kCellWidth);
    rows = std::max(1, (c.bottom - c.top) / kCellHeight);
}

void PlaceCursor(HWND h, TerminalState& s) {
    if (TheDesktop().Focus() != h) return;
    if (s.ended || !s.emu->CursorVisible() || s.scrolledBack > 0) {
        HideCaret(h);
        return;
    }
    SetCaretPos(std::int16_t(s.emu->CursorColumn() * kCellWidth), std::int16_t(s.emu->CursorRow() * kCellHeight));
    ShowCaret(h);
}

std::string EndLine(int waitStatus) {
    int code = 0;
    if (WIFEXITED(waitStatus)) code = WEXITSTATUS(waitStatus);
    else if (WIFSIGNALED(waitStatus)) code = 128 + WTERMSIG(waitStatus);
    return "\r\n\x1b[0m\x1b[7m[The program ended with status " + std::to_string(code) +
           ". Press a key to close this window.]\x1b[0m";
}

// What row y of the window shows at column x: line y - back of the screen,
// where back lines of the scroll-back show above it.
Cell ViewCell(const TerminalState& s, int x, int y) {
    const ScrollbackRing& ring = s.emu->Scrollback();
    const int line = y - int(std::min(s.scrolledBack, ring.Size()));
    if (x >= s.emu->Columns() || line >= s.emu->Rows()) return Cell{};
    if (line >= 0) return s.emu->CellAt(x, line);
    const std::vector<Cell>& old = ring.FromNewest(std::size_t(-line - 1));
    return x < int(old.size()) ? old[std::size_t(x)] : Cell{};
}

// Copy of the system menu: the text the window shows, its lines' trailing
// blanks left out, onto the clipboard (the terminal's as UTF-8, whole).
void CopyShown(HWND h, const TerminalState& s) {
    std::string utf8;
    for (int y = 0; y < s.emu->Rows(); ++y) {
        std::string row;
        for (int x = 0; x < s.emu->Columns(); ++x) {
            const Cell c = ViewCell(s, x, y);
            if (c.ch) AppendUtf8(row, c.ch);
            if (c.ch && c.mark) AppendUtf8(row, c.mark);
        }
        while (!row.empty() && row.back() == ' ') row.pop_back();
        utf8 += row + "\r\n";
    }
    while (utf8.size() >= 4 && utf8.compare(utf8.size() - 4, 4, "\r\n\r\n") == 0) utf8.resize(utf8.size() - 2);
    const std::string ansi = Utf8ToCp1252(utf8);
    if (!OpenClipboard(h)) return;
    EmptyClipboard();
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(ansi.size() + 1));
    if (char* p = static_cast<char*>(GlobalLock(block))) {
        std::memcpy(p, ansi.c_str(), ansi.size() + 1);
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
    }
    CloseClipboard();
    // The code page lost what it lacks; the terminal gets the text as shown.
    TheDesktop().DisplayDriver().SetClipboard(utf8);
}

void Paint(HWND h, TerminalState& s) {
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    Desktop& d = TheDesktop();
    if (Window* w = d.LiveWindow(h)) {
        Surface& store = w->store;
        for (int y = 0; y < store.Rows(); ++y)
            for (int x = 0; x < store.Columns(); ++x) store.At(x, y) = ViewCell(s, x, y);
        d.MarkDirty();
    }
    EndPaint(h, &ps);
}

// Takes what the program wrote, piece by piece until the deadline; true when
// more is waiting.
bool Pump(HWND h, std::chrono::steady_clock::time_point deadline) {
    TerminalState* s = StateOf(h);
    if (!s) return false;
    Hub& hub = Hub::Get();
    bool more = false;
    if (s->channel >= 0 && !s->outputEnded) {
        std::size_t fed = 0;
        do {
            bool eof = false;
            const std::string data = hub.Take(s->channel, kFeedPiece, eof, more);
            if (!data.empty()) s->emu->Feed(data);
            fed += data.size();
            if (eof) s->outputEnded = true;
            hub.Write(s->channel, s->emu->TakeReplies());
        } while (more && !s->outputEnded && fed < kFeedPerTurn && std::chrono::steady_clock::now() < deadline);
    }
    if (!s->ended) {
        // The window's program is the process started: its end is its reap,
        // and the output is read to its end after it, even when a background
        // child of it still holds the terminal.
        const auto task = FindTask(s->instance);
        const bool reaped = !task || !task->running;
        if (reaped && !s->outputEnded && !s->draining && s->channel >= 0) {
            s->draining = true;
            hub.EndAfterDrain(s->channel);
        }
        if (reaped && s->outputEnded) {
            s->ended = true;
            s->leftText = s->emu->NormalScreenText();
            SetTaskOutputPending(s->instance, false);
            PostMessage(0, WM_NULL, 0, 0);  // wakes a wait for the program's end
            const int status = task ? task->exitStatus : 0;
            if (s->closeOnEnd || (s->closeOnSuccess && WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                HandOutText(*s);
                DestroyWindow(h);
                return false;
            }
            s->emu->Feed(EndLine(status));
        }
    }
    // A view into the scroll-back stays on the lines it shows while more
    // scroll away below them.
    const std::size_t pushed = s->emu->Scrollback().Pushed();
    if (s->scrolledBack > 0 && pushed != s->pushedSeen)
        s->scrolledBack = std::min(s->scrolledBack + (pushed - s->pushedSeen), s->emu->Scrollback().Size());
    s->pushedSeen = pushed;
    if (s->emu->TitleChanged()) SetWindowText(h, Utf8ToCp1252(s->emu->Title()).c_str());
    if (s->emu->Bells() != s->bellsHeard) {
        s->bellsHeard = s->emu->Bells();
        const auto at = std::chrono::steady_clock::now();
        if (at - g_lastBell >= kBellInterval) {
            g_lastBell = at;
            MessageBeep(0);
        }
    }
    // An icon shows none of its screen: its damage waits until it is restored.
    if (s->emu->TakeDamage()) s->stale = true;
    const auto now = std::chrono::steady_clock::now();
    if (s->stale && !IsIconic(h) && (!more || now - s->lastShown >= kFrame)) {
        s->stale = false;
        s->lastShown = now;
        InvalidateRect(h, nullptr, FALSE);
        PlaceCursor(h, *s);
    }
    return more;
}

void CloseProgram(TerminalState& s) {
    if (s.channel < 0) return;
    if (!s.ended) MarkTaskEnding(s.instance);
    // The session is hung up whether its leader runs or not: a background
    // child it left goes with the window, as with a terminal that closes.
    Hub::Get().Close(s.channel, s.pid, kHangupGraceMs);
    s.channel = -1;
    s.master = -1;
}

// What the program did not take in time is refused, with a beep, rather
// than kept without bound.
void Send(TerminalState& s, const std::string& bytes) {
    if (s.channel < 0 || s.ended || bytes.empty()) return;
    if (!Hub::Get().Write(s.channel, bytes)) MessageBeep(0);
}

// A pasted line end goes in as a terminal sends it: CR, also for CR LF.
void AddPasted(TerminalState& s, char32_t c) {
    if (c == '\n' && !s.paste.empty() && s.paste.back() == '\r') return;
    AppendUtf8(s.paste, c == '\n' ? U'\r' : c);
}

// Shift+PgUp and Shift+PgDn page through the lines the program scrolled
// away, a screen less one line at a time, so that a line of the last page
// stays in sight.
void ScrollBack(HWND h, TerminalState& s, bool up, std::size_t lines = 0) {
    const std::size_t page = lines ? lines : std::size_t(std::max(1, s.emu->Rows() - 1));
    const std::size_t most = s.emu->Scrollback().Size();
    const std::size_t to = up ? std::min(most, s.scrolledBack + page) : (s.scrolledBack > page ? s.scrolledBack - page : 0);
    if (to == s.scrolledBack) return;
    s.scrolledBack = to;
    InvalidateRect(h, nullptr, FALSE);
    PlaceCursor(h, s);
}

// The next key for the program brings the live screen back.
void ShowLive(HWND h, TerminalState& s) {
    if (s.scrolledBack == 0) return;
    s.scrolledBack = 0;
    InvalidateRect(h, nullptr, FALSE);
    PlaceCursor(h, s);
}

LRESULT TerminalProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    TerminalState* s = StateOf(h);
    if (!s) return DefWindowProc(h, message, wParam, lParam);
    const BYTE mods = TheDesktop().KeyMods();
    switch (message) {
    case WM_PAINT: Paint(h, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
        if (wParam != kSizeMinimized) {
            int columns, rows;
            InnerSize(h, columns, rows);
            s->emu->Resize(columns, rows);
            if (s->master >= 0) SetPtySize(s->master, s->emu->Columns(), s->emu->Rows());
            InvalidateRect(h, nullptr, FALSE);
        }
        return 0;
    case WM_SETFOCUS:
        CreateCaret(h, 0, kCellWidth, 2);
        PlaceCursor(h, *s);
        return 0;
    case WM_KILLFOCUS: DestroyCaret(); return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        if (s->ended) {
            HandOutText(*s);
            DestroyWindow(h);
            return 0;
        }
        const BYTE vk = BYTE(wParam);
        if (vk == 0) return 0;  // a character alone: it comes as WM_CHAR
        if ((vk == VK_PRIOR || vk == VK_NEXT) && (mods & (kModShift | kModControl | kModAlt)) == kModShift) {
            ScrollBack(h, *s, vk == VK_PRIOR);
            return 0;
        }
        if (vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU) ShowLive(h, *s);
        if (vk == VK_CANCEL) {
            Send(*s, "\x03");
            return 0;
        }
        if (vk == VK_F4 && (mods & kModAlt)) return DefWindowProc(h, message, wParam, lParam);  // closes
        const std::string bytes = EncodeKey(vk, 0, mods, s->emu->ApplicationCursor());
        if (!bytes.empty()) {
            Send(*s, bytes);
            return 0;
        }
        return message == WM_SYSKEYDOWN ? DefWindowProc(h, message, wParam, lParam) : 0;
    }
    case WM_CHAR: Send(*s, EncodeKey(0, BYTE(wParam), BYTE(mods & ~kModAlt), false)); return 0;
    case kWmTerminalChar:
        if (s->ended) {
            DestroyWindow(h);
            return 0;
        }
        if (s->pasting) {
            AddPasted(*s, char32_t(lParam));
        } else {
            ShowLive(h, *s);
            std::string bytes = (wParam & kModAlt) ? "\x1b" : "";
            AppendUtf8(bytes, char32_t(lParam));
            Send(*s, bytes);
        }
        return 0;
    case kWmTerminalPaste:
        if (wParam) {
            s->pasting = true;
            s->paste.clear();
        } else if (s->pasting) {
            s->pasting = false;
            ShowLive(h, *s);
            if (!s->paste.empty()) Send(*s, s->emu->PasteBytes(s->paste));
            s->paste.clear();
        }
        return 0;
    case WM_SYSCHAR:
        if (wParam == ' ') return DefWindowProc(h, message, wParam, lParam);  // the system menu
        Send(*s, EncodeKey(0, BYTE(wParam), BYTE(mods | kModAlt), false));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case kWmMouseMove:
        // A program that asked for the mouse gets its reports, in the cells
        // of its screen.
        if (s->emu->WantsMouse() && !s->ended) {
            const int column = std::int16_t(LOWORD(lParam)) / kCellWidth, row = std::int16_t(HIWORD(lParam)) / kCellHeight;
            Send(*s, message == kWmMouseMove ? s->emu->MouseMove(column, row)
                                             : s->emu->MouseButton(column, row, 1, message != WM_LBUTTONUP));
        }
        return 0;
    case kWmTerminalWheel:
        // The wheel goes to a program that asked for the mouse (buttons 4
        // and 5), else it scrolls the scroll-back three lines.
        if (s->emu->WantsMouse() && !s->ended && s->scrolledBack == 0) {
            const int column = std::int16_t(LOWORD(lParam)) / kCellWidth, row = std::int16_t(HIWORD(lParam)) / kCellHeight;
            Send(*s, s->emu->MouseButton(column, row, wParam ? 4 : 5, true));
        } else {
            ScrollBack(h, *s, wParam != 0, 3);
        }
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == kScCopy) {
            CopyShown(h, *s);
            return 0;
        }
        return DefWindowProc(h, message, wParam, lParam);
    case WM_CLOSE:
        HandOutText(*s);
        CloseProgram(*s);
        DestroyWindow(h);
        return 0;
    case WM_DESTROY:
        SetTaskOutputPending(s->instance, false);
        CloseProgram(*s);
        g_terminals.erase(std::remove(g_terminals.begin(), g_terminals.end(), h), g_terminals.end());
        return 0;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

// Each program has a terminal window class of its own, registered under its
// instance, so that its window's class tells its module: the program.
void RegisterTerminalClass(Desktop& d, HINSTANCE instance) {
    WindowClass* first = d.FindClass(kClassName);
    if (!d.OwnClass(kClassName, instance)) {
        WNDCLASS wc{};
        wc.lpfnWndProc = TerminalProc;
        wc.lpszClassName = kClassName;
        wc.hInstance = instance;
        wc.style = kCsTerminalKeys;  // Ctrl+A, Ctrl+C, Ctrl+Z ... reach the program as typed
        wc.hbrBackground = first ? first->background : CreateSolidBrush(RGB(0, 0, 0));  // one brush for all
        RegisterClass(&wc);
    }
    if (first) return;
    Desktop::Sources sources;
    sources.wakeFd = Hub::Get().WakeFd();
    sources.pump = PumpTerminals;
    sources.ready = TerminalReady;
    d.SetSources(sources);
}

}  // namespace

int StartInWindow(const ProgramStart& start, int& pid) {
    if (!Emulator::Available()) return ELIBACC;
    Desktop& d = TheDesktop();
    RegisterTerminalClass(d, start.instance);
    const int width = std::max(20 * kCellWidth, d.ScreenWidth() * 9 / 10);
    const int height = std::max(6 * kCellHeight, d.ScreenHeight() * 8 / 10);
    const HWND h = CreateWindow(kClassName, start.title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                std::int16_t(width), std::int16_t(height), 0, 0, start.instance, nullptr);
    if (!h) return ENOMEM;
    auto state = std::make_unique<TerminalState>();
    TerminalState* s = state.get();
    s->instance = start.instance;
    s->closeOnEnd = start.closeOnEnd;
    s->closeOnSuccess = start.closeOnSuccess;
    int columns, rows;
    InnerSize(h, columns, rows);
    s->emu = std::make_unique<Emulator>(columns, rows);
    if (Window* w = d.LiveWindow(h)) w->extra = std::move(state);
    // The size the program will have: the shown window's, maximised or not.
    std::int16_t show = std::int16_t(start.show);
    if (show == SW_SHOWMINIMIZED) show = SW_SHOWMINNOACTIVE;  // an icon runs in the background
    ShowWindow(h, show);
    InnerSize(h, columns, rows);
    if (show == SW_MINIMIZE || show == SW_SHOWMINNOACTIVE) {
        columns = s->emu->Columns();
        rows = s->emu->Rows();
    }
    s->emu->Resize(columns, rows);
    const Started started =
        StartOnPty(start.hostPath, start.args, start.cwd, s->emu->Columns(), s->emu->Rows(), start.input, start.output);
    if (started.error) {
        s->channel = -1;
        DestroyWindow(h);
        return started.error;
    }
    pid = started.pid;
    s->pid = started.pid;
    s->master = started.master;
    s->channel = Hub::Get().Add(started.master);
    SetTaskOutputPending(s->instance, true);
    g_terminals.push_back(h);
    UpdateWindow(h);
    return 0;
}

bool PumpTerminals() {
    if (g_terminals.empty()) return false;
    Hub& hub = Hub::Get();
    hub.DrainWake();
    bool more = false;
    const auto deadline = std::chrono::steady_clock::now() + kFeedBudget;
    // Each turn starts with the next window, so that none waits behind the
    // others' pieces for the time of the turn.
    const std::vector<HWND> all = g_terminals;
    g_firstPumped = (g_firstPumped + 1) % all.size();
    for (std::size_t i = 0; i < all.size(); ++i) more |= Pump(all[(g_firstPumped + i) % all.size()], deadline);
    if (more) hub.WakeMain();
    return more;
}

bool TerminalReady(std::string_view text) {
    Desktop& d = TheDesktop();
    TerminalState* s = StateOf(d.TopLevelOf(d.Active()));
    if (!s) return true;
    if (text.empty()) return s->ended;
    return s->ended || s->emu->ScreenShows(text);
}

}  // namespace vlp::term

DWORD TakeProgramText(LPSTR buffer, DWORD size) {
    auto& texts = vlp::term::g_leftTexts;
    if (texts.empty()) return 0;
    const DWORD needed = DWORD(texts.front().size() + 1);
    if (buffer == nullptr || size < needed) return needed;
    texts.front().copy(buffer, texts.front().size());
    buffer[texts.front().size()] = 0;
    texts.pop_front();
    return needed;
}
