// The help file format, the program's help file, and the help viewer.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <set>

#include "help/helpfile.h"
#include "user_fixture.h"
#include "vllib/vllib.h"

using namespace usertest;
using vlp::help::HelpFile;

namespace {

// Both format tests below parse this text. Topic indexes follow source order, so top is 0 and two
// is 1, and changing a body line shifts the expected rows of the layout test.
constexpr const char* kSample = R"(.title Sample
.contents top
; a comment
.topic top Top Topic
.keys Start; first
See [[two]] and [[two|the second one]] here.

 kept   as   written [[top]]
- an item long enough to wrap onto a second row
.topic two Second
.keys second; Second
Back to [[top]].
)";

TEST(HelpFormat, TopicsKeywordsAndContents) {
    const HelpFile f = HelpFile::Parse(kSample);
    EXPECT_TRUE(f.Problems().empty());
    ASSERT_EQ(f.Topics().size(), 2u);
    EXPECT_EQ(f.Title(), "Sample");
    EXPECT_EQ(f.Topics()[0].title, "Top Topic");
    EXPECT_EQ(f.Contents(), 0);
    // Lookup by keyword ignores case and outer blanks: "START" finds "Start" of topic 0, " second
    // " finds topic 1. The result is an index into Topics(), or -1 when nothing matches.
    EXPECT_EQ(f.FindKeyword("START"), 0);
    EXPECT_EQ(f.FindKeyword(" second "), 1);
    EXPECT_EQ(f.FindKeyword("top"), -1);  // an id is no keyword
    // Sorted without regard to case; both spellings of one word stay.
    std::vector<std::string> words;
    for (const auto& k : f.Keywords()) words.push_back(k.word);
    EXPECT_EQ(words, (std::vector<std::string>{"first", "second", "Second", "Start"}));
    EXPECT_EQ(f.Keywords()[f.NearestKeyword("sec")].word, "second");
    // A word past the last keyword yields the size of the list, here 4, so a caller must check the
    // result before using it as an index.
    EXPECT_EQ(f.NearestKeyword("zz"), f.Keywords().size());
}

TEST(HelpFormat, LayoutWrapsParagraphsAndKeepsIndentedLines) {
    const HelpFile f = HelpFile::Parse(kSample);
    // At width 24 the first row stops at 16 characters, because a blank and the 16 of "<the second
    // one>" would make 33. "- an item long enough to" is exactly 24 and still fits, and its
    // continuation is indented by two.
    const vlp::help::Layout l = vlp::help::LayOut(f, 0, 24);
    EXPECT_EQ(l.rows, (std::vector<std::string>{"See <Second> and", "<the second one> here.", "",
                                                 " kept   as   written", " <Top Topic>",
                                                 "- an item long enough to", "  wrap onto a second row"}))
        << "a link moves whole to the next row; an indented line keeps its blanks";
    ASSERT_EQ(l.links.size(), 3u);
    // Rows and columns count from 0 and the length includes the angle brackets: "<Second>" starts
    // after "See " at column 4 and is 8 long. A link without its own text shows the title of its
    // topic.
    EXPECT_EQ(l.links[0].row, 0);
    EXPECT_EQ(l.links[0].column, 4);
    EXPECT_EQ(l.links[0].length, 8);
    EXPECT_EQ(l.links[0].topic, 1);
    EXPECT_EQ(l.links[1].row, 1);
    EXPECT_EQ(l.links[1].length, 16);
    EXPECT_EQ(l.links[2].row, 4);
    EXPECT_EQ(l.links[2].column, 1);
    EXPECT_EQ(l.links[2].topic, 0);
    // A link longer than a row is cut; each part leads to the topic.
    const vlp::help::Layout narrow = vlp::help::LayOut(HelpFile::Parse(".topic a A\n[[a|a rather long link]]\n"), 0, 10);
    ASSERT_EQ(narrow.links.size(), 2u);
    EXPECT_EQ(narrow.rows[0], "<a rather");
    // With its brackets the link has 20 characters. The first row takes 9 and the second "long
    // link>" takes 10, so the blank at the break belongs to neither part.
    EXPECT_EQ(narrow.links[0].length + narrow.links[1].length, 19);  // not the cut blank
    EXPECT_EQ(narrow.links[1].topic, 0);
}

