// Windows and messages: the order of the messages a window receives when it
// is created, maximised, activated and destroyed, and the queue's rules.
#include "user_fixture.h"

using namespace usertest;

namespace {

// Drives the desktop through the Windows calls and checks the messages its windows log in answer.
// MakeWindow gives a window whose procedure records what it receives, and clearing Log() just
// before a call limits the expected list to that call. Input is queued on fake->events and turns
// into messages inside GetMessage. Pump first clears whatever creating and showing a window left
// pending, so that the next message fetched is the one under test. Screen contents are read from
// Composed(), or from fake->final after the desktop has shut down.
class WindowTest : public DesktopTest {};

TEST_F(WindowTest, CreateAndShowMaximizedSendsMessagesInOrder) {
    const HWND h = MakeWindow("Console");
    ASSERT_NE(h, 0);
    EXPECT_EQ(MessagesOf(h), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    Log().clear();
    ShowWindow(h, SW_SHOWMAXIMIZED);
    // The size limits are asked for before anything else, and the window is shown, activated and
    // given the focus before it hears of its new size and place.
    EXPECT_EQ(MessagesOf(h), (std::vector<UINT>{WM_GETMINMAXINFO, WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS, WM_SIZE,
                                                WM_MOVE}));
    EXPECT_EQ(GetActiveWindow(), h);
    EXPECT_EQ(GetFocus(), h);
    EXPECT_TRUE(IsZoomed(h));
    Log().clear();
    // UpdateWindow sends WM_PAINT straight to the window, past the queue. WM_ERASEBKGND follows it
    // in the log because BeginPaint sends it while WM_PAINT is still being handled.
    UpdateWindow(h);
    EXPECT_EQ(MessagesOf(h), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

TEST_F(WindowTest, MaximizedConsoleAt82x70ShowsEightyColumns) {
    const HWND h = MakeWindow("Console");
    ShowWindow(h, SW_SHOWMAXIMIZED);
    RECT w, c;
    GetWindowRect(h, &w);
    GetClientRect(h, &c);
    // At (-frame, -frame), limited by the console's own maximum size.
    EXPECT_EQ(w.left, -8);
    // One frame row lies above the screen, which puts the caption on screen row 0.
    EXPECT_EQ(w.top, -16);
    // Two frame columns, one scroll bar column and 640 pixels of text make 664 pixels, or 83
    // cells. Starting at cell -1 they reach cell 81: the left frame is off the screen, the text
    // fills columns 0 to 79, the bar is in column 80 and the right frame in column 81, the last of
    // the 82.
    EXPECT_EQ(w.right - w.left, 2 * 8 + 8 + 640);
    EXPECT_EQ(c.right, 640);
    EXPECT_EQ(c.bottom, (w.bottom - w.top) - 2 * 16 - 16 - 16);  // caption and the horizontal bar; no menu
    const vlp::Surface& s = Composed();
    EXPECT_EQ(s.At(0, 0).ch, U'[');                       // the caption row is the top screen row
    EXPECT_NE(Row(s, 0).find("Console"), std::string::npos);
    EXPECT_EQ(s.At(80, 5).ch, U'░');                      // the vertical bar right of 80 text columns
}

TEST_F(WindowTest, ActivationMovesFocusWithIt) {
    const HWND a = MakeWindow("A");
    const HWND b = MakeWindow("B");
    ShowWindow(a, SW_SHOWNORMAL);
    ShowWindow(b, SW_SHOWNORMAL);
    EXPECT_EQ(GetActiveWindow(), b);
    Log().clear();
    // The return value is the window that was active before. Here that is b, because it was shown
    // last.
    EXPECT_EQ(SetActiveWindow(a), b);
    // Each entry holds window, message and wParam. For WM_ACTIVATE wParam is 0 when losing and 1
    // when gaining activation; for the focus messages it is the other window: b learns that a
    // takes the focus, a that b had it. Both activation messages come before the focus moves.
    const std::vector<Recorded> expected{
        {b, WM_ACTIVATE, 0}, {a, WM_ACTIVATE, 1}, {b, WM_KILLFOCUS, a}, {a, WM_SETFOCUS, b}};
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(GetFocus(), a);
    // Activation also raises the window: the front of the z-order is the topmost one.
    EXPECT_EQ(vlp::TheDesktop().ZOrder().front(), a);
}

TEST_F(WindowTest, DestroyingTheActiveWindowActivatesTheNext) {
    const HWND a = MakeWindow("A");
    const HWND b = MakeWindow("B");
    ShowWindow(a, SW_SHOWNORMAL);
    ShowWindow(b, SW_SHOWNORMAL);
    Log().clear();
    // Activation and focus move to a while b still exists, so WM_SETFOCUS can name b as the
    // previous holder. Only then does b get WM_DESTROY and, last of all, WM_NCDESTROY.
    EXPECT_TRUE(DestroyWindow(b));
    const std::vector<Recorded> expected{{b, WM_ACTIVATE, 0},  {a, WM_ACTIVATE, 1}, {b, WM_KILLFOCUS, a},
                                         {a, WM_SETFOCUS, b},  {b, WM_DESTROY, 0},  {b, WM_NCDESTROY, 0}};
    EXPECT_EQ(Log(), expected);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    Log().clear();
    // With no window left to take over, a still loses activation and focus before it is destroyed,
    // and both end as 0. The log can still be searched by the dead handle, since its entries hold
    // plain handle values.
    DestroyWindow(a);
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(MessagesOf(a), (std::vector<UINT>{WM_ACTIVATE, WM_KILLFOCUS, WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(WindowTest, CloseGoesThroughSysCommandToDestroy) {
    const HWND h = MakeWindow("A");
    ShowWindow(h, SW_SHOWNORMAL);
    Pump();
    Log().clear();
    // Alt+F4 as the keyboard makes it.
    fake->events.push_back(KeyEvent(VK_F4, 0, vlp::kModAlt));
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_SYSKEYDOWN);
    // The chain starts with the default handling of the key: WM_SYSKEYDOWN leads to WM_SYSCOMMAND,
    // that to WM_CLOSE, and the default answer to WM_CLOSE destroys the window.
    DispatchMessage(&msg);
    Pump();
    EXPECT_FALSE(IsWindow(h));
    const std::vector<UINT> seen = MessagesOf(h);
    const std::vector<UINT> chain{WM_SYSKEYDOWN, WM_SYSCOMMAND, WM_CLOSE};
    // std::search wants the three messages next to each other and in this order, while others,
    // such as those of the destruction, may stand before or after them.
    EXPECT_TRUE(std::search(seen.begin(), seen.end(), chain.begin(), chain.end()) != seen.end());
}

TEST_F(WindowTest, WindowTextAndEnumeration) {
    const HWND a = MakeWindow("First");
    const HWND b = MakeWindow("Second");
    ShowWindow(a, SW_SHOWNORMAL);
    ShowWindow(b, SW_SHOWNORMAL);
    SetWindowText(a, "Renamed window");
    // Eight bytes hold seven characters and the terminator, so the 14 characters of the title are
    // cut to "Renamed". The result counts the characters copied without the terminator, while
    // GetWindowTextLength gives the full 14.
    char buffer[8];
    EXPECT_EQ(GetWindowText(a, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Renamed");
    EXPECT_EQ(GetWindowTextLength(a), 14);
    std::vector<HWND> seen;
    // A lambda without captures converts to the plain callback pointer, so the vector has to
    // travel through LPARAM, which must be wide enough for a pointer. Returning TRUE keeps the
    // enumeration going.
    EnumWindows([](HWND h, LPARAM p) -> BOOL { reinterpret_cast<std::vector<HWND>*>(p)->push_back(h); return TRUE; },
                reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen, (std::vector<HWND>{b, a}));  // topmost first
    char cls[16];
    EXPECT_EQ(GetClassName(a, cls, sizeof cls), 8);
    EXPECT_STREQ(cls, "Recorder");
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "recorder";
    EXPECT_EQ(RegisterClass(&wc), 0);  // once per name, whatever the case
    EXPECT_TRUE(GetClassInfo(0, "RECORDER", &wc));
}

TEST_F(WindowTest, MinimizeAndRestore) {
    const HWND a = MakeWindow("Alpha");
    const HWND b = MakeWindow("Beta");
    ShowWindow(a, SW_SHOWNORMAL);
    // b has to be maximised before it is minimised, since the last checks ask whether restoring
    // brings back that state and not the normal size.
    ShowWindow(b, SW_SHOWMAXIMIZED);
    ShowWindow(b, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(b));
    // A minimised window gives up activation to the next one.
    EXPECT_EQ(GetActiveWindow(), a);
    const vlp::Surface& s = Composed();
    EXPECT_NE(Row(s, s.Rows() - 1).find("Beta"), std::string::npos);  // its icon on the bottom row
    Log().clear();
    ShowWindow(b, SW_RESTORE);
    EXPECT_FALSE(IsIconic(b));
    EXPECT_TRUE(IsZoomed(b));  // it was maximised before it became an icon
    EXPECT_EQ(GetActiveWindow(), b);
}

// ---------------------------------------------------------------- queue

TEST_F(WindowTest, QuitComesAfterPostedMessagesAndPaintLast) {
    const HWND h = MakeWindow("A");
    ShowWindow(h, SW_SHOWNORMAL);  // leaves the window invalid
    PostMessage(h, WM_USER + 1, 7, 0);
    // The quit request does not take a place in the queue: the message posted after it still comes
    // out first. WM_QUIT then appears once, carries the exit code 3 in wParam and makes GetMessage
    // return FALSE, which is what ends a message loop.
    PostQuitMessage(3);
    PostMessage(h, WM_USER + 2, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_EQ(msg.wParam, 7);
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 2);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
    // Paint is made up from the invalid area, and stays until it is validated.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    // Validating removes the invalid area, and with it the source of further WM_PAINT messages.
    ValidateRect(h, nullptr);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(WindowTest, PeekFiltersByWindowAndRange) {
    const HWND a = MakeWindow("A");
    const HWND b = MakeWindow("B");
    PostMessage(a, WM_USER, 1, 0);
    PostMessage(b, WM_USER, 2, 0);
    PostMessage(a, WM_COMMAND, 3, 0);
    MSG msg;
    // The window filter passes over the older message for a. PM_NOREMOVE leaves b's message
    // queued.
    ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 2);
    // The range filter reaches past both WM_USER messages to the one posted last, and removing it
    // leaves the order of the others unchanged: the unfiltered call below gets the oldest, with
    // wParam 1.
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1);
    EXPECT_FALSE(PostMessage(0x7FF0, WM_USER, 0, 0));  // no such window
}

// One key press and the character message expected from it. keyChar is the character delivered
// along with the key; when it is 0, the character must be worked out from vk and mods.
struct CharCase {
    BYTE vk;
    BYTE mods;
    BYTE keyChar;
    UINT message;  // 0: no character
    BYTE ch;
};

// Runs the test below once for each CharCase, each time on a desktop set up afresh.
class TranslateTest : public WindowTest, public ::testing::WithParamInterface<CharCase> {};

TEST_P(TranslateTest, KeyDownBecomesCharacter) {
    const CharCase& c = GetParam();
    const HWND h = MakeWindow("A");
    ShowWindow(h, SW_SHOWNORMAL);
    // The message is built by hand and passed directly to TranslateMessage, so it never enters the
    // queue and only its translation can be found there.
    MSG down{};
    down.hwnd = h;
    down.message = (c.mods & vlp::kModAlt) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    down.wParam = c.vk;
    down.keyChar = c.keyChar;
    down.keyMods = c.mods;
    EXPECT_EQ(TranslateMessage(&down), c.message ? TRUE : FALSE);
    MSG msg;
    // The range holds the keyboard messages only. The window was just shown and not pumped, so an
    // unfiltered call could return its WM_PAINT instead.
    const BOOL got = PeekMessage(&msg, 0, WM_KEYDOWN, WM_SYSCHAR, PM_REMOVE);
    if (c.message == 0) {
        EXPECT_FALSE(got);
        return;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(msg.message, c.message);
    EXPECT_EQ(msg.wParam, c.ch);
}

// Control with a letter gives the letter's place in the alphabet: C is the third, hence 3, the
// same as VK_CANCEL. The 0xE9 case has no virtual key, only a character, which must pass through
// unchanged. Arrow and function keys give no character, so TranslateMessage has to return FALSE.
INSTANTIATE_TEST_SUITE_P(
    Keys, TranslateTest,
    ::testing::Values(CharCase{VK_RETURN, 0, 0, WM_CHAR, 13},  // a posted Enter with nothing but the key
                      CharCase{'A', 0, 0, WM_CHAR, 'a'}, CharCase{'A', vlp::kModShift, 0, WM_CHAR, 'A'},
                      CharCase{'C', vlp::kModControl, 0, WM_CHAR, 3}, CharCase{'1', vlp::kModShift, 0, WM_CHAR, '!'},
                      CharCase{VK_OEM_2, vlp::kModShift, 0, WM_CHAR, '?'},
                      CharCase{VK_CANCEL, vlp::kModControl, 0, WM_CHAR, 3},
                      CharCase{'F', vlp::kModAlt, 'f', WM_SYSCHAR, 'f'}, CharCase{0, 0, 0xE9, WM_CHAR, 0xE9},
                      CharCase{VK_LEFT, 0, 0, 0, 0}, CharCase{VK_F1, vlp::kModShift, 0, 0, 0}));

TEST_F(WindowTest, KeysGoToTheFocusWindowWithTheirState) {
    const HWND h = MakeWindow("A");
    ShowWindow(h, SW_SHOWNORMAL);
    Pump();
    fake->events.push_back(KeyEvent('X', 'X', vlp::kModShift));
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.hwnd, h);
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, 'X');
    EXPECT_EQ(LOWORD(DWORD(msg.lParam)), 1);  // repeat count
    // A key that is down has the top bit of its state set, which makes the signed value negative.
    // Shift is known from the modifiers of the event alone; no separate Shift press was queued.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    EXPECT_GT(fake->presents, 0);  // the screen was shown before the desktop waited
}

TEST_F(WindowTest, ACharacterTheCodePageLacksBeepsAndTypesNothing) {
    const HWND h = MakeWindow("A");
    ShowWindow(h, SW_SHOWNORMAL);
    Pump();
    fake->events.push_back(KeyEvent(0, 0));      // such as U+2713 from the terminal
    fake->events.push_back(KeyEvent('B', 'b'));  // a key after it is typed as ever
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, 'B');
    EXPECT_EQ(fake->beeps, 1);
}

TEST_F(WindowTest, CommandAndCloseEventsGoToTheActiveWindow) {
    const HWND h = MakeWindow("A");
    ShowWindow(h, SW_SHOWNORMAL);
    Pump();
    vlp::InputEvent cmd;
    cmd.kind = vlp::InputEvent::Kind::Command;
    cmd.command = 1010;
    fake->events.push_back(cmd);
    vlp::InputEvent snap;
    snap.kind = vlp::InputEvent::Kind::Snapshot;
    fake->events.push_back(snap);
    vlp::InputEvent close;
    close.kind = vlp::InputEvent::Kind::Close;
    fake->events.push_back(close);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_COMMAND);
    EXPECT_EQ(msg.wParam, 1010);
    // This call goes through two events: the snapshot is carried out without producing a message,
    // so the close is the next thing returned. It arrives as WM_CLOSE, which leaves the decision
    // to the window.
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(fake->snapshots.size(), 1u);
    EXPECT_EQ(msg.message, WM_CLOSE);
    EXPECT_EQ(msg.hwnd, h);
}

TEST_F(WindowTest, ResizeOfTheScreenKeepsMaximizedWindowsMaximized) {
    const HWND h = MakeWindow("Console");
    ShowWindow(h, SW_SHOWMAXIMIZED);
    Pump();
    vlp::InputEvent resize;
    resize.kind = vlp::InputEvent::Kind::Resize;
    resize.columns = 100;
    resize.rows = 40;
    fake->events.push_back(resize);
    // The key marks the end of the loop below. By the time it arrives the window must have been
    // resized and repainted, as the checks on WM_SIZE and WM_PAINT require.
    fake->events.push_back(KeyEvent('A', 'a'));
    Log().clear();
    MSG msg;
    do {
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        DispatchMessage(&msg);
    } while (msg.message != WM_KEYDOWN);
    // A cell is 8 by 16 pixels, so 100 columns give 800 and 40 rows give 640.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 640);
    EXPECT_TRUE(IsZoomed(h));
    RECT c;
    GetClientRect(h, &c);
    EXPECT_EQ(c.right, 640);                // still limited by the window's maximum
    EXPECT_EQ(c.bottom, 640 - 16 - 16);     // the screen less caption and bar
    const std::vector<UINT> seen = MessagesOf(h);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_SIZE)), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_PAINT)), seen.end());
    EXPECT_EQ(fake->last.Columns(), 100);
}

