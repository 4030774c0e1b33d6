/*
 * Feeds terminal input to the decoders and compares the InputEvent that comes out: characters and
 * key codes, the readline remapping applied to a decoded event, pasted text, and mouse reports in
 * two encodings. The tests on key bindings close the circle, sending the code of each bound string
 * or capability name back through the tables. Most tests walk a table whose cases carry a name,
 * which a failure prints. The last test, outside the namespace, covers the cleaning of window
 * titles. No test leaves state for another.
 */
#include "drivers/tty_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keyboard/codepage.h"
#include "vlplatform/windows.h"

namespace vlp {
namespace {

// These are single bits of the mods byte, so the tables combine them with |, as in S | A for
// Alt+Shift.
constexpr std::uint8_t S = kModShift, C = kModControl, A = kModAlt;

// The code of our own for a modified key, by its virtual key and xterm parameter.
int ModCode(std::uint8_t vk, int parameter) {
    // Looking the key up by its virtual key keeps the case tables right when the entries of
    // TtyModKeys move. The parameter counts as xterm does, 1 plus Shift 1, Alt 2 and Ctrl 4: 3 is
    // Alt, 5 is Ctrl, 6 is Ctrl+Shift and 8 is all three.
    const auto& keys = TtyModKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].vk == vk) return TtyModKeyCode(int(i), parameter);
    // kCases calls this while the program's globals are being initialised, where no test is
    // running that could fail, so a key missing from the table shows up only as the code -1.
    // TtyModKeys must therefore also work before main.
    return -1;
}

// One input and the key event expected from it.
struct KeyCase {
    const char* name;
    int code;
    // Tells whether code is a terminal key code or a character, as the same int carries both.
    bool isKeyCode;
    // Set when an Esc prefix came before the key; it must add kModAlt to whatever modifiers the
    // code itself implies.
    bool alt;
    // The expected virtual key, cp1252 byte and modifier bits. A vk of 0 means a character without
    // a key, a ch of 0 a key that types nothing.
    std::uint8_t vk, ch, mods;
};

class DecodeTtyKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DecodeTtyKeyTest, Decodes) {
    const KeyCase& k = GetParam();
    InputEvent e;
    e.vk = 0xEE;  // stale contents must not survive
    e.columns = 7;
    // An ASSERT, because the fields below mean nothing once the code has been refused.
    ASSERT_TRUE(DecodeTtyKey(k.code, k.isKeyCode, k.alt, e)) << k.name;
    EXPECT_EQ(e.kind, InputEvent::Kind::Key) << k.name;
    // The casts to int make a failure print plain numbers instead of character literals.
    EXPECT_EQ(int(e.vk), int(k.vk)) << k.name;
    EXPECT_EQ(int(e.ch), int(k.ch)) << k.name;
    EXPECT_EQ(int(e.mods), int(k.mods)) << k.name;
    EXPECT_EQ(e.columns, 0) << k.name;
}

