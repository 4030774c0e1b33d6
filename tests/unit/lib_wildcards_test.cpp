// Destination names from wildcards, reserved device names, existence and
// disk queries, on a scratch drive C:.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform_fixture.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

// Gives each test a new C:\MW with two files and one subdirectory, and makes it current so that
// relative names resolve there. Tear-down steps back to the root, so the directory does not stay
// current for later tests.
class Wildcards : public ::testing::Test {
protected:
    void SetUp() override {
        test_platform::Up();
        auto dir = test_platform::MakeDir("mw");
        std::filesystem::create_directories(dir / "sub");
        test_platform::WriteFile(dir / "report.txt", "r");
        test_platform::WriteFile(dir / "locked.txt", "l");
        // Drives count from 0 here, so 2 is C:. GETSERIALNUM and GETBLKSZ count from 1, where C:
        // is 3.
        ASSERT_EQ(dos::SetCurrentDrive(2), dos::kOk);
        ASSERT_EQ(dos::ChangeDir("C:\\MW"), dos::kOk);
    }
    void TearDown() override { dos::ChangeDir("C:\\"); }
};

// Each question mark takes one source character and a star takes the rest: "r?p*.old" keeps r,
// takes e, keeps p, takes "ort" and gives "report.old". Text after a star is ignored, so "x*y"
// gives "xeport.". An existing directory receives the source's own name, while an unknown name
// becomes the file name. Reserved names turn into "nul".
TEST_F(Wildcards, DestinationForEachArgument) {
    struct Case {
        const char* dest;
        const char* result;
    } cases[] = {
        {"*.bak", "c:\\mw\\report.bak"},
        {"*.*", "c:\\mw\\report.txt"},
        {"new", "c:\\mw\\new."},
        {"sub", "c:\\mw\\sub\\report.txt"},
        {"SUB\\", "c:\\mw\\sub\\report.txt"},
        {".", "c:\\mw\\report.txt"},
        {"c:\\", "c:\\report.txt"},
        {"r?p*.old", "c:\\mw\\report.old"},
        {"x*y", "c:\\mw\\xeport."},
        {"???.t?", "c:\\mw\\rep.tx"},
        {"*.", "c:\\mw\\report."},
        {"report????.*", "c:\\mw\\report.txt"},
        {"con", "nul"},
        {"prn", "nul"},
        {"sub\\lpt1.txt", "nul"},
    };
    for (const Case& c : cases) EXPECT_STREQ(MATCHWILDARG("c:\\mw\\report.txt", c.dest), c.result) << c.dest;
    // Looking up destinations that do not exist, such as "new", must leave no DOS error behind.
    EXPECT_EQ(dos::DosError(), dos::kOk);
}

