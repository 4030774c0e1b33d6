// The single-file routines of del, ren, copy and move meet names that another
// process took away after the file set was built: each reports the name and
// leaves no file behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "console/output_device.h"
#include "files/file_ops.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "platform_fixture.h"
#include "core/context.h"
#include "vllib/vllib.h"

namespace fs = std::filesystem;

namespace {

// A context whose output goes into C:\OPS.OUT, so that messages can be read back.
class FileOpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test_platform::Up();
        dir_ = test_platform::MakeDir("ops");
        ctx_.library = GETDLLINSTANCE();
        ASSERT_TRUE(output_.BindFile("c:\\ops.out", false));
        ctx_.output = &output_;
        SetContext(&ctx_);
    }
    void TearDown() override {
        output_.Close();
        SetContext(nullptr);
    }

    // What was written since the last binding; the device is closed after.
    std::string Output() {
        output_.Close();
        std::ifstream in(root_ / "ops.out", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_, dir_;
    Context ctx_;
    OutputDevice output_;
};

struct StaleCase {
    const char* name;
    // Acts on c:\ops\a.txt, which is gone; returns the routine's status.
    std::function<std::uint8_t(CommandArgs&)> act;
    std::uint8_t status;
    const char* message;
};

TEST_F(FileOpsTest, NamesGoneSinceTheSetWasBuiltAreReported) {
    const StaleCase cases[] = {
        {"delete", [](CommandArgs&) { return DeleteOneFile("c:\\ops\\a.txt"); }, 70,
         "Deleting c:\\ops\\a.txt\r\nFile not Found 'c:\\ops\\a.txt'\r\n"},
        {"rename", [](CommandArgs&) { return RenameOneFile("c:\\ops\\a.txt", "c:\\ops\\b.txt"); }, 82,
         "Error renaming 'c:\\ops\\a.txt'\r\n"},
        {"copy", [](CommandArgs& a) { return CopyOneFile(a, "c:\\ops\\a.txt", "c:\\ops\\b.txt", false, false); }, 70,
         "Copying c:\\ops\\a.txt => c:\\ops\\b.txt\r\nFile not Found 'c:\\ops\\a.txt'\r\n"},
        {"copy as text", [](CommandArgs& a) { return CopyOneFile(a, "c:\\ops\\a.txt", "c:\\ops\\b.txt", true, true); },
         70, "Copying c:\\ops\\a.txt => c:\\ops\\b.txt\r\nFile not Found 'c:\\ops\\a.txt'\r\n"},
        {"move", [](CommandArgs& a) { return MoveOneFile(a, "c:\\ops\\a.txt", "c:\\ops\\b.txt"); }, 83,
         "Moving c:\\ops\\a.txt => c:\\ops\\b.txt\r\nError moving file 'c:\\ops\\a.txt'\r\n"},
    };
    for (const StaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        test_platform::WriteFile(dir_ / "a.txt", "data");
        FileSetReader set("c:\\ops\\*.txt");
        ASSERT_EQ(set.Count(), 1u);
        char name[80] = {};
        std::strncpy(name, set.NextName(), 79);
        ASSERT_STREQ(name, "c:\\ops\\a.txt");
        fs::remove(dir_ / "a.txt");  // another process was quicker

        output_.BindFile("c:\\ops.out", false);
        CommandArgs args('^');
        args.args[0] = new char[5];
        std::strcpy(args.args[0], "copy");
        args.count = 1;
        EXPECT_EQ(c.act(args), c.status);
        EXPECT_EQ(Output(), c.message);
        EXPECT_FALSE(fs::exists(dir_ / "b.txt"));
    }
}

}  // namespace
