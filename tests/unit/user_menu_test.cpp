// Menus from templates, their queries and changes, accelerators, and the
// keyboard menu loop.
#include <cstring>

#include "user_fixture.h"
#include "vlplatform/resources.h"

using namespace usertest;

namespace {

// The first field is the depth: an entry belongs to the nearest popup above it that is one level
// shallower, so Date (2) lies in DOS (1), which lies in Commands (0). The third is the command and
// is 0 for popups and the separator. MF_MENUBREAK puts Exit in a second column beside About.
constexpr vlres::MenuEntry kBar[] = {
    {0, MF_POPUP, 0, "&File"},
    {1, 0, 1002, "&Browse\tF2"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 1001, "E&xit\tAlt+F4"},
    {0, MF_POPUP, 0, "&Commands"},
    {1, MF_POPUP, 0, "&DOS"},
    {2, 0, 104, "Date"},
    {2, 0, 117, "Dir"},
    {1, MF_POPUP, 0, "&Velbrin"},
    {2, 0, 150, "About"},
    {2, MF_MENUBREAK, 158, "Exit"},
    {0, MF_POPUP | MF_HELP, 0, "&Help"},
    {1, 0, 3000, "&About Velbrin..."},
};
constexpr vlres::MenuTemplate kMenus[] = {{"TESTMENU", kBar}};
// Entries with FVIRTKEY match a virtual key together with its modifiers, while the last one
// matches the character q.
constexpr vlres::AccelEntry kAccel[] = {
    {FVIRTKEY, VK_F2, 1002},
    {FVIRTKEY | FCONTROL, VK_INSERT, 1010},
    {FVIRTKEY | FALT, VK_F4, 1001},
    {0, 'q', 77},
};
constexpr vlres::AccelTable kAccels[] = {{"ACC", kAccel}};

HINSTANCE Module() {
    // Static because RegisterModule is given its address, and the menus are looked up after this
    // function has returned.
    static const vlres::ModuleResources res{{}, kMenus, kAccels, {}, {}};
    return RegisterModule("USERMENUTEST", &res);
}

class MenuTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The desktop has to be set up before the menu is loaded. The lower-case name finds
        // "TESTMENU", so the lookup ignores case.
        menu = LoadMenu(Module(), "testmenu");
        ASSERT_NE(menu, 0);
    }
    std::string String(UINT item, UINT flags, int size = 80) {
        // The filler shows that a failed lookup still empties the buffer: item 4242 must give ""
        // and not "junk".
        char buffer[80] = "junk";
        // size may be smaller than the buffer to test truncation, but never larger than its 80
        // bytes.
        const int n = GetMenuString(menu, item, buffer, std::int16_t(size), flags);
        EXPECT_EQ(n, int(std::strlen(buffer)));
        return buffer;
    }
    HMENU menu = 0;
};

TEST_F(MenuTest, TemplateBecomesNestedPopups) {
    // Counts only the three titles at depth 0; entries of popups belong to their own menus. In the
    // File popup the separator counts as an item.
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    const HMENU file = GetSubMenu(menu, 0);
    const HMENU commands = GetSubMenu(menu, 1);
    ASSERT_NE(file, 0);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetMenuItemID(file, 0), 1002);
    EXPECT_EQ(GetMenuItemID(file, 1), 0);         // separator
    EXPECT_EQ(GetMenuItemID(menu, 0), UINT(-1));  // popup
    EXPECT_EQ(GetMenuItemID(file, 9), UINT(-1));
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(commands, 0)), 2);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(commands, 1)), 2);
    // For a popup the high byte holds its number of items and the low byte its flags. Commands
    // holds DOS and Velbrin, hence 2 << 8.
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), UINT((2 << 8) | MF_POPUP));
    EXPECT_EQ(GetMenuState(menu, 9999, MF_BYCOMMAND), UINT(-1));
    EXPECT_EQ(LoadMenu(Module(), "NOSUCHMENU"), 0);
}

struct StringCase {
    UINT item;
    UINT flags;
    // Includes the terminating zero, so 5 leaves room for the four characters "E&xi".
    int size;
    const char* expected;
};

class MenuStringTest : public MenuTest, public ::testing::WithParamInterface<StringCase> {};

