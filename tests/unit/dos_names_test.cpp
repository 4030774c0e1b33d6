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
        {"longfilename.txt", "LONG~BA8.TXT"},
        {"longfilename2.txt", "LONG~6A2.TXT"},  // the hash of the whole name tells them apart
        {"my file.txt", "MYFI~0K9.TXT"},
        {"a.b.c", "AB~GVZ.C"},
        {".bashrc", "BASH~QQR"},
        {"report.html", "REPO~SX2.HTM"},
        {"x+y.txt", "X_Y~SE1.TXT"},
        {"caf\xC3\xA9.txt", "CAF\x90.TXT"},  // e acute: in both sets, upper case in cp437
        {"cr\xC3\xA8me.txt", "CR\x8AME.TXT"},  // e grave: cp437 has no capital, so it is its own
        {"\xC3\x89t\xC3\xA9.txt", "\x90T\x90.TXT"},  // E acute then e acute
        {"\xC3\x88re.txt", "_RE~465.TXT"},  // E grave: in cp1252 only
        {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "__~MYQ.TXT"},  // outside the ANSI set
        {"\xCE\x93.txt", "_~FE0.TXT"},  // Greek Gamma: in cp437 but not in cp1252
        {"bad\xFF.txt", "BAD_~113.TXT"},  // not UTF-8 at all
        {"UPPER.TXT", "UPPER.TXT"},
        {"upper.txt", "UPPE~NR1.TXT"},  // differs only in case from the one above
        {"MIXED~1.TXT", "MIXED~1.TXT"},
        {"mixedcase.txt", "MIXE~H8J.TXT"},
    };
    std::vector<std::string> names;
    for (const auto& [host, dos] : expected) names.push_back(host);
    EXPECT_EQ(ViewOf(names), expected);
}

TEST(DosNames, DeviceNamedHostFilesGetAliases) {
    // Whatever follows the base, DOS would open the device: such names never fit.
    for (const char* host : {"con.txt", "PRN.log", "aux.c", "nul.x", "com1.txt", "lpt1.dat", "clock$.x", "Con", "lpt3",
                             "com4.a.b"}) {
        EXPECT_EQ(vlp::dosfs::FittingDosName(host), std::nullopt) << host;
        auto view = ViewOf({host});
        const std::string dos = view[host];
        EXPECT_NE(dos.find('~'), std::string::npos) << host << " -> " << dos;
        EXPECT_FALSE(vlp::dosfs::IsDeviceName(dos.substr(0, dos.find('.')))) << host << " -> " << dos;
    }
    // Names that only begin like a device fit.
    EXPECT_EQ(vlp::dosfs::FittingDosName("console.txt"), "CONSOLE.TXT");
    EXPECT_EQ(vlp::dosfs::FittingDosName("com5.txt"), "COM5.TXT");
    EXPECT_EQ(vlp::dosfs::FittingDosName("x.con"), "X.CON");
}

TEST(DosNames, AnAliasDependsOnItsOwnNameOnly) {
    std::vector<std::string> few = {"long file name.txt", "long report.txt", "zz long tail.txt"};
    auto before = ViewOf(few);
    // Many more names, before, between and after them in bytewise order.
    std::vector<std::string> more = few;
    for (int i = 0; i < 500; ++i) more.push_back("long " + std::to_string(i) + " added.txt");
    auto after = ViewOf(more);
    for (const std::string& host : few) EXPECT_EQ(after[host], before[host]) << host;
}

