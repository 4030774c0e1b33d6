// The desktop: the one owner of every top-level window, the window classes,
// the message queue, focus and activation, the caret, menus and the screen
// the display driver shows. The C-style API in the other files of this folder
// is only its front door.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "drivers/driver.h"
#include "user/handles.h"
#include "vlplatform/text.h"
#include "vlplatform/windows.h"

namespace vlp {

// Internal message numbers and codes this layer needs beside the public header.
constexpr UINT kWmGetDlgCode = 0x0087;
constexpr UINT kScKeyMenu = SC_KEYMENU;
constexpr WPARAM kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2;
constexpr WPARAM kWaInactive = 0, kWaActive = 1;
constexpr UINT kBnClicked = 0;
constexpr HWND kHwndBroadcast = 0xFFFF;
// The mouse: client messages carry client pixels (x low, y high word).
constexpr UINT kWmMouseMove = 0x0200;
constexpr UINT kWmNcLButtonDown = 0x00A1;  // wParam: the part hit; lParam: a bar item for kHtMenu
constexpr WPARAM kHtClient = 1, kHtMenu = 5;
// A click or move of the mouse while the menu loop runs: wParam the action,
// lParam the screen cell (column low, row high word).
constexpr UINT kWmMenuMouse = 0x03F0;
// A class style of our own: its windows take a terminal's keys as they come
// (a program's terminal window); all others get the terminal's keys mapped
// onto the keys windows know (MapTerminalKey).
constexpr UINT kCsTerminalKeys = 0x8000;
// What such a window gets beside the key messages: a typed character as
// Unicode (lParam the code point, wParam the modifiers), whatever the code
// page has, and a paste between a begin (wParam 1) and an end (wParam 0),
// its characters as kWmTerminalChar without modifiers.
constexpr UINT kWmTerminalChar = 0x03F1;
constexpr UINT kWmTerminalPaste = 0x03F2;
// The mouse wheel over such a window: wParam 1 up, 0 down; lParam the
// client point as for the buttons.
constexpr UINT kWmTerminalWheel = 0x03F3;
// The system menu's Copy of such a window: its shown text onto the clipboard.
constexpr UINT kScCopy = 0xF1F0;

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    std::int16_t clsExtra = 0, wndExtra = 0;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menuName;
    bool builtIn = false;
};

struct ScrollBar {
    std::int16_t min = 0, max = 100, pos = 0;
};

// Per-window state of the built-in controls and dialogs; owned by the window.
struct WindowExtra {
    virtual ~WindowExtra() = default;
};

struct Window : UserObject {
    Window() : UserObject(ObjectKind::Window) {}
    WindowClass* cls = nullptr;
    std::string title;
    DWORD style = 0;
    RECT rect{};        // pixels: screen for top-level windows, parent client for children
    RECT normalRect{};  // the restored placement of a top-level window
    HWND parent = 0;    // children only
    HWND owner = 0;     // top-level windows only
    HINSTANCE instance = 0;
    HMENU menu = 0;     // menu bar of a top-level window
    WORD id = 0;        // control id of a child
    WNDPROC proc = nullptr;
    HTASK task = 0;
    bool visible = false;
    bool minimized = false;
    bool maximized = false;
    bool destroyed = false;
    int iconSlot = -1;
    ScrollBar vbar, hbar;
    RECT update{};      // client pixels; empty when valid
    bool erase = false;
    Surface store;      // client cells
    std::vector<HWND> children;  // bottom to top
    std::unique_ptr<WindowExtra> extra;

    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
    bool IsChild() const { return (style & WS_CHILD) != 0; }
};

// Sizes of the non-client parts of a window, in pixels.
struct NonClient {
    int frameX = 0, frameY = 0, caption = 0, menu = 0, vscroll = 0, hscroll = 0;
};

struct Caret {
    HWND window = 0;
    int width = 0, height = 0;
    int x = 0, y = 0;    // client pixels
    int hideCount = 1;   // shown while 0
};

