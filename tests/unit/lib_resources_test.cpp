// The library's resources as the platform holds them after the library loaded:
// string texts the program leans on, the menu bar that doubles as the command
// table, the accelerators and the dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kernel/modules.h"
#include "vllib/ids.h"
#include "vllib/vllib.h"

namespace {

// Compares the resources that the library registered with the texts, ids and positions that the
// program counts on. Library gets them from the module table by the library's instance, and the
// helpers for texts, menu items and dialogs search what it returns. If nothing is registered, it
// records a failure and returns an empty set, so the searches find nothing instead of following a
// null pointer. The menu is a flat list in which depth alone shows the nesting, so the menu tests
// walk it in order and remember the popup they are in.
const vlres::ModuleResources& Library() {
    const vlres::ModuleResources* resources = ModuleResourcesOf(GETDLLINSTANCE());
    EXPECT_NE(resources, nullptr);
    static const vlres::ModuleResources empty{};
    return resources ? *resources : empty;
}

// Returns the first text with this id, or null when there is none, so callers check the result
// before they use it. The text still belongs to the resources.
const char* Text(UINT id) {
    for (const vlres::StringResource& e : Library().strings)
        if (e.id == id) return e.text;
    return nullptr;
}

TEST(LibraryStrings, RegisteredAtLoad) {
    EXPECT_NE(GETDLLINSTANCE(), 0);
    EXPECT_EQ(GetModuleHandle("VLLIB"), GETDLLINSTANCE());
}

TEST(LibraryStrings, TextsByteForByte) {
    // Blanks are part of the texts. Entry 94 is 22 blanks, as wide as "Window in Parent Rect:".
    // Some texts are only pieces: "Tues" and "day, " join to "Tuesday, ".
    const std::map<UINT, std::string> expected = {
        {0, "Invalid Parameter '"},
        {4, "Unknown Command '"},
        {8, "File not Found '"},
        {22, "No closing quote"},
        {24, "Printer initialization failed"},
        {25, "USAGE: "},
        {27, " [NOT] [ERRORLEVEL <num>|EXIST <fil>|<str> == <str>] <cmd>"},
        {34, " [/A|/B] <fromfile1> [+ [/A|/B] <fromfile2>...] <tofile>"},
        {43, " <task id>"},
        {49, "Press any key to continue..."},
        {51, "All files will be deleted!  Are you sure (Y/N)?: "},
        {53, "     "},
        {56, " file(s) copied"},
        {60, " => "},
        {75, " [CWD|UCWD|TIME|DATE|DATETIME|RESET]"},
        {78, "Task not found '"},
        {93, "Style Names:          "},
        {94, std::string(22, ' ')},
        {100, "' existed and was replaced"},
        {110, "Change?(Y/N):"},
        {115, "  ID   Name"},
        {130, "RAM:     "},
        {135, " Volume in Drive "},
        {136, "    Serial number is "},
        {139, "<DIR>   "},
        {144, "Error in Menu File '"},
        {146, "Invalid parameter substitution '"},
        {149, " <varname> <string|value>"},
        {163, "Interrupt key pressed"},
        {164, "Incompatible EXE and DLL versions."},
        {165, "Velbrin Error"},
        {167, " File(s) Printed"},
        {1000, "calc"},
        {1007, "msdos"},
        {1020, "write"},
        {1077, "Tues"},
        {1081, "Satur"},
        {1082, "January"},
        {1093, "December"},
        {1094, "day, "},
        {2013, "Overlapped"},
        {2023, "NoParentNotify"},
        {2042, "NoKeyCvt"},
        {90, "Window in Parent Rect:"},
        {161, "Class Style:          "},
    };
    for (const auto& [id, text] : expected) {
        // Checked with ASSERT, because building a std::string from a null pointer is undefined.
        const char* got = Text(id);
        ASSERT_NE(got, nullptr) << id;
        EXPECT_EQ(std::string(got), text) << id;
    }
}

TEST(LibraryStrings, EveryErrorMessageOfTheArgumentGroupOpensAQuote) {
    // A new id in this list needs a text that is not empty, since the last character is read at
    // the length minus one.
    for (UINT id : {0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 23, 78, 144, 146}) {
        const char* text = Text(id);
        ASSERT_NE(text, nullptr) << id;
        EXPECT_EQ(text[std::strlen(text) - 1], '\'') << id;
    }
}

TEST(LibraryStrings, EveryTextFitsTheLoadLimit) {
    // Below 80 characters, a text and its terminator fit into 80 bytes.
    for (const vlres::StringResource& e : Library().strings) EXPECT_LT(std::strlen(e.text), 80u) << e.id;
}

// A menu entry with its own copy of the text. Depth 0 is the bar itself, 1 the rows of its popups
// and 2 the rows of the popups inside those.
struct Item {
    int depth;
    UINT flags;
    UINT id;
    std::string text;
};

// Copies the entries of VLMENU in their order, on which the nesting depends. An entry without a
// text gets an empty one, because a std::string cannot be made from null. Without that menu the
// list is empty.
std::vector<Item> MenuBar() {
    std::vector<Item> items;
    for (const vlres::MenuTemplate& m : Library().menus)
        if (std::string(m.name) == "VLMENU")
            for (const vlres::MenuEntry& e : m.entries) items.push_back({e.depth, e.flags, e.id, e.text ? e.text : ""});
    return items;
}

TEST(MenuBar, TopLevelPopups) {
    std::vector<std::string> titles;
    UINT helpFlags = 0;
    for (const Item& i : MenuBar())
        if (i.depth == 0) {
            EXPECT_TRUE(i.flags & MF_POPUP) << i.text;
            titles.push_back(i.text);
            // Overwritten at each top-level popup, so after the loop it holds the flags of the
            // last one. The list of titles shows that this is Help.
            helpFlags = i.flags;
        }
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Commands", "E&xecute", "&Help"}));
    EXPECT_TRUE(helpFlags & MF_HELP);
}

// The dispatcher finds built-in commands by id in the Commands popup; every
// item there carries the id and the name of the one list of commands.
TEST(MenuBar, CommandNamesById) {
    // The ids run without a gap from 100 to 168, which makes 69. A command added to or taken from
    // the list stops the build here until the numbers are brought into line.
    static_assert(vllib::kCommandCount == 69);
    static_assert(vllib::CommandId(vllib::Cmd::Goto) == 100 && vllib::CommandId(vllib::Cmd::Title) == 168);
    EXPECT_STREQ(vllib::CommandName(vllib::Cmd::Question), "?");
    EXPECT_EQ(vllib::CommandId(vllib::Cmd::Question), 163u);
    std::map<UINT, std::vector<std::string>> found;
    bool inCommands = false;
    for (const Item& i : MenuBar()) {
        // Changes only at the top level, so it holds for all rows down to the next popup of the
        // bar.
        if (i.depth == 0) inCommands = i.text == "&Commands";
        // The commands are at depth 2, and the depth 1 rows of this popup are left out. Texts are
        // collected in a list for each id because one command may appear twice.
        if (inCommands && i.depth == 2) found[i.id].push_back(i.text);
    }
    for (int index = 0; index < vllib::kCommandCount; ++index) {
        const auto command = vllib::Cmd(index);
        const UINT id = vllib::CommandId(command);
        // Looking up a missing id adds an empty list to the map. The ASSERT leaves the test at
        // that point, so such an entry cannot spoil the count of ids after the loop.
        ASSERT_FALSE(found[id].empty()) << id;
        for (const std::string& text : found[id]) EXPECT_EQ(text, vllib::CommandName(command)) << id;
        EXPECT_LE(std::strlen(vllib::CommandName(command)), 8u);
    }
    EXPECT_EQ(found.size(), std::size_t(vllib::kCommandCount));  // no item outside the list
    EXPECT_EQ(found[vllib::CommandId(vllib::Cmd::Set)].size(), 2u);  // Set sits in DOS and in Velbrin
}

TEST(MenuBar, ColumnsStartWithAMenuBreak) {
    std::vector<std::string> breaks;
    // A menu break starts a new column, so this collects the first row of each column after the
    // first one, over all popups and depths.
    for (const Item& i : MenuBar())
        if (i.flags & MF_MENUBREAK) breaks.push_back(i.text);
    EXPECT_EQ(breaks, (std::vector<std::string>{"Findfile", "Rmdir", "Restore", "Winmove", "Exit", "Title",
                                                "Notepad", "Task Manager"}));
}

TEST(MenuBar, FileEditExecuteAndHelpItems) {
    std::vector<std::string> lines;
    std::string popup;
    for (const Item& i : MenuBar()) {
        // The row of a popup comes before its items, so the name is set by the time they are
        // reached.
        if (i.depth == 0) popup = i.text;
        if (i.depth == 1 && popup != "&Commands")
            lines.push_back(i.flags & MF_SEPARATOR ? "-" : std::to_string(i.id) + " " + i.text);
    }
    // The part after the tab is only the key shown to the user. The key itself works through the
    // accelerator table, which must send the same command: F2 sends 1002, Ctrl+Ins 1010 and Alt+F4
    // 1001.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "1002 &Browse\tF2", "-", "1000 &Exit Windows", "-", "1001 E&xit\tAlt+F4",
                         "1010 &Copy Screen Buffer\tCtrl+Ins",
                         "5000 Calculator", "5001 Calendar", "5002 Cardfile", "5003 Clipboard", "5004 Clock",
                         "5005 Control Panel", "5006 File Manager", "5007 MSDOS Executive", "5008 Notepad",
                         "5009 Paintbrush", "5010 PIF Editor", "5011 Program Manager", "5012 Print Manager",
                         "5013 Recorder", "5014 Reversi", "5015 Solitare", "5016 Task Manager", "5017 Terminal",
                         "5018 Windows Help", "5019 Windows Setup", "5020 Write",
                         "2000 &Contents", "2002 &Velbrin Basics", "2003 &Using the Keyboard",
                         "2001 &Using Velbrin Help", "-", "3000 &About Velbrin...",
                     }));
}

