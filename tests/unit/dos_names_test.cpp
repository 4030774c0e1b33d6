// The 8.3 view of host names, wildcard matching, expansion and splitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "dos/dirview.h"
#include "dos/names.h"

namespace {

using vlp::dosfs::AssignDosNames;
using vlp::dosfs::DirView;

std::map<std::string, std::string> ViewOf(std::vector<std::string> hostNames) {
    DirView view(std::move(hostNames));
    std::map<std::string, std::string> out;
    for (const auto& e : view.Entries()) out[e.host] = e.dos;
    return out;
}

TEST(DosNames, HostNamesShowAsDosNames) {
    // One directory holding all of these; the expected DOS name of each.
    const std::map<std::string, std::string> expected = {
        {"readme.txt", "README.TXT"},
        {"Makefile", "MAKEFILE"},
        {"A.B", "A.B"},
        {"longfilename.txt", "LONGFI~1.TXT"},
        {"longfilename2.txt", "LONGFI~2.TXT"},
        {"my file.txt", "MYFILE~1.TXT"},
        {"a.b.c", "AB~1.C"},
        {".bashrc", "BASHRC~1"},
        {"report.html", "REPORT~1.HTM"},
        {"x+y.txt", "X_Y~1.TXT"},
        {"con.txt", "CON.TXT"},  // only a bare device name is the device
        {"caf\xC3\xA9.txt", "CAF\x90.TXT"},  // e acute: in both sets, upper case in cp437
        {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "__~1.TXT"},  // outside the ANSI set
        {"\xCE\x93.txt", "_~1.TXT"},  // Greek Gamma: in cp437 but not in cp1252
        {"bad\xFF.txt", "BAD_~1.TXT"},  // not UTF-8 at all
        {"UPPER.TXT", "UPPER.TXT"},
        {"upper.txt", "UPPER~1.TXT"},  // differs only in case from the one above
        {"MIXED~1.TXT", "MIXED~1.TXT"},
        {"mixedcase.txt", "MIXEDC~1.TXT"},
    };
    std::vector<std::string> names;
    for (const auto& [host, dos] : expected) names.push_back(host);
    EXPECT_EQ(ViewOf(names), expected);
}

TEST(DosNames, AliasesClaimedNamesAndWideNumbers) {
    // A fitting name on the host takes its name first; numbers past 9 shorten the base.
    std::vector<std::string> names = {"LONGNA~1.TXT"};
    for (int i = 0; i < 11; ++i) names.push_back("longname" + std::to_string(100 + i) + ".txt");
    std::sort(names.begin(), names.end());
    std::vector<std::string> dos = AssignDosNames(names);
    EXPECT_EQ(dos[0], "LONGNA~1.TXT");
    EXPECT_EQ(dos[1], "LONGNA~2.TXT");
    EXPECT_EQ(dos[8], "LONGNA~9.TXT");
    EXPECT_EQ(dos[9], "LONGN~10.TXT");
    EXPECT_EQ(dos[11], "LONGN~12.TXT");
}

TEST(DosNames, SameContentsGiveSameAliasesWhateverTheListingOrder) {
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back("Some Long Name " + std::to_string(i * 7919 % 1000) + ".data");
    names.push_back("SOMELO~1.DAT");
    auto first = ViewOf(names);
    std::mt19937 random(42);
    std::shuffle(names.begin(), names.end(), random);
    EXPECT_EQ(ViewOf(names), first);
    // And every alias is unique, so each can be typed back.
    std::vector<std::string> dos;
    for (const auto& [host, name] : first) dos.push_back(name);
    std::sort(dos.begin(), dos.end());
    EXPECT_EQ(std::adjacent_find(dos.begin(), dos.end()), dos.end());
}

TEST(DosNames, LookupsOfTheView) {
    DirView view({"zeta.txt", "Alpha.TXT", "long file name.doc"});
    ASSERT_EQ(view.Entries().size(), 3u);
    EXPECT_EQ(view.Entries()[0].dos, "ALPHA.TXT");  // find-first order: by DOS name
    EXPECT_EQ(view.Entries()[1].dos, "LONGFI~1.DOC");
    ASSERT_NE(view.FindDos("LONGFI~1.DOC"), nullptr);
    EXPECT_EQ(view.FindDos("LONGFI~1.DOC")->host, "long file name.doc");
    EXPECT_EQ(view.FindDos("alpha.txt"), nullptr);  // callers upper-case first
    ASSERT_NE(view.FindHost("zeta.txt"), nullptr);
    EXPECT_EQ(view.FindHost("zeta.txt")->dos, "ZETA.TXT");
}

TEST(DosNames, WildcardMatching) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "README.TXT", true},   {"*.*", "MAKEFILE", true},      {"*", "MAKEFILE", true},
        {"*", "README.TXT", false},    {"*.", "MAKEFILE", true},       {"*.TXT", "README.TXT", true},
        {"*.txt", "README.TXT", true}, {"R?ADME.*", "README.TXT", true}, {"R*X.TXT", "README.TXT", true},
        {"README.T", "README.TXT", false}, {"READ", "README", false},  {"README??.*", "README.TXT", true},
        {"*.*", ".", true},            {"*.*", "..", true},            {"?", "..", false},
        {"??", "..", true},            {"A*.?", "AB.C", true},         {"A*.?", "AB.CD", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vlp::dosfs::MatchFcb(vlp::dosfs::MakeFcbPattern(c.pattern), c.name), c.match)
            << c.pattern << " vs " << c.name;
}