// The keyboard menu loop (menuloop.cpp): the bar it walks and its open popups.
struct MenuLoop {
    struct Slot {
        int column = 0, row = 0;  // within the popup's inside
    };
    struct OpenPopup {
        HMENU menu = 0;
        int sel = -1;
        int col = 0, row = 0;  // screen cell of the top-left corner (border)
        int width = 0, height = 0;
        std::vector<Slot> slots;
        std::vector<int> columnX, columnWidth;
    };
    bool active = false;
    HWND window = 0;
    HMENU bar = 0;
    std::vector<std::size_t> barItems;  // indexes of the bar's non-separator items
    int barSel = 0;
    std::vector<OpenPopup> open;
    int barRow = 0, innerLeft = 0, innerRight = 0;
    bool system = false;  // the system menu: one popup, no bar
};

struct Menu;

// Lookup tables of the menus and accelerators (menu.cpp); they hold handles,
// so they live and die with the desktop that made them.
struct MenuCaches {
    // Command ids of one menu tree, first occurrence in search order, with the
    // menu and position that hold them. The dispatcher asks the menu for every
    // command name, so a lookup must not walk the tree nor the handle table
    // each time: the index holds the menus themselves. Every destruction of a
    // menu bumps the generation, so a current index names only live menus.
    struct CommandIndex {
        std::uint64_t generation = ~std::uint64_t(0);
        struct Item {
            UINT id;
            Menu* owner;
            std::size_t index;
        };
        std::vector<Item> items;  // by id, one for each: made at once, then only searched
    };
    // Bumped by every change of any menu's items, so that the command indexes
    // know when they are stale.
    std::uint64_t generation = 0;
    std::unordered_map<HMENU, CommandIndex> commandIndexes;
    std::map<std::pair<HINSTANCE, std::string>, HACCEL> accelerators;  // loaded, by module and name
};

class Desktop {
public:
    explicit Desktop(std::unique_ptr<Driver> driver);
    ~Desktop();

    Driver& DisplayDriver() { return *driver_; }
    HandleTable& Handles() { return handles_; }
    int ScreenColumns() const { return screenColumns_; }
    int ScreenRows() const { return screenRows_; }
    int ScreenWidth() const { return screenColumns_ * kCellWidth; }
    int ScreenHeight() const { return screenRows_ * kCellHeight; }

    // ---- objects ----
    Window* WindowOf(HWND h) const;
    Window* LiveWindow(HWND h) const;  // not yet being destroyed
    HWND DesktopWindow() const { return desktopHwnd_; }
    HTASK Task() const { return task_; }
    // By name or atom; the class that `instance` registered under that name
    // first, else any of that name.
    WindowClass* FindClass(LPCSTR name, HINSTANCE instance = 0);
    WindowClass* OwnClass(LPCSTR name, HINSTANCE instance);  // only the one `instance` registered
    WindowClass* AddClass(const WNDCLASS& wc, bool builtIn);
    std::vector<HWND>& ZOrder() { return zorder_; }  // top-level windows, topmost first
    void Bury(HWND h);                                // frees the handle, keeps the object alive

    // ---- geometry ----
    NonClient NonClientOf(const Window& w) const;
    RECT ClientRect(const Window& w) const;           // client area in window coordinates
    POINT ClientOrigin(const Window& w) const;        // client top-left in screen pixels
    POINT WindowOrigin(const Window& w) const;        // window top-left in screen pixels
    void ResizeStore(Window& w);
    HWND TopLevelOf(HWND h) const;
    bool IsDescendant(HWND ancestor, HWND h) const;

