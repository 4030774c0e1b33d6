// Program resolution against a scratch directory, WIN.INI and PATH; the shell
// test against SYSTEM.INI.
#include <gtest/gtest.h>

#include <string>

#include "platform_fixture.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

// Each test runs with C:\RS as the current directory. tool.exe lies in C:\RS\BIN alone, so a bare
// "tool" can be found only through PATH.
class Resolve : public ::testing::Test {
protected:
    void SetUp() override {
        test_platform::Up();
        auto dir = test_platform::MakeDir("rs");
        std::filesystem::create_directories(dir / "bin");
        for (const char* name : {"foo.bat", "foo.exe", "readme.txt", "notes.vlb", "letter.doc", "only.com"})
            test_platform::WriteFile(dir / name, "x");
        test_platform::WriteFile(dir / "bin" / "tool.exe", "x");
        test_platform::WriteFile(dir / "data.sh", "x");
        // run.sh and data.sh differ in nothing but name and the owner's execute bit; that bit
        // decides that one runs as itself and the other gives an empty line.
        test_platform::WriteFile(dir / "run.sh", "x");
        std::filesystem::permissions(dir / "run.sh", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
        ASSERT_EQ(dos::SetCurrentDrive(2), dos::kOk);
        ASSERT_EQ(dos::ChangeDir("C:\\RS"), dos::kOk);
        // Copied before PATH is replaced, so that TearDown can put the old text back; an unset
        // PATH is kept as empty text.
        const char* path = dos::GetEnv("PATH");
        savedPath_ = path ? path : "";
        // The first entry is a directory that is not made here, so the search has to go on past it
        // to reach BIN.
        dos::SetEnv("PATH", "C:\\NOWHERE;C:\\RS\\BIN");
        // exe stands before bat here, yet "foo" must give foo.bat although foo.exe exists too: the
        // order of this list does not decide.
        WriteProfileString("windows", "Programs", "com exe bat pif");
        WriteProfileString("Extensions", "txt", "notepad.exe ^.txt");
        WriteProfileString("Extensions", "doc", "write.exe");
    }
    // The next SetUp deletes and remakes RS, so the DOS current directory goes back to the root.
    void TearDown() override {
        dos::SetEnv("PATH", savedPath_.c_str());
        dos::ChangeDir("C:\\");
    }
    std::string savedPath_;
};

TEST_F(Resolve, LineAndWordForEachCommand) {
    // When an extension is found for a bare name, a blank follows the name and the rest of the
    // text comes after it with its own blank: "foo x" gives "foo.bat" + " " + " x", hence two
    // blanks.
    struct Case {
        const char* text;
        const char* line;
        const char* word;
    } cases[] = {
        {"report.exe 1", "report.exe 1", "report.exe"},
        {"notes.vlb", "notes.vlb", "notes.vlb"},
        {"x.ex", "x.ex", "x.ex"},               // a part of a listed extension counts
        {"REPORT.EXE", "", "REPORT.EXE"},       // the list is searched with case
        // The document by its full name, which reaches a host program as its host path.
        {"readme.txt", "notepad.exe C:\\RS\\README.TXT", "notepad.exe"},
        {"readme.txt /p", "notepad.exe C:\\RS\\README.TXT /p", "notepad.exe"},
        {"letter.doc", "write.exe C:\\RS\\LETTER.DOC", "write.exe"},  // a value without "^" is the program
        // A host executable with no association runs by its own name; a
        // document without one does not run.
        {"run.sh a b", "run.sh a b", "run.sh"},
        {"data.sh", "", "data.sh"},
        {"missing.txt", "notepad.exe ", "notepad.exe"},
        {"data.xyz", "", "data.xyz"},
        {"foo", "foo.bat ", "foo.bat"},
        {"foo x", "foo.bat  x", "foo.bat"},
        {"only", "only.com ", "only.com"},
        {"tool a b", "tool.exe  a b", "tool.exe"},
        {"nothing", "nothing ", "nothing"},
        {"name.", "", "name."},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so that an output left untouched fails the comparison.
        char word[80] = "junk";
        char line[334] = "junk";
        // The word buffer comes before the line buffer, the reverse of the order in Case.
        DOWINEXEC(c.text, word, line);
        EXPECT_STREQ(line, c.line) << c.text;
        EXPECT_STREQ(word, c.word) << c.text;
    }
}

TEST_F(Resolve, BatchFileWinsOverProgramOfTheSameName) {
    // SetUp makes no foo.vlb, so it is added here beside foo.bat and foo.exe and must win over
    // both, though vlb is not in the Programs list.
    test_platform::WriteFile(test_platform::Scratch() / "rs" / "foo.vlb", "x");
    char word[80], line[334];
    DOWINEXEC("foo", word, line);
    EXPECT_STREQ(line, "foo.vlb ");
}

TEST_F(Resolve, WindowsShellOnlyForTheFirstCopy) {
    WritePrivateProfileString("boot", "shell", "c:\\velbrin\\torvel.exe", "system.ini");
    EXPECT_EQ(ISWINDOWSSHELL(0), 1);
    EXPECT_EQ(ISWINDOWSSHELL(7), 0);
    // The same file name in capitals and without a directory does not count as the shell, even for
    // argument 0.
    WritePrivateProfileString("boot", "shell", "TORVEL.EXE", "system.ini");
    EXPECT_EQ(ISWINDOWSSHELL(0), 0);
    WritePrivateProfileString("boot", "shell", "progman.exe", "system.ini");
    EXPECT_EQ(ISWINDOWSSHELL(0), 0);
}

}  // namespace
