// The terminal emulation: what a window shows for a program's bytes, and the
// bytes it sends for keys.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "terminal/emulator.h"
#include "terminal/keys.h"
#include "vlplatform/windows.h"

namespace {

using vlp::term::EncodeKey;
using vlp::term::Emulator;
using vlp::term::IncompleteTail;
using vlp::term::ScrollbackRing;

std::string Screen(const Emulator& e) {
    std::string s;
    for (int y = 0; y < e.Rows(); ++y) s += e.RowText(y) + "\n";
    return s;
}

// A title, UTF-8 of two, three and four bytes, a colour sequence and a
// status request: split at any byte, the window ends the same.
TEST(TerminalEmulation, OutputSplitAtEveryByteGivesTheSameScreenAndTitle) {
    const std::string stream =
        "ab\x1b]2;T\xc3\xaftle \xe2\x9c\x93\x07\xc3\xa9t\xc3\xa9 \xe5\xad\x97\xf0\x9f\x98\x80\x1b[31mred\x1b[0m\r\n"
        "\x1b]0;Second\x1b\\z\x1b[6n";
    Emulator whole(30, 4);
    whole.Feed(stream);
    ASSERT_EQ(whole.Title(), "Second");
    const std::string titled = "\x1b]2;T\xc3\xaftle \xe2\x9c\x93\x07";
    for (std::size_t k = 0; k <= titled.size(); ++k) {
        Emulator e(30, 4);
        e.Feed(titled.substr(0, k));
        e.Feed(titled.substr(k));
        EXPECT_EQ(e.Title(), "T\xc3\xaftle \xe2\x9c\x93") << "split at " << k;
    }
    for (std::size_t k = 0; k <= stream.size(); ++k) {
        Emulator split(30, 4);
        split.Feed(stream.substr(0, k));
        split.Feed(stream.substr(k));
        EXPECT_EQ(Screen(split), Screen(whole)) << "split at " << k;
        EXPECT_EQ(split.Title(), "Second") << "split at " << k;
        EXPECT_EQ(split.TakeReplies(), whole.TakeReplies()) << "split at " << k;
        (void)whole.TakeReplies();
        whole.Feed("\x1b[6n");  // the same reply for the next round
    }
}

TEST(TerminalEmulation, IncompleteTailsAreHeldBack) {
    struct Case { const char* data; std::size_t tail; };
    const Case cases[] = {
        {"abc", 0},           {"ab\x1b", 1},          {"ab\x1b[3", 3},        {"ab\x1b[31m", 0},
        {"\x1b]2;tit", 7},    {"\x1b]2;t\x07", 0},    {"\x1b]2;t\x1b", 6},    {"\x1b]2;t\x1b\\", 0},
        {"x\xc3", 1},         {"x\xe2\x9c", 2},       {"x\xe2\x9c\x93", 0},   {"\xf0\x9f\x98", 3},
        {"\x1b(", 2},         {"\x1b(B", 0},          {"\x1bP1$q", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(IncompleteTail(c.data), c.tail) << c.data;
}

// Replies longer than the library's own 64-byte buffer arrive whole.
TEST(TerminalEmulation, RepliesAreNotCutShort) {
    Emulator e(80, 24);
    std::string asks;
    for (int i = 0; i < 40; ++i) asks += "\x1b[6n";
    e.Feed(asks);
    const std::string replies = e.TakeReplies();
    std::string one = "\x1b[1;1R";
    std::string expected;
    for (int i = 0; i < 40; ++i) expected += one;
    EXPECT_EQ(replies, expected);
}

// Shrinking while the cursor is near the top and text near the bottom, then
// erasing, broke the library; random resizes between random output must
// leave the cursor inside and never touch memory outside (sanitizers).
TEST(TerminalEmulation, RandomResizesBetweenOutputKeepTheCursorInside) {
    Emulator fixed(40, 20);
    fixed.Feed("\x1b[20;1Hbottom text\x1b[2;5H");
    fixed.Resize(40, 3);
    fixed.Feed("\x1b[J\x1b[K\x1b[1J");
    EXPECT_LT(fixed.CursorRow(), 3);

    std::mt19937 rng(12345);
    Emulator e(40, 20);
    const char* pieces[] = {"hello ", "\r\n", "\x1b[J", "\x1b[K", "\x1b[1J", "\x1b[2K", "\x1b[H", "\x1b[99;99H",
                            "\x1b[L", "\x1b[M", "\x1b[P", "\x1b[@", "\xe5\xad\x97", "\x1b[3;7r", "\x1bM", "\x1b[?1049h",
                            "\x1b[?1049l", "\t", "\x1b[5X"};
    for (int step = 0; step < 4000; ++step) {
        if (rng() % 4 == 0) {
            e.Resize(int(rng() % 70) - 2, int(rng() % 40) - 2);  // zero and below become 1
            ASSERT_GE(e.Columns(), 1);
            ASSERT_GE(e.Rows(), 1);
        } else {
            e.Feed(pieces[rng() % (sizeof pieces / sizeof *pieces)]);
        }
        ASSERT_LT(e.CursorRow(), e.Rows());
        ASSERT_LT(e.CursorColumn(), e.Columns());
    }
}

TEST(TerminalEmulation, WideCharactersTakeTwoCellsAndWrapAtTheLastColumn) {
    Emulator e(10, 3);
    e.Feed("\xe5\xad\x97x");
    EXPECT_EQ(e.CellAt(0, 0).ch, U'\u5b57');
    EXPECT_EQ(e.CellAt(1, 0).ch, U'\0');  // the second half is never drawn
    EXPECT_EQ(e.CellAt(2, 0).ch, U'x');
    e.Feed("\x1b[2;10H\xe5\xad\x97");
    EXPECT_EQ(e.CellAt(9, 1).ch, U' ');
    EXPECT_EQ(e.CellAt(0, 2).ch, U'\u5b57');
}

// A repeat (CSI n b) after a character with no width, or before any, once
// hung the window; it repeats the character left of the cursor, to the row's end.
TEST(TerminalEmulation, RepeatsTheCharacterBeforeTheCursorAndNeverHangs) {
    struct Case {
        const char* output;
        const char* row;
    } cases[] = {
        {"\x1b[b", ""},
        {"\xe2\x80\x8b\x1b[5b", "\xe2\x80\x8b"},  // a zero-width space, kept in its cell
        {"\xcc\x81\x1b[b", "\xcc\x81"},            // a lone combining mark
        {"\x1b[\x0b" "3b", ""},                // a control inside the sequence
        {"ab\x1b[3bc", "abbbbc"},
        {"x\x1b[0b", "xx"},                     // 0 counts as 1
        {"x\x1b[100b", "xxxxxxxxxx"},           // up to the row's end
        {"\xe5\xad\x97\x1b[2b", "\xe5\xad\x97\xe5\xad\x97\xe5\xad\x97"},
        {"x\x1b[?2b\x1b[ b", "x"},             // not a repeat
        {"\x1b+[b", ""},                        // intermediates before the "[" open one too
        {"y\x1b \x01[2b", "yyy"},
        {"\x1b\x90[b\x1b\x7f[b\x1b\xc3\xa9[b", ""},  // and bytes the library passes over in an escape
        {"z\x1b[2;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1b", "zzz"},  // more arguments than the library holds
        {"\x1b[1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1b", ""},
        {"\x1b\x06\x1b[3b.\x08" "b", "b"},  // after an unfinished escape
    };
    for (const Case& c : cases) {
        const std::string output = c.output;
        for (std::size_t k = 0; k <= output.size(); ++k) {
            Emulator e(10, 3);
            e.Feed(output.substr(0, k));
            e.Feed(output.substr(k));
            EXPECT_EQ(e.RowText(0), c.row) << output << " cut at " << k;
            EXPECT_LT(e.CursorColumn(), e.Columns());
        }
    }
}

// A sequence of more arguments than the library holds once overran its
// table and crashed the desktop; it keeps its first sixteen.
TEST(TerminalEmulation, SequencesWithManyArgumentsKeepTheirFirstOnes) {
    std::string many = "\x1b[";
    for (int i = 0; i < 40; ++i) many += i == 0 ? "32" : i == 16 ? ";31" : ";22";  // green, red 17th
    for (const std::string& output : {many + "mx", std::string("\x1b[") + std::string(40, ':') + "mx",
                                      std::string("\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20Hx")}) {
        for (std::size_t k = 0; k <= output.size(); ++k) {
            Emulator e(30, 25);
            e.Feed(output.substr(0, k));
            e.Feed(output.substr(k));
            EXPECT_TRUE(e.ScreenShows("x")) << output;
        }
    }
    Emulator e(30, 25), green(30, 25);
    e.Feed(many + "mx");
    green.Feed("\x1b[32mx");
    EXPECT_EQ(e.CellAt(0, 0).fg, green.CellAt(0, 0).fg);  // the first acts, the 17th is dropped
    EXPECT_NE(e.CellAt(0, 0).fg, 0xC0C0C0u);
    e.Feed("\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20H");
    EXPECT_EQ(e.CursorRow(), 0);
    EXPECT_EQ(e.CursorColumn(), 1);
}

// A C1 control written in UTF-8, or decoded from a lead byte whose
// continuation came later, and then an erase ("\xC2\x84\x1b[K") once crashed
// the desktop in the library; a C1 control goes in as its 7-bit form, which
// means the same, and a lead byte that is not followed by its continuation
// shows as U+FFFD, cut anywhere.
TEST(TerminalEmulation, UtfEightControlsActAsTheirSevenBitForms) {
    const struct {
        std::string output;
        std::string sevenBit;
    } cases[] = {
        {"ab\xC2\x84\x1b[Kc", "ab\x1b" "D\x1b[Kc"},   // IND, then erase
        {"ab\xC2\x82\x1b[Kc", "ab\x1b" "B\x1b[Kc"},   // no such control, then erase
        {"\xC2\x9B" "1mx\xC2\x9B" "0my", "\x1b[1mx\x1b[0my"},  // CSI
        {"a\xC2\x85" "b", "a\x1b" "Eb"},              // NEL
        {"\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9"},        // no control: as written
        // A lead byte without its continuation right after it starts nothing.
        {"ab\xC2\x07\x83\x1b[Kc", "ab\xEF\xBF\xBD\x07\xEF\xBF\xBD\x1b[Kc"},
        {"a\xC2\x1bX\x83\x1b[Xb", "a\xEF\xBF\xBD\x1bX\xEF\xBF\xBD\x1b[Xb"},
    };
    for (const auto& c : cases) {
        Emulator seven(20, 4);
        seven.Feed(c.sevenBit);
        for (std::size_t k = 0; k <= c.output.size(); ++k) {
            Emulator e(20, 4);
            e.Feed(c.output.substr(0, k));
            e.Feed(c.output.substr(k));
            for (int row = 0; row < 4; ++row) EXPECT_EQ(e.RowText(row), seven.RowText(row)) << c.sevenBit << " " << k;
            EXPECT_EQ(e.CellAt(0, 0).style, seven.CellAt(0, 0).style);
            EXPECT_EQ(e.CursorRow(), seven.CursorRow());
        }
    }
}

// The double-height and double-width line marks once made the library write
// past its line table after a resize; they are dropped, and the line shows
// in single size as every line does.
TEST(TerminalEmulation, DoubleSizeLinesSurviveAResize) {
    for (const char* mark : {"\x1b#3", "\x1b#4", "\x1b#6"}) {
        Emulator e(40, 12);
        e.Feed(std::string("\x1b" "7") + mark + "top");
        e.Resize(20, 31);
        e.Feed(std::string("\x1b" "8") + mark + "x");
        EXPECT_TRUE(e.ScreenShows("xop")) << mark;
    }
}

TEST(TerminalEmulation, ScrolledLinesGoIntoTheRing) {
    ScrollbackRing ring(3);
    for (int i = 1; i <= 5; ++i) ring.Push({vlp::Cell{char32_t('0' + i)}});
    ASSERT_EQ(ring.Size(), 3u);
    EXPECT_EQ(ring.FromNewest(0)[0].ch, U'5');
    EXPECT_EQ(ring.FromNewest(2)[0].ch, U'3');
    std::vector<vlp::Cell> line;
    ASSERT_TRUE(ring.Pop(line));
    EXPECT_EQ(line[0].ch, U'5');
    EXPECT_EQ(ring.Size(), 2u);

    Emulator e(5, 2);
    e.Feed("a\r\nb\r\nc\r\nd");
    ASSERT_EQ(e.Scrollback().Size(), 2u);
    EXPECT_EQ(e.Scrollback().FromNewest(0)[0].ch, U'b');
}

// What a program leaves for the console: the lines that scrolled off and
// the normal screen's rows, never the alternate screen.
TEST(TerminalEmulation, NormalScreenTextLeavesTheAlternateScreenOut) {
    struct Case {
        const char* name;
        const char* output;
        const char* text;
    };
    const Case cases[] = {
        {"nothing", "", ""},
        {"rows, trailing blanks and empty rows cut", "one  \r\n  two\r\n\r\n", "one\n  two\n"},
        {"lines that scrolled off come first", "1\r\n2\r\n3\r\n4\r\n5", "1\n2\n3\n4\n5\n"},
        {"wide characters once", "\xe5\xad\x97x", "\xe5\xad\x97x\n"},
        {"left on the alternate screen", "kept\r\n\x1b[?1049hfull\r\nscreen", "kept\n"},
        {"back from the alternate screen", "before\r\n\x1b[?1049h\x1b[2Jfull\x1b[?1049lafter\r\n",
         "before\nafter\n"},
        {"the other switch", "a\r\n\x1b[?1047hfull", "a\n"},
        {"lines scrolled before the switch stay", "1\r\n2\r\n3\r\n4\x1b[?1049h1\r\n2\r\n3\r\n4\r\n5\r\n6",
         "1\n2\n3\n4\n"},
    };
    for (const Case& c : cases) {
        for (std::size_t k = 0; k <= std::strlen(c.output); ++k) {
            Emulator e(10, 3);
            const std::string output = c.output;
            e.Feed(output.substr(0, k));  // a switch split across two reads counts as well
            e.Feed(output.substr(k));
            ASSERT_EQ(e.NormalScreenText(), c.text) << c.name << ", split at " << k;
        }
    }
}

TEST(TerminalKeys, BytesAsATerminalSendsThem) {
    constexpr std::uint8_t S = vlp::kModShift, C = vlp::kModControl, A = vlp::kModAlt;
    struct Case { std::uint8_t vk, ch, mods; bool app; const char* bytes; };
    const Case cases[] = {
        {0, 1, C, false, "\x01"},          // Ctrl+A as the driver types it
        {0, 'a', C, false, "\x01"},
        {0, 'x', A, false, "\x1bx"},
        {0, 9, S, false, "\x1b[Z"},
        {0, 9, 0, false, "\t"},
        {0, 8, 0, false, "\x7f"},
        {0, 13, 0, false, "\r"},
        {0, 27, 0, false, "\x1b"},
        {0, 0xE9, 0, false, "\xc3\xa9"},    // cp1252 e-acute as UTF-8
        {VK_UP, 0, 0, false, "\x1b[A"},
        {VK_UP, 0, 0, true, "\x1bOA"},
        {VK_LEFT, 0, 0, true, "\x1bOD"},
        {VK_RIGHT, 0, C, false, "\x1b[1;5C"},
        {VK_DOWN, 0, S, true, "\x1b[1;2B"},
        {VK_HOME, 0, 0, false, "\x1b[H"},
        {VK_END, 0, 0, true, "\x1bOF"},
        {VK_DELETE, 0, 0, false, "\x1b[3~"},
        {VK_PRIOR, 0, S, false, "\x1b[5;2~"},
        {VK_F1, 0, 0, false, "\x1bOP"},
        {VK_F1 + 4, 0, 0, false, "\x1b[15~"},
        {VK_F1 + 11, 0, A, false, "\x1b[24;3~"},
        {'A', 0, 0, false, ""},            // comes as a character
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeKey(c.vk, c.ch, c.mods, c.app), c.bytes) << int(c.vk) << "/" << int(c.ch);
}

}  // namespace

namespace {

// The modes a program sets, as the library follows them: the cursor keys'
// mode in any form of the sequence (with other modes, or reset by RIS), the
// paste markers, a scroll region kept when the screen grows, and text with
// a trailing blank found on the screen.
TEST(TerminalEmulation, ModesFollowTheProgram) {
    struct Case { const char* name; const char* feed; bool app; };
    const Case cases[] = {
        {"plain", "", false},
        {"alone", "\x1b[?1h", true},
        {"with mouse", "\x1b[?1;1000h", true},
        {"set then reset", "\x1b[?1h\x1b[?1l", false},
        {"set then full reset", "\x1b[?1h\x1b" "c", false},
        {"another mode only", "\x1b[?12h", false},
    };
    for (const Case& c : cases) {
        Emulator e(20, 5);
        e.Feed(c.feed);
        EXPECT_EQ(e.ApplicationCursor(), c.app) << c.name;
        EXPECT_EQ(e.TakeReplies(), "") << c.name;  // the question is no reply
    }
    Emulator e(20, 5);
    EXPECT_EQ(e.PasteBytes("a\rb"), "a\rb");
    e.Feed("\x1b[?2004h");
    EXPECT_EQ(e.PasteBytes("a\rb"), "\x1b[200~a\rb\x1b[201~");
    e.Feed("\x1b[?2004l");
    EXPECT_EQ(e.PasteBytes("x"), "x");

    // A region of rows 2..4 still scrolls alone after the screen grew.
    Emulator region(10, 5);
    region.Feed("top\x1b[2;4r\x1b[4;1Hone\r\ntwo");
    region.Resize(10, 8);
    region.Feed("\x1b[4;1H\r\nthree");
    EXPECT_EQ(region.RowText(0), "top");
    EXPECT_EQ(region.RowText(3), "three");

    Emulator shows(20, 3);
    shows.Feed("PROMPT> x");
    EXPECT_TRUE(shows.ScreenShows("PROMPT> "));
    EXPECT_TRUE(shows.ScreenShows("x   "));  // blanks past the text are on the screen too
    EXPECT_FALSE(shows.ScreenShows("PROMPT>  "));
}

}  // namespace

namespace {

// Mouse reports only for a program that asked, in the encoding it chose,
// at the cell given (1-based on the wire), drags only in the modes that
// report them.
TEST(TerminalEmulation, MouseReportsAsTheProgramAskedForThem) {
    struct Case { const char* name; const char* modes; std::string press, drag, release; };
    const Case cases[] = {
        {"not asked", "", "", "", ""},
        {"clicks", "\x1b[?1000h", "\x1b[M #\"", "", "\x1b[M##\""},
        {"clicks and drags", "\x1b[?1002h", "\x1b[M #\"", "\x1b[M@$\"", "\x1b[M#$\""},
        {"SGR clicks", "\x1b[?1000h\x1b[?1006h", "\x1b[<0;3;2M", "", "\x1b[<0;4;2m"},
        {"SGR drags", "\x1b[?1002h\x1b[?1006h", "\x1b[<0;3;2M", "\x1b[<32;4;2M", "\x1b[<0;4;2m"},
        {"turned off again", "\x1b[?1000h\x1b[?1000l", "", "", ""},
    };
    for (const Case& c : cases) {
        Emulator e(20, 5);
        e.Feed(c.modes);
        EXPECT_EQ(e.WantsMouse(), !c.press.empty()) << c.name;
        EXPECT_EQ(e.MouseButton(2, 1, 1, true), c.press) << c.name;
        EXPECT_EQ(e.MouseMove(3, 1), c.drag) << c.name;
        const std::string release = e.MouseButton(3, 1, 1, false);
        if (std::string(c.name).rfind("SGR", 0) == 0 || c.release.empty()) EXPECT_EQ(release, c.release) << c.name;
        else EXPECT_EQ(release.substr(0, 3), "\x1b[M") << c.name;  // X10 release: button 3 at the cell
        EXPECT_EQ(e.TakeReplies(), "") << c.name;
    }
}

}  // namespace

namespace {

// The attributes a program sets reach the cells; reverse is drawn by the
// colours it swaps.
TEST(TerminalEmulation, AttributesReachTheCells) {
    Emulator e(20, 2);
    e.Feed("\x1b[1mB\x1b[0;4mU\x1b[0;3mI\x1b[0;9mS\x1b[0;7mR\x1b[0;1;3;4mX\x1b[0mN");
    struct Case { int column; std::uint8_t style; };
    const Case cases[] = {
        {0, vlp::kCellBold},   {1, vlp::kCellUnderline}, {2, vlp::kCellItalic}, {3, vlp::kCellStrike},
        {4, 0},                {5, vlp::kCellBold | vlp::kCellItalic | vlp::kCellUnderline}, {6, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(int(e.CellAt(c.column, 0).style), int(c.style)) << c.column;
    EXPECT_EQ(e.CellAt(4, 0).fg, 0x000000u);  // reversed: the default background
    EXPECT_EQ(e.CellAt(4, 0).bg, 0xC0C0C0u);
}

}  // namespace

namespace {

// A combining character stays with the character before it.
TEST(TerminalEmulation, CombiningCharactersAreKept) {
    Emulator e(10, 2);
    e.Feed("e\xcc\x81x");
    EXPECT_EQ(e.CellAt(0, 0).ch, U'e');
    EXPECT_EQ(e.CellAt(0, 0).mark, U'\u0301');
    EXPECT_EQ(e.CellAt(1, 0).ch, U'x');
    EXPECT_EQ(e.CellAt(1, 0).mark, U'\0');
    EXPECT_EQ(e.RowText(0), "e\xcc\x81x");
    EXPECT_TRUE(e.ScreenShows("e\xcc\x81"));
}

}  // namespace