// Every top-level window stays on the screen: the cascade of new windows
// keeps within it, and a screen that shrinks moves each window back onto it,
// cutting it to the screen only where it is larger.
TEST_F(WindowTest, WindowsStayOnTheScreen) {
    vlp::TheDesktop().ResizeScreen(80, 24);  // 640 x 384
    for (int i = 0; i < 6; ++i) {
        const HWND h = CreateWindow("Recorder", "wide", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 600, 300, 0,
                                    0, 0, nullptr);
        RECT r;
        GetWindowRect(h, &r);
        EXPECT_GE(r.left, 0) << i;
        EXPECT_LE(r.right, 640) << i;
        EXPECT_LE(r.bottom, 384) << i;
        EXPECT_EQ(r.right - r.left, 600) << i;  // moved, not cut
    }

    const HWND small = CreateWindow("Recorder", "small", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 200, 200, 100, 0, 0, 0,
                                    nullptr);
    const HWND large = CreateWindow("Recorder", "large", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 20, 600, 380, 0, 0, 0,
                                    nullptr);
    Log().clear();
    vlp::TheDesktop().ResizeScreen(50, 15);  // 400 x 240
    RECT r;
    GetWindowRect(small, &r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 140);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 100);
    GetWindowRect(large, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, 240);
    const std::vector<UINT> seen = MessagesOf(large);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_SIZE)), seen.end());
    // Restored later, the window comes back where it now is, not off the screen.
    ShowWindow(large, SW_SHOWMAXIMIZED);
    ShowWindow(large, SW_RESTORE);
    GetWindowRect(large, &r);
    EXPECT_EQ(r.right, 400);
}