// Control codes 1 to 26 are letters with Ctrl: 19 + 64 = 83, which is 'S'. Codes 8, 9, 10 and 13
// fall in that range too but must come out as Backspace, Tab and Enter without Ctrl. Modified
// function keys count on in twelves: 29 = 24 + 5 is Ctrl+F5, 52 = 48 + 4 is Alt+F4 and 63 = 60 + 3
// is Alt+Shift+F3.
const KeyCase kCases[] = {
    // Printable characters on the US layout.
    {"a", 'a', false, false, 'A', 'a', 0},
    {"Z", 'Z', false, false, 'Z', 'Z', S},
    {"7", '7', false, false, '7', '7', 0},
    {"(", '(', false, false, '9', '(', S},
    {"space", ' ', false, false, VK_SPACE, ' ', 0},
    {"backslash", '\\', false, false, VK_OEM_5, '\\', 0},
    {"pipe", '|', false, false, VK_OEM_5, '|', S},
    {"quote", '"', false, false, VK_OEM_7, '"', S},
    {"tilde", '~', false, false, VK_OEM_3, '~', S},
    {"slash", '/', false, false, VK_OEM_2, '/', 0},
    {"colon", ':', false, false, VK_OEM_1, ':', S},
    // Characters outside ASCII: no key, the cp1252 byte.
    {"e acute", 0xE9, false, false, 0, 0xE9, 0},
    {"euro", 0x20AC, false, false, 0, 0x80, 0},
    {"left double quote", 0x201C, false, false, 0, 0x93, 0},
    // Control characters.
    {"Enter CR", 13, false, false, VK_RETURN, 13, 0},
    {"Enter LF", 10, false, false, VK_RETURN, 13, 0},
    {"Tab", 9, false, false, VK_TAB, 9, 0},
    {"Backspace DEL", 127, false, false, VK_BACK, 8, 0},
    {"Backspace BS", 8, false, false, VK_BACK, 8, 0},
    {"Esc", 27, false, false, VK_ESCAPE, 27, 0},
    {"Ctrl+A", 1, false, false, 'A', 1, C},
    {"Ctrl+C", 3, false, false, 'C', 3, C},
    {"Ctrl+S", 19, false, false, 'S', 19, C},
    {"Ctrl+Z", 26, false, false, 'Z', 26, C},
    {"Ctrl+Backslash is Ctrl+Break", 28, false, false, VK_CANCEL, 3, C},
    // Alt prefix.
    {"Alt+x", 'x', false, true, 'X', 'x', A},
    {"Alt+Shift+X", 'X', false, true, 'X', 'X', S | A},
    {"Ctrl+Alt+A", 1, false, true, 'A', 1, C | A},
    {"Alt+F4 after Esc", ttykey::F(4), true, true, VK_F4, 0, A},
    {"Alt+Backspace", 127, false, true, VK_BACK, 8, A},
    // Key codes.
    {"Up", ttykey::Up, true, false, VK_UP, 0, 0},
    {"Left", ttykey::Left, true, false, VK_LEFT, 0, 0},
    {"Home", ttykey::Home, true, false, VK_HOME, 0, 0},
    {"End", ttykey::End, true, false, VK_END, 0, 0},
    {"Insert", ttykey::InsertChar, true, false, VK_INSERT, 0, 0},
    {"Delete", ttykey::DeleteChar, true, false, VK_DELETE, 0, 0},
    {"PgUp", ttykey::PreviousPage, true, false, VK_PRIOR, 0, 0},
    {"PgDn", ttykey::NextPage, true, false, VK_NEXT, 0, 0},
    {"Backspace key", ttykey::Backspace, true, false, VK_BACK, 8, 0},
    {"keypad Enter", ttykey::Enter, true, false, VK_RETURN, 13, 0},
    {"Shift+Tab", ttykey::BackTab, true, false, VK_TAB, 9, S},
    {"Break", ttykey::Break, true, false, VK_CANCEL, 3, C},
    {"vt220 Find is Home", ttykey::Find, true, false, VK_HOME, 0, 0},
    {"vt220 Select is End", ttykey::Select, true, false, VK_END, 0, 0},
    {"keypad A1 is Home", ttykey::A1, true, false, VK_HOME, 0, 0},
    {"Shift+Insert", ttykey::ShiftInsertChar, true, false, VK_INSERT, 0, S},
    {"Shift+Left", ttykey::ShiftLeft, true, false, VK_LEFT, 0, S},
    {"Shift+Up", ttykey::ScrollBackward, true, false, VK_UP, 0, S},
    // Function keys, the modified ones numbered on in groups of twelve.
    {"F1", ttykey::F(1), true, false, VK_F1, 0, 0},
    {"F9", ttykey::F(9), true, false, VK_F9, 0, 0},
    {"F12", ttykey::F(12), true, false, VK_F12, 0, 0},
    {"F13 is Shift+F1", ttykey::F(13), true, false, VK_F1, 0, S},
    {"F24 is Shift+F12", ttykey::F(24), true, false, VK_F12, 0, S},
    {"F29 is Ctrl+F5", ttykey::F(29), true, false, VK_F5, 0, C},
    {"F52 is Alt+F4", ttykey::F(52), true, false, VK_F4, 0, A},
    {"F63 is Alt+Shift+F3", ttykey::F(63), true, false, VK_F3, 0, A | S},
    // Codes of our own for the modified editing keys.
    {"Ctrl+Home", ModCode(VK_HOME, 5), true, false, VK_HOME, 0, C},
    {"Ctrl+End", ModCode(VK_END, 5), true, false, VK_END, 0, C},
    {"Ctrl+Insert", ModCode(VK_INSERT, 5), true, false, VK_INSERT, 0, C},
    {"Alt+Delete", ModCode(VK_DELETE, 3), true, false, VK_DELETE, 0, A},
    {"Ctrl+PgUp", ModCode(VK_PRIOR, 5), true, false, VK_PRIOR, 0, C},
    {"Ctrl+Shift+PgDn", ModCode(VK_NEXT, 6), true, false, VK_NEXT, 0, C | S},
    {"Ctrl+Alt+Shift+Left", ModCode(VK_LEFT, 8), true, false, VK_LEFT, 0, C | A | S},
    {"xterm Alt+F4", ModCode(VK_F4, 3), true, false, VK_F4, 0, A},
};

