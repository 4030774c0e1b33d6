// The profile calls over real files in a scratch Windows directory.
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profile/init.h"
#include "platform_fixture.h"
#include "vlplatform/windows.h"

namespace {

// Gives each test a Windows directory of its own and points the profile calls at it. Put and Get
// go to the files directly, past the profile code, so that what it reads and writes is checked
// against the real bytes.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Held in an optional because the directory is to be made here and removed in TearDown,
        // not with the fixture's constructor.
        dir_.emplace("vlprof");
        root_ = dir_->Path().string();
        windir_ = root_ + "/windows";  // made by the first write
        vlp::InitProfiles(windir_);
    }
    void TearDown() override {
        dir_.reset();
    }

    std::string Path(const std::string& name) const { return windir_ + "/" + name; }

    // The directory may already exist, and then mkdir's failure does not matter. Binary mode keeps
    // the line endings as given, which many cases depend on.
    void Put(const std::string& name, const std::string& text) {
        mkdir(windir_.c_str(), 0777);
        std::ofstream(Path(name), std::ios::binary) << text;
        // A rewrite within one clock tick must still be seen: the size differs
        // in every test that rewrites, and the cache keys on it too.
    }

    // A file that is not there reads as empty text.
    std::string Get(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The files of the Windows directory, but for the writers' lock files,
    // which are made once and stay.
    std::vector<std::string> Files() const {
        // A missing directory gives an empty list. Temporary files are not filtered out, so a
        // leftover one makes the comparison fail. The names are sorted because readdir promises no
        // order; capitals come before small letters.
        std::vector<std::string> names;
        if (DIR* d = opendir(windir_.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string name = e->d_name;
                // More than six characters means at least one between the leading dot and ".lock".
                const bool lock = name.size() > 6 && name[0] == '.' && name.ends_with(".lock");
                if (name != "." && name != ".." && !lock) names.push_back(name);
            }
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The text is cut by the returned count, not at the NUL, so a wrong count shows as a wrong
    // text. The buffer is a little larger than the size passed on.
    static std::string Read(const char* section, const char* key, const char* def = "dflt", int size = 256) {
        std::vector<char> buffer(std::size_t(size) + 8, '#');
        const int n = GetProfileString(section, key, def, buffer.data(), std::int16_t(size));
        return std::string(buffer.data(), std::size_t(n));
    }

    std::optional<test_platform::ScratchDir> dir_;
    std::string root_, windir_;
};

// A null file means that WIN.INI does not exist, while "" is an existing empty file. expected
// gives both the text and, by its length, the count to be returned.
struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* def;
    int size;
    const char* expected;
};

// Size counts the closing NUL: with size 4, "abcdef" gives "abc" and a count of 3. The accented
// names are single bytes, \xC9 and \xE9 being the two cases of one letter. An empty value counts
// as found and keeps the default out, and a header without its "]" still opens a section.
const ReadCase kReadCases[] = {
    {"plain", "[windows]\nrun=clock\n", "windows", "run", "", 256, "clock"},
    {"section and key ignore case", "[Windows]\nRUN=x\n", "wINDOWS", "run", "", 256, "x"},
    {"accented names ignore case", "[\xC9t\xE9]\n\xC0=1\n", "\xE9T\xC9", "\xE0", "", 256, "1"},
    {"missing key gives default", "[s]\na=1\n", "s", "b", "dflt", 256, "dflt"},
    {"missing section gives default", "[s]\na=1\n", "t", "a", "dflt", 256, "dflt"},
    {"missing file gives default", nullptr, "s", "a", "dflt", 256, "dflt"},
    {"default loses trailing blanks", "", "s", "a", "abc  ", 256, "abc"},
    {"null default is empty", "", "s", "a", nullptr, 256, ""},
    {"blanks around key and value", "[s]\n  key \t=   two words \t\n", "s", "key", "", 256, "two words"},
    {"names given with blanks", "[ s ]\nk=v\n", "  s", "k  ", "", 256, "v"},
    {"double quotes removed", "[s]\nk=\"  quoted \"\n", "s", "k", "", 256, "  quoted "},
    {"single quotes removed", "[s]\nk='x'\n", "s", "k", "", 256, "x"},
    {"unmatched quotes kept", "[s]\nk=\"x'\n", "s", "k", "", 256, "\"x'"},
    {"value holds =", "[s]\nk=a=b\n", "s", "k", "", 256, "a=b"},
    {"empty value is not missing", "[s]\nk=\n", "s", "k", "dflt", 256, ""},
    {"truncated to size - 1", "[s]\nk=abcdef\n", "s", "k", "", 4, "abc"},
    {"size 1 gives nothing", "[s]\nk=abcdef\n", "s", "k", "", 1, ""},
    {"CRLF endings", "[s]\r\nk=v\r\nj=w\r\n", "s", "k", "", 256, "v"},
    {"CR endings", "[s]\rk=v\rj=w\r", "s", "j", "", 256, "w"},
    {"mixed endings", "[s]\rk=v\r\n[t]\nj=w", "t", "j", "", 256, "w"},
    {"last line without ending", "[s]\nk=v", "s", "k", "", 256, "v"},
    {"first of repeated keys", "[s]\nk=1\nk=2\n", "s", "k", "", 256, "1"},
    {"repeated section searched", "[s]\na=1\n[t]\nb=9\n[S]\nb=2\n", "s", "b", "", 256, "2"},
    {"comment is no key", "[s]\n;k=v\n", "s", ";k", "dflt", 256, "dflt"},
    {"entries before any section ignored", "k=v\n[s]\n", "s", "k", "dflt", 256, "dflt"},
    {"junk lines skipped", "[s]\njunk line\n\x01\x02\xFF\x80 bin\n=orphan\n[broken\nk=v\n", "broken", "k", "", 256, "v"},
};

TEST_F(ProfileTest, ReadsAsWindowsDoes) {
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // The file of the case before must go first, or a case with a null file would read it.
        unlink(Path("WIN.INI").c_str());
        if (c.file) Put("WIN.INI", c.file);
        std::vector<char> buffer(std::size_t(c.size) + 8, '#');
        const int n = GetProfileString(c.section, c.key, c.def, buffer.data(), std::int16_t(c.size));
        // Read up to the NUL here, and the count checked apart from it, so a missing end or a
        // wrong count each fail.
        EXPECT_EQ(std::string(buffer.data()), c.expected);
        EXPECT_EQ(n, int(std::string(c.expected).size()));
    }
}

