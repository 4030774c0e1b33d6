// Character classes, argument splitting, number reading and formatting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vllib/vllib.h"

namespace {

// Owns what SPLITARGS puts in the table: each word is its own new[] string, freed here with
// delete[]. Null entries need no test, since delete[] accepts null. The table starts as all nulls,
// so the first call finds nothing to release.
struct Args {
    BYTE count = 0;
    vllib::ArgTable table{};
    ~Args() {
        for (char*& entry : table) delete[] entry;
    }
    // A null entry below count is shown as "<null>", so a wrong count gives a readable mismatch;
    // building a std::string from a null pointer would be undefined.
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (int i = 0; i < count; ++i) words.push_back(table[i] ? table[i] : "<null>");
        return words;
    }
    // Looks at the tail that Words() does not cover, from count to the end of the table, where a
    // stale pointer would otherwise go unnoticed.
    bool RestIsNull() const {
        for (int i = count; i < vllib::kArgEntries; ++i)
            if (table[i]) return false;
        return true;
    }
};

struct SplitCase {
    std::string line;
    std::vector<std::string> words;
    std::string lineAfter;
};

class SplitArgs : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitArgs, SplitsAndRewritesLine) {
    const SplitCase& c = GetParam();
    // SPLITARGS rewrites the line in place, so it gets a writable copy and the case's own text
    // stays unchanged for comparison.
    char line[1024];
    std::strcpy(line, c.line.c_str());
    Args args;
    SPLITARGS(args.count, args.table, line);
    EXPECT_EQ(args.Words(), c.words);
    EXPECT_TRUE(args.RestIsNull());
    EXPECT_EQ(std::string(line), c.lineAfter);
}

// Words of 80 and 81 characters, on either side of a length boundary; both must come through
// uncut.
const std::string k80(80, 'w');
const std::string k81(81, 'w');

// A slash starts a new word and stays with it, so "a//b" gives "a", "/" and "/b". Double quotes
// stay in the word, while backquotes vanish from both word and line. A doubled quote stands for
// one literal quote: "a``b c" becomes "a`b c" and splits into "a`b" and "c".
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitArgs,
    ::testing::Values(
        SplitCase{"dir/w/p", {"dir", "/w", "/p"}, "dir/w/p"},
        SplitCase{"copy a,b;c", {"copy", "a", "b", "c"}, "copy a,b;c"},
        SplitCase{"a//b", {"a", "/", "/b"}, "a//b"},
        SplitCase{"say `one two` three", {"say", "one two", "three"}, "say one two three"},
        SplitCase{"echo \"a  b\"", {"echo", "\"a  b\""}, "echo \"a  b\""},
        SplitCase{"x\"\"y", {"x\"y"}, "x\"y"},
        SplitCase{"a``b c", {"a`b", "c"}, "a`b c"},
        SplitCase{"/`x y`z", {"/x y", "z"}, "/x yz"},
        SplitCase{"", {}, ""},
        SplitCase{" ,;\t ", {}, " ,;\t "},
        SplitCase{"dir   ", {"dir"}, "dir   "},
        SplitCase{"  cd\\dos  x", {"cd\\dos", "x"}, "  cd\\dos  x"},
        SplitCase{k80 + " x", {k80, "x"}, k80 + " x"},
        // A long first word is kept as entry 0.
        SplitCase{k81 + " x", {k81, "x"}, k81 + " x"},
        // Unclosed quotes run to the end of the line.
        SplitCase{"say `one two", {"say", "one two"}, "say one two"},
        SplitCase{"echo \"one two", {"echo", "\"one two"}, "echo \"one two"},
        SplitCase{"echo \"", {"echo", "\""}, "echo \""},
        SplitCase{"echo `", {"echo"}, "echo "}));