// gtest numbers the instances by their position in the table, so the name inside the case is what
// identifies a failure.
INSTANTIATE_TEST_SUITE_P(Table, DecodeTtyKeyTest, ::testing::ValuesIn(kCases));

TEST(DecodeTtyKey, RejectsWhatMakesNoKey) {
    // The last two cases sit on the edges of the private codes. Parameter 1 means no modifier at
    // all, and an index equal to the table's size is one past its last key.
    struct { const char* name; int code; bool isKeyCode; } cases[] = {
        {"C1 control", 0x85, false},
        {"unassigned cp1252 slot", 0x81, false},
        {"surrogate", 0xD800, false},
        {"past Unicode", 0x110000, false},
        {"negative", -1, false},
        {"resize is no key", ttykey::Resize, true},
        {"mouse", ttykey::Mouse, true},
        {"unknown key code", ttykey::Max + 5, true},
        {"past F63", ttykey::F(64), true},
        {"private code without modifier", ModCode(VK_LEFT, 1), true},
        {"private code past the table", TtyModKeyCode(int(TtyModKeys().size()), 5), true},
    };
    for (const auto& c : cases) {
        InputEvent e;
        // Only the refusal is checked, not what it leaves in the event.
        EXPECT_FALSE(DecodeTtyKey(c.code, c.isKeyCode, false, e)) << c.name;
    }
}

// A character keeps its Unicode value beside the cp1252 byte, which is 0
// for one the code page lacks: a program window types it all the same.
TEST(DecodeTtyKey, CharactersCarryTheirUnicode) {
    // The last four have neither a key nor a cp1252 byte, yet decoding must succeed, since unicode
    // alone then tells them apart. The input code doubles as the expected unicode and so needs no
    // column.
    struct { const char* name; int code; std::uint8_t vk, ch; } cases[] = {
        {"a", 'a', 'A', 'a'},
        {"e acute", 0xE9, 0, 0xE9},
        {"euro", 0x20AC, 0, 0x80},
        {"check mark", 0x2713, 0, 0},
        {"CJK", 0x4E2D, 0, 0},
        {"box drawing", 0x2500, 0, 0},
        {"emoji", 0x1F600, 0, 0},
    };
    for (const auto& c : cases) {
        InputEvent e;
        ASSERT_TRUE(DecodeTtyKey(c.code, false, false, e)) << c.name;
        EXPECT_EQ(int(e.vk), int(c.vk)) << c.name;
        EXPECT_EQ(int(e.ch), int(c.ch)) << c.name;
        EXPECT_EQ(e.unicode, char32_t(c.code)) << c.name;
    }
    InputEvent control;
    // Code 1 still arrives as ch 1 with a key, so a reader of unicode has to take 0 as no text.
    ASSERT_TRUE(DecodeTtyKey(1, false, false, control));
    EXPECT_EQ(control.unicode, 0u);  // Ctrl+A types no character of its own
}