    // ---- messages ----
    LRESULT Send(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
    bool Post(HWND h, UINT message, WPARAM wParam, LPARAM lParam, BYTE keyChar = 0, BYTE keyMods = 0);
    void PostQuit(int code);
    // Takes the next message; blocks when `wait` and nothing is there. False
    // only without `wait` and nothing queued.
    bool GetMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove, bool wait);
    // PeekMessage: GetMessage without a wait, answered at once when it would
    // find nothing and do nothing but count itself; else the flush runs first.
    bool Peek(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
        return !IdlePeek() && FullPeek(msg, filter, first, last, remove);
    }
    // PeekMessages: up to `count` peeks of everything, stopping at the first
    // that finds a message or at a step that answers FALSE; how many found nothing.
    int Peeks(MSG* msg, int count, BOOL (*step)(void*), void* context);
    void SetPeekFlush(void (*flush)()) { peekFlush_ = flush; }
    void SwitchWindow(bool toBottom);  // Alt+Esc when toBottom, else Alt+Tab
    void SwitchTo(HWND top);           // activates it, restoring an icon
    void PurgeMessages(HWND h);
    BYTE KeyMods() const { return keyMods_; }
    void SetKeyMods(BYTE mods) { keyMods_ = mods; }

    // ---- focus and activation ----
    HWND Active() const { return active_; }
    HWND Focus() const { return focus_; }
    HWND SetFocus(HWND h);
    HWND Activate(HWND h);
    void ActivateNext(HWND leaving);
    void BringToTop(HWND h);

    // ---- drawing ----
    void Invalidate(Window& w, const RECT* rect, bool erase);
    void Validate(Window& w, const RECT* rect);
    void MarkDirty() { dirty_ = true; }
    // A window that was hidden from the paint search (minimized) shows again:
    // its update area, if any, is searched for at the next poll.
    void NotePaintPending() { paintPending_ = true; }
    Caret& WindowCaret() { return caret_; }
    void Compose();
    const Surface& Screen() const { return screen_; }  // as the last Compose() left it, until one is kept
    CaretState ScreenCaret() const { return caretState_; }
    void Present(bool force);
    void Snapshot();
    void Shutdown();
    // Keeps the screen as it is now, for the final snapshot, when the last
    // visible top-level window is about to go: a program that ends by
    // destroying its window still shows what it last showed.
    void KeepScreenBeforeLastWindowGoes(HWND leaving);
    int PlaceIcon(HWND h);

    // ---- other sources of work ----
    // The program terminals: a descriptor that wakes a wait, the work to do
    // on the main thread then, and what a key script's {wait:TEXT} waits for.
    struct Sources {
        int wakeFd = -1;
        bool (*pump)() = nullptr;  // true when more output is waiting
        bool (*ready)(std::string_view text) = nullptr;
    };
    void SetSources(const Sources& sources);

