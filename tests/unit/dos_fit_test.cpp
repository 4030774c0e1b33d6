// FitsDos answers most names from the name as typed; its answer must be the
// one the full expansion gives, for every kind of name and at the limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/dos_names.h"
#include "platform_fixture.h"
#include "vlplatform/dos.h"

namespace {

// A name of `total` characters: "c:\" and directories of 8 letters, then
// a file name making up the rest; its last "\" ends at `dirPart`.
std::string NameOf(std::size_t dirPart, std::size_t total) {
    std::string name = "c:\\";
    while (name.size() < dirPart) {
        // Pieces of 8 but the last, none empty (a dirPart of 4 cannot be made so).
        const std::size_t room = dirPart - name.size();
        const std::size_t piece = room <= 9 ? room - 1 : room == 10 ? 7 : 8;
        name += std::string(piece, 'd') + "\\";
    }
    for (std::size_t k = 0; name.size() < total; ++k) name += k == 8 ? '.' : 'f';
    return name;
}

class DosFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_platform::Up();
        // A current directory of 62 characters, so that short relative names
        // cross the limits once the directory goes before them.
        test_platform::MakeDir("aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg");
        ASSERT_EQ(dos::ChangeDir("c:\\aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddddd\\eeeeeeee\\ffffffff\\gggggggg"), dos::kOk);
    }
    void TearDown() override { dos::ChangeDir("c:\\"); }

    // FitsDos against the expansion, which is what it stands for.
    static void Agrees(const std::string& name) {
        const bool expanded = !FullDosName(name.c_str()).empty();
        EXPECT_EQ(FitsDos(name.c_str()), expanded) << name << " (" << name.size() << ")";
    }
};

TEST_F(DosFitTest, TheLimitsOfTheNameAndItsDirectory) {
    // Exact answers at 67 for the directory part and 79 for the whole.
    const struct {
        std::size_t dirPart, total;
        bool fits;
    } cases[] = {
        {64, 79, true}, {67, 79, true}, {68, 79, false}, {67, 80, false},
        {10, 79, true}, {10, 80, false}, {3, 12, true}, {67, 67, true}, {68, 70, false},
    };
    for (const auto& c : cases) {
        const std::string name = NameOf(c.dirPart, c.total);
        ASSERT_EQ(name.size(), c.total);
        EXPECT_EQ(FitsDos(name.c_str()), c.fits) << name;
        Agrees(name);
    }
    // Every split of every length around the limits.
    for (std::size_t total = 60; total <= 84; ++total)
        for (std::size_t dirPart = 3; dirPart < total && dirPart <= 70; ++dirPart) Agrees(NameOf(dirPart, total));
}

TEST_F(DosFitTest, NamesThatExpandOtherwiseThanTyped) {
    const std::string deep = NameOf(66, 66);  // "c:\dddddddd\...\", 66 characters
    const std::vector<std::string> names = {
        // Relative to the current directory of 62 characters.
        "x.txt", "abcd.txt", "abcdefgh.txt", "sub\\x.txt", "..\\x.txt", "..\\..\\..\\sub\\x.txt", "c:x.txt",
        "c:..\\x.txt", ".\\x", "\\x.txt", "/x.txt",
        // Pieces cut to 8.3, dropped or taken back: longer typed than expanded.
        "c:\\" + std::string(70, 'l') + "\\x.txt", "c:\\" + std::string(90, 'l') + ".txt",
        "c:\\a\\" + std::string(74, 'l'), "c:\\a\\..\\" + std::string(40, 'l') + "\\b\\c.txt",
        deep + "x.txt", deep + "..\\x.txt", deep + ".\\x.txt", deep + "xxxxxxxx\\..", deep + "x\\.",
        deep + "abcdefghijk.txtxt", deep + "\\\\x.txt", "c:\\.\\.\\.\\x.txt", "c:\\..\\..\\x.txt",
        "c:/a/b/c.txt", "c:\\a/b\\", "c:\\a\\b\\", deep, deep + "x\\",
        deep + "x/y.txt", deep + "x:y.txt", deep + "xxxxxxxxxxx/y",
        // A colon inside, other drives, devices, wildcards.
        "c:\\a:b\\c.txt", "c:\\a\\b:", "d:\\x.txt", "Z:\\" + std::string(80, 'z'), "q:" + std::string(60, 'q'),
        "d:x.txt", "nul", "c:\\nul", "c:\\dir\\con.txt", "c:\\*.*", deep + "????????.???", "prn:",
        // Not a drive letter.
        "1:\\x.txt", "::\\x", "c;\\x", "c:", "c", ".", "..", "\\",
        // Bytes outside ASCII, converted before DOS sees them.
        "c:\\caf\xE9.txt", "c:\\" + std::string(76, '\xE9'),
    };
    for (const std::string& name : names) Agrees(name);
}

TEST_F(DosFitTest, TheShortAnswerIsOnlyGivenForNamesFromTheRoot) {
    // The names a copy forms, full from their drive's root, are answered
    // without an expansion; relative ones never are.
    EXPECT_TRUE(FitsAsTyped("c:\\out\\f00001.txt"));
    EXPECT_TRUE(FitsAsTyped(NameOf(67, 79).c_str()));
    EXPECT_FALSE(FitsAsTyped(NameOf(68, 79).c_str()));
    EXPECT_FALSE(FitsAsTyped(NameOf(67, 80).c_str()));
    EXPECT_FALSE(FitsAsTyped("x.txt"));
    EXPECT_FALSE(FitsAsTyped("c:x.txt"));
    EXPECT_FALSE(FitsAsTyped("\\x.txt"));
    EXPECT_FALSE(FitsAsTyped(""));
    EXPECT_FALSE(FitsDos(""));
}

}  // namespace
