// The code pages: UTF-8 conversions, ANSI <-> OEM and the ANSI character classes.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "keyboard/codepage.h"
#include "vlplatform/windows.h"

namespace {

// With from 0 the string opens with a NUL byte, which std::string carries because it goes by
// length. The counter is an int because an unsigned char would wrap from 255 to 0 and the loop
// would never end.
std::string AllBytes(int from) {
    std::string s;
    for (int b = from; b < 256; ++b) s += char(b);
    return s;
}

// All 256 bytes go through in one call, so a conversion that stopped at the leading NUL would fail
// here.
TEST(CodepageTest, UnicodeRoundTripsEveryByte) {
    const std::string all = AllBytes(0);
    EXPECT_EQ(vlp::Utf8ToCp1252(vlp::Cp1252ToUtf8(all)), all);
    EXPECT_EQ(vlp::Utf8ToCp437(vlp::Cp437ToUtf8(all)), all);
}

TEST(CodepageTest, KnownCharacters) {
    EXPECT_EQ(vlp::Cp1252ToUtf8("\x80\xE9\x9F"), "\u20AC\u00E9\u0178");
    EXPECT_EQ(vlp::Cp437ToUtf8("\x82\xC9\xDB\xE1\xFF"), "\u00E9\u2554\u2588\u00DF\u00A0");
    EXPECT_EQ(vlp::Cp1252ToUtf8("\x81"), "\u0081");  // undefined bytes keep their number
    EXPECT_EQ(vlp::Utf8ToCp437("\u2554\u2550\u2557"), "\xC9\xCD\xBB");
}

// A well-formed character without a match gives one question mark however long its UTF-8 form, so
// the three bytes of U+6F22 become a single "?". Malformed input gives one per rejected byte: E2
// 82 before x yields two, and x itself survives.
TEST(CodepageTest, UnmappableAndMalformedUtf8BecomeQuestionMarks) {
    EXPECT_EQ(vlp::Utf8ToCp1252("a\u6F22b"), "a?b");
    EXPECT_EQ(vlp::Utf8ToCp437("\u20AC"), "?");
    EXPECT_EQ(vlp::Utf8ToCp1252("a\xC3"), "a?");         // cut short
    EXPECT_EQ(vlp::Utf8ToCp1252("\xE2\x82x"), "??x");    // continuation missing
    EXPECT_EQ(vlp::Utf8ToCp1252("\xC0\xAF"), "??");       // overlong
    EXPECT_EQ(vlp::Utf8ToCp1252("\xED\xA0\x80"), "???");  // surrogate
}

TEST(CodepageTest, AnsiOemRoundTripWhereBothHaveTheCharacter) {
    // Starts at 1, since byte 0 would only be the terminator of an empty string.
    for (int b = 1; b < 256; ++b) {
        const char32_t u = vlp::Cp1252ToUnicode(static_cast<unsigned char>(b));
        // Passes over bytes cp437 cannot hold, and all of 0x80 to 0x9F even where it can. A byte
        // that stays is 0xE9: U+00E9, 0x82 in cp437, then 0xE9 again.
        if (vlp::UnicodeToCp437(u) < 0 || (b >= 0x80 && b < 0xA0)) continue;
        const char ansi[2] = {char(b), 0};
        // Room for one character and the NUL, so both conversions must write one byte for each
        // byte read.
        char oem[2], back[2];
        AnsiToOem(ansi, oem);
        OemToAnsi(oem, back);
        EXPECT_EQ(static_cast<unsigned char>(back[0]), b) << "byte " << b;
    }
}

TEST(CodepageTest, AnsiToOemBestFit) {
    struct Case {
        const char* ansi;
        const char* oem;
    };
    const Case cases[] = {
        {"M\xFCller", "M\x81ller"},       // u umlaut exists in both
        {"\xC0\xC3\xD5\xFD", "AAOy"},     // accented capitals cp437 lacks: the plain letter
        {"\x80\x81\xA4", "???"},          // euro, undefined, currency sign
        {"\x93x\x94", "\"x\""},           // curly quotes
        {"\x96\xAD", "--"},               // en dash, soft hyphen
        {"plain ASCII ~", "plain ASCII ~"},
    };
    for (const auto& c : cases) {
        char out[32];
        AnsiToOem(c.ansi, out);
        EXPECT_STREQ(out, c.oem);
    }
    char boxes[] = "\xC9\xCD\xBB\xB3\xB1";
    OemToAnsi(boxes, boxes);  // in place
    EXPECT_STREQ(boxes, "+-+|?");
    // Only the middle byte has an exact partner, sharp s at 0xDF; alpha and pi fall back to plain
    // letters.
    char greek[] = "\xE0\xE1\xE3";
    OemToAnsi(greek, greek);
    EXPECT_STREQ(greek, "a\xDFp");
}

TEST(CodepageTest, AnsiCharacterClasses) {
    struct Case {
        unsigned char c;
        bool alpha, upper, lower, alnum;
    };
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters, so a plain range check would fail. 0xDF counts as lower case although it has no
    // capital in this code page.
    const Case cases[] = {
        {'a', true, false, true, true},      {'Z', true, true, false, true},     {'5', false, false, false, true},
        {' ', false, false, false, false},   {0xE9, true, false, true, true},    {0xC9, true, true, false, true},
        {0x8A, true, true, false, true},     {0x9A, true, false, true, true},    {0xDF, true, false, true, true},
        {0xD7, false, false, false, false},  {0xF7, false, false, false, false}, {0xB2, false, false, false, false},
        {0x80, false, false, false, false},  {0xFF, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.c));
        EXPECT_EQ(bool(IsCharAlpha(char(c.c))), c.alpha);
        EXPECT_EQ(bool(IsCharUpper(char(c.c))), c.upper);
        EXPECT_EQ(bool(IsCharLower(char(c.c))), c.lower);
        EXPECT_EQ(bool(IsCharAlphaNumeric(char(c.c))), c.alnum);
    }
}

TEST(CodepageTest, AnsiUpperAndLower) {
    // The literal is split after \xDF because the e that follows is a hex digit and would be read
    // as part of the escape.
    char text[] = "stra\xDF" "e \xFF \xE9t\xE9 \x9A 1!";
    EXPECT_EQ(AnsiUpper(text), text);
    // Case pairs are not a fixed distance apart: 0xE9 to 0xC9 is 0x20, 0x9A to 0x8A is 0x10, and
    // 0xFF goes to 0x9F.
    EXPECT_STREQ(text, "STRA\xDF" "E \x9F \xC9T\xC9 \x8A 1!");  // sharp s has no capital here
    AnsiLower(text);
    EXPECT_STREQ(text, "stra\xDF" "e \xFF \xE9t\xE9 \x9A 1!");
    // A value below 0x10000 is one character, and one comes back.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(AnsiUpper(reinterpret_cast<LPSTR>(std::uintptr_t('q')))), 'Q');
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(AnsiLower(reinterpret_cast<LPSTR>(std::uintptr_t(0xC0)))), 0xE0u);
}

}  // namespace
