// Key scripts of the headless driver, and the snapshots it prints.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <tuple>

#include "drivers/driver.h"
#include "vlplatform/windows.h"

using vlp::InputEvent;
using vlp::kModAlt;
using vlp::kModControl;
using vlp::kModShift;

namespace {

// Checks how a key script turns into input events and how the headless driver plays them back.
// Parse reduces each event to an Expected, so that whole scripts can be compared and printed as
// lists. The fixture writes a script to a file and builds a driver from it. Wait then takes the
// next event, while Poll takes one only when an interrupt key is next. Once the script is used up,
// Wait gives Close and after that EndOfInput. Snapshots go to standard output, which the last
// tests capture.
struct Expected {
    InputEvent::Kind kind;
    int vk;  // or the command for Command events
    int ch;
    int mods;
};

// An entry written without mods also demands that no modifier is reported.
Expected K(int vk, int ch, int mods = 0) { return {InputEvent::Kind::Key, vk, ch, mods}; }

// Mouse action and cell are not carried over, so mouse events are compared in a test of their own.
std::vector<Expected> Parse(std::string_view script) {
    std::vector<Expected> out;
    for (const InputEvent& e : vlp::ParseKeyScript(script))
        out.push_back({e.kind, e.kind == InputEvent::Kind::Command ? e.command : e.vk, e.ch, e.mods});
    return out;
}

// EXPECT_EQ on two vectors compares their elements with this operator. It is found through the
// namespace of Expected, so the two must stay in the same one, and so must PrintTo.
bool operator==(const Expected& a, const Expected& b) {
    return a.kind == b.kind && a.vk == b.vk && a.ch == b.ch && a.mods == b.mods;
}

// Called by gtest when a comparison fails, which would otherwise show the raw bytes of the struct.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << "{kind " << int(e.kind) << ", vk " << e.vk << ", ch " << e.ch << ", mods " << e.mods << "}";
}

struct ScriptCase {
    const char* script;
    std::vector<Expected> events;
};

class KeyScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptTest, Parses) { EXPECT_EQ(Parse(GetParam().script), GetParam().events); }

INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScriptTest,
    ::testing::Values(
        // Printable characters with their keys and shift state.
        ScriptCase{"aZ5 ", {K('A', 'a'), K('Z', 'Z', kModShift), K('5', '5'), K(VK_SPACE, ' ')}},
        ScriptCase{"*?\\:\"", {K('8', '*', kModShift), K(VK_OEM_2, '?', kModShift), K(VK_OEM_5, '\\'),
                               K(VK_OEM_1, ':', kModShift), K(VK_OEM_7, '"', kModShift)}},
        // Line ends of every kind are one Enter each.
        ScriptCase{"a\nb\r\nc\r", {K('A', 'a'), K(VK_RETURN, 13), K('B', 'b'), K(VK_RETURN, 13), K('C', 'c'),
                                   K(VK_RETURN, 13)}},
        // UTF-8 becomes the cp1252 character without a key; what cp1252 lacks
        // is a key with neither (as a terminal's character of that kind).
        ScriptCase{"\xC3\xA9\xE2\x82\xAC\xE2\x86\x92", {K(0, 0xE9), K(0, 0x80), K(0, 0)}},
        ScriptCase{"{enter}{tab}{shift+tab}{esc}{bs}", {K(VK_RETURN, 13), K(VK_TAB, 9), K(VK_TAB, 9, kModShift),
                                                        K(VK_ESCAPE, 27), K(VK_BACK, 8)}},
        ScriptCase{"{up}{down}{left}{right}{home}{end}{ins}{del}{pgup}{pgdn}",
                   {K(VK_UP, 0), K(VK_DOWN, 0), K(VK_LEFT, 0), K(VK_RIGHT, 0), K(VK_HOME, 0), K(VK_END, 0),
                    K(VK_INSERT, 0), K(VK_DELETE, 0), K(VK_PRIOR, 0), K(VK_NEXT, 0)}},
        ScriptCase{"{ctrl+pgup}{ctrl+home}{ctrl+ins}{ctrl+break}",
                   {K(VK_PRIOR, 0, kModControl), K(VK_HOME, 0, kModControl), K(VK_INSERT, 0, kModControl),
                    K(VK_CANCEL, 0, kModControl)}},
        ScriptCase{"{f1}{F12}{f10}{alt+f4}{alt+tab}",
                   {K(VK_F1, 0), K(VK_F12, 0), K(VK_F10, 0), K(VK_F4, 0, kModAlt), K(VK_TAB, 0, kModAlt)}},
        // Letters with modifiers in any order.
        ScriptCase{"{ctrl+c}{alt+f}{shift+alt+x}{alt+ctrl+d}{shift+1}",
                   {K('C', 3, kModControl), K('F', 'f', kModAlt), K('X', 'X', kModAlt | kModShift),
                    K('D', 0, kModAlt | kModControl), K('1', '!', kModShift)}},
        ScriptCase{"{cmd:1010}{snap}{HOLD}", {{InputEvent::Kind::Command, 1010, 0, 0}, {InputEvent::Kind::Snapshot, 0, 0, 0},
                                               {InputEvent::Kind::Hold, 0, 0, 0}}},
        // Literal braces, and names that are no key typed as they stand.
        ScriptCase{"{{}}", {K(VK_OEM_4, '{', kModShift), K(VK_OEM_6, '}', kModShift)}},
        ScriptCase{"{x}", {K(VK_OEM_4, '{', kModShift), K('X', 'x'), K(VK_OEM_6, '}', kModShift)}},
        ScriptCase{"{cmd:x}", {K(VK_OEM_4, '{', kModShift), K('C', 'c'), K('M', 'm'), K('D', 'd'),
                               K(VK_OEM_1, ':', kModShift), K('X', 'x'), K(VK_OEM_6, '}', kModShift)}},
        ScriptCase{"{a\n", {K(VK_OEM_4, '{', kModShift), K('A', 'a'), K(VK_RETURN, 13)}},
        ScriptCase{"", {}}));