// Every string the driver binds must decode to its key with the modifiers
// that the xterm parameter in the string names.
TEST(TtyKeyBindings, XtermStringsDecodeToTheirKeys) {
    const auto& keys = TtyModKeys();
    // insert().second is false for a value already present. A repeated sequence could not stand
    // for two keys, and a repeated code would make two keys look the same after decoding.
    std::set<std::string> sequences;
    std::set<int> codes;
    for (const TtyKeyBinding& b : TtyXtermBindings()) {
        EXPECT_TRUE(sequences.insert(b.sequence).second) << "duplicate sequence";
        EXPECT_TRUE(codes.insert(b.code).second) << "duplicate code";
        // This and the next two checks are ASSERTs because the parsing below relies on the shape
        // ESC [ number ; parameter final.
        ASSERT_GE(b.sequence.size(), 4u);
        ASSERT_EQ(b.sequence.substr(0, 2), "\x1b[");
        std::size_t semi = b.sequence.find(';');
        ASSERT_NE(semi, std::string::npos) << b.sequence;
        // Reads one digit, which is enough as the modifier parameters end at 8: "\x1b[1;5H" gives
        // '5' - '0' = 5.
        int parameter = b.sequence[semi + 1] - '0';
        InputEvent e;
        ASSERT_TRUE(DecodeTtyKey(b.code, true, false, e)) << b.sequence;
        // Each key owns a block of 16 codes from kTtyModKeyBase on, so the division gives its
        // index in the table: a code 37 past the base belongs to key 37 / 16 = 2.
        int key = (b.code - kTtyModKeyBase) / 16;
        EXPECT_EQ(e.vk, keys[std::size_t(key)].vk) << b.sequence;
        // Less one, the parameter is a bit mask of Shift 1, Alt 2 and Ctrl 4. Parameter 6 gives 5,
        // binary 101, which is Shift and Ctrl.
        int m = parameter - 1;
        std::uint8_t mods = (m & 1 ? S : 0) | (m & 2 ? A : 0) | (m & 4 ? C : 0);
        EXPECT_EQ(int(e.mods), int(mods)) << b.sequence;
    }
    // The loop above would pass on an empty list, so three known strings are pinned, one for each
    // form: a cursor-type letter, a function-key letter and a numbered key ending in a tilde.
    EXPECT_EQ(sequences.count("\x1b[1;5H"), 1u);  // Ctrl+Home
    EXPECT_EQ(sequences.count("\x1b[1;3S"), 1u);  // Alt+F4
    EXPECT_EQ(sequences.count("\x1b[5;5~"), 1u);  // Ctrl+PgUp
}

TEST(TtyKeyBindings, CapabilityNamesShareTheXtermCodes) {
    // Here sequence holds a capability name and not the bytes of a key. Its code must be one the
    // xterm strings use too, so that a key decodes alike whichever way it was bound.
    std::set<int> xtermCodes;
    for (const TtyKeyBinding& b : TtyXtermBindings()) xtermCodes.insert(b.code);
    // Without this flag a missing kLFT5 would skip the inner checks unnoticed. The 5 in the name
    // is the xterm parameter for Ctrl.
    bool sawCtrlLeft = false;
    for (const TtyKeyBinding& b : TtyCapabilityBindings()) {
        EXPECT_EQ(xtermCodes.count(b.code), 1u) << b.sequence;
        if (b.sequence == "kLFT5") {
            sawCtrlLeft = true;
            InputEvent e;
            ASSERT_TRUE(DecodeTtyKey(b.code, true, false, e));
            EXPECT_EQ(e.vk, VK_LEFT);
            EXPECT_EQ(e.mods, C);
        }
    }
    EXPECT_TRUE(sawCtrlLeft);
}