TEST_P(MenuStringTest, ByCommandSearchesPopupsAndTruncates) {
    const StringCase& c = GetParam();
    EXPECT_EQ(String(c.item, c.flags, c.size), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Items, MenuStringTest,
                         ::testing::Values(StringCase{117, MF_BYCOMMAND, 80, "Dir"},  // two popups down
                                           StringCase{158, MF_BYCOMMAND, 80, "Exit"},
                                           StringCase{1001, MF_BYCOMMAND, 80, "E&xit\tAlt+F4"},
                                           StringCase{1001, MF_BYCOMMAND, 5, "E&xi"},
                                           StringCase{2, MF_BYPOSITION, 80, "&Help"},
                                           StringCase{4242, MF_BYCOMMAND, 80, ""}));

TEST_F(MenuTest, EnableByPositionAndCommandReturnsThePreviousState) {
    // Each call returns the state before it, so these lines depend on their order: the first finds
    // the item enabled, the second finds it grayed by the first.
    EXPECT_EQ(EnableMenuItem(menu, 0, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, 0, MF_BYPOSITION | MF_GRAYED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu, 0, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu, 150, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(menu, 150, MF_BYCOMMAND), UINT(MF_DISABLED | MF_GRAYED));
    // A missing item gives -1, because MF_ENABLED is 0 and 0 would look like a valid former state.
    EXPECT_EQ(EnableMenuItem(menu, 7, MF_BYPOSITION | MF_GRAYED), -1);
    EXPECT_EQ(EnableMenuItem(menu, 4242, MF_BYCOMMAND | MF_GRAYED), -1);
}

TEST_F(MenuTest, InsertAppendDeleteRemove) {
    const HMENU popup = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(popup, MF_STRING, 5000, "Calculator"));
    ASSERT_TRUE(AppendMenu(popup, MF_STRING, 5001, "Calendar"));
    // Goes in before Help, which moves from position 2 to 3. From here on, searches by command in
    // the bar also reach the items of the new popup.
    ASSERT_TRUE(InsertMenu(menu, 2, MF_BYPOSITION | MF_POPUP, popup, "E&xecute"));
    EXPECT_EQ(GetMenuItemCount(menu), 4);
    EXPECT_EQ(String(3, MF_BYPOSITION), "&Help");
    EXPECT_EQ(String(5001, MF_BYCOMMAND), "Calendar");
    ASSERT_TRUE(InsertMenu(menu, 5001, MF_BYCOMMAND, 4999, "First"));  // before the item, in its popup
    // The popup now holds 5000, 4999 and 5001.
    EXPECT_EQ(GetMenuItemID(popup, 1), 4999);
    // Only detaches the popup, whose handle stays valid with its three items, so the test has to
    // destroy it itself below.
    EXPECT_TRUE(RemoveMenu(menu, 2, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(popup), 3);  // removed, not destroyed
    EXPECT_TRUE(DeleteMenu(menu, 1002, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), 2);
    // The first call already took the item out, so the second finds nothing.
    EXPECT_FALSE(DeleteMenu(menu, 1002, MF_BYCOMMAND));
    EXPECT_TRUE(DestroyMenu(popup));
    EXPECT_EQ(GetMenuItemCount(popup), -1);
}

TEST_F(MenuTest, MenuBarTakesARowAndShowsItsTexts) {
    const HWND h = CreateWindow("Recorder", "Console", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, 0, menu, 0, nullptr);
    ShowWindow(h, SW_SHOWNORMAL);
    EXPECT_EQ(GetMenu(h), menu);
    RECT c;
    GetClientRect(h, &c);
    // The window loses two frame borders, the caption and the menu bar, 16 pixels each: 200 - 32 -
    // 16 - 16 = 136.
    EXPECT_EQ(c.bottom, 200 - 2 * 16 - 16 - 16);
    const vlp::Surface& s = Composed();
    // The window starts at the top of the screen, so row 0 is the frame, row 1 the caption and row
    // 2 the menu bar.
    const std::string bar = Row(s, 2);
    EXPECT_NE(bar.find(" File  Commands"), std::string::npos);
    EXPECT_EQ(bar.find('&'), std::string::npos);
    EXPECT_NE(bar.find("Help"), std::string::npos);
    Log().clear();
    SetMenu(h, 0);
    // Without the bar the client area grows, which the window learns from a single WM_SIZE.
    EXPECT_EQ(MessagesOf(h), (std::vector<UINT>{WM_SIZE}));
}

struct AccelCase {
    UINT message;
    BYTE vk;
    BYTE mods;
    int command;  // -1: not an accelerator
};

class AccelTest : public MenuTest, public ::testing::WithParamInterface<AccelCase> {};

TEST_P(AccelTest, MatchesKeyAndModifiers) {
    const AccelCase& c = GetParam();
    const HWND h = CreateWindow("Recorder", "Console", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, 0, menu, 0, nullptr);
    const HACCEL acc = LoadAccelerators(Module(), "ACC");
    ASSERT_NE(acc, 0);
    // Names ignore case here too, and a second load returns the same handle.
    EXPECT_EQ(LoadAccelerators(Module(), "acc"), acc);
    MSG msg{};
    msg.hwnd = h;
    msg.message = c.message;
    msg.wParam = c.vk;
    // The modifiers travel in the message itself, so the test need not simulate held keys.
    msg.keyMods = c.mods;
    // Creating the window has logged messages of its own, which must not count.
    Log().clear();
    // The command is already in the log when this returns, so it is sent straight to the window
    // and not posted.
    EXPECT_EQ(TranslateAccelerator(h, acc, &msg), c.command >= 0 ? 1 : 0);
    std::vector<Recorded> commands;
    for (const Recorded& r : Log())
        if (r.message == WM_COMMAND) commands.push_back(r);
    if (c.command >= 0) {
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].wParam, c.command);
    } else {
        EXPECT_TRUE(commands.empty());
    }
}

