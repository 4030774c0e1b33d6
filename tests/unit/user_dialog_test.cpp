// Modal boxes: the message box's keys and answers, and dialogs from
// templates with list boxes, edit controls and buttons.
#include <cstring>

#include "user_fixture.h"
#include "vlplatform/resources.h"

using namespace usertest;

namespace {

// Sets the kind and leaves the other fields at their defaults, which suits events such as Close
// that carry no key.
vlp::InputEvent Event(vlp::InputEvent::Kind kind) {
    vlp::InputEvent e;
    e.kind = kind;
    return e;
}

// One run of MessageBox: the button and icon flags, the input queued beforehand, and the ID of the
// button that must be returned.
struct BoxCase {
    const char* name;
    UINT type;
    std::vector<vlp::InputEvent> keys;
    int expected;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring a second ::testing::Test
// base beside the one from DesktopTest.
class MessageBoxTest : public DesktopTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, KeysChooseTheAnswer) {
    const BoxCase& c = GetParam();
    const HWND owner = MakeWindow("Owner");
    ShowWindow(owner, SW_SHOWMAXIMIZED);
    // Queued before the call because MessageBox returns only once it has its answer;
    // FakeDriver::Wait reports a failure if the queue runs dry.
    for (const auto& k : c.keys) fake->events.push_back(k);
    EXPECT_EQ(MessageBox(owner, "Really?", "Question", c.type), c.expected);
    // A leftover event would mean that the box closed too early.
    EXPECT_TRUE(fake->events.empty());
    // The modal box has to give the owner back enabled and active.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

// Tab and Right move on from the default button: two Rights in Yes, No, Cancel end on Cancel. A
// Yes/No box has no Cancel, so Escape is consumed without an answer and the following Y decides.
// The names become test names and must therefore be letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTest,
    ::testing::Values(
        BoxCase{"OkEnter", MB_OK, {KeyEvent(VK_RETURN, 13)}, IDOK},
        BoxCase{"OkEscape", MB_OK, {KeyEvent(VK_ESCAPE, 27)}, IDOK},
        BoxCase{"OkClose", MB_OK, {Event(vlp::InputEvent::Kind::Close)}, IDOK},
        BoxCase{"OkCancelEscape", MB_OKCANCEL, {KeyEvent(VK_ESCAPE, 27)}, IDCANCEL},
        BoxCase{"OkCancelTabEnter", MB_OKCANCEL, {KeyEvent(VK_TAB, 9), KeyEvent(VK_RETURN, 13)}, IDCANCEL},
        BoxCase{"OkCancelClose", MB_OKCANCEL | MB_ICONEXCLAMATION, {Event(vlp::InputEvent::Kind::Close)}, IDCANCEL},
        BoxCase{"YesNoLetter", MB_YESNO, {KeyEvent('N', 'n')}, IDNO},
        BoxCase{"YesNoEscapeIgnored", MB_YESNO, {KeyEvent(VK_ESCAPE, 27), KeyEvent('Y', 'y')}, IDYES},
        BoxCase{"YesNoDefault2", MB_YESNO | MB_DEFBUTTON2, {KeyEvent(VK_RETURN, 13)}, IDNO},
        BoxCase{"YesNoCancelRight", MB_YESNOCANCEL, {KeyEvent(VK_RIGHT), KeyEvent(VK_RIGHT), KeyEvent(VK_RETURN, 13)}, IDCANCEL},
        BoxCase{"RetryCancelFirstLetter", MB_RETRYCANCEL, {KeyEvent('C', 'c')}, IDCANCEL},
        BoxCase{"AbortAltLetter", MB_ABORTRETRYIGNORE, {KeyEvent('I', 'i', vlp::kModAlt)}, IDIGNORE}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(DesktopTest, MessageBoxIsCentredWithCaptionTextAndButtons) {
    // Replaces the 82 by 70 desktop from SetUp; fake then points to the new driver, with its
    // counters back at zero.
    Init(80, 25);
    fake->events.push_back(KeyEvent(VK_RETURN, 13));
    MessageBox(0, "Incompatible EXE and DLL versions.", "Velbrin Error", MB_OK | MB_ICONEXCLAMATION);
    // Read after MessageBox has returned, so the checks rely on the last presented screen still
    // showing the box.
    const vlp::Surface& s = fake->last;
    int captionRow = -1;
    for (int y = 0; y < s.Rows(); ++y)
        if (Row(s, y).find("Velbrin Error") != std::string::npos) captionRow = y;
    ASSERT_GE(captionRow, 0);
    const std::string caption = Row(s, captionRow);
    // Row turns one cell into one character, so a string index is also a column.
    const int left = int(caption.find('['));
    // The right edge is found by background colour, because Row cuts trailing blanks and its
    // length does not show where the box ends.
    int right = s.Columns() - 1;
    while (right > 0 && s.At(right, captionRow).bg == vlp::colors::kDesktop) --right;
    EXPECT_LE(std::abs(left - 1 - (s.Columns() - 1 - right - 1)), 1);  // centred across the screen
    std::string body;
    for (int y = captionRow + 1; y < s.Rows(); ++y) body += Row(s, y) + "\n";
    EXPECT_NE(body.find("(!)"), std::string::npos);
    EXPECT_NE(body.find("Incompatible EXE and DLL versions."), std::string::npos);
    EXPECT_NE(body.find("[   OK   ]"), std::string::npos);  // the default button
    EXPECT_EQ(fake->beeps, 1);
}

// ---------------------------------------------------------------- dialogs

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// The order here is the order of Tab: one Tab leads from list box 100 to edit box 101, which
// EditControlTypingAndEscape depends on.
constexpr vlres::DialogControl kControls[] = {
    {"LISTBOX", "", 100, 2, 16, 169, 60, kChild | LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {"EDIT", "", 101, 2, 80, 100, 12, kChild | WS_TABSTOP},
    {"BUTTON", "OK", IDOK, 100, 1, 32, 12, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {"BUTTON", "Cancel", IDCANCEL, 139, 3, 32, 10, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {"STATIC", "Select a Command:", -1, 2, 5, 69, 10, kChild | SS_LEFT},
};
constexpr vlres::DialogTemplate kDialogs[] = {
    {"TestDlg", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 35, 38, 173, 130, "Test History", nullptr, 0,
     kControls},
};

HINSTANCE Module() {
    // Static because RegisterModule is handed its address; a local would be gone after the return.
    static const vlres::ModuleResources res{{}, {}, {}, kDialogs, {}};
    return RegisterModule("USERDLGTEST", &res);
}

// Filled by TestDialogProc while the controls exist and read by the tests after DialogBox has
// returned, when they can no longer be asked.
struct DialogLog {
    std::vector<std::pair<int, int>> commands;  // id, notification
    std::string chosen;
    LRESULT count = 0;
};
// Global because a dialog procedure has no object to write to.
DialogLog g_dialog;

BOOL TestDialogProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // Inserted at the end: not sorted although the list box sorts.
        for (const char* s : {"dir /w", "copy a b", "dir"})
            SendDlgItemMessage(dlg, 100, LB_INSERTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(s));
        // Starts on index 0, so that one Down lands on index 1.
        SendDlgItemMessage(dlg, 100, LB_SETCURSEL, 0, 0);
        SetFocus(GetDlgItem(dlg, 100));
        return TRUE;
    case WM_COMMAND: {
        // The control's ID is in wParam and its notification code in the high word of lParam, the
        // 16-bit layout; a pressed button gives 0 there.
        g_dialog.commands.emplace_back(int(wParam), int(HIWORD(DWORD(lParam))));
        if (wParam == IDOK) {
            const LRESULT sel = SendDlgItemMessage(dlg, 100, LB_GETCURSEL, 0, 0);
            char text[256] = "";
            // LB_GETTEXT is told no size, so the buffer must be large enough for the longest item.
            // Without a selection it is skipped and the text stays empty.
            if (sel != LB_ERR) SendDlgItemMessage(dlg, 100, LB_GETTEXT, WPARAM(sel), reinterpret_cast<LPARAM>(text));
            g_dialog.chosen = text;
            g_dialog.count = SendDlgItemMessage(dlg, 100, LB_GETCOUNT, 0, 0);
            EndDialog(dlg, 1);
            return TRUE;
        }
        // Escape and Close arrive here too. The edit text goes into chosen, and the result 2 tells
        // this way out from OK's 1.
        if (wParam == IDCANCEL) {
            char text[16];
            GetDlgItemText(dlg, 101, text, sizeof text);
            g_dialog.chosen = text;
            EndDialog(dlg, 2);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

class DialogTest : public DesktopTest {
protected:
    void SetUp() override {
        // The desktop must exist before a window is made on it.
        DesktopTest::SetUp();
        // The global log outlives a test, so the previous one's entries are dropped.
        g_dialog = DialogLog{};
        owner = MakeWindow("Console");
        ShowWindow(owner, SW_SHOWMAXIMIZED);
    }
    // Asks for the template in lower case although it is declared as TestDlg, so each run also
    // needs a lookup that ignores case.
    int Run() { return DialogBox(Module(), "testdlg", owner, TestDialogProc); }
    HWND owner = 0;
};

TEST_F(DialogTest, ListSelectionWithArrowsAndEnter) {
    fake->events.push_back(KeyEvent(VK_DOWN));
    // Placed between Down and Enter so that the picture is taken while the dialog is still open.
    vlp::InputEvent snap;
    snap.kind = vlp::InputEvent::Kind::Snapshot;
    fake->events.push_back(snap);
    fake->events.push_back(KeyEvent(VK_RETURN, 13));
    EXPECT_EQ(Run(), 1);
    // Shows that the insertion order was kept: index 1 is "copy a b", while in a sorted list it
    // would be "dir".
    EXPECT_EQ(g_dialog.chosen, "copy a b");
    EXPECT_EQ(g_dialog.count, 3);
    // Down reports a changed selection and Enter presses OK. The LB_SETCURSEL sent during
    // WM_INITDIALOG leaves no entry.
    const std::vector<std::pair<int, int>> expected{{100, int(LBN_SELCHANGE)}, {IDOK, 0}};
    EXPECT_EQ(g_dialog.commands, expected);
    EXPECT_EQ(GetFocus(), owner);  // the owner has the focus back
    // The dialog stood at its template place, relative to the owner's client area.
    ASSERT_EQ(fake->snapshots.size(), 1u);
    const vlp::Surface& s = fake->snapshots[0];
    int captionRow = -1;
    for (int y = 0; y < s.Rows(); ++y)
        if (Row(s, y).find("Test History") != std::string::npos) captionRow = y;
    // 38 template units are 76 pixels; 16 + 76 = 92 lies in row 5 of 16 pixels, and one more makes
    // row 6.
    EXPECT_EQ(captionRow, (16 + 38 * 2) / 16 + 1);  // the owner's client starts below its caption
    std::string body;
    for (int y = captionRow; y < captionRow + 12; ++y) body += Row(s, y) + "\n";
    EXPECT_NE(body.find("Select a Command:"), std::string::npos);
    EXPECT_NE(body.find("dir /w"), std::string::npos);
    EXPECT_NE(body.find("Cancel"), std::string::npos);
}

TEST_F(DialogTest, EditControlTypingAndEscape) {
    fake->events.push_back(KeyEvent(VK_TAB, 9));  // from the list box to the edit box
    // Subtracting 32 turns 'a' (97) into 'A' (65), since a letter's virtual key is its capital.
    for (char c : std::string("ab")) fake->events.push_back(KeyEvent(BYTE(c - 32), BYTE(c)));
    fake->events.push_back(KeyEvent(VK_BACK, 8));
    fake->events.push_back(KeyEvent(VK_HOME));
    fake->events.push_back(KeyEvent('X', 'X', vlp::kModShift));
    fake->events.push_back(KeyEvent(VK_ESCAPE, 27));
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(g_dialog.chosen, "Xa");
    int changes = 0;
    for (auto [id, code] : g_dialog.commands)
        if (id == 101 && code == int(EN_CHANGE)) ++changes;
    // The text goes a, ab, a, Xa: four changes. Home moves the caret and adds none.
    EXPECT_EQ(changes, 4);
}

TEST_F(DialogTest, ClosingTheDialogIsCancel) {
    fake->events.push_back(Event(vlp::InputEvent::Kind::Close));
    EXPECT_EQ(Run(), 2);
    EXPECT_TRUE(IsWindow(owner));
    // A missing template gives -1 without waiting for input; a wait would fail the test, as no
    // event is left.
    EXPECT_EQ(DialogBox(Module(), "NoSuchDialog", owner, TestDialogProc), -1);
}

TEST_F(DesktopTest, ListBoxMessages) {
    const HWND parent = MakeWindow("P");
    // For a child window the menu argument carries the control's ID, here 5.
    const HWND list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_SORT, 0, 0, 80, 48, parent, 5, 0, nullptr);
    ASSERT_NE(list, 0);
    auto add = [&](const char* s) { return SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s)); };
    // The results are the places taken on insertion: pear at 0, Apple before it at 0, banana
    // between them at 1.
    EXPECT_EQ(add("pear"), 0);
    EXPECT_EQ(add("Apple"), 0);  // sorted without regard to case
    EXPECT_EQ(add("banana"), 1);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 2, 0), 4);
    // Index 2 is the last of three items, so 3 is already out of range.
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 3, 0), LB_ERR);
    // An index of -1 clears the selection and returns LB_ERR even though it worked.
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, WPARAM(-1), 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    // The result is the number of items left, not the deleted index.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 2);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(GetParent(list), parent);
}

}  // namespace
