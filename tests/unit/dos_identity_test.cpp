// What the DOS layer reads from the host's identity of a file: whether two
// names are one file, hidden and system files under a create, and positions
// in files past 4 GiB.
#include <stdlib.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

#include "dos/init.h"
#include "platform_fixture.h"
#include "vlplatform/dos.h"

namespace {

namespace fs = std::filesystem;
using namespace dos;

// D: is a scratch directory; E: is its folder DATA, a second name for it.
class DosIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.emplace("dos_identity_");
        scratch_ = dir_->Path();
        root_ = scratch_ / "disk";
        fs::create_directories(root_ / "data");
        fs::create_directories(scratch_ / "windows");
        oldCwd_ = fs::current_path();
        fs::current_path(root_);
        vlp::InitProfiles((scratch_ / "windows").string());
        vlp::InitDos({{3, root_.string()}, {4, (root_ / "data").string()}}, std::nullopt);
    }

    void TearDown() override {
        vlp::ShutdownDos();
        fs::current_path(oldCwd_);
        dir_.reset();
    }

    void Put(const fs::path& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }

    std::string Text(const fs::path& relative) {
        std::ifstream in(root_ / relative);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool UserXattrs(const fs::path& relative) {
        const fs::path p = root_ / relative;
        if (setxattr(p.c_str(), "user.probe", "1", 1, 0) != 0) return false;
        removexattr(p.c_str(), "user.probe");
        return true;
    }

    std::optional<test_platform::ScratchDir> dir_;
    fs::path scratch_, root_, oldCwd_;
};

TEST_F(DosIdentity, SameFileAnswersFromDeviceAndInode) {
    Put("data/a.txt", "a");
    Put("data/copy.txt", "a");
    Put("data/mk", "m");
    fs::create_directory_symlink("data", root_ / "link");
    fs::create_symlink("data/a.txt", root_ / "alias.txt");
    fs::create_hard_link(root_ / "data/a.txt", root_ / "hard.txt");
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"d:\\data\\a.txt", "D:\\DATA\\A.TXT", true},
        {"d:\\data\\a.txt", "e:\\a.txt", true},       // a second drive letter
        {"d:\\data\\a.txt", "d:\\link\\a.txt", true}, // through a directory link
        {"d:\\data\\a.txt", "d:\\alias.txt", true},   // a file link
        {"d:\\data\\a.txt", "d:\\hard.txt", true},    // a hard link
        {"d:\\data\\mk", "e:\\mk.", true},            // a lone period names the same file
        {"d:\\data", "d:\\link", true},               // directories too
        {"d:\\data\\a.txt", "d:\\data\\copy.txt", false},
        {"d:\\data\\a.txt", "d:\\data\\none.txt", false},
        {"d:\\data\\none.txt", "e:\\none.txt", false},  // nothing there yet
        {"d:\\data\\a.txt", "x:\\a.txt", false},        // an unmapped drive
        {"nul", "d:\\nul", false},                      // devices are no files
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
        EXPECT_EQ(SameFile(c.b, c.a), c.same) << c.b << " and " << c.a;
    }
    EXPECT_EQ(DosError(), kOk) << "asking sets no DOS error";
}

TEST_F(DosIdentity, ACreateKeepsOffHiddenAndSystemFiles) {
    Put("h.txt", "hidden");
    Put("s.sys", "system");
    Put("plain.txt", "plain");
    if (!UserXattrs("h.txt")) GTEST_SKIP() << "the scratch file system has no user extended attributes";
    ASSERT_EQ(SetAttr("d:\\h.txt", kHidden | kArchive), kOk);
    ASSERT_EQ(SetAttr("d:\\s.sys", kSystem), kOk);
    Handle h = kNoHandle;
    EXPECT_EQ(Create("d:\\h.txt", 0, h), kAccessDenied);
    EXPECT_EQ(Create("d:\\s.sys", kHidden, h), kAccessDenied) << "hidden does not ask for system";
    EXPECT_EQ(Text("h.txt"), "hidden");
    EXPECT_EQ(Text("s.sys"), "system");
    Byte attr = 0;
    ASSERT_EQ(GetAttr("d:\\h.txt", attr), kOk);
    EXPECT_EQ(attr, kHidden | kArchive);

    // A create that asks for the attributes overwrites and keeps them.
    ASSERT_EQ(Create("d:\\s.sys", kSystem, h), kOk);
    ASSERT_EQ(Close(h), kOk);
    EXPECT_EQ(Text("s.sys"), "");
    ASSERT_EQ(GetAttr("d:\\s.sys", attr), kOk);
    EXPECT_EQ(attr, kSystem | kArchive);

    ASSERT_EQ(Create("d:\\plain.txt", 0, h), kOk);
    ASSERT_EQ(Close(h), kOk);
    EXPECT_EQ(Text("plain.txt"), "");
}

TEST_F(DosIdentity, PositionsPastFourGigabytes) {
    constexpr std::uint64_t kBig = (std::uint64_t(5) << 30) + 3;  // sparse: no blocks written
    {
        std::ofstream(root_ / "big.dat");
    }
    fs::resize_file(root_ / "big.dat", kBig);
    Handle h = kNoHandle;
    ASSERT_EQ(Open("d:\\big.dat", OpenMode::ReadWrite, h), kOk);
    std::uint64_t position = 0;
    ASSERT_EQ(Seek(h, std::int64_t(0), SeekFrom::End, position), kOk);
    EXPECT_EQ(position, kBig);
    Word done = 0;
    ASSERT_EQ(Write(h, "xy", 2, done), kOk);
    ASSERT_EQ(Seek(h, std::int64_t(-1), SeekFrom::Current, position), kOk);
    EXPECT_EQ(position, kBig + 1);
    char back = 0;
    ASSERT_EQ(Read(h, &back, 1, done), kOk);
    EXPECT_EQ(back, 'y');

    // The 32-bit DOS form refuses a position it cannot give and leaves the
    // file where it was.
    std::uint32_t small = 7;
    EXPECT_EQ(Seek(h, 0, SeekFrom::End, small), kInvalidFunction);
    EXPECT_EQ(small, 7u);
    ASSERT_EQ(Seek(h, std::int64_t(0), SeekFrom::Current, position), kOk);
    EXPECT_EQ(position, kBig + 2);
    ASSERT_EQ(Seek(h, 100, SeekFrom::Start, small), kOk);
    EXPECT_EQ(small, 100u);

    // A write of nothing cuts the file at a position past 4 GiB.
    ASSERT_EQ(Seek(h, std::int64_t(kBig), SeekFrom::Start, position), kOk);
    ASSERT_EQ(Write(h, nullptr, 0, done), kOk);
    ASSERT_EQ(Close(h), kOk);
    EXPECT_EQ(fs::file_size(root_ / "big.dat"), kBig);
}

}  // namespace