TEST_F(ProfileTest, HandEditedFileWithLongAndBinaryLines) {
    std::string text = "[s]\r\n" + std::string(200000, 'x') + "\r\n";
    // The length is given because the text holds NULs; a plain literal would end at the first one
    // and add nothing.
    text += std::string("\0\0=\0\r\n", 6);
    text += "k = value\r\n";
    Put("WIN.INI", text);
    EXPECT_EQ(Read("s", "k"), "value");
    ASSERT_TRUE(WriteProfileString("s", "new", "1"));
    // All old bytes, the long and the binary line included, must come through the rewrite, and the
    // new line takes the file's CRLF ending.
    EXPECT_EQ(Get("WIN.INI"), text + "new=1\r\n");
}

TEST_F(ProfileTest, ListsKeysAndSections) {
    Put("WIN.INI", "[one]\na=1\nB=2\n;c=3\njunk\nA=4\n[Two]\n[ONE]\nd=5\n");
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    // A null key asks for the names of the keys. The later A repeats a and is left out, the
    // comment and the junk line are no keys, and d comes from the second [ONE]. The count is 6,
    // without the final NUL, so n + 1 covers all 7 bytes.
    int n = GetProfileString("one", nullptr, "dflt", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, std::size_t(n) + 1), std::string("a\0B\0d\0\0", 7));

    // A null section asks for the section names; [ONE] repeats [one] and is not listed again.
    n = GetProfileString(nullptr, nullptr, "dflt", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, std::size_t(n) + 1), std::string("one\0Two\0\0", 9));

    // Cut short, the list still ends in two NULs.
    std::memset(buffer, '#', sizeof buffer);
    // Two of the four bytes go to the closing NULs, so 2 is the most that can be returned: "a" and
    // its own NUL.
    n = GetProfileString("one", nullptr, "", buffer, 4);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(std::string(buffer, 4), std::string("a\0\0\0", 4));

    // A section without keys, or none at all: an empty list.
    for (const char* section : {"Two", "none"}) {
        std::memset(buffer, '#', sizeof buffer);
        // The default is not used for a list, even when there is nothing to list.
        EXPECT_EQ(GetProfileString(section, nullptr, "dflt", buffer, sizeof buffer), 0);
        EXPECT_EQ(std::string(buffer, 2), std::string("\0\0", 2));
    }
}

