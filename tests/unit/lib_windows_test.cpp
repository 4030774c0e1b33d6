// The library's window routines on a desktop of recording windows: finding a
// window by task id or title, the main window of an instance, and the
// keystroke texts of PSENDSTR, whose plain characters are sent at once and
// whose menu keys wait in the queue.
#include <string>
#include <vector>

#include "kernel/kernel.h"
#include "user_fixture.h"
#include "vllib/vllib.h"

using namespace usertest;

namespace {

// Watches PSENDSTR from two sides: Sent reads what has already reached a window's procedure,
// Queued takes what was posted and still waits. A key that went the wrong way shows up in the
// wrong one of the two.
class LibWindowsTest : public DesktopTest {
protected:
    // The characters sent to `h` so far, as a text.
    std::string Sent(HWND h) const {
        // Other windows' characters are skipped but the order is kept, so text sent in several
        // pieces reads as one run.
        std::string out;
        for (const Recorded& r : Log())
            if (r.window == h && r.message == WM_CHAR) out += char(r.wParam);
        return out;
    }
    // The queue, taken without dispatching: menu keys only say what they are.
    std::vector<std::string> Queued() {
        // Nothing but paint messages is dispatched, so a posted key neither enters the log nor
        // opens a menu. A character whose lParam is not a repeat count of 1 gets a "?" and so
        // fails the comparison.
        std::vector<std::string> out;
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_PAINT)
                DispatchMessage(&msg);  // else it is asked for again and again
            else if (msg.message == WM_SYSCOMMAND)
                out.push_back(msg.wParam == SC_KEYMENU ? "keymenu" : "syscommand");
            else if (msg.message == WM_CHAR)
                out.push_back(std::string(1, char(msg.wParam)) + (msg.lParam == 1 ? "" : "?"));
        }
        return out;
    }
};

TEST_F(LibWindowsTest, GetWinTaskTakesNumbersUnaskedAndTitlesByCaselessPrefix) {
    const HWND notes = MakeWindow("Notepad - A.TXT");
    const HWND second = MakeWindow("NOTE two");
    MakeWindow("Clock");
    // No window has this handle, so a result of 1234 shows that the number was not looked up.
    EXPECT_EQ(GETWINTASK("1234"), 1234) << "a number is taken without asking";
    EXPECT_EQ(GETWINTASK("65535"), 65535);
    EXPECT_EQ(GETWINTASK("65536"), 0) << "no 16-bit handle: no wrap onto another window";
    // Read as decimal in spite of the zeros; taken as octal, 1070 would be 568.
    EXPECT_EQ(GETWINTASK("001070"), 1070) << "leading zeros change no value";
    EXPECT_EQ(GETWINTASK("000000001"), 1);
    EXPECT_EQ(GETWINTASK("0000065536"), 0);
    // More than 64 bits can hold, so the digits must not be gathered into an integer that wraps
    // unnoticed.
    EXPECT_EQ(GETWINTASK("99999999999999999999999"), 0);
    // The first match in the order of EnumWindows (topmost first) wins.
    std::vector<HWND> order;
    // Both note titles match "note", so the expected winner is worked out from the real window
    // order instead of from the order of creation. The vector travels to the callback as its
    // LPARAM, and TRUE keeps the enumeration going.
    EnumWindows([](HWND h, LPARAM p) { reinterpret_cast<std::vector<HWND>*>(p)->push_back(h); return BOOL(TRUE); },
                reinterpret_cast<LPARAM>(&order));
    const HWND first = std::find(order.begin(), order.end(), notes) < std::find(order.begin(), order.end(), second)
                           ? notes
                           : second;
    for (const char* name : {"note", "Note", "NOTE", "n"}) EXPECT_EQ(GETWINTASK(name), first) << name;
    // Longer than what the two titles share, so it must find this window even if the other one
    // comes first.
    EXPECT_EQ(GETWINTASK("notepad"), notes);
    EXPECT_EQ(GETWINTASK("CLOCK"), GETWINTASK("c"));
    EXPECT_EQ(GETWINTASK("clocks"), 0) << "longer than every title it begins";
    EXPECT_EQ(GETWINTASK("xyz"), 0);
}