// The second call must free four words and null entries 1 to 3. A freed pointer left in the table
// would fail RestIsNull() and be deleted again by the destructor.
TEST(SplitArgsTable, SecondCallReleasesFirstAndClearsEntries) {
    Args args;
    char first[] = "one two three four";
    SPLITARGS(args.count, args.table, first);
    ASSERT_EQ(args.count, 4);
    char second[] = "five";
    SPLITARGS(args.count, args.table, second);
    EXPECT_EQ(args.Words(), std::vector<std::string>{"five"});
    EXPECT_TRUE(args.RestIsNull());
}

// Of 200 words only the first 129 are stored, in entries 0 to 128. The last entry holds just
// "w128", not the remainder of the line.
TEST(SplitArgsTable, StopsAtTheLastEntry) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "w" + std::to_string(i) + " ";
    std::vector<char> line(text.begin(), text.end());
    line.push_back('\0');
    Args args;
    SPLITARGS(args.count, args.table, line.data());
    ASSERT_EQ(args.count, 129);
    EXPECT_STREQ(args.table[0], "w0");
    EXPECT_STREQ(args.table[128], "w128");
}

// Separators before the first word are skipped too, and a line without a second word gives an
// empty string, not null. The result can be passed straight back in: "send 12 keys" gives "12
// keys", then "keys".
TEST(SkipFirstArg, PointsAtTheRest) {
    struct Case {
        const char* line;
        const char* rest;
    } cases[] = {
        {"  echo   hello world", "hello world"},
        {"echo", ""},
        {"", ""},
        {"send,note;abc", "note;abc"},
        {"echo \"a b\"", "\"a b\""},
    };
    for (const Case& c : cases) EXPECT_STREQ(SKIPFIRSTARG(c.line), c.rest) << c.line;
    char line[] = "send 12 keys";
    EXPECT_STREQ(SKIPFIRSTARG(SKIPFIRSTARG(line)), "keys");
}