    // ---- input ----
    void HandleEvent(const InputEvent& event);
    void HandleMouse(const InputEvent& event);
    void HandleKey(HWND target, const InputEvent& event);
    void ResizeScreen(int columns, int rows);
    void MaximizeGeometry(Window& w, RECT& out);
    // The rectangle moved onto the screen and, where it is larger than the
    // screen, cut to its size: where every top-level window stays.
    RECT FitOnScreen(const RECT& r) const;

private:
    void PollDriver(bool blocking);
    bool PollDue(int peeks) const;  // the driver is polled at this count of peeks
    // A peek that would find nothing and do nothing but count itself: counted
    // as made. Anything a peek would do makes it a real one: a message, the
    // quit, a paint, pumping the sources, a poll at a printer wait, freeing the
    // graveyard, a present, a poll that may find something.
    bool IdlePeek() {
        if (!queue_.empty() || quit_ || paintPending_ || sources_.pump || printerWaits > 0 ||
            (callDepth == 0 && !graveyard_.empty()))
            return false;
        const int peeks = peeksSincePoll_ + 1;
        if (showsScreen_) {
            // Shown and polled by the clock: a changed screen waits for its frame.
            if (FrameDue() || PollDue(peeks)) return false;
        } else if (peeks >= kPeeksPerPoll && !driver_->PollsIdleUntilWait()) {
            // A script's polls follow the count of peeks alone; one that can
            // find nothing is passed over, the count going on as if it were made.
            return false;
        }
        peeksSincePoll_ = peeks % kPeeksPerPoll;
        return true;
    }
    // Up to `most` such peeks in a row, counted in one go; how many.
    int IdlePeeks(int most);
    bool FullPeek(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
    bool FrameDue() const;          // a changed screen is shown by a poll now
    void PumpSources(bool now);  // else only once the interval has passed
    bool FindQueued(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
    bool FindPaint(MSG* msg, HWND filter, UINT first, UINT last);
    bool FindPaintIn(HWND h, MSG* msg, HWND filter);
    bool Matches(const MSG& m, HWND filter, UINT first, UINT last) const;
    void FreeGraveyard();
    void WaitFor(const std::string& text);

    std::unique_ptr<Driver> driver_;
    bool showsScreen_;  // the driver's, for its life
    // Driver polls while output streams: a poll may cost a system call, so it
    // is spread out over calls and time.
    static constexpr int kPeeksPerPoll = 16;
    HandleTable handles_;
    std::vector<std::unique_ptr<WindowClass>> classes_;
    std::vector<HWND> zorder_;
    std::vector<std::unique_ptr<UserObject>> graveyard_;
    HWND desktopHwnd_ = 0;
    HTASK task_ = 0;
    std::deque<MSG> queue_;
    bool quit_ = false;
    int quitCode_ = 0;
    BYTE keyMods_ = 0;
    HWND active_ = 0;
    HWND focus_ = 0;
    Caret caret_;
    // The screen's size; screen_ takes it when it is composed, so that no
    // cell is made before anything looks at the screen, and a screen handed
    // to lastScreen_ is made again only when something composes after it.
    int screenColumns_ = 0;
    int screenRows_ = 0;
    Surface screen_;
    Surface lastScreen_;
    bool haveLastScreen_ = false;
    CaretState caretState_;
    std::vector<HWND> owners_;  // per screen cell: whose client shows there (sized with screen_)
    bool dirty_ = true;
    // False once a search of every window found nothing to paint, until an
    // area is invalidated or a window shows again: a poll in a long command
    // then costs no walk over the windows.
    bool paintPending_ = true;
    bool presentedOnce_ = false;
    std::string lastTitle_;
    int peeksSincePoll_ = 0;
    void (*peekFlush_)() = nullptr;
    std::chrono::steady_clock::time_point lastPoll_, lastPresent_, lastPump_;
    bool sourcesBusy_ = false;  // the last pump left output waiting
    bool shutDown_ = false;
    Sources sources_;
    std::optional<std::string> pendingWait_;

public:
    int callDepth = 0;  // window procedures running
    // Above 0 while a print job's abort procedure runs: the program waits
    // on the printer there, and a driver that plays a script types into it.
    int printerWaits = 0;
    ATOM nextAtom = 0xC000;
    int defaultPlacements = 0;
    MenuLoop menuLoop;
    MenuCaches menuCaches;
    // The 16:16 addresses given to window procedures: the offset of each, by
    // module and procedure.
    std::map<std::pair<HINSTANCE, std::uintptr_t>, WORD> procAddresses;
    // Released display contexts, handed out again before new ones (gdi.cpp).
    std::vector<HDC> dcCache;
};

// The desktop of the process; made with a null driver on first use when
// InitDesktop has not run (unit tests of other parts).
Desktop& TheDesktop();
bool HaveDesktop();

// Helpers shared by the files of this folder.
std::string TextOf(LPCSTR text);  // nullptr and resource ids read as ""
std::uint32_t CellColor(COLORREF c);
inline bool RectEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }
RECT Intersect(const RECT& a, const RECT& b);
RECT Union(const RECT& a, const RECT& b);
int FloorDiv(int a, int b);
void DrawText(Surface& s, int col, int row, std::string_view cp1252, std::uint32_t fg, std::uint32_t bg,
              int maxCol = 1 << 30);
// The character a cell shows for an ANSI byte; every character drawn passes here.
extern const std::array<char32_t, 256> kAnsiCells;
inline char32_t AnsiChar(unsigned char c) { return kAnsiCells[c]; }
std::string StripAmpersand(std::string_view text, int* mnemonicIndex = nullptr);

// Built-in window classes (controls and dialogs), registered by the desktop.
void RegisterControlClasses(Desktop& d);
LRESULT DialogDefProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A dialog's DWL_USER value; nullptr for a window that is no dialog.
LPARAM* DialogUserSlot(HWND dialog);
// A dialog's or message box's own handling of a key before it is dispatched.
bool DialogKey(HWND dialog, const MSG& msg);

// Menus: the menu bar texts for drawing, and the keyboard menu loop.
struct MenuBarItem {
    std::string text;
    int mnemonic = -1;
    bool grayed = false;
    bool help = false;
};
std::vector<MenuBarItem> MenuBarItems(HMENU menu);
// openPopup: the bar item openIndex opens at once (a click on it).
void RunMenuLoop(HWND window, int openIndex, char mnemonic, bool openPopup = false);
// The system menu `popup` of a top-level window, opened at a screen cell;
// the chosen command goes to the window as WM_SYSCOMMAND.
void RunSystemMenu(HWND window, HMENU popup, int col, int row);
bool MenuLoopActive();
void DrawMenuPopups(Surface& screen);
// The system commands of the default window procedure (syscommand.cpp).
void OpenSystemMenu(HWND top);
void TrackMoveSize(HWND top, bool size);
// A press of the mouse on a caption (edges 0) or a sizing frame (edges: 1
// left, 2 right, 4 top, 8 bottom): its drag moves or sizes an outline, and
// the release puts the window there. MouseTracking takes the mouse's events
// while a drag lasts (true when it used the event).
void BeginMouseTrack(HWND top, unsigned edges, int x, int y);
bool MouseTracking(const InputEvent& event);
// The task list of SC_TASKLIST (Switch To..., Ctrl+Esc).
void ShowTaskList(HWND from);
void DrawTrackOutline(Surface& screen);
// Applies a new placement, sending WM_SIZE and WM_MOVE as they change (window.cpp).
void PlaceWindow(Window& w, const RECT& r, WPARAM sizeType, bool forceSize = false);

// Colours of the desktop, in the driver's 0xRRGGBB form.
namespace colors {
constexpr std::uint32_t kDesktop = 0x008080;
constexpr std::uint32_t kFrame = 0xC0C0C0;
constexpr std::uint32_t kFrameText = 0x000000;
constexpr std::uint32_t kActiveCaption = 0x000080;
constexpr std::uint32_t kActiveCaptionText = 0xFFFFFF;
constexpr std::uint32_t kInactiveCaption = 0x808080;
constexpr std::uint32_t kInactiveCaptionText = 0xC0C0C0;
constexpr std::uint32_t kMenu = 0xC0C0C0;
constexpr std::uint32_t kMenuText = 0x000000;
constexpr std::uint32_t kMenuGray = 0x808080;
constexpr std::uint32_t kMenuMnemonic = 0x800000;
constexpr std::uint32_t kMenuSelect = 0x008000;
constexpr std::uint32_t kMenuSelectText = 0xFFFFFF;
constexpr std::uint32_t kScroll = 0x808080;
constexpr std::uint32_t kScrollText = 0xC0C0C0;
constexpr std::uint32_t kDialog = 0xC0C0C0;
constexpr std::uint32_t kDialogText = 0x000000;
constexpr std::uint32_t kButton = 0x008080;
constexpr std::uint32_t kButtonText = 0xFFFFFF;
constexpr std::uint32_t kButtonFocus = 0x00FFFF;
constexpr std::uint32_t kList = 0xFFFFFF;
constexpr std::uint32_t kListText = 0x000000;
constexpr std::uint32_t kListSelect = 0x000080;
constexpr std::uint32_t kListSelectText = 0xFFFFFF;
constexpr std::uint32_t kIcon = 0xC0C0C0;
}  // namespace colors

}  // namespace vlp