// The terminal's habits: what each key becomes after decoding.
TEST(MapTerminalKey, ReadlineKeysBecomeTheEditingKeys) {
    // The mapping replaces the key and clears Ctrl, since Ctrl+A left with its modifier would act
    // as Ctrl+Home. Ctrl+K and Ctrl+W keep Ctrl because their targets are themselves Ctrl keys.
    // With Alt held as well, nothing is mapped.
    struct { const char* name; int code; bool alt; std::uint8_t vk, ch, mods; } cases[] = {
        {"Ctrl+A Home", 1, false, VK_HOME, 0, 0},
        {"Ctrl+E End", 5, false, VK_END, 0, 0},
        {"Ctrl+B Left", 2, false, VK_LEFT, 0, 0},
        {"Ctrl+F Right", 6, false, VK_RIGHT, 0, 0},
        {"Ctrl+P Up", 16, false, VK_UP, 0, 0},
        {"Ctrl+N Down", 14, false, VK_DOWN, 0, 0},
        {"Ctrl+U Esc", 21, false, VK_ESCAPE, 27, 0},
        {"Ctrl+D Delete", 4, false, VK_DELETE, 0, 0},
        {"Ctrl+K Ctrl+Delete", 11, false, VK_DELETE, 0, C},
        {"Ctrl+W Ctrl+Backspace", 23, false, VK_BACK, 127, C},
        {"Ctrl+C Ctrl+Break", 3, false, VK_CANCEL, 3, C},
        {"Ctrl+\\ stays Ctrl+Break", 28, false, VK_CANCEL, 3, C},
        {"Ctrl+T stays a character", 20, false, 'T', 20, C},
        {"Ctrl+Alt+A keeps its modifiers", 1, true, 'A', 1, C | A},
        {"a plain letter is untouched", 'a', false, 'A', 'a', 0},
    };
    for (const auto& c : cases) {
        InputEvent e;
        ASSERT_TRUE(DecodeTtyKey(c.code, false, c.alt, e)) << c.name;
        // Changes the decoded event in place, so it has to run after DecodeTtyKey. Code 3 first
        // decodes to 'C' with Ctrl and becomes Ctrl+Break only here.
        MapTerminalKey(e);
        EXPECT_EQ(int(e.vk), int(c.vk)) << c.name;
        EXPECT_EQ(int(e.ch), int(c.ch)) << c.name;
        EXPECT_EQ(int(e.mods), int(c.mods)) << c.name;
    }
}

// Collects the cp1252 byte of each key, so an e acute comes back as the single byte 0xE9 and not
// as UTF-8.
std::string Typed(const std::vector<InputEvent>& keys) {
    std::string out;
    for (const InputEvent& e : keys) out += char(e.ch);
    return out;
}

// Widens each code point to the int form that PasteKeys takes.
std::vector<int> Chars(std::u32string_view text) { return std::vector<int>(text.begin(), text.end()); }

TEST(PasteKeys, LinesJoinWithTheSeparatorAndNothingRuns) {
    // Line ends turn into a separator only between two pieces of text, so the run "\r\n\r\n\n"
    // gives one ^. The literal with \x07 is split because b is a hex digit, and "\x07b" would be
    // read as the one character 0x7B.
    struct { const char* name; std::u32string text; std::string typed; } cases[] = {
        {"one line", U"dir /w", "dir /w"},
        {"a trailing line end is dropped", U"dir\n", "dir"},
        {"lines join with ^", U"echo one\necho two\n", "echo one^echo two"},
        {"CR LF and blank lines are one separator", U"a\r\n\r\n\nb", "a^b"},
        {"leading line ends are dropped", U"\n\nb", "b"},
        {"a tab types a blank", U"a\tb", "a b"},
        {"other controls are dropped", U"a\x1b\x07" U"b", "ab"},
        {"cp1252 characters pass", U"caf\u00e9 \u20ac", "caf\xe9 \x80"},
    };
    for (const auto& c : cases) {
        const std::vector<InputEvent> keys = PasteKeys(Chars(c.text));
        EXPECT_EQ(Typed(keys), c.typed) << c.name;
        // An Enter among the keys would run the pasted line before the user had seen it.
        for (const InputEvent& e : keys) EXPECT_NE(e.vk, VK_RETURN) << c.name;
    }
    // A pasted character carries the key and the Shift that typing it would have produced.
    const std::vector<InputEvent> shifted = PasteKeys(Chars(U"A"));
    ASSERT_EQ(shifted.size(), 1u);
    EXPECT_EQ(shifted[0].vk, 'A');
    EXPECT_EQ(shifted[0].mods, S);
}