TEST(Accelerators, F2CtrlInsertAltF4) {
    ASSERT_EQ(Library().accelerators.size(), 1u);
    const vlres::AccelTable& acc = Library().accelerators[0];
    EXPECT_STREQ(acc.name, "ACC");
    // The size is asserted first because the entries are then read by index.
    ASSERT_EQ(acc.entries.size(), 3u);
    // FVIRTKEY makes the key field a virtual key code; without it the field would be taken as a
    // character.
    EXPECT_EQ(acc.entries[0].flags, FVIRTKEY);
    EXPECT_EQ(acc.entries[0].key, VK_F2);
    EXPECT_EQ(acc.entries[0].command, 1002);
    EXPECT_EQ(acc.entries[1].flags, FVIRTKEY | FCONTROL);
    EXPECT_EQ(acc.entries[1].key, VK_INSERT);
    EXPECT_EQ(acc.entries[1].command, 1010);
    EXPECT_EQ(acc.entries[2].flags, FVIRTKEY | FALT);
    EXPECT_EQ(acc.entries[2].key, VK_F4);
    EXPECT_EQ(acc.entries[2].command, 1001);
}

// Finds a dialog by its exact name, upper and lower case included, and returns null when there is
// none.
const vlres::DialogTemplate* Dialog(const char* name) {
    for (const vlres::DialogTemplate& d : Library().dialogs)
        if (std::string(d.name) == name) return &d;
    return nullptr;
}