TEST_F(ProfileTest, ReadsIntegers) {
    Put("WIN.INI", "[n]\na=12\nb=  42abc\nc=abc\nd=-5\ne=\n");
    // The default stands in for a missing key only: text without leading digits and an empty value
    // both give 0. Digits are read up to the first other character, so "42abc" gives 42, and a
    // default of -1 comes back as 0xFFFF.
    EXPECT_EQ(GetProfileInt("n", "a", 7), 12);
    EXPECT_EQ(GetProfileInt("N", "B", 7), 42);
    EXPECT_EQ(GetProfileInt("n", "c", 7), 0);
    EXPECT_EQ(GetProfileInt("n", "d", 7), UINT(-5));
    EXPECT_EQ(GetProfileInt("n", "e", 7), 0);
    EXPECT_EQ(GetProfileInt("n", "missing", 7), 7);
    EXPECT_EQ(GetProfileInt("n", "missing", -1), UINT(0xFFFF));
}

TEST_F(ProfileTest, FirstWriteCreatesDirectoryAndFile) {
    // The Windows directory itself does not exist yet; the write has to make it as well as the
    // file.
    ASSERT_TRUE(Files().empty());
    ASSERT_TRUE(WriteProfileString("Extensions", "txt", "notepad ^.txt"));
    EXPECT_EQ(Get("WIN.INI"), "[Extensions]\ntxt=notepad ^.txt\n");
    // The lock file has to be looked for by name, since Files leaves it out.
    struct stat lock {};
    ASSERT_EQ(stat(Path(".WIN.INI.lock").c_str(), &lock), 0) << "the writers' lock file";
    EXPECT_EQ(lock.st_size, 0);
    EXPECT_EQ(Read("extensions", "TXT"), "notepad ^.txt");
}

// A null value deletes the key; a null key together with a null value deletes the whole section.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// New lines take the ending the file already uses. An added key goes right after the section's
// last entry, so comments leading into the next section stay with that one; a new section is set
// off by a blank line. Deleting a key removes its repeats too, as with x=1 and X=3.
const WriteCase kWriteCases[] = {
    {"value replaced in place, spelling and blanks kept", "; top\n[S]\n  Key = old\nz=1\n", "s", "key", "new",
     "; top\n[S]\n  Key = new\nz=1\n"},
    {"new key after the last entry, before trailing comments", "[a]\nx=1\n; about b\n\n[b]\n", "A", "y", "2",
     "[a]\nx=1\ny=2\n; about b\n\n[b]\n"},
    {"new key in an empty last section without ending", "[a]", "a", "k", "v", "[a]\nk=v\n"},
    {"new section after a blank line", "[a]\nx=1", "b", "k", "v", "[a]\nx=1\n\n[b]\nk=v\n"},
    {"CRLF file stays CRLF", "[a]\r\nx=1\r\n", "b", "k", "v", "[a]\r\nx=1\r\n\r\n[b]\r\nk=v\r\n"},
    {"CR file stays CR", "[a]\rx=1\r[b]\ry=2\r", "a", "k", "v", "[a]\rx=1\rk=v\r[b]\ry=2\r"},
    {"key deleted, comments and order kept", "[a]\n; c1\nx=1\n; c2\ny=2\nX=3\n[b]\nx=4\n", "a", "x", nullptr,
     "[a]\n; c1\n; c2\ny=2\n[b]\nx=4\n"},
    {"section deleted, the next one's lead-in kept", "; head\n[a]\nx=1\njunk\n\n; about b\n[b]\ny=2\n", "A", nullptr,
     nullptr, "; head\n\n; about b\n[b]\ny=2\n"},
    {"repeated section deleted everywhere", "[a]\nx=1\n[b]\ny=2\n[a]\nz=3\n", "a", nullptr, nullptr, "[b]\ny=2\n"},
    {"empty value written", "[a]\nx=1\n", "a", "x", "", "[a]\nx=\n"},
    // A value's own leading blanks take the place of the file's: writing the
    // same value again leaves the line as it is.
    {"value with leading blanks rewritten", "[a]\nx=\t v\n", "a", "x", "\t v", "[a]\nx=\t v\n"},
    {"value with leading blanks replaces one", "[a]\nx = old\n", "a", "x", " new", "[a]\nx = new\n"},
};