TEST(DosNames, AliasCandidatesOnCollision) {
    const std::string host = "Long file name.txt";
    const std::string first = ViewOf({host})[host];
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first.substr(0, 5), "LONG~");
    EXPECT_EQ(first.substr(8), ".TXT");
    // A host name that is the alias itself claims it; the alias takes the next value.
    auto taken = ViewOf({host, first});
    EXPECT_EQ(taken[first], first);
    EXPECT_NE(taken[host], first);
    EXPECT_EQ(taken[host].substr(0, 5), "LONG~");
    // When the first forms are all taken, the prefix gets shorter and the hash longer.
    auto tier = [&](std::size_t prefix) {
        return [prefix](const std::string& dos, const std::string&, bool alias) {
            return alias && dos.find('~') > prefix;
        };
    };
    const std::vector<std::string> one = {host};
    EXPECT_EQ(AssignDosNames(one, tier(3))[0].substr(0, 4), "LON~");
    EXPECT_EQ(AssignDosNames(one, tier(3))[0].size(), 12u);
    EXPECT_EQ(AssignDosNames(one, tier(1))[0].substr(0, 2), "L~");
    EXPECT_EQ(AssignDosNames(one, tier(1))[0].size(), 12u);
    // Names with nothing readable still get a base.
    EXPECT_EQ(ViewOf({"..."})["..."].substr(0, 2), "_~");
}

TEST(DosNames, SameContentsGiveSameAliasesWhateverTheListingOrder) {
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) names.push_back("Some Long Name " + std::to_string(i * 7919 % 10000) + ".data");
    auto first = ViewOf(names);
    names.push_back(first["Some Long Name 0.data"]);  // a host file named as an alias, claiming it
    first = ViewOf(names);
    std::mt19937 random(42);
    std::shuffle(names.begin(), names.end(), random);
    EXPECT_EQ(ViewOf(names), first);
    // And every DOS name is unique and valid, so each can be typed back.
    std::vector<std::string> dos;
    for (const auto& [host, name] : first) {
        EXPECT_TRUE(vlp::dosfs::IsValid83(name)) << name;
        dos.push_back(name);
    }
    std::sort(dos.begin(), dos.end());
    EXPECT_EQ(std::adjacent_find(dos.begin(), dos.end()), dos.end());
}

// What DOS creates comes back by the name DOS gave it: for every byte that may
// stand in a DOS name, alone, between letters, and in the extension.
TEST(DosNames, CreatedNamesShowAgainByTheirDosName) {
    for (int b = 0x21; b < 0x100; ++b) {
        const char c = vlp::dosfs::OemUpper(char(b));
        if (!vlp::dosfs::IsDosNameChar(static_cast<unsigned char>(c))) continue;
        for (std::string oem : {std::string(1, c), "A" + std::string(1, c) + "B.TXT", "X." + std::string(1, c)}) {
            const std::string host = vlp::dosfs::NewHostName(oem);
            const DirView view({host, "other.txt"});
            const vlp::dosfs::DirEntry* e = view.FindDos(oem);
            ASSERT_NE(e, nullptr) << "byte " << b;
            EXPECT_EQ(e->host, host) << "byte " << b;
            // Bytes of both sets show as themselves; the others only lead to the entry.
            if (vlp::dosfs::ShowsInView(oem))
                EXPECT_EQ(vlp::dosfs::FittingDosName(host), oem) << "byte " << b;
            else
                EXPECT_NE(e->dos, oem) << "byte " << b;
        }
    }
}

TEST(DosNames, LookupsOfTheView) {
    DirView view({"zeta.txt", "Alpha.TXT", "long file name.doc"});
    const std::string alias = view.FindHost("long file name.doc")->dos;
    std::vector<std::string> order;
    for (const auto& e : view.Entries()) order.push_back(e.dos);
    EXPECT_EQ(order, (std::vector<std::string>{"ALPHA.TXT", alias, "ZETA.TXT"}));  // find-first order: by DOS name
    ASSERT_NE(view.FindDos(alias), nullptr);
    EXPECT_EQ(view.FindDos(alias)->host, "long file name.doc");
    EXPECT_EQ(view.FindDos("alpha.txt"), nullptr);  // callers upper-case first
    ASSERT_NE(view.FindHost("zeta.txt"), nullptr);
    EXPECT_EQ(view.FindHost("zeta.txt")->dos, "ZETA.TXT");
}