TEST(HelpFormat, ProblemsOfTheSourceAreReported) {
    struct Case {
        const char* source;
        const char* problem;
    } cases[] = {
        {"stray\n.topic a A\n", "text before the first topic"},
        {".topic a A\n.topic a B\n", "used twice"},
        {".topic a A\nsee [[b]]\n", "the link to b leads to no topic"},
        {".contents z\n.topic a A\n", "the contents topic z does not exist"},
        {"", "no topic"},
    };
    for (const Case& c : cases) {
        const HelpFile f = HelpFile::Parse(c.source);
        ASSERT_FALSE(f.Problems().empty()) << c.source;
        // Only the first problem is compared, so a new source must raise its own problem before
        // any other.
        EXPECT_NE(f.Problems()[0].find(c.problem), std::string::npos) << f.Problems()[0];
    }
}

// Every command word of the command table has a topic, and the file is sound.
TEST(HelpFile, EveryCommandHasATopicAndEveryLinkLeadsToOne) {
    const auto f = HelpFile::Load(VL_HELP_SOURCE);
    ASSERT_TRUE(f != nullptr);
    // Each problem is added as a separate failure, so one run lists them all instead of stopping
    // at the first.
    for (const std::string& p : f->Problems()) ADD_FAILURE() << p;
    const HMENU menu = LoadMenu(GETDLLINSTANCE(), "VLMENU");
    ASSERT_NE(menu, 0);
    int commands = 0;
    // Command ids run upwards from 100 and the first id without text ends the loop. A gap in the
    // ids would hide the commands after it, which the count below would reveal.
    for (UINT id = 100;; ++id) {
        char name[10] = {};
        if (GetMenuString(menu, id, name, 9, MF_BYCOMMAND) == 0) break;
        ++commands;
        EXPECT_GE(f->FindKeyword(name), 0) << "no topic for the command " << name;
    }
    // A command added to or dropped from the menu changes this number and the same number in
    // EachCommandNameOpensItsOwnTopic.
    EXPECT_EQ(commands, 69);
    for (const char* k : {"Using Help", "Basics", "Keyboard"}) EXPECT_GE(f->FindKeyword(k), 0) << k;
    DestroyMenu(menu);
}

// The command words of the command table (the Commands popup of VLMENU).
std::vector<std::string> CommandWords() {
    std::vector<std::string> words;
    const HMENU menu = LoadMenu(GETDLLINSTANCE(), "VLMENU");
    for (UINT id = 100;; ++id) {
        char name[10] = {};
        if (GetMenuString(menu, id, name, 9, MF_BYCOMMAND) == 0) break;
        std::string word = name;
        // Lower case is needed because the tests that use these words compare them exactly with
        // keywords, topic ids and manual page entries. The cast keeps a negative char out of
        // tolower, where it would be undefined.
        for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
        words.push_back(word);
    }
    DestroyMenu(menu);
    return words;
}

// Each command's own name opens its own topic: the one that lists the name
// as written, not another whose keyword differs only in case ("help" is not
// "Using Help"'s "Help"), and a topic of that command, whose id is one of
// the command table's words.
TEST(HelpFile, EachCommandNameOpensItsOwnTopic) {
    const auto f = HelpFile::Load(VL_HELP_SOURCE);
    ASSERT_TRUE(f != nullptr);
    const std::vector<std::string> words = CommandWords();
    ASSERT_EQ(words.size(), 69u);
    const std::set<std::string> table(words.begin(), words.end());
    for (const std::string& w : words) {
        const int found = f->FindKeyword(w);
        ASSERT_GE(found, 0) << w;
        // FindKeyword ignores case, so a hit alone does not show which spelling matched. The exact
        // search through the topic's own keywords does.
        const auto& keys = f->Topics()[std::size_t(found)].keywords;
        EXPECT_NE(std::find(keys.begin(), keys.end(), w), keys.end())
            << w << " opens " << f->Topics()[std::size_t(found)].title;
        EXPECT_TRUE(table.count(f->Topics()[std::size_t(found)].id)) << w << " opens a topic of no command";
    }
}