class HeadlessTest : public ::testing::Test {
protected:
    // Builds the driver from a script text by way of a real file. The test owns the driver, and
    // endFd stays the caller's to close.
    std::unique_ptr<vlp::Driver> Make(const std::string& script, int columns = 10, int rows = 4, int endFd = -1) {
        // One file per test: ctest runs the tests of this fixture side by side.
        path_ = ::testing::TempDir() + "/keyscript_test." +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".keys";
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before the driver opens it. Binary mode keeps line ends as the test wrote them.
        std::ofstream(path_, std::ios::binary) << script;
        vlp::DriverOptions options;
        options.name = "headless";
        options.columns = columns;
        options.rows = rows;
        options.keysFile = path_;
        options.endFd = endFd;
        return vlp::MakeHeadlessDriver(options);
    }
    // Runs after a failed ASSERT too. A test that does not call Make leaves path_ empty, and the
    // result of the removal is ignored.
    void TearDown() override { std::remove(path_.c_str()); }
    std::string path_;
};

TEST(KeyScriptMouse, CellsCountFromOneAndAClickIsAPressAndARelease) {
    using A = InputEvent::MouseAction;
    // Script cells start at 1 and event cells at 0, so {press:80,25} arrives as x 79, y 24. The
    // order in each list matters: a click must give its press before its release.
    struct { const char* script; std::vector<std::tuple<A, int, int>> events; } cases[] = {
        {"{click:3,2}", {{A::Press, 2, 1}, {A::Release, 2, 1}}},
        {"{press:80,25}{move:1,1}{release:1,1}", {{A::Press, 79, 24}, {A::Move, 0, 0}, {A::Release, 0, 0}}},
        {"{WheelUp:10,5}{wheeldown:10,5}", {{A::WheelUp, 9, 4}, {A::WheelDown, 9, 4}}},
    };
    for (const auto& c : cases) {
        std::vector<std::tuple<A, int, int>> got;
        for (const InputEvent& e : vlp::ParseKeyScript(c.script)) {
            EXPECT_EQ(e.kind, InputEvent::Kind::Mouse) << c.script;
            got.emplace_back(e.mouse, e.x, e.y);
        }
        EXPECT_EQ(got, c.events) << c.script;
    }
    // Malformed cells are typed as they stand.
    for (const char* bad : {"{click:0,1}", "{click:3}", "{click:,2}", "{click:1,2,3}", "{click:a,b}", "{click:99999,1}"})
        for (const InputEvent& e : vlp::ParseKeyScript(bad)) EXPECT_EQ(e.kind, InputEvent::Kind::Key) << bad;
}