TEST(Dialogs, HistoryDialogLayout) {
    const vlres::DialogTemplate* d = Dialog("HistDlg");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->caption, "Velbrin History");
    // Positions and sizes are in dialog units, which Windows scales by the font of the dialog, and
    // not in pixels.
    EXPECT_EQ(d->x, 35);
    EXPECT_EQ(d->y, 38);
    EXPECT_EQ(d->cx, 173);
    EXPECT_EQ(d->cy, 130);
    // The id is signed so that the label can carry -1, the usual id for a static text that no code
    // addresses.
    struct Expect {
        const char* cls;
        std::int16_t id, x, y, cx, cy;
        const char* text;
    } controls[] = {
        {"LISTBOX", 100, 2, 16, 169, 112, ""},
        {"BUTTON", 1, 100, 1, 32, 12, "OK"},
        {"BUTTON", 2, 139, 3, 32, 10, "Cancel"},
        {"STATIC", -1, 2, 5, 69, 10, "Select a Command:"},
    };
    // The loop uses one index for both lists, so they must be equally long before it starts.
    ASSERT_EQ(d->controls.size(), std::size(controls));
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const vlres::DialogControl& c = d->controls[i];
        EXPECT_STREQ(c.className, controls[i].cls);
        EXPECT_EQ(c.id, controls[i].id);
        EXPECT_EQ(c.x, controls[i].x);
        EXPECT_EQ(c.y, controls[i].y);
        EXPECT_EQ(c.cx, controls[i].cx);
        EXPECT_EQ(c.cy, controls[i].cy);
        EXPECT_STREQ(c.text, controls[i].text);
    }
    // Without LBS_NOTIFY the list box would not tell the dialog about selections and double
    // clicks. LBS_SORT keeps the lines in alphabetical order. Each flag is tested alone, so other
    // style bits are free to change.
    EXPECT_TRUE(d->controls[0].style & LBS_NOTIFY);
    EXPECT_TRUE(d->controls[0].style & LBS_SORT);
}