// The manual page lists exactly the command table's words (its COMMANDS
// section: ".B name, other name" for each command).
TEST(HelpFile, TheManualPageListsTheCommandTable) {
    std::ifstream page(VL_MANPAGE);
    ASSERT_TRUE(page) << VL_MANPAGE;
    // A multiset keeps repeats, so a command listed twice on the page fails the comparison just as
    // a missing one does.
    std::multiset<std::string> listed;
    bool inCommands = false;
    for (std::string line; std::getline(page, line);) {
        // Every section heading sets the flag anew, so the heading after COMMANDS ends the
        // collection.
        if (line.rfind(".SH ", 0) == 0) inCommands = line == ".SH COMMANDS";
        if (!inCommands || line.rfind(".B ", 0) != 0) continue;
        std::string names = line.substr(3);
        // For "del, erase" the comma is at 3, "del" is stored and the search resumes at 5, where
        // no comma is left and "erase" ends the loop. The <= lets a trailing ", " store an empty
        // word, which then fails the comparison.
        for (std::size_t at = 0; at <= names.size();) {
            const std::size_t comma = names.find(", ", at);
            listed.insert(names.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            if (comma == std::string::npos) break;
            at = comma + 2;
        }
    }
    const std::vector<std::string> words = CommandWords();
    EXPECT_EQ(listed, std::multiset<std::string>(words.begin(), words.end()));
}

// ---------------------------------------------------------------- the viewer

class HelpViewerTest : public DesktopTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the owner window needs its desktop.
        DesktopTest::SetUp();
        owner = MakeWindow("Owner");
        ShowWindow(owner, SW_SHOWMAXIMIZED);
    }
    // The quit request is sent even after a test that has closed the viewer itself.
    void TearDown() override { WinHelp(owner, "TORVEL.HLP", HELP_QUIT, 0); }
    // Searches the whole composed screen, not just the viewer, and one row at a time, so a text
    // wrapped over two rows is not found.
    bool Shows(const std::string& text) {
        const vlp::Surface& s = Composed();
        for (int y = 0; y < s.Rows(); ++y)
            if (Row(s, y).find(text) != std::string::npos) return true;
        return false;
    }
    // Posts the key straight to the active window's queue, unlike the tests that put a KeyEvent
    // into fake->events. Pump then lets the window handle it before the next check.
    void Key(BYTE vk, BYTE mods = 0) {
        vlp::TheDesktop().Post(GetActiveWindow(), WM_KEYDOWN, vk, 1, 0, mods);
        Pump();
    }
    HWND owner = 0;
};

// An EnumWindows callback whose LPARAM carries the address of the caller's HWND. It returns TRUE
// even after a match, so the last match wins, and without one the caller's 0 stays.
BOOL FindTitled(HWND h, LPARAM found) {
    char title[40] = {};
    GetWindowText(h, title, sizeof title);
    if (std::strcmp(title, "Velbrin Help") == 0) *reinterpret_cast<HWND*>(found) = h;
    return TRUE;
}