TEST_F(Wildcards, SourcesOfEveryShape) {
    // The source's name and extension as DOS splits them: the name cut at 8
    // before the last period, the extension at 3 after it.
    struct Case {
        const char* source;
        const char* dest;
        const char* result;
    } cases[] = {
        {"c:\\mw\\a.b.c", "*.*", "c:\\mw\\a.b.c"},
        {"c:\\mw\\a.b.c", "sub", "c:\\mw\\sub\\a.b.c"},
        {"c:\\mw\\longername.text", "sub", "c:\\mw\\sub\\longerna.tex"},
        {"c:\\mw\\noext", "*.bak", "c:\\mw\\noext.bak"},
        {"c:\\mw\\noext", "x?*.?", "c:\\mw\\xoext."},
        {"c:\\mw\\.profile", "sub", "c:\\mw\\sub\\.pro"},
        {"c:\\mw\\trail.", "*.*", "c:\\mw\\trail."},
        {"c:\\mw\\..", "sub", "c:\\mw\\sub\\.."},
        {"c:\\mw\\sub\\", "*.*", "c:\\mw\\"},
        {"c:name.txt", "sub", "c:\\mw\\sub\\name.txt"},
        {"plain", "new.*", "c:\\mw\\new"},
        {"C:\\MW\\UP.TXT", "sub", "c:\\mw\\sub\\up.txt"},
        {"c:\\mw\\con.txt", "sub", "nul"},
        {"c:\\mw\\f00001.txt", "c:\\", "c:\\f00001.txt"},
    };
    // Wildcards that run out of source characters add nothing: "x?*.?" on "noext" gives "xoext.",
    // with an empty extension. Results are in lower case even for an upper-case source, and a
    // reserved source name gives "nul" just as a reserved destination does.
    for (const Case& c : cases) EXPECT_STREQ(MATCHWILDARG(c.source, c.dest), c.result) << c.source << " " << c.dest;
    // A destination directory that fits, too deep for a long name: that
    // name gives none at all, a short one fits.
    std::string deep = "c:\\mw";
    // The start has 5 characters, six parts of 9 make 59, and the last part of 13 makes 72. Adding
    // "\report.txt" gives 83, which is refused; adding "\r.t" gives 76, which fits.
    for (int i = 0; i < 6; ++i) deep += "\\dddddddd";
    deep += "\\dddddddd.ddd";  // 72 characters
    // Drops "c:\mw\" (6 characters), because the host path below already leads to that directory.
    std::string host = deep.substr(6);
    std::replace(host.begin(), host.end(), '\\', '/');
    std::filesystem::create_directories(test_platform::Scratch() / "mw" / host);
    EXPECT_STREQ(MATCHWILDARG("c:\\mw\\report.txt", deep.c_str()), "") << deep;
    EXPECT_STREQ(MATCHWILDARG("c:\\mw\\r.t", deep.c_str()), (deep + "\\r.t").c_str()) << deep;
}

// Directories do not count, so "c:\con\a.txt" is free. Only the last period ends the name:
// "prn.a.b" is compared as "prn.a" and does not match.
TEST(ReservedNames, NamePartOnly) {
    test_platform::Up();
    struct Case {
        const char* name;
        BYTE reserved;
    } cases[] = {{"c:\\dir\\CON.TXT", 1}, {"lpt3", 1}, {"Clock$", 1}, {"nul.x", 1}, {"lpt4", 0},
                 {"com5", 0},             {"conx", 0}, {"c:\\con\\a.txt", 0},
                 // cut after a drive's colon, before the last period only
                 {"a:aux", 1}, {"c:\\x.y\\prn", 1}, {"prn.a.b", 0}};
    for (const Case& c : cases) EXPECT_EQ(ISRSVDFN(c.name), c.reserved) << c.name;
}

TEST_F(Wildcards, FileStateMeansReadable) {
    ASSERT_EQ(dos::SetAttr("C:\\MW\\LOCKED.TXT", dos::kReadOnly), dos::kOk);
    EXPECT_EQ(FSTATE("c:\\mw\\report.txt"), 1);
    EXPECT_EQ(FSTATE("report.txt"), 1);
    EXPECT_EQ(FSTATE("c:\\mw\\locked.txt"), 1);  // read-only still exists
    EXPECT_EQ(FSTATE("c:\\mw\\missing.txt"), 0);
    EXPECT_EQ(FSTATE("c:\\nodir\\report.txt"), 0);
    // The missing file and the missing directory above are answered with 0 alone; no DOS error
    // stays set.
    EXPECT_EQ(dos::DosError(), dos::kOk);
    dos::SetAttr("C:\\MW\\LOCKED.TXT", 0);
}

TEST_F(Wildcards, DiskQueries) {
    // A star means there is no such drive, an empty string a drive without a label.
    EXPECT_STREQ(GETDOSVOLUME("Q:"), "*");
    EXPECT_STREQ(GETDOSVOLUME("c:"), "");  // no label configured
    EXPECT_EQ(GETSERIALNUM(17), nullptr);  // Q: is not mapped
    // A null serial is accepted here. When there is one, it has 9 characters with the colon in the
    // middle, four on each side.
    if (const char* serial = GETSERIALNUM(3)) {
        EXPECT_EQ(std::string(serial).size(), 9u);
        EXPECT_EQ(serial[4], ':');
    }
    // Zero asks for the current drive, which SetUp made C:, so both calls must agree.
    WORD cluster = GETBLKSZ(0);
    EXPECT_GT(cluster, 0);
    EXPECT_EQ(cluster, GETBLKSZ(3));
}

}  // namespace
