// The walk below a drive's root that the drive's changes go through: links
// on the drive are followed, links off it refused, by the kernel's one-call
// walk and by the walk one name at a time alike.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "dos/beneath.h"
#include "platform_fixture.h"

namespace {

namespace fs = std::filesystem;
using vlp::dosfs::Beneath;
using vlp::dosfs::Fd;

class DosBeneath : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Beneath::UseKernelResolve(GetParam());
        root_ = scratch_.Path() / "disk";
        outside_ = scratch_.Path() / "outside";
        fs::create_directories(root_ / "a" / "b");
        fs::create_directories(outside_);
        std::ofstream(root_ / "a" / "b" / "in.txt") << "in";
        std::ofstream(outside_ / "out.txt") << "out";
        fs::create_directory_symlink("a/b", root_ / "rel");                  // on the drive, relative
        fs::create_directory_symlink(root_ / "a", root_ / "abs");            // on the drive, absolute
        fs::create_directory_symlink("../b", root_ / "a" / "b" / "self");   // up and down again
        fs::create_directory_symlink(outside_, root_ / "off");               // off the drive
        fs::create_directory_symlink("../../outside", root_ / "a" / "up");  // off the drive by ".."
        fs::create_directory_symlink("loop2", root_ / "loop1");
        fs::create_directory_symlink("loop1", root_ / "loop2");
        fs::create_symlink("b/in.txt", root_ / "a" / "file");                // a file link on the drive
        fs::create_symlink(outside_ / "out.txt", root_ / "a" / "outfile");   // a file link off it
    }
    void TearDown() override { Beneath::UseKernelResolve(true); }

    // The identity of what a descriptor or a path names, to compare.
    static ino_t Node(int fd) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 ? st.st_ino : 0;
    }
    static ino_t Node(const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    test_platform::ScratchDir scratch_;
    fs::path root_, outside_;
};

TEST_P(DosBeneath, DirectoriesAreReachedOnlyOnTheDrive) {
    const Beneath beneath(root_.string(), false);
    struct Case {
        const char* rel;
        fs::path reaches;  // empty: refused
        int error;
    };
    const Case cases[] = {
        {"", root_, 0},
        {"a/b", root_ / "a" / "b", 0},
        {"rel", root_ / "a" / "b", 0},
        {"abs/b", root_ / "a" / "b", 0},
        {"a/b/self/self", root_ / "a" / "b", 0},
        {"off", {}, EACCES},
        {"a/up", {}, EACCES},
        {"off/..", {}, EACCES},
        {"loop1", {}, ELOOP},
        {"a/missing", {}, ENOENT},
        {"a/b/in.txt", {}, ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rel);
        errno = 0;
        const Fd fd = beneath.Directory(c.rel);
        if (c.reaches.empty()) {
            EXPECT_FALSE(fd);
            EXPECT_EQ(errno, c.error);
        } else {
            ASSERT_TRUE(fd);
            EXPECT_EQ(Node(fd.Get()), Node(c.reaches));
        }
    }
}

TEST_P(DosBeneath, TheLastNameIsFollowedOnlyWhenAsked) {
    const Beneath beneath(root_.string(), false);
    struct Case {
        const char* rel;
        bool follow;
        fs::path dir;  // empty: refused
        const char* leaf;
    };
    const Case cases[] = {
        {"a/file", false, root_ / "a", "file"},       // the link itself, to remove it
        {"a/file", true, root_ / "a" / "b", "in.txt"},  // its target on the drive
        {"a/outfile", false, root_ / "a", "outfile"},
        {"a/outfile", true, {}, ""},                  // a target off the drive
        {"off/out.txt", false, {}, ""},               // a directory off the drive on the way
        {"rel/new.txt", true, root_ / "a" / "b", "new.txt"},  // a name that does not exist yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rel) + (c.follow ? " followed" : ""));
        std::string leaf;
        errno = 0;
        const Fd fd = beneath.Parent(c.rel, c.follow, leaf);
        if (c.dir.empty()) {
            EXPECT_FALSE(fd);
            EXPECT_EQ(errno, EACCES);
        } else {
            ASSERT_TRUE(fd);
            EXPECT_EQ(Node(fd.Get()), Node(c.dir));
            EXPECT_EQ(leaf, c.leaf);
        }
    }
}

TEST_P(DosBeneath, WideLinksLeadAnywhere) {
    const Beneath beneath(root_.string(), true);
    const Fd dir = beneath.Directory("off");
    ASSERT_TRUE(dir);
    EXPECT_EQ(Node(dir.Get()), Node(outside_));
    std::string leaf;
    const Fd parent = beneath.Parent("a/outfile", true, leaf);
    ASSERT_TRUE(parent);
    EXPECT_EQ(Node(parent.Get()), Node(outside_));
    EXPECT_EQ(leaf, "out.txt");
}

INSTANTIATE_TEST_SUITE_P(Walks, DosBeneath, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Kernel" : "NameByName"; });

}  // namespace