TEST(Dialogs, ControlIdsTheRoutinesUse) {
    // Looks for the id and the class together, because a routine that sends list box messages to a
    // control needs more than the right number. An unknown dialog counts as not having the
    // control.
    auto has = [](const char* dialog, std::int16_t id, const char* cls) {
        const vlres::DialogTemplate* d = Dialog(dialog);
        if (!d) return false;
        for (const vlres::DialogControl& c : d->controls)
            if (c.id == id && std::string(c.className) == cls) return true;
        return false;
    };
    EXPECT_TRUE(has("ABOUTBOX", 1, "BUTTON"));
    EXPECT_TRUE(has("ABOUTBOX", 100, "STATIC"));
    EXPECT_TRUE(has("BROWSER", 100, "EDIT"));
    EXPECT_TRUE(has("BROWSER", 101, "STATIC"));
    EXPECT_TRUE(has("BROWSER", 102, "LISTBOX"));
    EXPECT_TRUE(has("BROWSER", 103, "LISTBOX"));
    // Windows uses 1 for OK and 2 for Cancel, and it sends the same ids for the Enter and Esc keys
    // in a dialog.
    EXPECT_TRUE(has("BROWSER", 1, "BUTTON"));
    EXPECT_TRUE(has("BROWSER", 2, "BUTTON"));
    EXPECT_TRUE(has("PRINTDLG", 100, "BUTTON"));
    EXPECT_TRUE(has("PRINTDLG", 101, "STATIC"));
    EXPECT_STREQ(Dialog("ABOUTBOX")->caption, "About");
    EXPECT_STREQ(Dialog("BROWSER")->caption, "Velbrin File Browser");
    EXPECT_STREQ(Dialog("PRINTDLG")->caption, "Velbrin Printing...");
    ASSERT_EQ(Library().icons.size(), 1u);
    EXPECT_STREQ(Library().icons[0].name, "Torvel");
}

}  // namespace
