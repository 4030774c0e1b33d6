// WinExec against a scratch directory: resolution, the error results, and a
// started program's arguments, working directory and end.
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "dos/hostpath.h"
#include "dos/init.h"
#include "profile/init.h"
#include "user/init.h"
#include "kernel/tasks.h"
#include "platform_fixture.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace {

class WinExecTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.emplace("vlex");
        root_ = dir_->Path().string();
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        savedCwd_ = cwd;
        ASSERT_EQ(mkdir((root_ + "/bin").c_str(), 0777), 0);
        ASSERT_EQ(mkdir((root_ + "/work").c_str(), 0777), 0);
        ASSERT_EQ(chdir((root_ + "/work").c_str()), 0);
        vlp::InitDos({}, std::nullopt);  // C: is the host root; the current directory follows the host's
        const char* path = dos::GetEnv("PATH");
        savedPath_ = path ? path : "";
        const auto binDos = vlp::HostToDosPath(root_ + "/bin");
        ASSERT_TRUE(binDos.has_value());
        dos::SetEnv("PATH", ("C:\\NOWHERE;" + *binDos).c_str());

        // Writes its arguments and working directory, then ends.
        Script("work/runme", "#!/bin/sh\necho \"$@\" > \"$0.out\"\npwd >> \"$0.out\"\n", 0755);
        Script("work/plain.exe", "not a program\n", 0644);
        Script("work/notes.bat", "echo\n", 0644);
        Script("bin/helper", "#!/bin/sh\necho helped > \"$0.out\"\n", 0755);
        Script("bin/tool.sh", "echo tooled > \"$0.out\"\n", 0755);  // no interpreter line
        // Each argument on a line of its own, bracketed.
        Script("work/showargs", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.out\"\n", 0755);
        Script("bin/mark", "#!/bin/sh\necho marked > \"$0.out\"\n", 0755);
        Script("work/orphan", "#!/nonexistent/interpreter\necho never\n", 0755);
        Script("work/foreign", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0", 13), 0755);
        ASSERT_EQ(mkdir((root_ + "/work/adir.exe").c_str(), 0777), 0);
    }

    void TearDown() override {
        dos::SetEnv("PATH", savedPath_.c_str());
        // Leaves the scratch directory before it is removed, and before InitDos takes over the
        // current directory again.
        ASSERT_EQ(chdir(savedCwd_.c_str()), 0);
        vlp::InitDos({}, std::nullopt);
        dir_.reset();
    }

    void Script(const std::string& name, const std::string& text, mode_t mode) {
        std::ofstream(root_ + "/" + name) << text;
        ASSERT_EQ(chmod((root_ + "/" + name).c_str(), mode), 0);
    }

    // Waits for a started task to end; the bound only keeps a broken run from hanging.
    static vlp::TaskInfo AwaitEnd(HINSTANCE instance) {
        // At most 1000 rounds of 10 ms, about ten seconds.
        for (int i = 0; i < 1000; ++i) {
            auto task = vlp::FindTask(instance);
            // An unknown instance gives an empty TaskInfo without reporting a failure, so the
            // caller's own checks have to notice it.
            if (!task) return {};
            if (!task->running) return *task;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "task did not end";
        return {};
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(root_ + "/" + name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::optional<test_platform::ScratchDir> dir_;
    std::string root_, savedCwd_, savedPath_;
};

// Results up to 32 are errors: 2 when no file matches, 5 when the file may not be executed, 11
// when it is found but is no program that can run.
TEST_F(WinExecTest, ResultsForWhatCannotStart) {
    struct Case {
        const char* command;
        UINT expected;
    };
    const Case cases[] = {
        {"nosuch", 2},
        {"nosuch.exe arg", 2},
        {"", 2},
        {"   ", 2},
        {"plain", 5},         // plain.exe is there without execute permission
        {"plain.exe", 5},
        {"PLAIN.EXE", 5},
        {"notes", 5},         // a .bat without execute permission
        {"adir.exe", 11},     // not a regular file
        {"orphan", 11},       // its "#!" names no interpreter
        {"foreign", 11},      // binary the kernel refuses; no shell runs it
        {"C:\\NOWHERE\\X.EXE", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(WinExec(c.command, SW_SHOWNORMAL), c.expected);
    }
}

TEST_F(WinExecTest, StartsWithArgumentsInTheCurrentDirectory) {
    const UINT instance = WinExec("runme one  two", SW_SHOWNORMAL);
    ASSERT_GT(instance, 32u);
    const auto task = vlp::FindTask(HINSTANCE(instance));
    ASSERT_TRUE(task.has_value());
    EXPECT_GT(task->pid, 0);
    EXPECT_EQ(task->hostPath, root_ + "/work/runme");
    const vlp::TaskInfo ended = AwaitEnd(HINSTANCE(instance));
    EXPECT_TRUE(WIFEXITED(ended.exitStatus));
    EXPECT_EQ(Read("work/runme.out"), "one two\n" + root_ + "/work\n");
    // Reaped: no zombie is left behind.
    EXPECT_EQ(waitpid(task->pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);

    char name[80];
    EXPECT_GT(GetModuleFileName(HINSTANCE(instance), name, sizeof name), 0);
    EXPECT_NE(std::string(name).find("RUNME"), std::string::npos);
}

TEST_F(WinExecTest, SearchesThePathAndMatchesHostNamesWithoutExtension) {
    const UINT helper = WinExec("helper", SW_SHOWNORMAL);
    ASSERT_GT(helper, 32u);
    AwaitEnd(HINSTANCE(helper));
    EXPECT_EQ(Read("bin/helper.out"), "helped\n");

    const UINT tool = WinExec("tool", SW_SHOWNORMAL);  // tool.sh, run by the shell
    ASSERT_GT(tool, 32u);
    EXPECT_NE(tool, helper);
    AwaitEnd(HINSTANCE(tool));
    EXPECT_EQ(Read("bin/tool.sh.out"), "tooled\n");
}

TEST_F(WinExecTest, AProgramWithADirectoryIsLookedForOnlyThere) {
    const auto workDos = vlp::HostToDosPath(root_ + "/work");
    ASSERT_TRUE(workDos.has_value());
    EXPECT_EQ(WinExec((*workDos + "\\helper").c_str(), SW_SHOWNORMAL), 2u);  // on PATH, but not there
    const auto binDos = vlp::HostToDosPath(root_ + "/bin");
    // The upper-case DOS name must still find the lower-case host file.
    const UINT instance = WinExec((*binDos + "\\HELPER").c_str(), SW_SHOWNORMAL);
    ASSERT_GT(instance, 32u);
    // The output is not checked here; waiting keeps the script from running on while the scratch
    // directory is removed.
    AwaitEnd(HINSTANCE(instance));
}

TEST_F(WinExecTest, ArgumentsSplitAsTheWindowsRuntimeDoesAndDosNamesBecomeHostPaths) {
    const auto workDos = vlp::HostToDosPath(root_ + "/work");
    ASSERT_TRUE(workDos.has_value());
    ASSERT_EQ(mkdir((root_ + "/work/Long Directory Name").c_str(), 0777), 0);
    char alias[80] = {};
    dos::FindData data;
    ASSERT_EQ(dos::FindFirst((*workDos + "\\LONG*.*").c_str(), dos::kDirectory, data), dos::kOk);
    std::strcpy(alias, data.name);
    dos::FindClose(data);
    const std::string line = "showargs \"two words\" 'q' a\\\"b " + *workDos + "\\runme " + *workDos +
                             "\\nothere " + *workDos + "\\*.* runme " + alias + " " + *workDos + "\\" + alias + "\\ \\\\ " +
                             *workDos + "\\\\runme";
    const UINT instance = WinExec(line.c_str(), SW_SHOWNORMAL);
    ASSERT_GT(instance, 32u);
    AwaitEnd(HINSTANCE(instance));
    EXPECT_EQ(Read("work/showargs.out"), "[two words]\n['q']\n[a\"b]\n[" + root_ + "/work/runme]\n[" + *workDos +
                                             "\\nothere]\n[" + *workDos + "\\*.*]\n[runme]\n[" + root_ +
                                             "/work/Long Directory Name]\n[" + root_ + "/work/Long Directory Name/]\n[\\\\]\n[" +
                                             *workDos + "\\\\runme]\n");
}

TEST_F(WinExecTest, AProgramExtensionFindsTheHostProgramWithoutOne) {
    const UINT instance = WinExec("mark.exe", SW_SHOWNORMAL);
    ASSERT_GT(instance, 32u);
    AwaitEnd(HINSTANCE(instance));
    EXPECT_EQ(Read("bin/mark.out"), "marked\n");
    EXPECT_EQ(WinExec("mark.bat", SW_SHOWNORMAL), 2u);  // only .EXE and .COM stand for none
}

TEST_F(WinExecTest, ProgramInformationNamesHostPathsAndNeverReplacesTheProgramItNames) {
    Script("work/ed.pif", "[program]\ncommand=%VLTEST_EDITOR%\ncommand=/nonexistent/fixed\ncommand=helper\n", 0644);
    Script("work/fallback.pif", "[program]\ncommand=%VLTEST_UNSET%\ncommand=nosuchprogram\ncommand=helper\n", 0644);
    // Unset variables and names not found fall through to the next line.
    UINT instance = WinExec("fallback", SW_SHOWNORMAL);
    ASSERT_GT(instance, 32u);
    AwaitEnd(HINSTANCE(instance));
    EXPECT_EQ(Read("bin/helper.out"), "helped\n");
    // A host path from a variable is started as that host file, with the
    // words after it, on whichever drive the current directory is.
    ASSERT_EQ(unlink((root_ + "/bin/helper.out").c_str()), 0);
    dos::SetEnv("VLTEST_EDITOR", (root_ + "/work/showargs --wait").c_str());
    instance = WinExec("ed file", SW_SHOWNORMAL);
    ASSERT_GT(instance, 32u);
    AwaitEnd(HINSTANCE(instance));
    EXPECT_EQ(Read("work/showargs.out"), "[--wait]\n[file]\n");
    // Named but missing: reported, neither the fixed path nor helper started.
    dos::SetEnv("VLTEST_EDITOR", "/nonexistent/vim");
    EXPECT_EQ(WinExec("ed", SW_SHOWNORMAL), 31u);
    // A fixed host path that is missing is the answer as well.
    dos::SetEnv("VLTEST_EDITOR", "");
    EXPECT_EQ(WinExec("ed", SW_SHOWNORMAL), 31u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(access((root_ + "/bin/helper.out").c_str(), F_OK), -1);
}

TEST_F(WinExecTest, EnvironmentBlockCarriesTheDosPath) {
    const char* block = GetDOSEnvironment();
    ASSERT_NE(block, nullptr);
    bool sawPath = false;
    const char* p = block;
    // The block is a run of NAME=value texts, each closed by a zero byte, so the step is the
    // length plus one and an empty text stops the walk.
    for (; *p; p += std::strlen(p) + 1) {
        const std::string entry = p;
        EXPECT_NE(entry.find('='), std::string::npos) << entry;
        if (entry.rfind("PATH=", 0) == 0) {
            EXPECT_FALSE(sawPath) << "PATH twice";
            sawPath = true;
            EXPECT_EQ(entry.substr(5), dos::GetEnv("PATH"));
        }
    }
    EXPECT_TRUE(sawPath);
    EXPECT_EQ(p[0], '\0');  // the block ends in an empty text
}

}  // namespace