TEST_F(ProfileTest, WritesChangeOnlyWhatWasAsked) {
    for (const auto& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        Put("WIN.INI", c.before);
        EXPECT_TRUE(WriteProfileString(c.section, c.key, c.value));
        EXPECT_EQ(Get("WIN.INI"), c.after);
        EXPECT_EQ(Files(), std::vector<std::string>{"WIN.INI"});  // no temporary file left
    }
}

TEST_F(ProfileTest, DeletingWhatIsNotThereWritesNothing) {
    // With no file at all, a deletion counts as done and must not create one.
    EXPECT_TRUE(WriteProfileString("a", "x", nullptr));
    EXPECT_TRUE(WriteProfileString("a", nullptr, nullptr));
    EXPECT_TRUE(Files().empty());

    const std::string text = "[a]\r\nx=1\r\n";
    Put("WIN.INI", text);
    struct stat before {};
    stat(Path("WIN.INI").c_str(), &before);
    EXPECT_TRUE(WriteProfileString("a", "y", nullptr));
    EXPECT_TRUE(WriteProfileString("b", nullptr, nullptr));
    EXPECT_TRUE(WriteProfileString("a", "x", "1"));  // the same value
    struct stat after {};
    stat(Path("WIN.INI").c_str(), &after);
    // A rewrite puts a new file in place of the old one, so the same inode shows that none took
    // place; comparing the text alone would not tell.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(Get("WIN.INI"), text);
}

struct RefusedCase {
    const char* section;
    const char* key;
    const char* value;
};

// These would write a line that reads back as something else: "k=x" would become key k, "[k" a
// section header, " ;k" a comment once its blank is dropped, and a line break would split the
// entry in two. A key without a section has nowhere to go.
const RefusedCase kRefused[] = {
    {"a", "", "v"},      {"a", "   ", "v"},   {"a", "k=x", "v"},   {"a", "[k", "v"},     {"a", " ;k", "v"},
    {"a", "k\nx", "v"},  {"a", "k\r", "v"},   {"a", "k", "v\nw"},  {"a", "k", "v\r"},    {"a]", "k", "v"},
    {"a\nb", "k", "v"},  {"a\r", nullptr, nullptr}, {nullptr, "k", "v"},
};

TEST_F(ProfileTest, RefusedWritesLeaveTheFileAsItWas) {
    const std::string text = "; keep\r\n[a]\r\nk=old\r\n";
    Put("WIN.INI", text);
    for (const auto& c : kRefused) {
        SCOPED_TRACE(std::string(c.section ? c.section : "(null)") + "/" + (c.key ? c.key : "(null)"));
        EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value));
        // Checked after each case, so that the trace names the one that changed the file.
        EXPECT_EQ(Get("WIN.INI"), text);
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"WIN.INI"});
}

