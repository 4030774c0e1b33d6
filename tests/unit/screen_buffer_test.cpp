// The console's ScreenBuffer on a desktop with a fake display: what WriteText
// stores, how the ring scrolls, and what the window then shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console_window.h"
#include "console/output_device.h"
#include "console/screen_buffer.h"
#include "core/context.h"
#include "user_fixture.h"
#include "vllib/vllib.h"

namespace {

class ScreenBufferTest : public usertest::DesktopTest {
protected:
    void SetUp() override {
        Init(82, 30);
        SetContext(&ctx);
        ctx.library = GETDLLINSTANCE();
        ctx.show = SW_SHOWMAXIMIZED;
        ctx.screen = &screen;
        ctx.console = &console;
        ctx.output = &output;
        console.InitConsole();
        console.EnsureWindow();
        ASSERT_TRUE(screen.HasCells());
    }
    void TearDown() override {
        // What ExitConsole does, without ending the process.
        DONEMENU(console.UserMenu(), 0, 0);
        DestroyWindow(console.Window());
        SetContext(nullptr);
    }
    void Write(const std::string& text) { screen.WriteText(text.data(), int(text.size())); }
    std::string Line(int y) const {
        std::string line(screen.LineCells(y), ScreenBuffer::kColumns);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    }
    // The console's client rows start below the caption and the menu bar;
    // the window is looked at as a poll would show it, pending output drawn.
    std::string ShownRow(int clientRow) {
        screen.Present();
        std::string row = Row(Composed(), clientRow + 2).substr(0, 80);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        return row;
    }

    Context ctx;
    ScreenBuffer screen;
    ConsoleWindow console;
    OutputDevice output;
};

TEST_F(ScreenBufferTest, EightyCharactersEndTheLine) {
    Write(std::string(80, 'x'));
    EXPECT_EQ(screen.CursorX(), 0);
    EXPECT_EQ(screen.CursorY(), 1);
    Write("\r\n");
    EXPECT_EQ(screen.CursorY(), 2);
    EXPECT_EQ(Line(1), "");
}

TEST_F(ScreenBufferTest, ControlCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::string line0;
        int cursorX, cursorY;
    } cases[] = {
        {"LF alone does not move", "ab\ncd", "abcd", 4, 0},
        {"BS erases the cell before the cursor", "abc\b", "ab", 2, 0},
        {"BS at column 0 stays", "\b\bz", "z", 1, 0},
        {"other controls are ignored", "a\x01\x1b\x7f" "b", std::string("a") + "\x7f" + "b", 3, 0},
        {"a tab is five blanks", "a\tb", "a     b", 7, 0},
    };
    for (const Case& c : cases) {
        screen.ClearScreen();
        Write(c.text);
        EXPECT_EQ(Line(0), c.line0) << c.name;
        EXPECT_EQ(screen.CursorX(), c.cursorX) << c.name;
        EXPECT_EQ(screen.CursorY(), c.cursorY) << c.name;
    }
}

// Runs of cells are found several bytes at a time: a control character at
// any place in a run, beside bytes just above it or with the high bit set,
// still ends the run there.
TEST_F(ScreenBufferTest, AControlCharacterEndsARunWhereverItIs) {
    std::string text;
    const char mix[] = {' ', '!', '\x7f', '\x80', '\xa0', '\xff', 'a', '~'};
    for (int i = 0; i < 40; ++i) text += mix[(i * 5) % 8];
    for (const char control : {'\x01', '\x1f', '\x00'}) {
        for (std::size_t at = 0; at <= text.size(); ++at) {
            screen.ClearScreen();
            std::string written = text;
            written.insert(at, 1, control);
            Write(written);
            std::string expected = text;
            while (!expected.empty() && expected.back() == ' ') expected.pop_back();
            EXPECT_EQ(Line(0), expected) << "control " << int(control) << " at " << at;
            EXPECT_EQ(screen.CursorX(), int(text.size())) << "control " << int(control) << " at " << at;
        }
    }
}

TEST_F(ScreenBufferTest, TabAtColumn77WrapsAfterThreeBlanks) {
    Write(std::string(77, 'x') + "\t");
    EXPECT_EQ(screen.CursorY(), 1);
    EXPECT_EQ(screen.CursorX(), 2);
    EXPECT_EQ(Line(0), std::string(77, 'x'));
}

