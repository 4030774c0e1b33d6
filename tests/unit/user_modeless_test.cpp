// Modeless dialogs: CreateDialog returns at once with the dialog made from
// its template, and the caller's own message loop hands the dialog its
// messages through IsDialogMessage, keyboard interface included.
#include <vector>

#include "user_fixture.h"
#include "vlplatform/resources.h"

using namespace usertest;

namespace {

// Checks that a dialog made by CreateDialog or CreateDialogParam is complete on return and leaves
// its owner enabled, and that its keyboard works through a message loop. Both tests build from the
// templates below with ModelessProc, which puts the creation parameter into control 101 and
// records WM_COMMAND ids in Commands(). The fixture empties that list and makes the owner, and its
// Loop stands in for a program's message loop.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kFrame = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
constexpr vlres::DialogControl kControls[] = {
    {"STATIC", "", 101, 4, 4, 100, 10, kChild | SS_CENTER},
    {"BUTTON", "Go", IDOK, 4, 20, 40, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"BUTTON", "Stop", IDCANCEL, 50, 20, 40, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
};
// The two templates share their controls and, names and captions aside, differ only in WS_VISIBLE,
// which decides whether the dialog is shown without a ShowWindow call.
constexpr vlres::DialogTemplate kDialogs[] = {
    {"Shown", kFrame | WS_VISIBLE, 10, 10, 110, 40, "Modeless", nullptr, 0, kControls},
    {"Hidden", kFrame, 10, 10, 110, 40, "Hidden", nullptr, 0, kControls},
};

HINSTANCE Module() {
    // Static, so the address handed to RegisterModule stays valid after this function returns.
    static const vlres::ModuleResources res{{}, {}, {}, kDialogs, {}};
    return RegisterModule("USERMODELESSTEST", &res);
}

std::vector<int>& Commands() {
    static std::vector<int> commands;
    return commands;
}

BOOL ModelessProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dialog, 101, reinterpret_cast<const char*>(lParam));
        // TRUE leaves the initial focus to the dialog manager, which picks the first WS_TABSTOP
        // control: Go, since the label has no such style.
        return TRUE;
    case WM_COMMAND:
        // Only records the id. The dialog is not destroyed here, so it lives on after Stop or Esc
        // until the test destroys it.
        Commands().push_back(int(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

class ModelessTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The list is a function-local static that outlives each test, so old ids must go first.
        Commands().clear();
        owner = MakeWindow("Owner");
        ShowWindow(owner, SW_SHOWMAXIMIZED);
    }
    // The caller's loop: what the dialog does not take is dispatched.
    int Loop(HWND dialog) {
        int dispatched = 0;
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            // TRUE means the message has already been processed; dispatching it too would deliver
            // it twice.
            if (IsDialogMessage(dialog, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            ++dispatched;
        }
        return dispatched;
    }
    HWND owner = 0;
};

TEST_F(ModelessTest, MadeAtOnceAndShownAsItsTemplateSays) {
    const HWND dialog = CreateDialogParam(Module(), "Shown", owner, ModelessProc, reinterpret_cast<LPARAM>("doc.txt"));
    ASSERT_NE(dialog, 0);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_TRUE(IsWindowEnabled(owner));  // modeless: the owner goes on
    char text[20] = {};
    // No loop has run yet, so finding the text here proves that WM_INITDIALOG was handled inside
    // CreateDialogParam.
    GetDlgItemText(dialog, 101, text, sizeof text);
    EXPECT_STREQ(text, "doc.txt");
    const HWND hidden = CreateDialog(Module(), "Hidden", owner, ModelessProc);
    ASSERT_NE(hidden, 0);
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_EQ(CreateDialog(Module(), "NoSuchDialog", owner, ModelessProc), 0);
    DestroyWindow(hidden);
    DestroyWindow(dialog);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(ModelessTest, IsDialogMessageGivesTheDialogItsKeys) {
    const HWND dialog = CreateDialogParam(Module(), "Shown", owner, ModelessProc, reinterpret_cast<LPARAM>(""));
    ASSERT_NE(dialog, 0);
    Loop(dialog);
    const HWND go = GetDlgItem(dialog, IDOK), stop = GetDlgItem(dialog, IDCANCEL);
    EXPECT_EQ(GetFocus(), go);
    // Tab moves on, Enter presses the button that has the focus, Esc cancels.
    PostMessage(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    Loop(dialog);
    EXPECT_EQ(GetFocus(), stop);
    // Both keys are queued for Stop before the loop runs. Enter presses Stop because it has the
    // focus, although Go is the template's default button, and Esc sends IDCANCEL wherever the
    // focus is, hence two IDCANCELs and no IDOK.
    PostMessage(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
    PostMessage(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    Loop(dialog);
    EXPECT_EQ(Commands(), (std::vector<int>{IDCANCEL, IDCANCEL}));
    // A message for another window is not the dialog's.
    MSG msg{};
    msg.hwnd = owner;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    EXPECT_FALSE(IsDialogMessage(dialog, &msg));
    DestroyWindow(dialog);
    // Both handles are now stale: a destroyed dialog must not claim a message, even one for its
    // former button.
    msg.hwnd = go;
    EXPECT_FALSE(IsDialogMessage(dialog, &msg));
}

}  // namespace