// A maximised window stays maximised through the resizes: its WM_SIZE says so,
// and a window as wide as the screen keeps its whole client (the vertical bar
// beyond the edge) after growing and shrinking back.
TEST_F(WindowTest, MaximizedThroughResizesKeepsItsWholeClient) {
    vlp::TheDesktop().ResizeScreen(80, 24);
    const HWND h = MakeWindow("Console");
    ShowWindow(h, SW_SHOWMAXIMIZED);
    RECT before;
    GetClientRect(h, &before);
    EXPECT_EQ(before.right, 640);
    vlp::TheDesktop().ResizeScreen(100, 24);
    Log().clear();
    vlp::TheDesktop().ResizeScreen(80, 24);
    WPARAM lastSize = 99;
    for (const Recorded& rec : Log())
        if (rec.window == h && rec.message == WM_SIZE) lastSize = rec.wParam;
    EXPECT_EQ(lastSize, vlp::kSizeMaximized);
    EXPECT_TRUE(IsZoomed(h));
    RECT after;
    GetClientRect(h, &after);
    EXPECT_EQ(after.right, 640);
}

// Logs like the recording procedure but answers WM_QUERYENDSESSION with 0, which refuses the end
// of the session. The rest must go to DefWindowProc, since creating a window depends on its
// answers.
LRESULT RefusingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Log().push_back({h, m, w});
    if (m == WM_QUERYENDSESSION) return 0;
    return DefWindowProc(h, m, w, l);
}