// The table of one directory over the program's run: its own changes and new
// listings never move a DOS name to another host name.
TEST(DosNames, TheViewKeepsItsNamesAcrossChanges) {
    DirView view({"README.TXT", "ReadMe.txt", "readme.txt", "Long file name 1.txt", "Long file name 2.txt"});
    std::map<std::string, std::string> before;
    for (const auto& e : view.Entries()) before[e.host] = e.dos;
    EXPECT_EQ(before["README.TXT"], "README.TXT");
    auto unchanged = [&](const std::vector<std::string>& hosts) {
        for (const std::string& h : hosts) {
            ASSERT_NE(view.FindHost(h), nullptr) << h;
            EXPECT_EQ(view.FindHost(h)->dos, before[h]) << h;
            EXPECT_EQ(view.FindDos(before[h])->host, h) << h;
        }
    };
    // Removing a claimant does not hand its name to a twin.
    view.Remove("README.TXT");
    view.Remove("Long file name 1.txt");
    unchanged({"ReadMe.txt", "readme.txt", "Long file name 2.txt"});
    EXPECT_EQ(view.FindDos("README.TXT"), nullptr);
    // A new name takes its own fitting form when free, an alias otherwise.
    EXPECT_EQ(view.Add("readme.TXT", vlp::dosfs::DirEntry::File).dos, "README.TXT");
    EXPECT_NE(view.Add("readMe.txt", vlp::dosfs::DirEntry::File).dos.find('~'), std::string::npos);
    unchanged({"ReadMe.txt", "readme.txt", "Long file name 2.txt"});
    // A new listing: known names keep theirs, the gone go, the new never take a name shown before.
    view.Refresh({"ReadMe.txt", "readme.txt", "Long file name 2.txt", "Long file name 3.txt", "a.txt"});
    unchanged({"ReadMe.txt", "readme.txt", "Long file name 2.txt"});
    EXPECT_EQ(view.FindHost("readme.TXT"), nullptr);
    EXPECT_EQ(view.FindDos("README.TXT"), nullptr);
    EXPECT_EQ(view.Size(), 5u);
    const std::string alias3 = view.FindHost("Long file name 3.txt")->dos;
    EXPECT_NE(alias3, before["Long file name 1.txt"]);
    EXPECT_EQ(view.FindHost("a.txt")->dos, "A.TXT");
    // A name that comes back gets the alias it had.
    view.Refresh({"ReadMe.txt", "readme.txt", "Long file name 1.txt", "Long file name 2.txt"});
    EXPECT_EQ(view.FindHost("Long file name 1.txt")->dos, before["Long file name 1.txt"]);
    unchanged({"ReadMe.txt", "readme.txt", "Long file name 2.txt"});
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

// Which typed components are offered to the host-name lookup, and how the
// lookup and quotes change an expansion.
TEST(DosNames, LongNamesTypedAreLookedUpBeforeTheCut) {
    struct Case {
        const char* component;
        bool looked;
    } components[] = {
        {"README.TXT", false}, {"readme.txt", false}, {"new.", false},   {".", false},
        {"..", false},         {"*.html", false},     {"long*.txt", false}, {"Documents", true},
        {"Meeting notes.txt", true}, {"report-2024.txt", true}, {"report.html", true},
        {"a.b.c", true},       {"dummy.file", true},  {"x..", true},
    };
    for (const Case& c : components) EXPECT_EQ(vlp::dosfs::NeedsHostLookup(c.component), c.looked) << c.component;

    auto currentDir = [](int drive) { return drive == 2 ? std::string("WORK") : std::string(); };
    std::vector<std::string> asked;
    const vlp::dosfs::HostNameLookup lookup = [&](std::string_view dir, std::string_view component, std::string& dos) {
        asked.push_back(std::string(dir) + "|" + std::string(component));
        if (component == "Documents" || component == "documents") dos = "DOCU~AB1";
        else if (component == "Meeting notes.txt") dos = "MEET~CVX.TXT";
        else return false;
        return true;
    };
    struct Expansion {
        const char* typed;
        const char* full;
    } expansions[] = {
        {"Documents\\Meeting notes.txt", "C:\\WORK\\DOCU~AB1\\MEET~CVX.TXT"},
        {"\"c:\\documents\"\\a.txt", "C:\\DOCU~AB1\\A.TXT"},
        {"\"Meeting notes.txt\"", "C:\\WORK\\MEET~CVX.TXT"},
        {"dummy.file", "C:\\WORK\\DUMMY.FIL"},           // no entry has the name: cut as before
        {"12345678AAAAABBBB.BAT", "C:\\WORK\\12345678.BAT"},
        {"\"Documents\\*.*\"", "C:\\WORK\\DOCU~AB1\\*.*"},  // a pattern's quotes go too
        {"Documents\\..\\x.txt", "C:\\WORK\\X.TXT"},
    };
    for (const Expansion& e : expansions)
        EXPECT_EQ(vlp::dosfs::ExpandName(e.typed, 2, currentDir, &lookup), e.full) << e.typed;
    // Each long component is offered with the expansion before it; names
    // from the current directory never are.
    EXPECT_EQ(asked[0], "C:\\WORK|Documents");
    EXPECT_EQ(asked[1], "C:\\WORK\\DOCU~AB1|Meeting notes.txt");
    EXPECT_EQ(asked[2], "C:\\|documents");
    EXPECT_TRUE(vlp::dosfs::TypedNeedsLookup("\"a.txt\""));
    EXPECT_TRUE(vlp::dosfs::TypedNeedsLookup("c:\\Documents\\a.txt"));
    EXPECT_FALSE(vlp::dosfs::TypedNeedsLookup("c:\\work\\*.txt"));
    EXPECT_TRUE(vlp::dosfs::TypedNeedsLookup("\"*.*\""));
}

TEST(DosNames, HostNamesCompareButForCase) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Meeting notes.txt", "MEETING NOTES.TXT", true},
        {"Café Menu.txt", "CAFÉ MENU.TXT", true},
        {"naïve", "NAÏVE", true},
        {"œuvre", "Œuvre", true},
        {"中文.txt", "中文.TXT", true},
        {"cafe", "café", false},
        {"notes", "notes.txt", false},
        {"a", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(vlp::dosfs::SameHostNameNoCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// The DOS name a host name would show as if made now: a copy keeps its
// source's host name only when it shows by the name the copy was given.
TEST(DosNames, TheNameANewHostNameWouldTake) {
    DirView view({"README.TXT", "Long file name.txt"});
    EXPECT_EQ(view.NameFor("Long file name.txt"), view.FindHost("Long file name.txt")->dos);
    EXPECT_EQ(view.NameFor("Notes.Txt"), "NOTES.TXT");
    EXPECT_EQ(view.NameFor("readme.txt"), vlp::dosfs::FirstAlias("readme.txt"));  // the fitting name is taken
    EXPECT_EQ(view.Add("Notes.Txt", vlp::dosfs::DirEntry::File).dos, "NOTES.TXT");
    EXPECT_EQ(view.Add("readme.txt", vlp::dosfs::DirEntry::File).dos, vlp::dosfs::FirstAlias("readme.txt"));
    // An alias that went is kept for its host name, which would take it again.
    const std::string alias = view.FindHost("Long file name.txt")->dos;
    view.Remove("Long file name.txt");
    EXPECT_EQ(view.NameFor("Long file name.txt"), alias);
    ASSERT_NE(view.FindHostNoCase("NOTES.TXT"), nullptr);
    EXPECT_EQ(view.FindHostNoCase("NOTES.TXT")->host, "Notes.Txt");
    EXPECT_EQ(view.FindHostNoCase("readme.txt")->host, "readme.txt");  // the very name first
    EXPECT_EQ(view.FindHostNoCase("missing.txt"), nullptr);
}

}  // namespace