TEST_F(ProfileTest, SeesChangesMadeBehindItsBack) {
    Put("WIN.INI", "[a]\nk=1\n");
    EXPECT_EQ(Read("a", "k"), "1");
    // Two characters longer than before, so the change is noticed by size even if the file's time
    // is the same.
    Put("WIN.INI", "[a]\nk=222\n");
    EXPECT_EQ(Read("a", "k"), "222");
    // The write has to start from the file as it now stands; one made from an older reading would
    // bring k=1 back.
    ASSERT_TRUE(WriteProfileString("a", "j", "3"));
    EXPECT_EQ(Read("a", "k"), "222");
    EXPECT_EQ(Get("WIN.INI"), "[a]\nk=222\nj=3\n");
}

TEST_F(ProfileTest, PrivateFilesByBareNameLiveInTheWindowsDirectory) {
    Put("system.ini", "[boot]\nshell=torvel.exe\n");
    char buffer[80];
    // The file on disk is in small letters and is found by its name in capitals; the count 10 is
    // the length of "torvel.exe".
    EXPECT_EQ(GetPrivateProfileString("boot", "shell", "", buffer, sizeof buffer, "SYSTEM.INI"), 10);
    EXPECT_STREQ(buffer, "torvel.exe");
    EXPECT_EQ(GetPrivateProfileInt("boot", "missing", 3, "SYSTEM.INI"), 3);

    ASSERT_TRUE(WritePrivateProfileString("boot", "shell", "progman.exe", "SYSTEM.INI"));
    // The write went into the existing file under its own spelling and made no second SYSTEM.INI
    // beside it.
    EXPECT_EQ(Get("system.ini"), "[boot]\nshell=progman.exe\n");

    // A file that does not exist yet is made with its name in capitals.
    ASSERT_TRUE(WritePrivateProfileString("x", "k", "v", "my.ini"));
    EXPECT_EQ(Get("MY.INI"), "[x]\nk=v\n");
    EXPECT_EQ(Files(), (std::vector<std::string>{"MY.INI", "system.ini"}));
}

TEST_F(ProfileTest, WindowsDirectoryNamesTheProfileDirectory) {
    char buffer[260];
    const UINT n = GetWindowsDirectory(buffer, sizeof buffer);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(n, std::strlen(buffer));
    char tiny[2];
    // When the buffer is too small the result is the size needed with the NUL, one more than the
    // length returned on success, so a caller can tell the two apart.
    EXPECT_EQ(GetWindowsDirectory(tiny, sizeof tiny), n + 1);  // the size it needs
    char system[260];
    ASSERT_GT(GetSystemDirectory(system, sizeof system), n);
    // The system directory lies below the Windows directory, so its name starts with that one.
    EXPECT_EQ(std::string(system).substr(0, n), buffer);
}