TEST_F(HeadlessTest, WaitGivesTheScriptThenCloseThenEndOfInput) {
    auto d = Make("a{ctrl+break}b");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Columns(), 10);
    EXPECT_EQ(d->Rows(), 4);
    InputEvent e;
    EXPECT_FALSE(d->Poll(e));  // keys wait until the program waits for them
    // This takes the a and leaves Ctrl+Break at the front of the script, which is what lets the
    // following Poll succeed.
    d->Wait(e);
    EXPECT_EQ(e.vk, 'A');
    EXPECT_TRUE(d->Poll(e));  // but an interrupt key is taken while output runs
    EXPECT_EQ(e.vk, VK_CANCEL);
    d->Wait(e);
    EXPECT_EQ(e.vk, 'B');
    d->Wait(e);
    EXPECT_EQ(e.kind, InputEvent::Kind::Close);
    d->Wait(e);
    EXPECT_EQ(e.kind, InputEvent::Kind::EndOfInput);
    // EndOfInput repeats, so a program that goes on waiting is not given a second Close.
    d->Wait(e);
    EXPECT_EQ(e.kind, InputEvent::Kind::EndOfInput);
}

// Only a wait moves a script on, so a poll finds nothing until then unless
// the next key is one a poll takes.
TEST_F(HeadlessTest, PollsAreIdleUntilAWaitUnlessAnInterruptKeyIsNext) {
    auto d = Make("a{ctrl+break}b");
    ASSERT_TRUE(d);
    InputEvent e;
    EXPECT_TRUE(d->PollsIdleUntilWait());
    EXPECT_FALSE(d->Poll(e));
    d->Wait(e);
    // The answer has to agree with what Poll would do. Ctrl+Break is next now, so polling is worth
    // while; after the poll takes it, b is next and the answer turns back to true.
    EXPECT_FALSE(d->PollsIdleUntilWait());
    EXPECT_TRUE(d->Poll(e));
    EXPECT_TRUE(d->PollsIdleUntilWait());
    d->Wait(e);
    EXPECT_TRUE(d->PollsIdleUntilWait());  // the end of the script
    EXPECT_FALSE(d->Poll(e));
}

// {hold} blocks until the end pipe is readable and then answers Terminate;
// the script goes on after it.
TEST_F(HeadlessTest, HoldWaitsForTheEndPipe) {
    int end[2];
    ASSERT_EQ(pipe(end), 0);
    auto d = Make("{hold}a", 10, 4, end[0]);
    ASSERT_TRUE(d);
    // The byte must be in the pipe before the Wait on {hold}. The test has one thread, so nobody
    // could write it later and the Wait would block.
    ASSERT_EQ(write(end[1], "x", 1), 1);
    InputEvent e;
    // The pipe is readable already, yet a poll does not answer the hold.
    EXPECT_FALSE(d->Poll(e));
    d->Wait(e);
    EXPECT_EQ(e.kind, InputEvent::Kind::Terminate);
    d->Wait(e);
    EXPECT_EQ(e.vk, 'A');
    close(end[0]);
    close(end[1]);
}

TEST_F(HeadlessTest, SnapshotCutsTrailingBlanksAndRowsAndEndsWithFormFeed) {
    auto d = Make("");
    // The snapshot follows the size of this surface, 6 by 4, and not the 10 by 4 of the driver.
    vlp::Surface s(6, 4);
    s.At(0, 0).ch = U'a';
    s.At(2, 0).ch = U'é';
    s.At(1, 1).ch = U'│';
    ::testing::internal::CaptureStdout();
    d->Snapshot(s);
    d->Shutdown(s);
    // Row 0 loses the three blanks after its last character but keeps the one between the two
    // letters. Row 1 keeps its leading blank, and the empty rows 2 and 3 vanish. The text appears
    // twice because Shutdown prints the surface once more.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "a é\n │\n\f\na é\n │\n\f\n");
}

TEST_F(HeadlessTest, MissingKeyFileIsReported) {
    vlp::DriverOptions options;
    options.keysFile = "/nonexistent/dir/keys.txt";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(vlp::MakeHeadlessDriver(options), nullptr);
    // Looks for the file name alone, so the wording of the message may change.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("keys.txt"), std::string::npos);
}

}  // namespace