TEST_F(LibWindowsTest, GetInstanceWindowWantsATitledTopLevelWindowOfThatInstance) {
    const HINSTANCE instance = 0x0456;
    // Top-level but without a title; the child below has a title but is not top-level. Each fails
    // one of the two conditions, so neither may be returned until Main exists.
    const HWND untitled = CreateWindow("Recorder", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, instance, nullptr);
    CreateWindow("Recorder", "child", WS_CHILD, 0, 0, 10, 10, untitled, 0, instance, nullptr);
    EXPECT_EQ(GETINSTANCEWINDOW(instance), 0) << "only a child and a window without title";
    const HWND main = CreateWindow("Recorder", "Main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, instance, nullptr);
    EXPECT_EQ(GETINSTANCEWINDOW(instance), main);
    // No window was made with this instance, so the others must not be offered in its place.
    EXPECT_EQ(GETINSTANCEWINDOW(0x0466), 0);
}

TEST_F(LibWindowsTest, SendStrKeystrokeTexts) {
    struct Case {
        const char* text;
        const char* sent;                   // WM_CHAR sent at once, in order
        std::vector<std::string> queued;    // posted: menu keys, "keymenu" for SC_KEYMENU
        BYTE result;
    };
    // "[[" stands for one "[", and a "]" outside a group ends the text without an error. Menu keys
    // are queued while text nested among them is sent at once: in "[menu,f[a[[b]x]c" the f and x
    // wait in the queue, and "a[b" and then "c" arrive directly, giving "a[bc". Only the menu
    // group left open gives 1; a lone "[" at the end gives 0.
    const Case cases[] = {
        {"abc", "abc", {}, 0},
        {"a[[b", "a[b", {}, 0},
        {"ab]cd", "ab", {}, 0},
        {"[xab", "ab", {}, 0},               // an unknown group drops "[" and the character after it
        {"ab[", "ab", {}, 0},
        {"[menu,fx]", "", {"keymenu", "f", "x"}, 0},
        {"[MENU,fx]after", "after", {"keymenu", "f", "x"}, 0},
        {"[menu,fx", "", {"keymenu", "f", "x"}, 1},  // the group never closed
        {"[menu,f[typed]x]", "typed", {"keymenu", "f", "x"}, 0},
        {"[menu,f[a[[b]x]c", "a[bc", {"keymenu", "f", "x"}, 0},
        {"", "", {}, 0},
    };
    const HWND h = MakeWindow("Target");
    // Nested text goes to the active window, so the target has to be shown and active for "typed"
    // to be logged under it.
    ShowWindow(h, SW_SHOWNORMAL);
    for (const Case& c : cases) {
        // Showing the window and the case before it may leave messages behind; both queue and log
        // start empty so that each case sees its own alone.
        Queued();
        Log().clear();
        EXPECT_EQ(PSENDSTR(h, c.text), c.result) << c.text;
        EXPECT_EQ(Sent(h), c.sent) << c.text;
        EXPECT_EQ(Queued(), c.queued) << c.text;
    }
}

TEST_F(LibWindowsTest, SendStrNestedTextGoesToTheWindowActiveThen) {
    const HWND target = MakeWindow("Target");
    const HWND other = MakeWindow("Other");
    ShowWindow(target, SW_SHOWNORMAL);
    ShowWindow(other, SW_SHOWNORMAL);
    // The window shown last is active, though the keystrokes are addressed to the other. Without
    // this the nested text would land in the target and the test would tell nothing.
    ASSERT_EQ(GetActiveWindow(), other);
    Log().clear();
    // x and y go to the target as plain text, and only the inner bracket goes to the active
    // window.
    EXPECT_EQ(PSENDSTR(target, "x[menu,a[in other]b]y"), 0);
    EXPECT_EQ(Sent(target), "xy");
    EXPECT_EQ(Sent(other), "in other");
}

// ---- the window system's answers that wininfo and winclass show ----

class WindowQueryTest : public DesktopTest {};

TEST_F(WindowQueryTest, EnumChildWindowsVisitsDescendantsDepthFirst) {
    const HWND top = MakeWindow("Top");
    const HWND a = CreateWindow("Recorder", "a", WS_CHILD, 0, 0, 10, 10, top, 0, 0, nullptr);
    // A child of a and made before b; the expected order a, a1, b shows that a's own children come
    // before its next sibling.
    const HWND a1 = CreateWindow("Recorder", "a1", WS_CHILD, 0, 0, 5, 5, a, 0, 0, nullptr);
    const HWND b = CreateWindow("Recorder", "b", WS_CHILD, 0, 0, 10, 10, top, 0, 0, nullptr);
    std::vector<HWND> seen;
    auto collect = [](HWND h, LPARAM p) {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return BOOL(TRUE);
    };
    EXPECT_TRUE(EnumChildWindows(top, collect, reinterpret_cast<LPARAM>(&seen)));
    EXPECT_EQ(seen, (std::vector<HWND>{a, a1, b}));
    seen.clear();
    // b has no children, so the callback is not called and the list stays empty.
    EnumChildWindows(b, collect, reinterpret_cast<LPARAM>(&seen));
    EXPECT_TRUE(seen.empty());
    seen.clear();
    // FALSE from the callback ends the walk: the first window is still recorded, and
    // EnumChildWindows hands the FALSE back.
    auto stopAtFirst = [](HWND h, LPARAM p) {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return BOOL(FALSE);
    };
    EXPECT_FALSE(EnumChildWindows(top, stopAtFirst, reinterpret_cast<LPARAM>(&seen)));
    EXPECT_EQ(seen, (std::vector<HWND>{a}));
}

TEST_F(WindowQueryTest, StyleWordsAndProcedureAddressesFollowTheWindow) {
    const HWND h = MakeWindow("Win", WS_OVERLAPPEDWINDOW);
    // Its instance is set apart from the others, so the word read back below can come only from
    // this call.
    const HWND child = CreateWindow("Recorder", "c", WS_CHILD, 0, 0, 10, 10, h, 0, 0x0777, nullptr);
    // GetWindowLong gives a signed LONG; both sides are made DWORD so that the style bits are
    // compared without a sign.
    EXPECT_EQ(DWORD(GetWindowLong(h, GWL_STYLE)), DWORD(WS_OVERLAPPEDWINDOW)) << "hidden: no state bits";
    ShowWindow(h, SW_SHOWMAXIMIZED);
    EXPECT_EQ(DWORD(GetWindowLong(h, GWL_STYLE)), DWORD(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE));
    ShowWindow(h, SW_MINIMIZE);
    // Minimising clears the maximise bit, yet the window has to remember it, since SW_RESTORE
    // brings it back maximised.
    EXPECT_EQ(DWORD(GetWindowLong(h, GWL_STYLE)) & (WS_MINIMIZE | WS_MAXIMIZE), DWORD(WS_MINIMIZE));
    EXPECT_FALSE(IsZoomed(h)) << "an icon is not zoomed, though it was maximised";
    ShowWindow(h, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(h)) << "and comes back maximised";
    EXPECT_EQ(GetWindowWord(child, GWW_HINSTANCE), 0x0777);
    EXPECT_EQ(GetWindowWord(child, GWW_HWNDPARENT), h);
    // One procedure, one address, the same from the window and its class;
    // the built-in classes belong to the window system's own module.
    const LONG address = LONG(GetWindowLong(h, GWL_WNDPROC));
    EXPECT_NE(address, 0);
    EXPECT_EQ(GetWindowLong(child, GWL_WNDPROC), address);
    EXPECT_EQ(GetClassLong(h, GCL_WNDPROC), address);
    // BUTTON was not registered by this test; its module and procedure must be the window
    // system's, not those of the recording class.
    const HWND button = CreateWindow("BUTTON", "OK", WS_CHILD, 0, 0, 10, 10, h, 0, 0, nullptr);
    EXPECT_EQ(GetClassWord(button, GCW_HMODULE), vlp::SystemModule());
    EXPECT_NE(GetClassLong(button, GCL_WNDPROC), address);
    char file[80] = {};
    EXPECT_GT(GetModuleFileName(vlp::SystemModule(), file, sizeof file), 0);
}

TEST_F(WindowQueryTest, EachModuleRegistersItsOwnClassOfAName) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Shared";
    // A class is found by module and name together: the same pair is refused, the same name under
    // another module is a second class.
    wc.hInstance = 0x0500;
    EXPECT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0) << "the same module twice";
    // The structure is used again for the second class. Window a still reports 0x0500 below, so
    // registering must have taken the values over and not kept a pointer to wc.
    wc.hInstance = 0x0510;
    wc.style = CS_DBLCLKS;
    EXPECT_NE(RegisterClass(&wc), 0) << "another module";
    // The instance passed here chooses between the two classes of the same name.
    const HWND a = CreateWindow("Shared", "a", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 0x0500, nullptr);
    const HWND b = CreateWindow("Shared", "b", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 0x0510, nullptr);
    EXPECT_EQ(GetClassWord(a, GCW_HMODULE), 0x0500);
    EXPECT_EQ(GetClassWord(b, GCW_HMODULE), 0x0510);
    EXPECT_EQ(GetClassWord(b, GCW_STYLE), CS_DBLCLKS);
}

}  // namespace
