// The user command menu: default commands, menu files, the command list.
#include <gtest/gtest.h>

#include <string>

#include "platform_fixture.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

// Each test gets a newly loaded menu bar and a command list of its own. Run puts a menu file
// through RUNMENU; Command and Title then read the two results, the command texts and the menu
// entries.
class UserMenu : public ::testing::Test {
protected:
    void SetUp() override {
        test_platform::Up();
        dir_ = test_platform::MakeDir("um");
        bar_ = LoadMenu(GETDLLINSTANCE(), "VLMENU");
        ASSERT_NE(bar_, 0);
        INITMENU(list_, bar_, 0);
    }
    // gtest calls this even when the assertion in SetUp failed; the list is then still null, which
    // DONEMENU accepts. The bar belongs to no window, so it has to be destroyed by hand.
    void TearDown() override {
        DONEMENU(list_, 0, 0);
        DestroyMenu(bar_);
    }
    // Gives RUNMENU's result: 0 for a menu taken over, 210 for an error. The host path and the DOS
    // name are the same file.
    BYTE Run(const std::string& text) {
        test_platform::WriteFile(dir_ / "test.mnu", text);
        return RUNMENU(list_, 0, bar_, "c:\\um\\test.mnu");
    }
    std::string Command(WORD n) {
        char buffer[256] = "junk";
        GETEXECSTR(list_, n, buffer);
        return buffer;
    }
    // By position, because a popup has no command id to be found by.
    std::string Title(HMENU menu, int position) {
        char buffer[100] = {};
        GetMenuString(menu, UINT(position), buffer, sizeof buffer, MF_BYPOSITION);
        return buffer;
    }

    std::filesystem::path dir_;
    HMENU bar_ = 0;
    vllib::CommandList* list_ = nullptr;
};

// The defaults are numbered 0 to 20, so 21 is one past the end and comes round to 0.
TEST_F(UserMenu, DefaultsMatchTheExecuteItems) {
    EXPECT_EQ(Command(0), "calc");
    EXPECT_EQ(Command(7), "msdos");
    EXPECT_EQ(Command(20), "write");
    EXPECT_EQ(Command(21), "calc");  // the list is read round
}

TEST_F(UserMenu, PopupWithOneItem) {
    // The popup stands at position 3 of five entries, so one entry of the bar stays behind it. Its
    // title keeps the blank before the brace.
    ASSERT_EQ(Run("Tools {\nEdit=notepad\n}\n"), 0);
    EXPECT_EQ(GetMenuItemCount(bar_), 5);
    EXPECT_EQ(Title(bar_, 3), "Tools ");
    HMENU tools = GetSubMenu(bar_, 3);
    EXPECT_EQ(Title(tools, 0), "Edit");
    EXPECT_EQ(GetMenuItemID(tools, 0), 5000);
    EXPECT_EQ(Command(0), "notepad");
    EXPECT_EQ(Command(1), "notepad");
}

TEST_F(UserMenu, CommandRules) {
    // A ";" before the command moves the id from 5000 to 8000 and is not part of the command,
    // while the next item goes on with 5001. An empty command takes the title, a leading "*" is
    // dropped, and blanks around "=" stay with title and command.
    ASSERT_EQ(Run("; a comment\n\nMain {\nAsk=;format a:\r\nClock=\r\nStar=*dir /w\n  Spaced = x\n}\n"), 0);
    HMENU main = GetSubMenu(bar_, 3);
    EXPECT_EQ(GetMenuItemID(main, 0), 8000);
    EXPECT_EQ(Command(0), "format a:");
    EXPECT_EQ(GetMenuItemID(main, 1), 5001);
    EXPECT_EQ(Command(1), "Clock");
    EXPECT_EQ(Command(2), "dir /w");
    EXPECT_EQ(Title(main, 3), "Spaced ");
    EXPECT_EQ(Command(3), " x");
}