TEST_F(HelpViewerTest, KeywordOpensItsTopicInATopLevelWindowThatEscCloses) {
    ASSERT_TRUE(WinHelp(owner, "TORVEL.HLP", HELP_KEY, reinterpret_cast<std::uintptr_t>("dir")));
    Pump();
    HWND viewer = 0;
    EnumWindows(FindTitled, reinterpret_cast<LPARAM>(&viewer));
    ASSERT_NE(viewer, 0) << "the viewer is a top-level window of the desktop";
    EXPECT_EQ(GetActiveWindow(), viewer);
    EXPECT_EQ(GetParent(viewer), 0);
    EXPECT_TRUE(Shows("Lists the files and directories"));
    Key(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(GetActiveWindow(), owner) << "closing gives the activation back";
}

TEST_F(HelpViewerTest, LinksAreChosenWithTabFollowedWithEnterAndBackReturns) {
    WinHelp(owner, "TORVEL.HLP", HELP_INDEX, 0);
    Pump();
    EXPECT_TRUE(Shows("Velbrin Help Contents"));
    Key(VK_TAB);
    EXPECT_TRUE(Shows(std::string("#Using Velbrin Help#")));  // the chosen link's marks
    // One link forward and one back, so that Enter has to follow the first link again.
    Key(VK_TAB);
    Key(VK_TAB, vlp::kModShift);
    Key(VK_RETURN);
    EXPECT_TRUE(Shows("Help opens in a window of its own"));
    Key(VK_BACK);
    EXPECT_TRUE(Shows("Velbrin Help Contents"));
    Key(VK_BACK);  // nothing further back: a beep
    EXPECT_EQ(fake->beeps, 1);
    // A second request reuses the window.
    WinHelp(owner, "TORVEL.HLP", HELP_KEY, reinterpret_cast<std::uintptr_t>("Keyboard"));
    Pump();
    int viewers = 0;
    // The lambda captures nothing, as it must to convert to a plain callback pointer, so the
    // counter travels through the LPARAM.
    EnumWindows([](HWND h, LPARAM n) -> BOOL {
        char t[40] = {};
        GetWindowText(h, t, sizeof t);
        if (std::strcmp(t, "Velbrin Help") == 0) ++*reinterpret_cast<int*>(n);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&viewers));
    EXPECT_EQ(viewers, 1);
    EXPECT_TRUE(Shows("The line you type can be edited"));
    WinHelp(owner, "TORVEL.HLP", HELP_QUIT, 0);
    // There is no Pump after the quit request, so the window must be gone and the owner active
    // when WinHelp returns.
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_FALSE(Shows("Velbrin Help"));
}

TEST_F(HelpViewerTest, KeywordWithoutTopicOpensTheSearchWithTheWord) {
    // "cop" is only the beginning of a keyword, so the exact lookup fails and the search has to
    // offer "Copy" as the nearest.
    WinHelp(owner, "TORVEL.HLP", HELP_KEY, reinterpret_cast<std::uintptr_t>("cop"));
    // The search opens from the viewer's queue; Enter takes the nearest keyword.
    fake->events.push_back(KeyEvent(VK_RETURN, 13));
    Pump();
    EXPECT_TRUE(Shows(" Copy"));
    EXPECT_TRUE(Shows("Copies files."));
}

TEST_F(HelpViewerTest, AMissingFileIsReportedInABox) {
    // The Enter is queued before the call because the box runs inside WinHelp and needs a key to
    // close it.
    fake->events.push_back(KeyEvent(VK_RETURN, 13));
    EXPECT_FALSE(WinHelp(owner, "NOSUCH.HLP", HELP_INDEX, 0));
    EXPECT_FALSE(fake->snapshots.empty() && fake->presents == 0);
    EXPECT_TRUE(fake->events.empty()) << "the box took the Enter";
    EXPECT_EQ(GetActiveWindow(), owner);
}

// A help file is read only when it is a regular file within the limit, and
// parsed once while it stays the same.
TEST(HelpFile, LoadRefusesSpecialFilesAndKeepsTheParsedFile) {
    // A writable array, because mkdtemp replaces the X characters in place.
    char dir[] = "/tmp/vlhelpXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string base = dir;
    ASSERT_EQ(mkfifo((base + "/pipe.hlp").c_str(), 0600), 0);
    EXPECT_EQ(HelpFile::Load(base + "/pipe.hlp"), nullptr) << "a FIFO, never opened for a read that waits";
    EXPECT_EQ(HelpFile::Load("/dev/zero"), nullptr) << "a device";
    EXPECT_EQ(HelpFile::Load(base), nullptr) << "a directory";
    {
        std::ofstream big(base + "/big.hlp");
        big << ".topic a A\n";
    }
    // Extends the file with zero bytes to one byte past the limit. The stream is closed by then,
    // and the text begins with a valid topic, so the size is the reason for the refusal.
    ASSERT_EQ(truncate((base + "/big.hlp").c_str(), off_t(HelpFile::kMaxBytes) + 1), 0);
    EXPECT_EQ(HelpFile::Load(base + "/big.hlp"), nullptr) << "past the size limit";

    const std::string path = base + "/ok.hlp";
    std::ofstream(path) << ".topic a A\nfirst\n";
    const auto first = HelpFile::Load(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(HelpFile::Load(path), first) << "unchanged: the parse is kept";
    // The new text is longer, so the change shows in the file size even if both writes get the
    // same modification time. The temporary stream is closed at the end of the statement, before
    // Load reads the file.
    std::ofstream(path) << ".topic a A\nsecond, longer\n";
    const auto second = HelpFile::Load(path);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Topics()[0].body[0], "second, longer");
    // The files go first, since rmdir removes only an empty directory.
    for (const char* name : {"/pipe.hlp", "/big.hlp", "/ok.hlp"}) unlink((base + name).c_str());
    rmdir(dir);
}

}  // namespace