TEST(UnicodeToCp1252, MapsTheWindowsRangeAndRefusesTheRest) {
    // The input is a code point and the output a byte, and the two differ between 0x80 and 0x9F:
    // U+20AC maps to byte 0x80, while code point 0x80 itself is a control and is refused. Refusal
    // is -1, as 0 could be mistaken for a byte.
    struct { char32_t in; int out; } cases[] = {
        {U'A', 'A'},     {0xA0, 0xA0},  {0xFF, 0xFF},   {0x20AC, 0x80}, {0x0178, 0x9F},
        {0x2122, 0x99},  {0x0160, 0x8A}, {0x80, -1},    {0x9F, -1},     {0x0100, -1},
        {0x2500, -1},    {0x1F600, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(UnicodeToCp1252(c.in), c.out) << std::hex << unsigned(c.in);
}

// Mouse reports in both encodings: the SGR one (mode 1006, any column) and
// the X10 one (button, column and row as bytes offset by 32 and 33).
struct MouseCase {
    const char* name;
    bool sgr;
    std::string report;  // after ESC [ < or ESC [ M
    // When false, the action and cell after it are mere fillers that the test does not compare.
    bool decoded;
    InputEvent::MouseAction action;
    // The expected cell counts from 0, while the reports count from 1.
    int x, y;
};

std::string X10(int button, int column, int row) {  // 1-based cell, as the terminal counts
    // Column 223 becomes 255, the largest value a byte holds, which is why this encoding ends
    // there. Where char is signed that byte is negative, so the decoder must read it as unsigned.
    return {char(button + 32), char(column + 32), char(row + 32)};
}

using MA = InputEvent::MouseAction;
// In the button field the low two bits name the button, and 16 is Ctrl, 32 motion and 64 the
// wheel. So 32 is a left drag, 35 = 32 + 3 is motion with no button, and 65 is wheel down. SGR
// tells press from release by the final M or m, X10 by button 3.
const MouseCase kMouseCases[] = {
    {"SGR press", true, "0;10;5M", true, MA::Press, 9, 4},
    {"SGR release", true, "0;10;5m", true, MA::Release, 9, 4},
    {"SGR drag with the left button", true, "32;11;5M", true, MA::Move, 10, 4},
    {"SGR wheel up", true, "64;1;1M", true, MA::WheelUp, 0, 0},
    {"SGR wheel down", true, "65;3;2M", true, MA::WheelDown, 2, 1},
    {"SGR past column 223", true, "0;300;60M", true, MA::Press, 299, 59},
    {"SGR with Ctrl held", true, "16;2;2M", true, MA::Press, 1, 1},
    {"SGR right button", true, "2;2;2M", false, MA::Press, 0, 0},
    {"SGR move without a button", true, "35;2;2M", false, MA::Press, 0, 0},
    {"SGR column 0 is no cell", true, "0;0;2M", false, MA::Press, 0, 0},
    {"SGR cut short", true, "0;12", false, MA::Press, 0, 0},
    {"SGR two fields", true, "0;12M", false, MA::Press, 0, 0},
    {"SGR stray character", true, "0;1x;2M", false, MA::Press, 0, 0},
    {"X10 press", false, X10(0, 10, 5), true, MA::Press, 9, 4},
    {"X10 release names no button", false, X10(3, 10, 5), true, MA::Release, 9, 4},
    {"X10 drag", false, X10(32, 12, 5), true, MA::Move, 11, 4},
    {"X10 wheel", false, X10(65, 1, 1), true, MA::WheelDown, 0, 0},
    {"X10 column 223, its last", false, X10(0, 223, 1), true, MA::Press, 222, 0},
    {"X10 right button", false, X10(2, 1, 1), false, MA::Press, 0, 0},
    {"X10 cut short", false, std::string("\x20\x21", 2), false, MA::Press, 0, 0},
};

class DecodeTtyMouseTest : public ::testing::TestWithParam<MouseCase> {};

TEST_P(DecodeTtyMouseTest, Decodes) {
    const MouseCase& m = GetParam();
    InputEvent e;
    e.vk = 0xEE;  // stale contents must not survive
    ASSERT_EQ(DecodeTtyMouse(m.sgr, m.report, e), m.decoded) << m.name;
    // A refused report has nothing further to compare.
    if (!m.decoded) return;
    EXPECT_EQ(e.kind, InputEvent::Kind::Mouse) << m.name;
    EXPECT_EQ(e.mouse, m.action) << m.name;
    EXPECT_EQ(e.x, m.x) << m.name;
    EXPECT_EQ(e.y, m.y) << m.name;
    EXPECT_EQ(e.vk, 0) << m.name;
}

INSTANTIATE_TEST_SUITE_P(Reports, DecodeTtyMouseTest, ::testing::ValuesIn(kMouseCases));

TEST(TtyMouseReport, CompleteAtItsEnd) {
    // An SGR report runs until M or m. An X10 report has no end mark, as its bytes are plain
    // values, and is complete at the third byte.
    EXPECT_FALSE(TtyMouseReportComplete(true, ""));
    EXPECT_FALSE(TtyMouseReportComplete(true, "0;12;3"));
    EXPECT_TRUE(TtyMouseReportComplete(true, "0;12;3M"));
    EXPECT_TRUE(TtyMouseReportComplete(true, "0;12;3m"));
    EXPECT_FALSE(TtyMouseReportComplete(false, "ab"));
    EXPECT_TRUE(TtyMouseReportComplete(false, "abc"));
}

}  // namespace
}  // namespace vlp