// Modifiers must match exactly: F2 with Shift and Insert without Ctrl are both refused, and so is
// the release of a key.
INSTANTIATE_TEST_SUITE_P(Keys, AccelTest,
                         ::testing::Values(AccelCase{WM_KEYDOWN, VK_F2, 0, 1002},
                                           AccelCase{WM_KEYDOWN, VK_INSERT, vlp::kModControl, 1010},
                                           AccelCase{WM_SYSKEYDOWN, VK_F4, vlp::kModAlt, 1001},
                                           AccelCase{WM_CHAR, 'q', 0, 77},
                                           AccelCase{WM_KEYDOWN, VK_F2, vlp::kModShift, -1},
                                           AccelCase{WM_KEYDOWN, VK_INSERT, 0, -1},
                                           AccelCase{WM_KEYUP, VK_F2, 0, -1}));

TEST_F(MenuTest, AcceleratorOfAGrayedPopupIsSwallowed) {
    const HWND h = CreateWindow("Recorder", "Console", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, 0, menu, 0, nullptr);
    const HACCEL acc = LoadAccelerators(Module(), "ACC");
    EnableMenuItem(menu, 0, MF_BYPOSITION | MF_GRAYED);  // the File popup holds 1002
    MSG msg{};
    msg.hwnd = h;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_F2;
    Log().clear();
    // The key counts as handled although no command follows, so a message loop would not pass F2
    // on as an ordinary key.
    EXPECT_EQ(TranslateAccelerator(h, acc, &msg), 1);
    for (const Recorded& r : Log()) EXPECT_NE(r.message, WM_COMMAND);
    // Alt+F4 is also the frame's close key: a grayed Exit lets it go on to the frame.
    msg.message = WM_SYSKEYDOWN;
    msg.wParam = VK_F4;
    msg.keyMods = vlp::kModAlt;
    Log().clear();
    // Returning 0 leaves the message to the caller's loop, which then dispatches it.
    EXPECT_EQ(TranslateAccelerator(h, acc, &msg), 0);
    for (const Recorded& r : Log()) EXPECT_NE(r.message, WM_COMMAND);
}

TEST_F(MenuTest, MnemonicsAreUnderlinedUnlessGrayed) {
    const HWND h = CreateWindow("Recorder", "Console", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, 0, menu, 0, nullptr);
    ShowWindow(h, SW_SHOWNORMAL);
    EnableMenuItem(menu, 1, MF_BYPOSITION | MF_GRAYED);
    DrawMenuBar(h);
    const vlp::Surface& s = Composed();
    const std::string bar = Row(s, 2);
    // Row gives one character per cell, so these positions serve as columns in At below.
    const std::size_t file = bar.find("File"), commands = bar.find("Commands");
    ASSERT_NE(file, std::string::npos);
    ASSERT_NE(commands, std::string::npos);
    // Only the letter marked by & is underlined, and the one after it stays plain.
    EXPECT_EQ(s.At(int(file), 2).style, vlp::kCellUnderline);
    EXPECT_EQ(s.At(int(file) + 1, 2).style, 0);
    EXPECT_EQ(s.At(int(commands), 2).style, 0);  // grayed
}