// Zero means unusable text as well as a real zero, so a caller cannot tell them apart. Values
// beyond 16 bits wrap instead of being refused: 65536 gives 0 and 65537 gives 1.
TEST(Text2Word, ReadsDecimalOrZero) {
    struct Case {
        const char* text;
        WORD value;
    } cases[] = {{"", 0}, {"007", 7}, {"12a", 0}, {"65535", 65535}, {"65536", 0}, {"65537", 1}, {"-5", 0}, {" 5", 0}};
    for (const Case& c : cases) {
        // Starts at a value no case expects, which proves that the target is written even when the
        // text is rejected.
        WORD value = 99;
        TEXT2WORD(value, c.text);
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(IsStrNumeric, DigitsOnly) {
    EXPECT_EQ(ISSTRNUMERIC(""), 0);
    EXPECT_EQ(ISSTRNUMERIC("1234"), 1);
    EXPECT_EQ(ISSTRNUMERIC("-12"), 0);
    EXPECT_EQ(ISSTRNUMERIC("1 2"), 0);
    EXPECT_EQ(ISSTRNUMERIC("1.5"), 0);
}

// The length limit lies at 30 characters: 30 pass, 31 do not. An underscore is refused as well.
TEST(IsGoodVarName, LetterThenLettersAndDigits) {
    EXPECT_EQ(ISGOODVARNAME("a1"), 1);
    EXPECT_EQ(ISGOODVARNAME("Path"), 1);
    EXPECT_EQ(ISGOODVARNAME("1a"), 0);
    EXPECT_EQ(ISGOODVARNAME("a_b"), 0);
    EXPECT_EQ(ISGOODVARNAME(""), 0);
    EXPECT_EQ(ISGOODVARNAME(std::string(30, 'x').c_str()), 1);
    EXPECT_EQ(ISGOODVARNAME(std::string(31, 'x').c_str()), 0);
}

// Negative numbers are shown as "0" by both formatters. NUMSTR pads to two digits, so 7 becomes
// "07".
TEST(NumberFormatters, Tables) {
    struct Case {
        std::int32_t n;
        const char* comma;
        const char* plain;
    } cases[] = {
        {0, "0", "0"},         {-1, "0", "0"},           {-5, "0", "0"},
        {7, "7", "7"},         {999, "999", "999"},      {1000, "1,000", "1000"},
        {100000, "100,000", "100000"}, {1234567, "1,234,567", "1234567"},
        {2147483647, "2,147,483,647", "2147483647"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(COMMANUMSTR(c.n), c.comma) << c.n;
        EXPECT_STREQ(OUTNUMSTR(c.n), c.plain) << c.n;
    }
    EXPECT_STREQ(NUMSTR(0), "00");
    EXPECT_STREQ(NUMSTR(7), "07");
    EXPECT_STREQ(NUMSTR(59), "59");
    EXPECT_STREQ(NUMSTR(99), "99");
}

// Both results are read only after the second call. With a shared buffer, the first pointer would
// then show "5" instead of "1,000".
TEST(NumberFormatters, EachKeepsItsOwnBuffer) {
    const char* comma = COMMANUMSTR(1000);
    const char* plain = OUTNUMSTR(5);
    EXPECT_STREQ(comma, "1,000");
    EXPECT_STREQ(plain, "5");
    EXPECT_NE(static_cast<const void*>(comma), static_cast<const void*>(plain));
}

TEST(CharacterClasses, Members) {
    for (char c : {'\t', ' ', ',', ';'}) {
        EXPECT_EQ(ISSPACECHAR(c), 1) << int(c);
        EXPECT_EQ(ISARGCHAR(c), 1) << int(c);
    }
    // Argument characters are the four separators above plus NUL, backslash, slash and minus.
    // Failures print the code, since NUL and tab are not readable.
    for (char c : {'\0', '\\', '/', '-'}) EXPECT_EQ(ISARGCHAR(c), 1) << int(c);
    for (char c : {'.', 'a', ':', '"'}) EXPECT_EQ(ISARGCHAR(c), 0) << int(c);
    EXPECT_EQ(ISSPACECHAR('\0'), 0);

    for (char c : std::string("azAZ09_^$~-@{}()!#'`%&.\\*?:")) EXPECT_EQ(ISPATHCHAR(c), 1) << c;
    for (char c : std::string(" \t,;\"<>|/+=[]")) EXPECT_EQ(ISPATHCHAR(c), 0) << c;
    // The loops over the strings do not reach a terminating NUL, so it is tested on its own. Above
    // 127, where a signed char is negative, 128 is refused but 129 and 255 are accepted.
    EXPECT_EQ(ISPATHCHAR('\0'), 0);
    EXPECT_EQ(ISPATHCHAR(char(128)), 0);
    EXPECT_EQ(ISPATHCHAR(char(129)), 1);
    EXPECT_EQ(ISPATHCHAR(char(255)), 1);
}

TEST(MinMax, Signed) {
    EXPECT_EQ(MIN(-1, 1), -1);
    EXPECT_EQ(MAX(-1, 1), 1);
    EXPECT_EQ(MIN(5, 5), 5);
    EXPECT_EQ(MAX(-32768, 32767), 32767);
}

// The first period counts, so "a.b.c" gives "b.c". Without an extension the result is the text
// "0", also for a name that starts with its only period; a trailing period gives an empty string
// instead.
TEST(ReturnExt, TextAfterFirstPeriod) {
    EXPECT_STREQ(RETURNEXT("report.txt"), "txt");
    EXPECT_STREQ(RETURNEXT("readme"), "0");
    EXPECT_STREQ(RETURNEXT(".profile"), "0");
    EXPECT_STREQ(RETURNEXT("a.b.c"), "b.c");
    EXPECT_STREQ(RETURNEXT("name."), "");
}

TEST(Version, IsOneTen) {
    // The filler makes a missing terminator visible: the text would then run on into the remaining
    // x characters.
    char buffer[100] = "xxxxxxxx";
    GETVLVERSION(buffer);
    EXPECT_STREQ(buffer, "1.10");
}

}  // namespace