TEST_F(ScreenBufferTest, AFullRingDropsItsOldestLine) {
    for (int i = 0; i < screen.Lines(); ++i) Write("line " + std::to_string(i) + "\r\n");
    // The cursor stays on the last line; the ring dropped "line 0".
    EXPECT_EQ(screen.CursorY(), screen.Lines() - 1);
    EXPECT_EQ(Line(0), "line 1");
    EXPECT_EQ(Line(screen.Lines() - 2), "line " + std::to_string(screen.Lines() - 1));
    EXPECT_EQ(Line(screen.Lines() - 1), "");
    // The view follows the cursor, and the window shows what the ring holds.
    const int top = screen.OriginY();
    EXPECT_GT(top, 0);
    EXPECT_EQ(ShownRow(0), Line(top));
    EXPECT_EQ(ShownRow(5), Line(top + 5));
}

TEST_F(ScreenBufferTest, ClearScreenWritesAtTheTopAgain) {
    for (int i = 0; i < screen.Lines() + 3; ++i) Write("x\r\n");
    screen.ClearScreen();
    Write("first");
    EXPECT_EQ(screen.CursorY(), 0);
    EXPECT_EQ(Line(0), "first");
    EXPECT_EQ(ShownRow(0), "first");
    EXPECT_EQ(ShownRow(1), "");
}

// Writes only note what they change and Present draws it all at once; the
// window must come out cell for cell as when each write is drawn at once.
TEST_F(ScreenBufferTest, OnePresentDrawsAsAPresentAfterEachWrite) {
    const auto screenText = [this] {
        screen.Present();
        // Every cell: its character and its colours.
        const vlp::Surface& s = Composed();
        std::string all;
        for (int y = 0; y < s.Rows(); ++y) {
            for (int x = 0; x < s.Columns(); ++x) {
                const vlp::Cell& cell = s.At(x, y);
                all += std::to_string(std::uint32_t(cell.ch)) + ':' + std::to_string(cell.fg) + ':' +
                       std::to_string(cell.bg) + ' ';
            }
            all += '\n';
        }
        return all;
    };
    std::vector<std::string> longOutput;
    for (int i = 0; i < screen.Lines() + 40; ++i) longOutput.push_back("line " + std::to_string(i) + "\r\n");
    std::vector<std::string> wrapped;
    for (int i = 0; i < 30; ++i) wrapped.push_back(std::string(100 + i, char('a' + i % 26)));
    struct Case {
        const char* name;
        std::vector<std::string> writes;
    } cases[] = {
        {"a ring's worth of lines and more", longOutput},
        {"lines that wrap", wrapped},
        {"a line typed, erased and typed again", {"dir", "\b", "\b", "x", "\b\b", "cd \\", "\r\n", "ok"}},
        {"a few lines, then a part of one", {"one\r\ntwo\r\n", "thr", "ee\tfour", "\r\n\r\n"}},
    };
    // The usual ring, and one shorter than the window is tall.
    for (const int lines : {60, 25}) {
        screen.SetLines(lines);
        for (const Case& c : cases) {
            screen.ClearScreen();
            for (const std::string& w : c.writes) {
                Write(w);
                screen.Present();
            }
            const std::string eachDrawn = screenText();
            screen.ClearScreen();
            for (const std::string& w : c.writes) Write(w);
            EXPECT_EQ(screenText(), eachDrawn) << c.name << ", " << lines << " lines";
        }
    }
}

TEST_F(ScreenBufferTest, CursorPlacementClampsAndWraps) {
    screen.SetCursor(200, -4);
    EXPECT_EQ(screen.CursorX(), 79);
    EXPECT_EQ(screen.CursorY(), 0);
    screen.PlaceCursorAfter(75, 3, 10);  // 1-based column 75 plus 10 characters
    EXPECT_EQ(screen.CursorX(), 4);
    EXPECT_EQ(screen.CursorY(), 3);
}

TEST_F(ScreenBufferTest, ShortBufferInATallWindowHasNoVerticalRange) {
    screen.SetLines(25);
    std::int16_t low = -1, high = -1;
    GetScrollRange(console.Window(), SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);
    Write("after\r\n");
    EXPECT_EQ(screen.OriginY(), 0);
}

// Each line without its trailing blanks, the oldest first; the blank lines
// under the last text are left out.
TEST_F(ScreenBufferTest, CopyScreenBufferPutsTheUsedLinesOnTheClipboard) {
    Write("top line   \r\n\r\n  indented\r\n");
    console.CopyScreenBuffer();
    ASSERT_TRUE(OpenClipboard(console.Window()));
    const HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, 0);
    const auto* text = static_cast<const char*>(GlobalLock(data));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), "top line\r\n\r\n  indented\r\n");
    GlobalUnlock(data);
    CloseClipboard();
}

}  // namespace