TEST_F(UserMenu, NumberingRunsOnAcrossPopupsAndNesting) {
    // Numbers go to commands alone: a is 0, b is 1, then c is 2 and d is 3. The separator takes a
    // position but no number, and the column marks take neither, as they only flag the item after
    // them; so c is at position 1 with id 5002.
    ASSERT_EQ(Run("One {\na=1\nInner {\nb=2\n}\n}\nTwo {\n@LINE@=\n@col@=\nc=3\n@COLBAR@=\nd=4\n}\n"), 0);
    EXPECT_EQ(Title(bar_, 3), "One ");
    EXPECT_EQ(Title(bar_, 4), "Two ");
    HMENU inner = GetSubMenu(GetSubMenu(bar_, 3), 1);
    EXPECT_EQ(GetMenuItemID(inner, 0), 5001);
    HMENU two = GetSubMenu(bar_, 4);
    EXPECT_TRUE(GetMenuState(two, 0, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(two, 1), 5002);
    EXPECT_TRUE(GetMenuState(two, 1, MF_BYPOSITION) & MF_MENUBREAK);
    EXPECT_TRUE(GetMenuState(two, 2, MF_BYPOSITION) & MF_MENUBARBREAK);
    EXPECT_EQ(Command(3), "4");
}

TEST_F(UserMenu, StrayTopLevelLine) {
    // With no popup in the file there is no command and the result is an error; the same stray
    // line before a popup is passed over and gets no number.
    EXPECT_EQ(Run("Edit=notepad\n"), 210);
    EXPECT_EQ(Command(0), "calc");  // defaults restored
    EXPECT_EQ(Run("Edit=notepad\nTools {\nx=y\n}\n"), 0);
    EXPECT_EQ(Command(0), "y");
}

// Popups nest sixteen deep; a file that nests them deeper is an error, read
// without going deeper (a file of a hundred thousand levels once recursed
// that deep, and its popups past the menus' own depth were never freed).
TEST_F(UserMenu, PopupsNestedTooDeepMakeAnError) {
    // Opens the given number of popups around one command, closes them all, and puts the further
    // text at the top level.
    const auto nested = [](int levels, const std::string& after) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "L" + std::to_string(i) + " {\n";
        text += "deep=echo deep\n";
        for (int i = 0; i < levels; ++i) text += "}\n";
        return text + after;
    };
    EXPECT_EQ(Run(nested(16, "")), 0);
    EXPECT_EQ(Command(0), "echo deep");
    // The only command sits in the seventeenth popup, so leaving that out leaves the file without
    // commands.
    EXPECT_EQ(Run(nested(17, "")), 210);
    EXPECT_EQ(Command(0), "calc");  // defaults restored
    EXPECT_EQ(Run(nested(100000, "")), 210);
    // The lines of the left-out popup are passed over, up to the brace that closes it.
    EXPECT_EQ(Run(nested(17, "Tools {\nx=y\n}\n")), 0);
    EXPECT_EQ(Command(0), "y");
}

// The end of the file closes what is still open, and the item read before it counts.
TEST_F(UserMenu, FileEndingInsideAPopupIsComplete) {
    EXPECT_EQ(Run("Tools {\nx=y\n"), 0);
    EXPECT_EQ(Command(0), "y");
}

TEST_F(UserMenu, MissingFileIsAnError) {
    EXPECT_EQ(RUNMENU(list_, 0, bar_, "c:\\um\\none.mnu"), 210);
    EXPECT_EQ(Command(0), "calc");
}

// Needs no fixture, since no menu or file is touched. For a null list the buffer must be set to an
// empty text, not left as it was.
TEST(UserMenuList, DoneReleasesAndNullIsHarmless) {
    vllib::CommandList* list = nullptr;
    EXPECT_EQ(DONEMENU(list, 0, 0), 0);
    char buffer[256] = "junk";
    GETEXECSTR(list, 0, buffer);
    EXPECT_STREQ(buffer, "");
}

}  // namespace