TEST_F(ProfileTest, KeepsPermissionsOfTheFileItReplaces) {
    Put("WIN.INI", "[a]\n");
    // Set with chmod because the umask may cut the mode at creation. The rewrite makes a new file,
    // which would not have this mode unless it were carried over.
    chmod(Path("WIN.INI").c_str(), 0640);
    ASSERT_TRUE(WriteProfileString("a", "k", "v"));
    struct stat st {};
    ASSERT_EQ(stat(Path("WIN.INI").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// What stands in WIN.INI's place, or around it, that a write must not get past.
struct BlockedCase {
    const char* name;
    bool rootToo;  // also refused when the mode bits do not stop the user
    // A plain function pointer, so the lambdas can capture nothing and get the directory as an
    // argument.
    void (*make)(const std::string& windir);
};

// The read-only file stands in a writable directory, where a rename could still replace it; the
// write has to look at the file's own mode and refuse. In the read-only directory it is the
// temporary file that cannot be made.
const BlockedCase kBlocked[] = {
    {"read-only file", true,
     [](const std::string& w) {
         std::ofstream(w + "/WIN.INI") << "[a]\nk=old\n";
         chmod((w + "/WIN.INI").c_str(), 0444);
     }},
    {"directory", true, [](const std::string& w) { mkdir((w + "/WIN.INI").c_str(), 0777); }},
    {"FIFO", true, [](const std::string& w) { mkfifo((w + "/WIN.INI").c_str(), 0666); }},
    {"read-only directory", false,
     [](const std::string& w) {
         std::ofstream(w + "/WIN.INI") << "[a]\nk=old\n";
         chmod(w.c_str(), 0555);
     }},
};

// Puts type, mode, inode and content into one text, so that a file replaced by an equal copy also
// counts as changed. lstat looks at the entry itself and does not follow a link.
std::string Describe(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return "absent";
    std::stringstream s;
    // Contents are read from regular files alone; opening a FIFO for reading would wait for a
    // writer.
    if (S_ISREG(st.st_mode)) s << std::ifstream(path, std::ios::binary).rdbuf();
    return std::to_string(st.st_mode) + ":" + std::to_string(st.st_ino) + ":" + s.str();
}

TEST_F(ProfileTest, WriteThatCannotHappenFailsAndChangesNothing) {
    for (const auto& c : kBlocked) {
        SCOPED_TRACE(c.name);
        // Root is not held back by a directory's mode bits, so there the write would succeed.
        if (!c.rootToo && geteuid() == 0) continue;  // the transcripts run this one unprivileged
        // Each round ends by removing the directory, so it has to be made again.
        mkdir(windir_.c_str(), 0777);
        c.make(windir_);
        const std::string before = Describe(Path("WIN.INI"));
        const auto names = Files();
        // Replacing, deleting a key and deleting a section must each be refused.
        EXPECT_FALSE(WriteProfileString("a", "k", "new"));
        EXPECT_FALSE(WriteProfileString("a", "k", nullptr));
        EXPECT_FALSE(WritePrivateProfileString("a", nullptr, nullptr, "WIN.INI"));
        // No case has a section b, so the default is right for all of them. With the FIFO in
        // place, a read that simply opened it would hang here.
        EXPECT_EQ(Read("b", "k"), "dflt");  // and a read never blocks
        EXPECT_EQ(Describe(Path("WIN.INI")), before);
        EXPECT_EQ(Files(), names);  // no temporary file left
        // Without write permission on the directory, the entries in it could not be removed.
        chmod(windir_.c_str(), 0777);
        std::filesystem::remove_all(windir_);
    }
}

// The temporary file of a rewrite has one name: what an interrupted rewrite
// left is reused, and a link in its place is never written through.
TEST_F(ProfileTest, TemporaryFileIsReusedAndNeverWrittenThrough) {
    Put("WIN.INI", "[a]\n");
    // A plain leftover must be replaced completely, with none of its longer text remaining in
    // WIN.INI.
    Put(".WIN.INI.tmp", "left by a rewrite that was cut off");
    ASSERT_TRUE(WriteProfileString("a", "k", "1"));
    EXPECT_EQ(Get("WIN.INI"), "[a]\nk=1\n");
    EXPECT_EQ(Files(), std::vector<std::string>{"WIN.INI"});

    Put("keep.txt", "precious");
    // A hard link: opening the temporary name and cutting it to nothing would empty keep.txt as
    // well, so the old name has to be removed first.
    ASSERT_EQ(link(Path("keep.txt").c_str(), Path(".WIN.INI.tmp").c_str()), 0);
    ASSERT_TRUE(WriteProfileString("a", "k", "22"));
    Put("other.txt", "precious too");
    // The target is relative to the link's own directory, so it points at the other.txt beside it,
    // which a write through the link would overwrite.
    ASSERT_EQ(symlink("other.txt", Path(".WIN.INI.tmp").c_str()), 0);
    ASSERT_TRUE(WriteProfileString("a", "k", "333"));
    EXPECT_EQ(Get("WIN.INI"), "[a]\nk=333\n");
    EXPECT_EQ(Get("keep.txt"), "precious");
    EXPECT_EQ(Get("other.txt"), "precious too");
    // Files would list .WIN.INI.tmp, so this also shows that the links are gone and just the three
    // real files remain.
    EXPECT_EQ(Files(), (std::vector<std::string>{"WIN.INI", "keep.txt", "other.txt"}));
}

}  // namespace