TEST_F(MenuTest, KeyboardMenuLoopPostsTheChosenCommand) {
    const HWND h = CreateWindow("Recorder", "Console", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, 0, menu, 0, nullptr);
    ShowWindow(h, SW_SHOWNORMAL);
    // Handles what showing the window queued, so that the loop below begins with the test's own
    // keys.
    Pump();
    // Alt+C opens Commands, Enter opens its first item DOS, Down and Enter pick Dir.
    fake->events.push_back(KeyEvent('C', 'c', vlp::kModAlt));
    fake->events.push_back(KeyEvent(VK_RETURN, 13));
    fake->events.push_back(KeyEvent(VK_DOWN));
    fake->events.push_back(KeyEvent(VK_RETURN, 13));
    MSG msg;
    for (;;) {
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        // Leaves before dispatching, so msg still holds the command. Unlike an accelerator's
        // command, this one is posted and comes through GetMessage.
        if (msg.message == WM_COMMAND) break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(msg.wParam, 117);
    // A key left over would mean the menu had closed before the sequence was done.
    EXPECT_TRUE(fake->events.empty());
    std::vector<UINT> seen = MessagesOf(h);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_INITMENU)), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_INITMENUPOPUP)), seen.end());
}

// Left and Right walk the columns of a popup of several columns before they
// leave it: the Velbrin popup holds About | Exit.
TEST_F(MenuTest, LeftAndRightMoveBetweenThePopupsColumnsFirst) {
    const HWND h = CreateWindow("Recorder", "Console", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, 0, menu, 0, nullptr);
    ShowWindow(h, SW_SHOWNORMAL);
    Pump();
    const struct {
        const char* name;
        std::vector<BYTE> keys;  // after Alt+C, Down, Enter opened the Velbrin popup
        WPARAM command;
    } cases[] = {
        {"Right goes to the second column", {VK_RIGHT}, 158},
        {"Right in the last column leaves for the next title", {VK_RIGHT, VK_RIGHT}, 3000},
        {"Left comes back to the first column", {VK_RIGHT, VK_LEFT}, 150},
        {"Left in the first column closes the popup", {VK_LEFT, VK_UP}, 104},
    };
    // All cases share one window, so each must end with the menu closed before the next Alt+C.
    for (const auto& c : cases) {
        fake->events.push_back(KeyEvent('C', 'c', vlp::kModAlt));
        fake->events.push_back(KeyEvent(VK_DOWN));
        fake->events.push_back(KeyEvent(VK_RETURN, 13));
        for (BYTE k : c.keys) fake->events.push_back(KeyEvent(k));
        // The case that closed the popup back to Commands opens DOS and picks Date.
        if (c.command == 104) {
            // The first Enter opens DOS with Date selected, and the one after it picks Date.
            fake->events.push_back(KeyEvent(VK_RETURN, 13));
        }
        fake->events.push_back(KeyEvent(VK_RETURN, 13));
        MSG msg;
        for (;;) {
            ASSERT_TRUE(GetMessage(&msg, 0, 0, 0)) << c.name;
            if (msg.message == WM_COMMAND) break;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        EXPECT_EQ(msg.wParam, c.command) << c.name;
        EXPECT_TRUE(fake->events.empty()) << c.name;
        // Keeps keys left by a failed case from running into the next one.
        fake->events.clear();
    }
}

TEST_F(MenuTest, PostedMenuKeysDriveTheMenuLikeTyping) {
    const HWND h = CreateWindow("Recorder", "Console", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, 0, menu, 0, nullptr);
    ShowWindow(h, SW_SHOWNORMAL);
    Pump();
    constexpr UINT kKeyMenu = 0xF100;
    // The command starts the menu loop, which then takes the posted characters as mnemonics: f
    // opens File and x picks Exit, command 1001. They must be posted in this order, and as no
    // driver event is queued, the menu has to read them from the message queue.
    PostMessage(h, WM_SYSCOMMAND, kKeyMenu, 0);
    PostMessage(h, WM_CHAR, 'f', 1);
    PostMessage(h, WM_CHAR, 'x', 1);
    MSG msg;
    for (;;) {
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        if (msg.message == WM_COMMAND) break;
        // No TranslateMessage is needed, because the keys are posted as WM_CHAR already.
        DispatchMessage(&msg);
    }
    EXPECT_EQ(msg.wParam, 1001);
}

}  // namespace