TEST_F(WindowTest, ExitWindowsStopsWhenAWindowRefuses) {
    WNDCLASS wc{};
    wc.lpfnWndProc = RefusingProc;
    wc.lpszClassName = "Refuser";
    RegisterClass(&wc);
    const HWND refuser = CreateWindow("Refuser", "No", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0, nullptr);
    const HWND agreeing = MakeWindow("Yes");
    ShowWindow(refuser, SW_SHOWNORMAL);
    ShowWindow(agreeing, SW_SHOWNORMAL);  // on top, so asked first
    Log().clear();
    EXPECT_FALSE(ExitWindows(0, 0));
    // The asking stops at the first refusal. The window that had already agreed is then told with
    // FALSE that the session goes on after all; the refusing one gets no such message.
    const std::vector<Recorded> expected{
        {agreeing, WM_QUERYENDSESSION, 0}, {refuser, WM_QUERYENDSESSION, 0}, {agreeing, WM_ENDSESSION, FALSE}};
    EXPECT_EQ(Log(), expected);
}

// The screen kept when the last window goes is handed over, not copied: the
// screen composed after it, of the old size or of a new one, is whole, and
// the final screen is the last one kept while no window shows.
TEST_F(WindowTest, TheScreenKeptWhenTheLastWindowGoesIsTheFinalOne) {
    const auto rowWith = [&](const vlp::Surface& s, const std::string& text) {
        for (int y = 0; y < s.Rows(); ++y)
            if (Row(s, y).find(text) != std::string::npos) return true;
        return false;
    };
    const HWND first = MakeWindow("First");
    ShowWindow(first, SW_SHOWNORMAL);
    Pump();
    DestroyWindow(first);
    const vlp::Surface& empty = Composed();
    ASSERT_EQ(empty.Columns(), 82);
    ASSERT_EQ(empty.Rows(), 70);
    EXPECT_FALSE(rowWith(empty, "First"));
    // This is the last cell of an 82 by 70 screen, so reading it checks that the surface is still
    // complete to its far corner.
    EXPECT_EQ(empty.At(81, 69).ch, U' ');

    // Another window and its end, after the screen changed size.
    vlp::InputEvent resize;
    resize.kind = vlp::InputEvent::Kind::Resize;
    resize.columns = 60;
    resize.rows = 30;
    // The event is handed to the desktop directly, because no window is left to run a message loop
    // for. The new size is in force before the second window is made.
    vlp::TheDesktop().HandleEvent(resize);
    const HWND second = MakeWindow("Second");
    ShowWindow(second, SW_SHOWNORMAL);
    Pump();
    const vlp::Surface& shown = Composed();
    ASSERT_EQ(shown.Columns(), 60);
    ASSERT_EQ(shown.Rows(), 30);
    EXPECT_TRUE(rowWith(shown, "Second"));
    DestroyWindow(second);
    EXPECT_EQ(Composed().Columns(), 60);

    // No window shows at this point, so the desktop has to fall back on the screen kept when the
    // second window went, in the size of 60 by 30 it had then.
    vlp::ShutdownDesktop();
    ASSERT_EQ(fake->shutdowns, 1);
    EXPECT_EQ(fake->final.Columns(), 60);
    EXPECT_EQ(fake->final.Rows(), 30);
    EXPECT_TRUE(rowWith(fake->final, "Second"));
    EXPECT_FALSE(rowWith(fake->final, "First"));
}

// A window shown again after the kept screen ends on its own screen.
TEST_F(WindowTest, AWindowShownAfterTheKeptScreenIsTheFinalScreen) {
    const HWND first = MakeWindow("First");
    ShowWindow(first, SW_SHOWNORMAL);
    Pump();
    DestroyWindow(first);
    const HWND again = MakeWindow("Again");
    ShowWindow(again, SW_SHOWNORMAL);
    Pump();
    // A window is showing now, so its screen must win over the one kept when the first window was
    // destroyed.
    vlp::ShutdownDesktop();
    ASSERT_EQ(fake->shutdowns, 1);
    ASSERT_EQ(fake->final.Columns(), 82);
    ASSERT_EQ(fake->final.Rows(), 70);
    bool shown = false;
    for (int y = 0; y < fake->final.Rows(); ++y) shown = shown || Row(fake->final, y).find("Again") != std::string::npos;
    EXPECT_TRUE(shown);
}

}  // namespace