TEST(DosNames, ExpansionAsDosDoesIt) {
    auto currentDir = [](int drive) { return drive == 2 ? std::string("WORK\\SRC") : std::string(); };
    struct Case {
        const char* name;
        const char* full;
    } cases[] = {
        {"", "C:\\WORK\\SRC"},
        {"*.txt", "C:\\WORK\\SRC\\*.TXT"},
        {"d:x*", "D:\\X*"},
        {"c:", "C:\\WORK\\SRC"},
        {"..", "C:\\WORK"},
        {"..\\..\\..\\..", "C:\\"},
        {"\\a\\.\\b\\..\\c", "C:\\A\\C"},
        {"c:\\dos\\", "C:\\DOS\\"},
        {"\\", "C:\\"},
        {"longfilename.text", "C:\\WORK\\SRC\\LONGFILE.TEX"},
        {"a.b.c", "C:\\WORK\\SRC\\A.B"},
        {"new.", "C:\\WORK\\SRC\\NEW"},
        {"/x/y", "C:\\X\\Y"},
        {"e:\\..\\..\\f", "E:\\F"},
        {"caf\x82.txt", "C:\\WORK\\SRC\\CAF\x90.TXT"},  // OEM e acute upper-cased
    };
    for (const Case& c : cases) EXPECT_EQ(vlp::dosfs::ExpandName(c.name, 2, currentDir), c.full) << c.name;
    // A long name is expanded whole, never cut: a cut one would name another entry.
    std::string longName(200, 'A');
    for (std::size_t i = 8; i < longName.size(); i += 9) longName[i] = '\\';
    const std::string full = vlp::dosfs::ExpandName(longName, 2, currentDir);
    EXPECT_EQ(full, "C:\\WORK\\SRC\\" + longName);
    EXPECT_FALSE(vlp::dosfs::FitsDos(full));
}

TEST(DosNames, FitsTheLimitsOrNot) {
    const std::string dir63 = "C:\\" + std::string(63, 'D') + "\\";  // a directory part of 67
    struct Case {
        std::string full;
        bool fits;
    };
    const Case cases[] = {
        {"C:\\", true},
        {dir63, true},
        {dir63 + "NAME.EXT", true},                       // 79 in all
        {dir63 + "SUB\\", false},                         // directory part 71
        {"C:\\" + std::string(64, 'D') + "\\", false},    // directory part 68
        {"C:\\" + std::string(64, 'D') + "\\A", false},
        {"C:\\" + std::string(64, 'D'), true},            // the directory itself, in a short parent
        {"C:\\" + std::string(76, 'D'), true},
        {"C:\\" + std::string(77, 'D'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(vlp::dosfs::FitsDos(c.full), c.fits) << c.full.size() << " " << c.full;
}

TEST(DosNames, Splitting) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"C:\\WORK\\REPORT.TXT", "C:\\WORK\\", "REPORT", ".TXT"},
        {"C:FOO", "C:", "FOO", ""},
        {"A.B.C", "", "A.B", ".C"},
        {"LONGNAMEXX.TEXT", "", "LONGNAME", ".TEX"},
        {"C:\\", "C:\\", "", ""},
        {"C:\\DIR.X\\NAME", "C:\\DIR.X\\", "NAME", ""},
        {"..", "", "..", ""},
    };
    for (const Case& c : cases) {
        auto parts = vlp::dosfs::Split(c.path);
        EXPECT_EQ(parts.dir, c.dir) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(parts.ext, c.ext) << c.path;
    }
    EXPECT_EQ(vlp::dosfs::Split(std::string(100, 'D') + "\\X").dir.size(), 67u);
}

}  // namespace