// No title can put a control into the terminal's stream: every C0 and C1
// code point goes, whether it came as UTF-8 or through cp1252's round-trip
// slots, and so does a byte that is no UTF-8 (an 8-bit C1 to some terminals).
TEST(TitleForTerminal, DropsEveryControl) {
    // Runs one past the last C1 control, so that U+00A0 proves the range stops at 0x9F.
    for (char32_t c = 0; c <= 0xA0; ++c) {
        // The letters on both sides show that only the control is taken out and its neighbours
        // stay.
        std::string title = "a";
        vlp::AppendUtf8(title, c);
        title += "b";
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        EXPECT_EQ(vlp::TitleForTerminal(title, 256), control ? "ab" : title) << "U+" << std::hex << unsigned(c);
    }
    // Only the control itself goes: the rest of an escape sequence stays as harmless text, as in
    // "]2;evilok". Some literals are split because the digits after a hex escape would otherwise
    // be read as part of it. The U+FFFD case keeps a genuine replacement character apart from
    // bytes that failed to decode.
    struct { const char* name; std::string in, out; } cases[] = {
        {"cp1252 OSC slot", vlp::Cp1252ToUtf8("T\x9d" "52;c;eA==\x07"), "T52;c;eA=="},
        {"cp1252 DCS and unassigned slots", vlp::Cp1252ToUtf8("\x81\x8d\x8f\x90x"), "x"},
        {"raw 8-bit OSC and CSI", "T\x9d" "0;x\x9b" "2J", "T0;x2J"},
        {"ESC sequence", "\x1b]2;evil\x07ok", "]2;evilok"},
        {"a cut sequence", "ok\xe2\x9c", "ok"},
        {"printable kept", "\xe2\x9c\x93 \xe4\xb8\xad\xe6\x96\x87 \xc3\xa9", "\xe2\x9c\x93 \xe4\xb8\xad\xe6\x96\x87 \xc3\xa9"},
        {"a real U+FFFD kept", "\xef\xbf\xbd", "\xef\xbf\xbd"},
    };
    for (const auto& c : cases) EXPECT_EQ(vlp::TitleForTerminal(c.in, 256), c.out) << c.name;
    // The length limit never cuts a character.
    EXPECT_EQ(vlp::TitleForTerminal("ab\xe2\x9c\x93", 4), "ab");
    // The limit counts bytes: "ab" and the three-byte check mark need 5, so with 4 the whole mark
    // is left out.
    EXPECT_EQ(vlp::TitleForTerminal("ab\xe2\x9c\x93", 5), "ab\xe2\x9c\x93");
}
