// The DOS services over a scratch directory mapped as drive D:.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <grp.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "dos/ports.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <tuple>
#include <map>
#include <string>
#include <vector>

#include "dos/attributes.h"
#include "dos/filesystems.h"
#include "dos/hostclock.h"
#include "dos/hostfile.h"
#include "dos/hostpath.h"
#include "dos/names.h"
#include "dos/init.h"
#include "platform_fixture.h"
#include "vlplatform/dos.h"

namespace {

namespace fs = std::filesystem;
using namespace dos;

constexpr Byte kD = 3;  // drive D: as 0 = A

// How far the memo's clock runs ahead of the host's: a test moves it on
// where it would otherwise wait for the memo's windows to pass. Not a
// member: a drive made outside a test (C: at the first DOS call) keeps the
// clock it was given.
std::int64_t aheadNs = 0;
std::int64_t AheadClock() { return vlp::dosfs::HostNowNs() + aheadNs; }
void Advance(int ms) { aheadNs += std::int64_t(ms) * 1'000'000; }

class DosDrive : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.emplace("dos_test_");
        scratch_ = dir_->Path();
        root_ = scratch_ / "disk";
        windir_ = scratch_ / "windows";
        fs::create_directories(root_);
        fs::create_directories(windir_);
        std::ofstream(windir_ / "SYSTEM.INI") << "[drives]\nDlabel=ScratchDisk\n";
        std::ofstream(windir_ / "WIN.INI") << "[ports]\nLPT2:=" << (scratch_ / "lpt2.out").string() << "\n";
        oldCwd_ = fs::current_path();
        fs::current_path(root_);
        vlp::InitProfiles(windir_.string());
        aheadNs = 0;
        vlp::dosfs::SetMemoClock(AheadClock);
        Init();
    }

    void TearDown() override {
        vlp::ShutdownDos();
        vlp::dosfs::SetMemoClock({});
        aheadNs = 0;
        fs::current_path(oldCwd_);
        dir_.reset();
    }

    void Init(std::optional<std::string> clock = std::nullopt) { vlp::InitDos({{int(kD), root_.string()}}, clock); }

    void Touch(const fs::path& relative, const std::string& text = "x") { std::ofstream(root_ / relative) << text; }

    // The names a search yields, in order.
    std::vector<std::string> Find(const char* pattern, Byte attr) {
        std::vector<std::string> names;
        FindData data;
        for (Word e = FindFirst(pattern, attr, data); e == kOk; e = FindNext(data)) names.push_back(data.name);
        return names;
    }

    std::string ReadAll(const char* name) {
        Handle h;
        if (Open(name, OpenMode::Read, h) != kOk) return "<cannot open>";
        std::string out;
        char buffer[512];
        Word done = 0;
        while (Read(h, buffer, sizeof buffer, done) == kOk && done) out.append(buffer, done);
        Close(h);
        return out;
    }

    // A host file of `length` bytes holding `pieces` at their offsets and
    // holes elsewhere; the bytes a copy of it must hold.
    std::string WriteSparse(const char* name, const std::vector<std::pair<off_t, std::string>>& pieces, off_t length) {
        std::string expected(std::size_t(length), 0);
        const int fd = ::open((root_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        for (const auto& [at, bytes] : pieces) {
            EXPECT_EQ(::pwrite(fd, bytes.data(), bytes.size(), at), ssize_t(bytes.size()));
            expected.replace(std::size_t(at), bytes.size(), bytes);
        }
        EXPECT_EQ(::ftruncate(fd, length), 0);
        ::close(fd);
        return expected;
    }

    // A host file's bytes, read past the DOS layer.
    std::string HostBytes(const char* name) {
        std::ifstream in(root_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static bool UserXattrs(const fs::path& p) {
        if (setxattr(p.c_str(), "user.probe", "1", 1, 0) != 0) return false;
        removexattr(p.c_str(), "user.probe");
        return true;
    }

    std::optional<test_platform::ScratchDir> dir_;
    fs::path scratch_, root_, windir_, oldCwd_;
};

TEST_F(DosDrive, StartsInTheHostDirectoryOnItsDrive) {
    fs::create_directories(root_ / "work" / "a long directory");
    fs::current_path(root_ / "work" / "a long directory");
    Init();
    EXPECT_EQ(CurrentDrive(), kD);
    char dir[65];
    ASSERT_EQ(GetCurrentDir(0, dir), kOk);
    EXPECT_STREQ(dir, "WORK\\ALON~2VX");
    char full[80];
    FullPath("x.txt", full);
    EXPECT_STREQ(full, "D:\\WORK\\ALON~2VX\\X.TXT");
}

TEST_F(DosDrive, WalksEnterRealDirectoriesOnly) {
    fs::create_directories(root_ / "tree" / "sub");
    fs::create_directory_symlink("..", root_ / "tree" / "up");
    fs::create_directory_symlink("sub", root_ / "tree" / "side");
    Touch("tree/file.txt");
    EXPECT_TRUE(WalkEnters("d:\\tree"));
    EXPECT_TRUE(WalkEnters("d:\\tree\\sub"));
    EXPECT_FALSE(WalkEnters("d:\\tree\\up"));    // a loop through a link
    EXPECT_FALSE(WalkEnters("d:\\tree\\side"));  // a second way into a sibling
    EXPECT_FALSE(WalkEnters("d:\\tree\\file.txt"));
    EXPECT_FALSE(WalkEnters("d:\\tree\\none"));
}

// The walk's one look: the same answer as WalkEnters, the identity of what it
// enters, and the device's kind taken over from the parent when they share it.
TEST_F(DosDrive, WalkStepsTellEntryAndIdentityAtOnce) {
    fs::create_directories(root_ / "tree" / "sub");
    fs::create_directory_symlink("..", root_ / "tree" / "up");
    Touch("tree/file.txt");
    struct Case {
        const char* path;
        bool enters;
    } cases[] = {
        {"d:\\tree", true}, {"d:\\tree\\sub", true}, {"d:\\tree\\up", false},
        {"d:\\tree\\file.txt", false}, {"d:\\tree\\none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::uint64_t device = 0, node = 0;
        bool plain = false;
        ASSERT_EQ(WalkStepInto(c.path, nullptr, device, node, plain), c.enters);
        EXPECT_EQ(WalkEnters(c.path), c.enters);
        if (!c.enters) continue;
        EXPECT_TRUE(plain);  // the scratch tree lies on a disk
        std::uint64_t d = 0, n = 0;
        ASSERT_TRUE(DirectoryIdentity(c.path, d, n));
        EXPECT_EQ(d, device);
        EXPECT_EQ(n, node);
        // Known plain: the same answer without the file system asked again.
        bool again = false;
        std::uint64_t d2 = 0, n2 = 0;
        EXPECT_TRUE(WalkStepInto(c.path, &device, d2, n2, again));
        EXPECT_TRUE(again);
        EXPECT_EQ(n2, node);
    }
}

TEST(DosWalks, PseudoFileSystemsAreNotEntered) {
    struct Case {
        std::uint64_t type;
        bool pseudo;
    };
    const Case cases[] = {
        {0x9fa0, true},       // proc
        {0x62656572, true},   // sysfs
        {0x63677270, true},   // cgroup2
        {0x1cd1, true},       // devpts
        {0x74726163, true},   // tracefs
        {0xcafe4a11, true},   // bpf
        {0xef53, false},      // ext2/3/4
        {0x01021994, false},  // tmpfs (and devtmpfs, which shares it)
        {0x58465342, false},  // xfs
        {0x9123683e, false},  // btrfs
        {0x794c7630, false},  // overlayfs
        {0x6969, false},      // nfs
    };
    for (const Case& c : cases) EXPECT_EQ(vlp::dosfs::IsPseudoFileSystem(c.type), c.pseudo) << std::hex << c.type;
}

TEST_F(DosDrive, NamesBeyondTheLimitsAreRefusedNotCut) {
    // D:\ + 6 x 9 + 8 = a directory of 65 characters, its names' part 66.
    const std::string deep = "aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg";
    fs::create_directories(root_ / deep / "sub");
    Touch(deep + "/a.txt", "parent");
    Touch(deep + "/sub/a.txt", "deep");
    const std::string dos = "d:\\aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddddd\\eeeeeeee\\ffffffff\\gggggggg";
    char full[80];
    EXPECT_EQ(ExpandPath((dos + "\\a.txt").c_str(), full), kOk);
    EXPECT_EQ(ReadAll((dos + "\\a.txt").c_str()), "parent");
    const std::string beyond = dos + "\\sub\\a.txt";
    EXPECT_EQ(ExpandPath(beyond.c_str(), full), kPathNotFound);
    EXPECT_STREQ(full, "");
    FindData data;
    EXPECT_EQ(FindFirst((dos + "\\sub\\*.*").c_str(), kAnyFile, data), kPathNotFound);
    Handle h = kNoHandle;
    EXPECT_EQ(Open(beyond.c_str(), OpenMode::Read, h), kPathNotFound);
    EXPECT_EQ(Create(beyond.c_str(), 0, h), kPathNotFound);
    EXPECT_EQ(Delete(beyond.c_str()), kPathNotFound);
    EXPECT_EQ(Rename(beyond.c_str(), (dos + "\\sub\\b.txt").c_str()), kPathNotFound);
    Byte attr = 0;
    EXPECT_EQ(GetAttr(beyond.c_str(), attr), kPathNotFound);
    EXPECT_EQ(SetAttr(beyond.c_str(), kReadOnly), kPathNotFound);
    EXPECT_EQ(MakeDir((dos + "\\sub\\new").c_str()), kPathNotFound);
    EXPECT_EQ(ChangeDir((dos + "\\sub").c_str()), kPathNotFound);
    EXPECT_EQ(ChangeDir(dos.c_str()), kOk);
    // A name typed longer than 79 is refused even when its full form would be short.
    const std::string typed = "d:\\" + std::string(40, 'x') + "\\..\\" + std::string(40, 'y') + "\\..\\a.txt";
    EXPECT_EQ(Open(typed.c_str(), OpenMode::Read, h), kPathNotFound);
    EXPECT_EQ(fs::file_size(root_ / deep / "sub" / "a.txt"), 4u);
    EXPECT_TRUE(fs::exists(root_ / deep / "a.txt"));
}

TEST_F(DosDrive, AStartDirectoryTooDeepBecomesADriveOfItsOwn) {
    const fs::path deep = root_ / "aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub";
    fs::create_directories(deep);
    Touch("aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/here.txt", "here");
    fs::current_path(deep);
    Init();
    Byte drive = 0;
    char host[512] = {};
    ASSERT_TRUE(DeepStartDirectory(drive, host, sizeof host));
    EXPECT_EQ(drive, 4);  // E:, the first letter from D: that is free
    EXPECT_EQ(fs::path(host), deep);
    EXPECT_EQ(CurrentDrive(), 4);
    EXPECT_EQ(ReadAll("here.txt"), "here");
    fs::current_path(root_);
    Init();
    EXPECT_FALSE(DeepStartDirectory(drive, host, sizeof host));
}

TEST_F(DosDrive, FindFirstFollowsTheAttributeRules) {
    Touch("b.txt");
    Touch("A.TXT");
    Touch("long file name.txt");
    Touch("h.txt");
    Touch(".profile");
    fs::create_directory(root_ / "sub");
    if (UserXattrs(root_ / "h.txt")) {
        ASSERT_EQ(SetAttr("d:\\h.txt", kHidden), kOk);
    }
    bool xattrs = UserXattrs(root_ / "h.txt");
    std::vector<std::string> hidden = xattrs ? std::vector<std::string>{"H.TXT", "PROF~BK2"} : std::vector<std::string>{"PROF~BK2"};

    std::vector<std::string> normal = {"A.TXT", "B.TXT", "LONG~KER.TXT"};
    if (!xattrs) normal.push_back("H.TXT");
    std::sort(normal.begin(), normal.end());
    EXPECT_EQ(Find("d:\\*.*", 0), normal);

    std::vector<std::string> withDirs = normal;
    withDirs.push_back("SUB");
    std::sort(withDirs.begin(), withDirs.end());
    EXPECT_EQ(Find("d:\\*.*", kDirectory), withDirs);

    std::vector<std::string> all = withDirs;
    all.insert(all.end(), hidden.begin(), hidden.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(Find("d:\\*.*", 0x37), all);
    EXPECT_EQ(Find("d:\\*.*", 0x37), all) << "the order is stable";

    EXPECT_EQ(Find("d:\\*.*", kVolumeId), std::vector<std::string>{"SCRATCHD.ISK"});
    EXPECT_EQ(Find("d:\\sub\\*.*", kVolumeId | kDirectory), (std::vector<std::string>{".", ".."}));
    EXPECT_EQ(Find("d:\\sub\\*.*", 0), std::vector<std::string>{}) << "dot entries are directories";
    EXPECT_EQ(Find("d:\\a.txt", 0x37), std::vector<std::string>{"A.TXT"});
    EXPECT_EQ(Find("d:\\SUB", 0), std::vector<std::string>{}) << "a directory needs the directory bit";
}

TEST_F(DosDrive, SearchesAreSnapshotsAndBounded) {
    for (int i = 0; i < 5; ++i) Touch("f" + std::to_string(i) + ".txt");
    FindData data;
    ASSERT_EQ(FindFirst("d:\\*.txt", 0, data), kOk);
    EXPECT_STREQ(data.name, "F0.TXT");
    Touch("a0.txt");  // made after the search began: not seen by it
    fs::remove(root_ / "f1.txt");  // removed after: skipped
    std::vector<std::string> rest;
    while (FindNext(data) == kOk) rest.push_back(data.name);
    EXPECT_EQ(rest, (std::vector<std::string>{"F2.TXT", "F3.TXT", "F4.TXT"}));
    EXPECT_EQ(DosError(), kNoMoreFiles);
    EXPECT_EQ(FindNext(data), kNoMoreFiles) << "a finished search stays finished";
    EXPECT_EQ(Find("d:\\*.txt", 0).front(), "A0.TXT") << "a new search sees the change";

    // Many searches left open: the oldest are dropped, the newest still run.
    std::vector<FindData> open(400);
    for (auto& d : open) ASSERT_EQ(FindFirst("d:\\*.txt", 0, d), kOk);
    EXPECT_EQ(FindNext(open.front()), kNoMoreFiles);
    EXPECT_EQ(FindNext(open.back()), kOk);
    for (auto& d : open) FindClose(d);
}

TEST_F(DosDrive, NamesAreTypedBackIgnoringCase) {
    Touch("long file name.txt", "long");
    Touch("Data.txt", "upper");
    Touch("data.txt", "lower");
    EXPECT_EQ(Find("d:\\data*.*", 0), (std::vector<std::string>{"DATA.TXT", "DATA~GC3.TXT"}));
    EXPECT_EQ(ReadAll("d:\\long~ker.txt"), "long");
    EXPECT_EQ(ReadAll("D:\\LONG~KER.TXT"), "long");
    EXPECT_EQ(ReadAll("d:\\DaTa.TxT"), "upper");
    EXPECT_EQ(ReadAll("d:\\data~gc3.txt"), "lower");

    Handle h;
    ASSERT_EQ(Create("d:\\NewFile.TXT", 0, h), kOk);
    Close(h);
    EXPECT_TRUE(fs::exists(root_ / "newfile.txt")) << "new names are lower case on the host";
    ASSERT_EQ(MakeDir("d:\\NEWDIR"), kOk);
    EXPECT_TRUE(fs::is_directory(root_ / "newdir"));
    ASSERT_EQ(Rename("d:\\newfile.txt", "d:\\newdir\\MOVED.TXT"), kOk);
    EXPECT_TRUE(fs::exists(root_ / "newdir" / "moved.txt"));
    EXPECT_EQ(vlp::DosToHostPath("d:\\long~ker.txt"), (root_ / "long file name.txt").string());
    EXPECT_EQ(vlp::DosToHostPath("d:\\newdir\\later.txt"), (root_ / "newdir" / "later.txt").string());
    EXPECT_EQ(vlp::HostToDosPath((root_ / "long file name.txt").string()), "D:\\LONG~KER.TXT");
}

// A plain name looked for in a directory not viewed yet is answered from one
// pass over its names, and the answer kept by the directory's identity: the
// same directory by another path answers alike, and a change by another
// process is seen at once.
TEST_F(DosDrive, PlainNameSearchesFollowTheHostDirectory) {
    fs::create_directories(root_ / "bin");
    fs::create_directory_symlink("bin", root_ / "link");
    Touch("bin/Tool.com");
    // Older than the file system's clock tick: an answer about it is kept.
    Advance(80);
    const std::vector<std::string> tool{"TOOL.COM"};
    EXPECT_EQ(Find("d:\\bin\\tool.com", 0), tool);
    EXPECT_EQ(Find("d:\\link\\TOOL.COM", 0), tool);
    EXPECT_EQ(Find("d:\\bin\\tool.com", 0), tool);
    fs::remove(root_ / "bin" / "Tool.com");
    EXPECT_TRUE(Find("d:\\link\\tool.com", 0).empty());
    EXPECT_TRUE(Find("d:\\bin\\tool.com", 0).empty());
    Touch("bin/tOOL.COM");
    EXPECT_EQ(Find("d:\\link\\tool.com", 0), tool);
    Handle h;
    ASSERT_EQ(Create("d:\\bin\\other.com", 0, h), kOk);  // our own change, in the view's place
    Close(h);
    fs::remove(root_ / "bin" / "tOOL.COM");
    EXPECT_TRUE(Find("d:\\bin\\tool.com", 0).empty());
}

TEST_F(DosDrive, DosErrors) {
    Touch("a.txt");
    Touch("ro.txt");
    fs::create_directories(root_ / "full" / "inner");
    ASSERT_EQ(SetAttr("d:\\ro.txt", kReadOnly), kOk);
    Handle h = kNoHandle;
    Byte attr = 0;
    char buffer[65];
    struct Case {
        const char* what;
        Word got;
        Word expected;
    } cases[] = {
        {"open missing", Open("d:\\missing.txt", OpenMode::Read, h), kFileNotFound},
        {"open in missing dir", Open("d:\\nodir\\x.txt", OpenMode::Read, h), kPathNotFound},
        {"open on unmapped drive", Open("q:\\x.txt", OpenMode::Read, h), kPathNotFound},
        {"open directory", Open("d:\\full", OpenMode::Read, h), kAccessDenied},
        {"write read-only", Open("d:\\ro.txt", OpenMode::ReadWrite, h), kAccessDenied},
        {"create over read-only", Create("d:\\ro.txt", 0, h), kAccessDenied},
        {"delete read-only", Delete("d:\\ro.txt"), kAccessDenied},
        {"delete missing", Delete("d:\\missing.txt"), kFileNotFound},
        {"delete directory", Delete("d:\\full"), kAccessDenied},
        {"attr missing", GetAttr("d:\\missing.txt", attr), kFileNotFound},
        {"select unmapped", SetCurrentDrive(16), kInvalidDrive},
        {"cwd of unmapped", GetCurrentDir(17, buffer), kInvalidDrive},
        {"rename across drives", Rename("d:\\a.txt", "c:\\tmp\\a.txt"), kNotSameDevice},
        {"rename onto existing", Rename("d:\\a.txt", "d:\\ro.txt"), kAccessDenied},
        {"rename missing", Rename("d:\\none.txt", "d:\\b.txt"), kFileNotFound},
        {"md existing", MakeDir("d:\\full"), kAccessDenied},
        {"md in missing dir", MakeDir("d:\\nodir\\x"), kPathNotFound},
        {"rd not empty", RemoveDir("d:\\full"), kAccessDenied},
        {"rd missing", RemoveDir("d:\\nodir"), kPathNotFound},
        {"rd file", RemoveDir("d:\\a.txt"), kPathNotFound},
        {"rd current", RemoveDir("d:\\"), kCurrentDirectory},
        {"cd missing", ChangeDir("d:\\nodir"), kPathNotFound},
        {"cd file", ChangeDir("d:\\a.txt"), kPathNotFound},
        {"find nothing", FindFirst("d:\\*.zzz", 0, *std::make_unique<FindData>()), kNoMoreFiles},
        {"find in missing dir", FindFirst("d:\\nodir\\*.*", 0, *std::make_unique<FindData>()), kPathNotFound},
        {"find on unmapped drive", FindFirst("q:\\*.*", kVolumeId, *std::make_unique<FindData>()), kPathNotFound},
        {"aux refused", Open("aux", OpenMode::Write, h), kAccessDenied},
        {"com1 refused", Create("d:\\com1", 0, h), kAccessDenied},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

    ASSERT_EQ(ChangeDir("d:\\full\\inner"), kOk);
    EXPECT_EQ(RemoveDir("d:\\full\\inner"), kCurrentDirectory);
    EXPECT_EQ(RemoveDir("..\\inner"), kCurrentDirectory);
    EXPECT_EQ(DosError(), kCurrentDirectory);
    EXPECT_EQ(GetAttr("d:\\a.txt", attr), kOk);
    EXPECT_EQ(DosError(), kOk) << "a successful attribute query clears the error state";
}

TEST_F(DosDrive, DotDotNeverLeavesTheRoot) {
    Touch("top.txt");
    fs::create_directory(root_ / "sub");
    ASSERT_EQ(ChangeDir("d:\\sub"), kOk);
    ASSERT_EQ(SetCurrentDrive(kD), kOk);
    EXPECT_EQ(ChangeDir("..\\..\\.."), kOk);
    char dir[65];
    ASSERT_EQ(GetCurrentDir(kD + 1, dir), kOk);
    EXPECT_STREQ(dir, "");
    EXPECT_EQ(Find("d:\\..\\..\\*.*", 0x37), (std::vector<std::string>{"SUB", "TOP.TXT"})) << "the root has no dot entries";
    EXPECT_EQ(ReadAll("d:\\sub\\..\\..\\top.txt"), "x");
    EXPECT_EQ(vlp::DosToHostPath("d:\\..\\..\\etc"), (root_ / "etc").string());
}

// Names of one directory are expanded from their directory part's expansion,
// kept: whatever changed in between (the current directory, the current
// drive), each name expands as a whole name would.
TEST_F(DosDrive, ExpansionsFollowTheCurrentDirectory) {
    fs::create_directories(root_ / "sub" / "x");
    fs::create_directories(root_ / "x");
    ASSERT_EQ(SetCurrentDrive(kD), kOk);
    struct Step {
        const char* cd;  // changed to first, unless null
        const char* name;
        const char* full;
    } steps[] = {
        {"d:\\sub", "x\\a.txt", "D:\\SUB\\X\\A.TXT"},
        {nullptr, "x\\b.txt", "D:\\SUB\\X\\B.TXT"},
        {"d:\\", "x\\c.txt", "D:\\X\\C.TXT"},
        {nullptr, "x/longname.text", "D:\\X\\LONGNAME.TEX"},
        {nullptr, "x\\..", "D:\\"},
        {nullptr, "x\\.", "D:\\X"},
        {nullptr, "x\\", "D:\\X\\"},
        {nullptr, "..\\x\\d.txt", "D:\\X\\D.TXT"},
        {nullptr, "\\e.txt", "D:\\E.TXT"},
        {nullptr, "d:x\\f.txt", "D:\\X\\F.TXT"},
        {"d:\\sub\\x", "d:..\\g.txt", "D:\\SUB\\G.TXT"},
        {nullptr, "..\\h.txt", "D:\\SUB\\H.TXT"},
    };
    for (const Step& step : steps) {
        if (step.cd) {
            ASSERT_EQ(ChangeDir(step.cd), kOk) << step.cd;
        }
        char expanded[80], whole[80];
        EXPECT_EQ(ExpandPath(step.name, expanded), kOk) << step.name;
        EXPECT_STREQ(expanded, step.full) << step.name;
        FullPath(step.name, whole);
        EXPECT_STREQ(expanded, whole) << step.name;
    }
    // Another drive's name with the same directory text is its own.
    char onC[80], wholeC[80];
    EXPECT_EQ(ExpandPath("c:x\\a.txt", onC), kOk);
    FullPath("c:x\\a.txt", wholeC);
    EXPECT_STREQ(onC, wholeC);
    EXPECT_EQ(std::string(onC).substr(0, 2), "C:");
}

TEST_F(DosDrive, VanishedDirectoryIsADriveNotReady) {
    fs::create_directory(scratch_ / "gone");
    vlp::InitDos({{int(kD), root_.string()}, {4, (scratch_ / "gone").string()}}, std::nullopt);
    ASSERT_TRUE(DriveReady(4));
    fs::remove(scratch_ / "gone");
    EXPECT_TRUE(DriveExists(4));
    EXPECT_FALSE(DriveReady(4));
    EXPECT_FALSE(DriveExists(16));
    Handle h;
    char dir[65];
    DiskFree info;
    FindData data;
    EXPECT_EQ(Open("e:\\x.txt", OpenMode::Read, h), kDriveNotReady);
    EXPECT_EQ(GetCurrentDir(5, dir), kDriveNotReady);
    EXPECT_EQ(ChangeDir("e:\\"), kDriveNotReady);
    EXPECT_EQ(FindFirst("e:\\*.*", 0x37, data), kDriveNotReady);
    EXPECT_EQ(GetDiskFree(5, info), kDriveNotReady);
    EXPECT_EQ(SetCurrentDrive(4), kOk) << "selecting a mapped drive works, ready or not";
    EXPECT_EQ(GetDiskFree(17, info), kInvalidDrive);
    EXPECT_EQ(info.sectorsPerCluster, 0xFFFF);
}

TEST_F(DosDrive, HiddenSystemArchiveLiveInTheSambaAttribute) {
    Touch("f.txt");
    if (!UserXattrs(root_ / "f.txt")) GTEST_SKIP() << "the scratch file system has no user extended attributes";
    Byte attr = 0;
    ASSERT_EQ(GetAttr("d:\\f.txt", attr), kOk);
    EXPECT_EQ(attr, kArchive) << "a file without stored attributes counts as archive";
    ASSERT_EQ(SetAttr("d:\\f.txt", kHidden | kSystem), kOk);
    char value[32] = {};
    ASSERT_GT(getxattr((root_ / "f.txt").c_str(), "user.DOSATTRIB", value, sizeof value - 1), 0);
    EXPECT_STREQ(value, "0x6");
    ASSERT_EQ(GetAttr("d:\\f.txt", attr), kOk);
    EXPECT_EQ(attr, kHidden | kSystem);

    // Samba's binary form begins with the same hexadecimal text.
    const char samba[] = "0x21\0\x05\0\x01\0\0\0\x21\0\0\0\0\0\0\0\0\0\0\0";
    ASSERT_EQ(setxattr((root_ / "f.txt").c_str(), "user.DOSATTRIB", samba, sizeof samba - 1, 0), 0);
    ASSERT_EQ(GetAttr("d:\\f.txt", attr), kOk);
    EXPECT_EQ(attr, kArchive);

    // Writing a file gives it the archive bit again.
    ASSERT_EQ(SetAttr("d:\\f.txt", 0), kOk);
    Handle h;
    Word done;
    ASSERT_EQ(Open("d:\\f.txt", OpenMode::Write, h), kOk);
    ASSERT_EQ(Write(h, "abc", 3, done), kOk);
    Close(h);
    ASSERT_EQ(GetAttr("d:\\f.txt", attr), kOk);
    EXPECT_EQ(attr, kArchive);
}

// GetKind gives GetAttr's type bits alone: whatever is stored beside them
// (hidden, system), a file is 0, and a link shows as the listing shows it.
TEST_F(DosDrive, KindIsTheTypeBitsOfTheAttributes) {
    Touch("plain.txt");
    Touch("stored.txt");
    fs::create_directories(root_ / "sub");
    ASSERT_EQ(mkfifo((root_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink(root_ / "sub", root_ / "tosub");
    fs::create_symlink(root_ / "gone", root_ / "dangle");
    if (UserXattrs(root_ / "stored.txt")) {
        ASSERT_EQ(SetAttr("d:\\stored.txt", kHidden | kSystem), kOk);
    }
    struct Case {
        const char* name;
        Word error;
        Byte kind;
    } cases[] = {
        {"d:\\plain.txt", kOk, 0},
        {"d:\\stored.txt", kOk, 0},
        {"d:\\sub", kOk, kDirectory},
        {"d:\\tosub", kOk, kDirectory},
        {"d:\\pipe", kOk, kDevice},
        {"d:\\dangle", kOk, 0},
        {"d:\\nul", kOk, 0},
        {"d:\\missing.txt", kFileNotFound, 0},
        {"d:\\nodir\\x.txt", kPathNotFound, 0},
    };
    for (const Case& c : cases) {
        Byte kind = 0xFF;
        EXPECT_EQ(GetKind(c.name, kind), c.error) << c.name;
        if (c.error != kOk) continue;
        EXPECT_EQ(kind, c.kind) << c.name;
        Byte attr = 0;
        ASSERT_EQ(GetAttr(c.name, attr), kOk) << c.name;
        EXPECT_EQ(attr & (kDirectory | kDevice), kind) << c.name << ": as GetAttr gives them";
    }
}

TEST_F(DosDrive, ReadOnlyIsTheOwnersWritePermission) {
    Touch("f.txt");
    Touch(".dotfile");
    ASSERT_EQ(SetAttr("d:\\f.txt", kReadOnly | (UserXattrs(root_ / "f.txt") ? kArchive : 0)), kOk);
    EXPECT_EQ(fs::status(root_ / "f.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    Byte attr = 0;
    ASSERT_EQ(GetAttr("d:\\f.txt", attr), kOk);
    EXPECT_TRUE(attr & kReadOnly);
    ASSERT_EQ(SetAttr("d:\\f.txt", attr & ~kReadOnly), kOk);
    EXPECT_NE(fs::status(root_ / "f.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    ASSERT_EQ(GetAttr("d:\\profil~1", attr), kFileNotFound);
    ASSERT_EQ(GetAttr("d:\\dotf~vwa", attr), kOk);
    EXPECT_TRUE(attr & kHidden) << "a name beginning with a period is hidden";
    EXPECT_EQ(SetAttr("d:\\f.txt", kDirectory), kAccessDenied);
}

// Read-only is whether this user may write: a file of another user in this
// user's own directory is read-only unless the host lets this user write it,
// and del and the writers refuse it. Run as root, a child takes a user of
// its own for it.
TEST_F(DosDrive, ReadOnlyIsWhetherThisUserMayWrite) {
    if (geteuid() != 0) GTEST_SKIP() << "files of another user need root to make";
    constexpr uid_t kUser = 65534, kOther = 65533;
    fs::permissions(scratch_, fs::perms(0755));
    ASSERT_EQ(chown(root_.c_str(), kUser, kUser), 0);
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool readOnly;
    };
    const Case cases[] = {
        {"mine.txt", kUser, kUser, 0644, false},
        {"mine_ro.txt", kUser, kUser, 0444, true},
        {"theirs.txt", kOther, kOther, 0644, true},   // rm would ask: not this user's to write
        {"group.txt", kOther, kUser, 0664, false},    // this user's group may write
        {"shared.txt", kOther, kOther, 0666, false},  // anyone may write
    };
    for (const Case& c : cases) {
        Touch(c.name, "kept");
        ASSERT_EQ(chown((root_ / c.name).c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod((root_ / c.name).c_str(), c.mode), 0);
    }
    int results[2];
    ASSERT_EQ(pipe(results), 0);
    const pid_t child = fork();
    if (child == 0) {
        // What the user sees of each file: its read-only bit, and whether
        // opening it to write, replacing it and deleting it are refused.
        std::string seen;
        if (setgroups(0, nullptr) != 0 || setresgid(kUser, kUser, kUser) != 0 || setresuid(kUser, kUser, kUser) != 0)
            seen = "no user";
        for (const Case& c : cases) {
            const std::string dos = std::string("d:\\") + c.name;
            Byte attr = 0;
            Handle h = kNoHandle;
            seen += c.name;
            seen += GetAttr(dos.c_str(), attr) == kOk && (attr & kReadOnly) ? " R" : " -";
            const bool opens = Open(dos.c_str(), OpenMode::Write, h) == kOk;
            if (opens) Close(h);
            const bool replaces = CreateCopy(dos.c_str(), dos.c_str(), 0, h) == kOk;
            if (replaces) Discard(h);
            seen += opens ? " open" : " -";
            seen += replaces ? " replace" : " -";
            seen += Delete(dos.c_str()) == kOk ? " del;" : " -;";
        }
        [[maybe_unused]] const ssize_t n = write(results[1], seen.data(), seen.size());
        _exit(0);
    }
    close(results[1]);
    std::string seen;
    char buffer[512];
    for (ssize_t n; (n = read(results[0], buffer, sizeof buffer)) > 0;) seen.append(buffer, std::size_t(n));
    close(results[0]);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    std::string expected;
    for (const Case& c : cases)
        expected += std::string(c.name) + (c.readOnly ? " R - - -;" : " - open replace del;");
    EXPECT_EQ(seen, expected);
    for (const Case& c : cases) {
        if (c.readOnly) {
            EXPECT_EQ(HostBytes(c.name), "kept") << c.name;
        }
    }
}

TEST_F(DosDrive, WithoutUserXattrsSettingHsaFailsAndChangesNothing) {
    // /proc has no user attributes and cannot be written: it shows the refusal
    // without a special mount. Map it read-only as a drive.
    vlp::InitDos({{int(kD), root_.string()}, {15, "/proc/self"}}, std::nullopt);
    Byte attr = 0;
    ASSERT_EQ(GetAttr("p:\\cmdline", attr), kOk);
    EXPECT_EQ(SetAttr("p:\\cmdline", attr | kHidden), kAccessDenied);
    Byte after = 0;
    ASSERT_EQ(GetAttr("p:\\cmdline", after), kOk);
    EXPECT_EQ(after, attr);
    EXPECT_EQ(SetAttr("p:\\cmdline", attr), kOk) << "asking for what is there already is no change";
}

TEST_F(DosDrive, FilesAndHandles) {
    Handle h;
    Word done = 0;
    std::uint32_t pos = 0;
    ASSERT_EQ(Create("d:\\data.bin", 0, h), kOk);
    std::vector<char> block(10000);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = char(i * 7);
    ASSERT_EQ(Write(h, block.data(), Word(block.size()), done), kOk);
    EXPECT_EQ(done, block.size());
    ASSERT_EQ(Seek(h, 100, SeekFrom::Start, pos), kOk);
    char back[50];
    ASSERT_EQ(Read(h, back, sizeof back, done), kOk);
    EXPECT_EQ(done, sizeof back);
    EXPECT_EQ(std::memcmp(back, block.data() + 100, sizeof back), 0);
    ASSERT_EQ(Seek(h, -10, SeekFrom::End, pos), kOk);
    EXPECT_EQ(pos, 9990u);
    ASSERT_EQ(Write(h, nullptr, 0, done), kOk) << "a write of nothing cuts the file here";
    ASSERT_EQ(SetFileTime(h, PackTime(14, 5, 6), PackDate(1992, 7, 3)), kOk);
    Word time = 0, date = 0;
    ASSERT_EQ(GetFileTime(h, time, date), kOk);
    EXPECT_EQ(time, PackTime(14, 5, 6));
    EXPECT_EQ(date, PackDate(1992, 7, 3));
    EXPECT_FALSE(IsDevice(h));
    ASSERT_EQ(Close(h), kOk);
    EXPECT_EQ(Close(h), kInvalidHandle);
    EXPECT_EQ(fs::file_size(root_ / "data.bin"), 9990u);
    FindData data;
    ASSERT_EQ(FindFirst("d:\\data.bin", 0, data), kOk);
    EXPECT_EQ(data.size, 9990u);
    EXPECT_EQ(data.date, PackDate(1992, 7, 3));
    EXPECT_EQ(Read(77, back, 1, done), kInvalidHandle);
}

TEST_F(DosDrive, ReadsAndWritesMixOnOneHandle) {
    std::string text(200000, '.');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = char('a' + i % 26);
    Touch("mix.txt", text);
    Handle h;
    Word done = 0;
    std::uint32_t pos = 0;
    ASSERT_EQ(Open("d:\\mix.txt", OpenMode::ReadWrite, h), kOk);
    char piece[10];
    ASSERT_EQ(Read(h, piece, sizeof piece, done), kOk);
    ASSERT_EQ(Write(h, "XY", 2, done), kOk);  // lands right after what was read
    ASSERT_EQ(Seek(h, 0, SeekFrom::Current, pos), kOk);
    EXPECT_EQ(pos, 12u);
    ASSERT_EQ(Seek(h, 150000, SeekFrom::Start, pos), kOk);
    ASSERT_EQ(Write(h, "Z", 1, done), kOk);
    ASSERT_EQ(Seek(h, 9, SeekFrom::Start, pos), kOk);
    ASSERT_EQ(Read(h, piece, 4, done), kOk);
    EXPECT_EQ(std::string(piece, 4), std::string(1, text[9]) + "XY" + text[12]);
    ASSERT_EQ(Seek(h, 0, SeekFrom::End, pos), kOk);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Write(h, text.data(), 5120, done), kOk);
    ASSERT_EQ(Close(h), kOk);
    std::string expected = text;
    expected.replace(10, 2, "XY");
    expected[150000] = 'Z';
    for (int i = 0; i < 30; ++i) expected += text.substr(0, 5120);
    EXPECT_EQ(ReadAll("d:\\mix.txt"), expected);
}

TEST_F(DosDrive, AFullDiskIsAShortWrite) {
    // A device node on a drive is never opened: the port reaches /dev/full.
    std::ofstream(windir_ / "WIN.INI") << "[ports]\nLPT3:=/dev/full\n";
    Handle h;
    Word done = 99;
    ASSERT_EQ(Open("lpt3", OpenMode::Write, h), kOk);
    ClearDosError();
    EXPECT_EQ(Write(h, "abcdef", 6, done), kOk);
    EXPECT_LT(done, 6);
    EXPECT_EQ(DosError(), kDiskFull);
    Close(h);
}

// CopyData in steps that do not line up with the source's data and holes,
// through the kernel's copy and through read and write: the same bytes, the
// same length, the holes kept, and both positions where the bytes ended.
TEST_F(DosDrive, CopyDataMovesTheBytesAndKeepsTheHoles) {
    const auto piece = [](std::size_t n, char seed) {
        std::string s(n, 0);
        for (std::size_t i = 0; i < n; ++i) s[i] = char(seed + i * 7 % 251);
        return s;
    };
    const off_t length = 16 << 20;  // a hole after the middle piece, up to the end
    const std::string expected = WriteSparse("sparse.dat", {{0, piece(300000, 1)}, {8 << 20, piece(70000, 9)}}, length);
    struct stat source {};
    ASSERT_EQ(::stat((root_ / "sparse.dat").c_str(), &source), 0);
    const bool holes = source.st_blocks * 512 < length / 2;  // the file system keeps holes

    for (bool kernel : {true, false}) {
        SCOPED_TRACE(kernel ? "kernel copy" : "read and write");
        vlp::dosfs::UseKernelCopy(kernel);
        Handle in, out;
        ASSERT_EQ(Open("d:\\sparse.dat", OpenMode::Read, in), kOk);
        ASSERT_EQ(Create("d:\\copy.dat", 0, out), kOk);
        std::uint64_t total = 0, read = 0, written = 0, steps = 0;
        do {
            ASSERT_EQ(CopyData(in, out, 1000000, read, written), kOk);
            EXPECT_EQ(written, read);
            EXPECT_LE(read, 1000000u);
            total += read;
            ++steps;
        } while (read > 0);
        EXPECT_EQ(total, std::uint64_t(length));
        EXPECT_EQ(steps, 18u);  // 17 steps with data and one at the end
        // Both positions are at the end: a read finds nothing, a write appends.
        Word done = 9;
        char c = 0;
        EXPECT_EQ(Read(in, &c, 1, done), kOk);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(Write(out, "!", 1, done), kOk);
        Close(in);
        Close(out);
        const std::string bytes = HostBytes("copy.dat");
        EXPECT_TRUE(bytes == expected + "!") << "the copy differs, " << bytes.size() << " bytes";
        struct stat copy {};
        ASSERT_EQ(::stat((root_ / "copy.dat").c_str(), &copy), 0);
        if (holes) {
            EXPECT_LE(copy.st_blocks, source.st_blocks + 16);
        }
    }
    vlp::dosfs::UseKernelCopy(true);

    // A hole at the end is a length, not only a position.
    {
        int fd = ::open((root_ / "tail.dat").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(::pwrite(fd, "xyz", 3, 0), 3);
        ASSERT_EQ(::ftruncate(fd, 5 << 20), 0);
        ::close(fd);
    }
    Handle in, out;
    std::uint64_t read = 0, written = 0;
    ASSERT_EQ(Open("d:\\tail.dat", OpenMode::Read, in), kOk);
    ASSERT_EQ(Create("d:\\tail.cpy", 0, out), kOk);
    ASSERT_EQ(CopyData(in, out, std::uint64_t(64) << 20, read, written), kOk);
    EXPECT_EQ(read, std::uint64_t(5) << 20);
    Close(in);
    Close(out);
    EXPECT_EQ(fs::file_size(root_ / "tail.cpy"), std::uint64_t(5) << 20);
}

// A copy large enough that its destination is written out while it grows:
// the same bytes and holes by either path, and the handle goes on after it.
TEST_F(DosDrive, ALargeCopyIsWrittenOutAsItGrowsAndStaysTheSame) {
    std::string first(std::size_t(20) << 20, 0), second(std::size_t(4) << 20, 0);
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = char(i * 13 % 251 + 1);
    for (std::size_t i = 0; i < second.size(); ++i) second[i] = char(i * 7 % 241 + 3);
    const off_t length = 40 << 20;  // holes between and after
    const std::string expected = WriteSparse("big.dat", {{0, first}, {28 << 20, second}}, length);
    struct stat source {};
    ASSERT_EQ(::stat((root_ / "big.dat").c_str(), &source), 0);
    const bool holes = source.st_blocks * 512 < length * 3 / 4;

    for (bool kernel : {true, false}) {
        SCOPED_TRACE(kernel ? "kernel copy" : "read and write");
        vlp::dosfs::UseKernelCopy(kernel);
        Handle in, out;
        ASSERT_EQ(Open("d:\\big.dat", OpenMode::Read, in), kOk);
        ASSERT_EQ(Create("d:\\big.cpy", 0, out), kOk);
        std::uint64_t total = 0, read = 0, written = 0;
        do {
            ASSERT_EQ(CopyData(in, out, 1310720, read, written), kOk);
            EXPECT_EQ(written, read);
            total += read;
        } while (read > 0);
        EXPECT_EQ(total, std::uint64_t(length));
        Word done = 0;
        EXPECT_EQ(Write(out, "end", 3, done), kOk);
        EXPECT_EQ(done, 3);
        EXPECT_EQ(Close(in), kOk);
        EXPECT_EQ(Close(out), kOk);
        const std::string bytes = HostBytes("big.cpy");
        EXPECT_EQ(bytes.size(), expected.size() + 3);
        EXPECT_TRUE(bytes == expected + "end") << "the copy differs";
        struct stat copy {};
        ASSERT_EQ(::stat((root_ / "big.cpy").c_str(), &copy), 0);
        if (holes) {
            EXPECT_LE(copy.st_blocks, source.st_blocks + 64);
        }
    }
    vlp::dosfs::UseKernelCopy(true);
}

// Into a device the bytes go through read and write; a full one is a short
// write as for Write, and a bad handle names neither side's bytes.
TEST_F(DosDrive, CopyDataToDevicesAndAFullDisk) {
    std::ofstream(windir_ / "WIN.INI") << "[ports]\nLPT3:=/dev/full\n";
    Touch("data.txt", std::string(200000, 'q'));
    Handle in, out;
    std::uint64_t read = 0, written = 0;
    ASSERT_EQ(Open("d:\\data.txt", OpenMode::Read, in), kOk);
    ASSERT_EQ(Open("nul", OpenMode::Write, out), kOk);
    ASSERT_EQ(CopyData(in, out, 150000, read, written), kOk);
    EXPECT_EQ(read, 150000u);
    EXPECT_EQ(written, 150000u);
    Close(out);

    ASSERT_EQ(Open("lpt3", OpenMode::Write, out), kOk);
    ClearDosError();
    ASSERT_EQ(CopyData(in, out, 150000, read, written), kOk);
    EXPECT_GT(read, 0u);
    EXPECT_LT(written, read);
    EXPECT_EQ(DosError(), kDiskFull);
    Close(out);
    EXPECT_EQ(CopyData(in, Handle(99), 10, read, written), kInvalidHandle);
    EXPECT_EQ(read, 0u);
    Close(in);
}

// What a handle keeps from its open: the position (a copy starts where reads
// and seeks left it, and the next copy where it ended) and, while nothing is
// written through it, the file's time as the open found it, as DOS keeps it.
TEST_F(DosDrive, AHandleKeepsWhatItsOpenFound) {
    Touch("p.txt", "0123456789");
    struct Case {
        const char* what;
        int readFirst;      // bytes read before the copies
        int seekTo;         // -1: no seek
        std::uint64_t step; // bytes asked of each copy
        const char* copied;
    };
    const Case cases[] = {
        {"after the open", 0, -1, 100, "0123456789"},
        {"after a read", 3, -1, 100, "3456789"},
        {"after a seek", 0, 4, 100, "456789"},
        {"in small steps", 0, -1, 3, "0123456789"},
        {"after a read and a seek back", 5, 1, 4, "123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Handle in, out;
        ASSERT_EQ(Open("d:\\p.txt", OpenMode::Read, in), kOk);
        char head[8];
        Word done = 0;
        if (c.readFirst) {
            ASSERT_EQ(Read(in, head, Word(c.readFirst), done), kOk);
        }
        std::uint64_t at = 0;
        if (c.seekTo >= 0) {
            ASSERT_EQ(Seek(in, std::int64_t(c.seekTo), SeekFrom::Start, at), kOk);
        }
        ASSERT_EQ(Create("d:\\q.txt", 0, out), kOk);
        std::uint64_t read = 0, written = 0;
        do ASSERT_EQ(CopyData(in, out, c.step, read, written), kOk);
        while (read == c.step);
        ASSERT_EQ(Seek(in, std::int64_t(0), SeekFrom::Current, at), kOk);
        EXPECT_EQ(at, 10u) << "the source's position is at its end";
        Close(in);
        Close(out);
        EXPECT_EQ(ReadAll("d:\\q.txt"), c.copied);
    }

    const auto hostTime = [&](int year) {
        struct tm t {};
        t.tm_year = year - 1900;
        t.tm_mon = 4;
        t.tm_mday = 6;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        const timespec times[2] = {{0, UTIME_OMIT}, {::mktime(&t), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (root_ / "p.txt").c_str(), times, 0), 0);
    };
    Word time = 0, date = 0;
    Handle h;
    hostTime(1990);
    ASSERT_EQ(Open("d:\\p.txt", OpenMode::Read, h), kOk);
    hostTime(2001);
    ASSERT_EQ(GetFileTime(h, time, date), kOk);
    EXPECT_EQ(date, PackDate(1990, 5, 6)) << "the time the open found";
    Close(h);

    // A handle that wrote or set the time answers with the file's time now.
    ASSERT_EQ(Open("d:\\p.txt", OpenMode::ReadWrite, h), kOk);
    ASSERT_EQ(SetFileTime(h, PackTime(8, 30, 0), PackDate(1995, 2, 3)), kOk);
    ASSERT_EQ(GetFileTime(h, time, date), kOk);
    EXPECT_EQ(date, PackDate(1995, 2, 3));
    EXPECT_EQ(time, PackTime(8, 30, 0));
    Close(h);
    ASSERT_EQ(Open("d:\\p.txt", OpenMode::ReadWrite, h), kOk);
    Word done = 0;
    ASSERT_EQ(Write(h, "x", 1, done), kOk);
    ASSERT_EQ(GetFileTime(h, time, date), kOk);
    EXPECT_GT(date, PackDate(2020, 1, 1)) << "written now, not in 1995";
    Close(h);
}

// A directory's attributes as our own creates in it and other processes'
// changes leave them: a stored attribute read before a create still holds
// after it, one changed from outside is read again, and a directory put back
// as a file is a file.
TEST_F(DosDrive, ADirectorysAttributesFollowItThroughChanges) {
    fs::create_directories(root_ / "out");
    if (!UserXattrs(root_ / "out")) GTEST_SKIP() << "the scratch file system has no user extended attributes";
    const auto setStored = [&](const char* value) {
        ASSERT_EQ(setxattr((root_ / "out").c_str(), "user.DOSATTRIB", value, std::strlen(value), 0), 0);
    };
    const auto attrOf = [](const char* name) {
        Byte attr = 0xFF;
        EXPECT_EQ(GetAttr(name, attr), kOk);
        return attr;
    };
    const auto create = [](const char* name) {
        Handle h;
        ASSERT_EQ(Create(name, 0, h), kOk);
        Close(h);
    };
    setStored("0x12");
    // Read well after the change, so that the value read may be kept.
    Advance(80);
    EXPECT_EQ(attrOf("d:\\out"), kDirectory | kHidden);
    create("d:\\out\\a.txt");
    EXPECT_EQ(attrOf("d:\\out"), kDirectory | kHidden) << "our own create keeps the attribute";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "changed after our create" : "changed before our create");
        setStored(round == 0 ? "0x10" : "0x12");
        if (round == 1) create("d:\\out\\b.txt");
        EXPECT_EQ(attrOf("d:\\out"), round == 0 ? kDirectory : kDirectory | kHidden);
        Advance(80);
        EXPECT_EQ(attrOf("d:\\out"), round == 0 ? kDirectory : kDirectory | kHidden);
        create(round == 0 ? "d:\\out\\c.txt" : "d:\\out\\d.txt");
    }
    {
        const LookupWindow window;
        EXPECT_EQ(attrOf("d:\\out"), kDirectory | kHidden);
        create("d:\\out\\e.txt");
        EXPECT_EQ(attrOf("d:\\out"), kDirectory | kHidden);
        ASSERT_EQ(SetAttr("d:\\out", 0), kOk);
        EXPECT_EQ(attrOf("d:\\out"), kDirectory) << "our own change of it in the same window";
    }
    fs::remove_all(root_ / "out");
    Touch("out");
    EXPECT_EQ(attrOf("d:\\out"), kArchive) << "a file now";

    // A directory we made has no stored attribute until someone stores one.
    ASSERT_EQ(MakeDir("d:\\made"), kOk);
    EXPECT_EQ(attrOf("d:\\made"), kDirectory);
    create("d:\\made\\a.txt");
    EXPECT_EQ(attrOf("d:\\made"), kDirectory);
    ASSERT_EQ(setxattr((root_ / "made").c_str(), "user.DOSATTRIB", "0x12", 4, 0), 0);
    EXPECT_EQ(attrOf("d:\\made"), kDirectory | kHidden);
}

// Lookup windows one after another check a directory once a moment. One
// replaced in that moment is found at the next check; whether or not it has
// been, a file made goes where the name leads, never into the old directory.
TEST_F(DosDrive, ADirectoryReplacedBetweenWindows) {
    const auto replace = [&](const char* old) {
        fs::rename(root_ / "sub", root_ / old);
        fs::create_directories(root_ / "sub");
        Touch(fs::path("sub") / (std::string(old) + ".new"));
    };
    const auto look = [](const char* name) {
        const LookupWindow window;
        Byte attr = 0;
        return GetAttr(name, attr);
    };
    const auto make = [](const char* name) {
        const LookupWindow window;
        Handle h;
        const Word e = Create(name, 0, h);
        if (e == kOk) Close(h);
        return e;
    };
    // Looked at well after each change, so that the view made may be kept.
    const auto settle = [] { Advance(80); };
    fs::create_directories(root_ / "sub");
    Touch("sub/first.txt");
    settle();
    ASSERT_EQ(look("d:\\sub\\first.txt"), kOk);

    replace("was1");  // at once: perhaps within the moment
    ASSERT_EQ(make("d:\\sub\\a.txt"), kOk);
    EXPECT_TRUE(fs::exists(root_ / "sub" / "a.txt"));
    EXPECT_FALSE(fs::exists(root_ / "was1" / "a.txt"));

    settle();
    ASSERT_EQ(look("d:\\sub\\a.txt"), kOk);
    ASSERT_EQ(look("d:\\sub\\a.txt"), kOk);
    replace("was2");
    Advance(20);
    EXPECT_EQ(look("d:\\sub\\was2.new"), kOk) << "the new directory, checked again";
    EXPECT_EQ(look("d:\\sub\\a.txt"), kFileNotFound);
    ASSERT_EQ(make("d:\\sub\\b.txt"), kOk);
    EXPECT_TRUE(fs::exists(root_ / "sub" / "b.txt"));
    EXPECT_FALSE(fs::exists(root_ / "was2" / "b.txt"));
}

// Where links may be followed, a walk starts from the deepest directory on
// its way resolved before: by a lookup in it, or by turning a host path into
// DOS form (as PATH is at the start). A directory on the way replaced since,
// by another directory or by a link, is checked again, never walked from as
// it was.
TEST_F(DosDrive, AWalkFromADirectoryResolvedBeforeSeesItReplaced) {
    std::ofstream(windir_ / "SYSTEM.INI") << "[drives]\nDwidelinks=yes\n";
    Init();
    const auto settle = [] { Advance(80); };
    const auto make = [](const char* name) {
        const LookupWindow window;
        Handle h;
        const Word e = Create(name, 0, h);
        if (e == kOk) Close(h);
        return e;
    };
    for (const char* known : {"by lookup", "by DOS form"}) {
        for (const char* replacement : {"directory", "link"}) {
            SCOPED_TRACE(std::string(known) + ", replaced by a " + replacement);
            fs::remove_all(root_ / "a");
            fs::remove_all(scratch_ / "elsewhere");
            fs::create_directories(root_ / "a" / "b" / "c");
            Touch("a/b/c/old.txt");
            settle();
            {
                const LookupWindow window;
                if (std::string(known) == "by lookup") {
                    Byte attr = 0;
                    ASSERT_EQ(GetAttr("d:\\a\\b\\c", attr), kOk);
                } else {
                    ASSERT_EQ(vlp::HostToDosPath((root_ / "a" / "b" / "c").string()), "D:\\A\\B\\C");
                }
            }
            // The same DOS names lead into another tree now, whose host
            // name of C differs from the one the old listing holds.
            fs::rename(root_ / "a" / "b", root_ / "a" / "was");
            const fs::path fresh = std::string(replacement) == "directory" ? root_ / "a" / "b" : scratch_ / "elsewhere";
            fs::create_directories(fresh / "C");
            std::ofstream(fresh / "C" / "new.txt") << "x";
            if (std::string(replacement) == "link") fs::create_directory_symlink(fresh, root_ / "a" / "b");
            Advance(20);
            {
                const LookupWindow window;
                EXPECT_EQ(Find("d:\\a\\b\\c\\*.*", 0), std::vector<std::string>{"NEW.TXT"});
            }
            EXPECT_EQ(make("d:\\a\\b\\c\\made.txt"), kOk);
            EXPECT_TRUE(fs::exists(fresh / "C" / "made.txt"));
            EXPECT_FALSE(fs::exists(root_ / "a" / "was" / "c" / "made.txt"));
        }
    }
}

TEST_F(DosDrive, DevicesByTheirOwnNameInAnyDirectory) {
    Handle h;
    Word done = 0;
    ASSERT_EQ(Open("nul", OpenMode::Write, h), kOk);
    EXPECT_TRUE(IsDevice(h));
    EXPECT_EQ(Write(h, "gone", 4, done), kOk);
    EXPECT_EQ(done, 4);
    Close(h);
    // In a directory only when it exists on the drive: else nothing is found.
    EXPECT_EQ(Create("d:\\some\\dir\\con", 0, h), kPathNotFound);
    EXPECT_EQ(Open("d:\\nul.con\\nul", OpenMode::Read, h), kPathNotFound);
    EXPECT_EQ(Open("q:\\nul", OpenMode::Read, h), kPathNotFound);
    fs::create_directories(root_ / "some" / "dir");
    ASSERT_EQ(Create("d:\\some\\dir\\con", 0, h), kOk);
    EXPECT_TRUE(IsDevice(h));
    Close(h);
    EXPECT_FALSE(fs::exists(root_ / "some" / "dir" / "con"));
    // With an extension the name is a plain file: nul.con and con.txt are files.
    ASSERT_EQ(Create("d:\\nul.con", 0, h), kOk);
    EXPECT_FALSE(IsDevice(h));
    Close(h);
    EXPECT_TRUE(fs::exists(root_ / "nul.con"));

    ASSERT_EQ(Create("lpt2", 0, h), kOk);
    ASSERT_EQ(Write(h, "page", 4, done), kOk);
    Close(h);
    ASSERT_EQ(Open("d:\\LPT2", OpenMode::Write, h), kOk);
    ASSERT_EQ(Write(h, "more", 4, done), kOk);
    Close(h);
    std::ifstream port(scratch_ / "lpt2.out");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(port), {}), "pagemore") << "ports append";
    ASSERT_EQ(Create("prn", 0, h), kOk);
    Close(h);
    EXPECT_TRUE(fs::exists(windir_ / "lpt1.spl")) << "the default spool file of LPT1";
}

// A port whose file is a FIFO: refused at once while nobody reads it, written
// while someone does; a reader that stops is given up after the stall limit.
TEST_F(DosDrive, PortsOnFifosNeverBlock) {
    const std::string fifo = (scratch_ / "lpt2.out").string();
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Handle h;
    EXPECT_EQ(Create("lpt2", 0, h), kWriteFault) << "nobody reads the FIFO";
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(Create("lpt2", 0, h), kOk);
    Word done = 0;
    EXPECT_EQ(Write(h, "page", 4, done), kOk);
    EXPECT_EQ(done, 4);
    Close(h);
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 4);
    EXPECT_STREQ(got, "page");

    // The same port opened directly, as a print driver opens it: a reader
    // that takes nothing stops the write at the stall limit.
    const int fd = vlp::OpenPrinterPort(2);
    ASSERT_GE(fd, 0);
    const std::string data(4 * 1024 * 1024, 'x');
    std::size_t moved = 0;
    EXPECT_EQ(vlp::WritePort(fd, data.data(), data.size(), moved, 50), EAGAIN);
    EXPECT_GT(moved, 0u);
    EXPECT_LT(moved, data.size());
    ::close(fd);
    ::close(reader);
}

TEST_F(DosDrive, PackedTimesAreClampedToTheDosRange) {
    Word time = 0, date = 0;
    vlp::dosfs::PackTime(0, time, date);
    EXPECT_EQ(date, PackDate(1980, 1, 1));
    EXPECT_EQ(time, 0);
    tm far{};
    far.tm_year = 2200 - 1900;
    far.tm_mday = 1;
    far.tm_isdst = -1;
    vlp::dosfs::PackTime(mktime(&far), time, date);
    EXPECT_EQ(date, PackDate(2107, 12, 31));
    EXPECT_EQ(time, PackTime(23, 59, 58));
    time_t t = vlp::dosfs::UnpackTime(PackTime(9, 5, 0), PackDate(1992, 7, 3));
    vlp::dosfs::PackTime(t, time, date);
    EXPECT_EQ(date, PackDate(1992, 7, 3));
    EXPECT_EQ(time, PackTime(9, 5, 0));
}

TEST_F(DosDrive, SymlinkLoopsAreListedOnceAndDoNotHang) {
    fs::create_directory_symlink(root_, root_ / "loop");
    fs::create_symlink(root_ / "nowhere", root_ / "dangling");
    Touch("f.txt");
    EXPECT_EQ(Find("d:\\*.*", 0x37), (std::vector<std::string>{"DANGLING", "F.TXT", "LOOP"}));
    FindData data;
    ASSERT_EQ(FindFirst("d:\\loop", kDirectory, data), kOk);
    EXPECT_EQ(data.attr & kDirectory, kDirectory);
    // Deep names through the loop end at the 64-byte current directory.
    std::string deep = "d:\\";
    Word last = kOk;
    for (int i = 0; i < 30 && last == kOk; ++i) {
        deep += "loop\\";
        last = ChangeDir(deep.c_str());
    }
    EXPECT_EQ(last, kPathNotFound);
}

TEST_F(DosDrive, PipesAndSocketsAreSystemEntriesThatNothingOpens) {
    ASSERT_EQ(mkfifo((root_ / "pipe").c_str(), 0666), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string sockPath = (root_ / "sock").string();
    ASSERT_LT(sockPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, sockPath.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("pipe", root_ / "topipe");  // a link on the drive is followed to the pipe
    EXPECT_EQ(Find("d:\\*.*", 0), std::vector<std::string>{}) << "system entries need the system bit";
    FindData data;
    for (const char* name : {"d:\\pipe", "d:\\sock", "d:\\topipe"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(FindFirst(name, kSystem, data), kOk);
        EXPECT_EQ(data.attr, kSystem | kDevice);
        EXPECT_EQ(data.size, 0u);
        Byte attr = 0;
        ASSERT_EQ(GetAttr(name, attr), kOk);
        EXPECT_EQ(attr, kSystem | kDevice);
        Handle h = kNoHandle;
        // None of these may wait for a writer or reader at the other end.
        EXPECT_EQ(Open(name, OpenMode::Read, h), kAccessDenied);
        EXPECT_EQ(Open(name, OpenMode::Write, h), kAccessDenied);
        EXPECT_EQ(Create(name, 0, h), kAccessDenied);
        EXPECT_EQ(SetAttr(name, kReadOnly), kAccessDenied);
    }
    close(sock);
    EXPECT_TRUE(fs::is_fifo(root_ / "pipe"));
    EXPECT_EQ(fs::status(root_ / "pipe").permissions() & fs::perms::owner_write, fs::perms::owner_write);
}

TEST_F(DosDrive, LinksOffTheDriveAreSeenButNeverFollowed) {
    fs::create_directories(scratch_ / "out" / "deep");
    std::ofstream(scratch_ / "out" / "secret.txt") << "secret";
    fs::create_symlink(scratch_ / "out" / "secret.txt", root_ / "abs");  // absolute
    fs::create_symlink("../out", root_ / "rel");                          // relative
    fs::create_symlink("nowhere", root_ / "dangling");
    fs::create_directories(root_ / "in");
    fs::create_symlink("in", root_ / "inside");
    FindData data;
    ASSERT_EQ(FindFirst("d:\\abs", 0, data), kOk);
    EXPECT_EQ(data.attr, kArchive);
    EXPECT_EQ(data.size, 0u);
    ASSERT_EQ(FindFirst("d:\\rel", kDirectory, data), kOk);
    EXPECT_EQ(data.attr, kDirectory);
    ASSERT_EQ(FindFirst("d:\\dangling", 0, data), kOk);
    EXPECT_EQ(data.size, 0u) << "not the length of the link's text";
    Handle h = kNoHandle;
    EXPECT_EQ(Open("d:\\abs", OpenMode::Read, h), kAccessDenied);
    EXPECT_EQ(Create("d:\\abs", 0, h), kAccessDenied);
    EXPECT_EQ(Open("d:\\dangling", OpenMode::Read, h), kFileNotFound);
    EXPECT_EQ(Create("d:\\dangling", 0, h), kAccessDenied);
    EXPECT_EQ(SetAttr("d:\\abs", kReadOnly), kAccessDenied);
    EXPECT_EQ(Open("d:\\rel\\secret.txt", OpenMode::Read, h), kAccessDenied);
    EXPECT_EQ(Create("d:\\rel\\new.txt", 0, h), kAccessDenied);
    EXPECT_EQ(MakeDir("d:\\rel\\new"), kAccessDenied);
    EXPECT_EQ(RemoveDir("d:\\rel\\deep"), kAccessDenied);
    EXPECT_EQ(Delete("d:\\rel\\secret.txt"), kAccessDenied);
    EXPECT_EQ(Rename("d:\\rel\\secret.txt", "d:\\x.txt"), kAccessDenied);
    EXPECT_EQ(ChangeDir("d:\\rel"), kAccessDenied);
    EXPECT_EQ(FindFirst("d:\\rel\\*.*", kAnyFile, data), kAccessDenied);
    EXPECT_EQ(vlp::DosToHostPath("d:\\abs"), std::nullopt);
    EXPECT_EQ(vlp::DosToHostPath("d:\\rel\\secret.txt"), std::nullopt);
    std::uint64_t device = 0, node = 0;
    EXPECT_FALSE(DirectoryIdentity("d:\\rel", device, node));
    // A link on the drive is followed as before.
    ASSERT_EQ(Create("d:\\inside\\a.txt", 0, h), kOk);
    Close(h);
    EXPECT_TRUE(fs::exists(root_ / "in" / "a.txt"));
    // Deleting the link removes the link, never what it points at.
    EXPECT_EQ(Delete("d:\\abs"), kOk);
    EXPECT_FALSE(fs::is_symlink(root_ / "abs"));
    EXPECT_TRUE(fs::exists(scratch_ / "out" / "secret.txt"));
    EXPECT_TRUE(fs::exists(scratch_ / "out" / "deep"));
    EXPECT_FALSE(fs::exists(scratch_ / "out" / "new.txt"));

    // Allowed for this drive, the same links lead where they point.
    std::ofstream(windir_ / "SYSTEM.INI") << "[drives]\nDwidelinks=yes\n";
    Init();
    EXPECT_EQ(ReadAll("d:\\rel\\secret.txt"), "secret");
    EXPECT_EQ(ChangeDir("d:\\rel\\deep"), kOk);
}

TEST_F(DosDrive, ChangesMadeOutsideAreSeen) {
    EXPECT_EQ(Find("d:\\*.*", 0), std::vector<std::string>{});
    Touch("late.txt");
    EXPECT_EQ(Find("d:\\*.*", 0), std::vector<std::string>{"LATE.TXT"});
    fs::rename(root_ / "late.txt", root_ / "later name.txt");
    EXPECT_EQ(Find("d:\\*.*", 0), std::vector<std::string>{"LATE~5N6.TXT"});
}

// Aliases hold while the program runs, whoever changes the directory: our
// own deletions, a rename of the directory, and files added or removed by
// another program never move an alias onto another file.
TEST_F(DosDrive, AliasesKeepTheirFilesThroughChanges) {
    fs::create_directories(root_ / "w");
    const std::vector<std::string> hosts = {"README.TXT", "ReadMe.txt", "readme.txt", "LongFileAlpha.txt",
                                            "LongFileName.txt", "LongFileOther.txt"};
    for (const std::string& h : hosts) Touch("w/" + h, h);
    std::map<std::string, std::string> alias;  // host name -> DOS name
    for (const std::string& h : hosts) alias[h] = vlp::HostToDosPath((root_ / "w" / h).string()).value_or("?").substr(5);
    auto check = [&](const std::string& dir, const std::vector<std::string>& left) {
        for (const std::string& h : left)
            EXPECT_EQ(ReadAll(("d:\\" + dir + "\\" + alias[h]).c_str()), h) << dir << "\\" << alias[h];
    };
    ASSERT_EQ(Delete(("d:\\w\\" + alias["README.TXT"]).c_str()), kOk);
    ASSERT_EQ(Delete(("d:\\w\\" + alias["LongFileAlpha.txt"]).c_str()), kOk);
    EXPECT_FALSE(fs::exists(root_ / "w" / "README.TXT"));
    EXPECT_FALSE(fs::exists(root_ / "w" / "LongFileAlpha.txt"));
    check("w", {"ReadMe.txt", "readme.txt", "LongFileName.txt", "LongFileOther.txt"});
    // Another program removes one file, brings back a deleted name and adds
    // one named as a shown alias; its changes are stamped a tick of the
    // directory's clock after ours (the time moved on rather than waited
    // for), or they would go unseen until the next one.
    fs::remove(root_ / "w" / "LongFileOther.txt");
    Touch("w/LongFileAlpha.txt", "back");
    Touch("w/" + alias["readme.txt"], "impostor");
    struct stat w {};
    ASSERT_EQ(::stat((root_ / "w").c_str(), &w), 0);
    const timespec times[2] = {{0, UTIME_OMIT}, {w.st_mtim.tv_sec + 1, w.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (root_ / "w").c_str(), times, 0), 0);
    check("w", {"ReadMe.txt", "readme.txt", "LongFileName.txt"});
    EXPECT_EQ(ReadAll(("d:\\w\\" + alias["LongFileOther.txt"]).c_str()), "<cannot open>");
    EXPECT_EQ(ReadAll(("d:\\w\\" + alias["LongFileAlpha.txt"]).c_str()), "back");
    // The directory renamed through DOS takes its table along.
    ASSERT_EQ(Rename("d:\\w", "d:\\v"), kOk);
    check("v", {"ReadMe.txt", "readme.txt", "LongFileName.txt"});
}

TEST_F(DosDrive, DiskQueries) {
    DiskFree info{};
    ASSERT_EQ(GetDiskFree(kD + 1, info), kOk);
    struct statvfs vfs {};
    ASSERT_EQ(statvfs(root_.c_str(), &vfs), 0);
    EXPECT_EQ(std::uint64_t(info.sectorsPerCluster) * info.bytesPerSector, vfs.f_frsize);
    EXPECT_EQ(DiskFreeBytes(kD + 1) / std::int64_t(vfs.f_frsize) > 0, vfs.f_bavail > 0);
    EXPECT_EQ(DiskSizeBytes(kD + 1), std::int64_t(vfs.f_blocks * vfs.f_frsize));
    EXPECT_EQ(DiskFreeBytes(17), -1);
    std::uint32_t serial = 0;
    EXPECT_EQ(GetMediaSerial(kD + 1, serial), vfs.f_fsid != 0);
    EXPECT_FALSE(GetMediaSerial(17, serial));
}

TEST_F(DosDrive, ClockIsHeldOrOffsetNeverTheHostClock) {
    Init("2024-03-05T10:20:30");
    Date d = GetDate();
    Time t = GetTime();
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 5);
    EXPECT_EQ(d.dayOfWeek, 2);  // a Tuesday
    EXPECT_EQ(t.hour, 10);
    EXPECT_EQ(t.minute, 20);
    EXPECT_EQ(t.second, 30);
    ASSERT_TRUE(SetDate(2025, 1, 2));
    EXPECT_EQ(GetDate().year, 2025);
    EXPECT_EQ(GetTime().minute, 20);
    ASSERT_TRUE(SetTime(23, 59, 0, 0));
    EXPECT_EQ(GetDate().day, 2);
    EXPECT_EQ(GetTime().hour, 23);
    EXPECT_FALSE(SetDate(1979, 12, 31));
    EXPECT_FALSE(SetDate(2023, 2, 29));
    EXPECT_FALSE(SetTime(24, 0, 0, 0));
    EXPECT_EQ(Version(), 0x0005);
    SetVerify(true);
    EXPECT_TRUE(GetVerify());
}

TEST_F(DosDrive, EnvironmentIsACopyWithPathInDosForm) {
    fs::create_directories(root_ / "long directory name" / "bin");
    std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    std::string hostPath = "/usr/bin:/nonexistent/nowhere:" + (root_ / "long directory name" / "bin").string();
    setenv("PATH", hostPath.c_str(), 1);
    setenv("DOS_TEST_VALUE", "abc", 1);
    Init();
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_NE(GetEnv("PATH"), nullptr);
    // The host's entries, then the program's own .pif directory (the build's
    // pif/ beside this test program, on C: here).
    const std::string path = GetEnv("path");
    const std::string host = "C:\\USR\\BIN;D:\\LONG~JF7\\BIN";
    EXPECT_EQ(path.substr(0, host.size()), host);
    const std::string after = path.substr(std::min(path.size(), host.size()));
    EXPECT_TRUE(after.rfind(";C:\\", 0) == 0 && after.size() > 8 && after.substr(after.size() - 4) == "\\PIF") << path;
    EXPECT_STREQ(GetEnv("DOS_TEST_VALUE"), "abc");
    SetEnv("DOS_TEST_VALUE", "changed");
    EXPECT_STREQ(GetEnv("DOS_TEST_VALUE"), "changed");
    EXPECT_STREQ(getenv("DOS_TEST_VALUE"), "abc") << "the host environment is left alone";
    SetEnv("DOS_TEST_VALUE", "");
    EXPECT_EQ(GetEnv("DOS_TEST_VALUE"), nullptr);
    unsetenv("DOS_TEST_VALUE");
}

}  // namespace

// Files the program creates join the cached view of their directory; the
// view is the one a fresh listing gives, aliases included. A name another
// program adds that is shown already gets an alias while this run lasts.
TEST_F(DosDrive, CreatedNamesShowAsAFreshListingWould) {
    Touch("longfilename.txt");
    Touch("README.TXT");
    ASSERT_EQ(Find("d:\\*.*", kAnyFile & ~kVolumeId), (std::vector<std::string>{"LONG~BA8.TXT", "README.TXT"}));
    Handle h;
    for (const char* name : {"d:\\b.txt", "d:\\a.txt", "d:\\long~ba8.txt", "d:\\readme.txt"}) {
        if (Create(name, 0, h) == kOk) Close(h);
    }
    ASSERT_EQ(MakeDir("d:\\sub"), kOk);
    const std::vector<std::string> seen = Find("d:\\*.*", kAnyFile & ~kVolumeId);
    // An alias or another case of a shown name is that entry: creating it
    // truncates the entry, it adds no name.
    EXPECT_EQ(seen, (std::vector<std::string>{"A.TXT", "B.TXT", "LONG~BA8.TXT", "README.TXT", "SUB"}));
    EXPECT_FALSE(fs::exists(root_ / "long~ba8.txt"));
    EXPECT_TRUE(fs::exists(root_ / "a.txt"));
    Init();  // a new start lists every directory afresh
    EXPECT_EQ(Find("d:\\*.*", kAnyFile & ~kVolumeId), seen);
    // A name that another program adds beside ours is seen once the directory
    // changes; the alias it would claim stays with the file that had it.
    Touch("Long~ba8.txt", "newcomer");
    if (Create("d:\\c.txt", 0, h) == kOk) Close(h);
    std::vector<std::string> now = Find("d:\\*.*", kAnyFile & ~kVolumeId);
    const std::string newcomer = vlp::HostToDosPath((root_ / "Long~ba8.txt").string()).value_or("D:\\").substr(3);
    EXPECT_NE(newcomer, "LONG~BA8.TXT");
    EXPECT_EQ(now, (std::vector<std::string>{"A.TXT", "B.TXT", "C.TXT", std::min(newcomer, std::string("LONG~BA8.TXT")),
                                             std::max(newcomer, std::string("LONG~BA8.TXT")), "README.TXT", "SUB"}));
    EXPECT_EQ(vlp::DosToHostPath("d:\\long~ba8.txt"), (root_ / "longfilename.txt").string());
    Init();  // the next run: the newcomer's name fits and claims itself
    EXPECT_EQ(vlp::DosToHostPath("d:\\long~ba8.txt"), (root_ / "Long~ba8.txt").string());
    EXPECT_EQ(vlp::HostToDosPath((root_ / "longfilename.txt").string()), "D:\\LONG~BA9.TXT");
}

// A plain name looked up in a directory that was never listed takes a short
// way; it must find what the full view finds, also among names that differ
// only in case.
TEST_F(DosDrive, PlainNamesFindWhatTheListingShows) {
    fs::create_directories(root_ / "d");
    std::ofstream(root_ / "d" / "README.TXT") << "upper";
    std::ofstream(root_ / "d" / "readme.txt") << "lower";
    std::ofstream(root_ / "d" / "Notes.Txt") << "notes";
    struct Case {
        const char* pattern;
        const char* found;  // the DOS name found, or null for none
        const char* text;   // what opening it reads
    } cases[] = {
        {"d:\\d\\readme.txt", "README.TXT", "upper"},
        {"d:\\d\\NOTES.TXT", "NOTES.TXT", "notes"},
        {"d:\\d\\missing.txt", nullptr, nullptr},
        {"d:\\d\\READ~211.TXT", "READ~211.TXT", "lower"},
    };
    for (const Case& c : cases) {
        Init();  // nothing listed yet
        FindData data;
        const Word e = FindFirst(c.pattern, kArchive, data);
        if (c.found == nullptr) {
            EXPECT_EQ(e, kNoMoreFiles) << c.pattern;
            continue;
        }
        ASSERT_EQ(e, kOk) << c.pattern;
        EXPECT_STREQ(data.name, c.found) << c.pattern;
        FindClose(data);
        EXPECT_EQ(ReadAll(c.pattern), c.text) << c.pattern;
    }
    Init();
    EXPECT_EQ(Find("d:\\d\\*.*", kArchive), (std::vector<std::string>{"NOTES.TXT", "README.TXT", "READ~211.TXT"}));
}

// A host path in a big directory not listed yet takes a short way to its DOS
// form (a pass over the names, no view); it must give the name the full view
// gives, also where another name holds or may hold the first alias.
TEST_F(DosDrive, HostPathsInBigDirectoriesTakeTheViewsNames) {
    fs::create_directories(root_ / "big");
    for (int i = 0; i < 1200; ++i) Touch("big/filler entry number " + std::to_string(i) + ".data");
    struct stat st {};
    ASSERT_EQ(::stat((root_ / "big").c_str(), &st), 0);
    ASSERT_GT(st.st_size, 16 * 1024) << "the directory must be big enough for the short way";
    const std::vector<std::string> hosts = {"Long directory one", "Readme.txt", "README.TXT", "Caf\xc3\xa9 menu.txt",
                                            "filler entry number 7.data", "Quite long name"};
    for (const std::string& h : hosts) Touch("big/" + h, h);
    // Each name alone in a fresh run, then checked against the view a listing makes.
    auto dosName = [&](const std::string& host) {
        Init();
        const std::string dos = vlp::HostToDosPath((root_ / "big" / host).string()).value_or("?");
        EXPECT_FALSE(Find("d:\\big\\*.*", kArchive).empty());
        EXPECT_EQ(vlp::DosToHostPath(dos.c_str()), (root_ / "big" / host).string()) << host << " as " << dos;
        return dos;
    };
    std::map<std::string, std::string> before;
    for (const std::string& h : hosts) before[h] = dosName(h);
    EXPECT_EQ(before["README.TXT"], "D:\\BIG\\README.TXT");
    EXPECT_EQ(before["Readme.txt"].substr(0, 12), "D:\\BIG\\READ~");
    // A name that fits as the first alias of another takes it from that one,
    // another case of an alias too.
    Touch("big/" + before["Quite long name"].substr(7), "fits");
    std::string lower = before["Long directory one"].substr(7);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    Touch("big/" + lower, "fits");
    EXPECT_NE(dosName("Quite long name"), before["Quite long name"]);
    EXPECT_NE(dosName("Long directory one"), before["Long directory one"]);
    EXPECT_EQ(dosName(lower), before["Long directory one"]);
    // Two names that do not fit and share a first alias: the first in
    // bytewise order has it, the other the next free one.
    std::map<std::string, std::string> byAlias;
    std::string first, second;
    for (int i = 0; second.empty() && i < 100000; ++i) {
        const std::string name = "Shared start " + std::to_string(i);
        auto [it, fresh] = byAlias.emplace(vlp::dosfs::FirstAlias(name), name);
        if (!fresh) std::tie(first, second) = std::minmax(it->second, name);
    }
    ASSERT_FALSE(second.empty());
    Touch("big/" + first);
    Touch("big/" + second);
    EXPECT_EQ(dosName(first), "D:\\BIG\\" + vlp::dosfs::FirstAlias(first));
    EXPECT_NE(dosName(second), "D:\\BIG\\" + vlp::dosfs::FirstAlias(second));
}

// A copy made under its source's own DOS name, and a rename to the same
// name elsewhere, keep the host name; any other name is made as before.
TEST_F(DosDrive, CopiesAndMovesUnderTheirOwnDosNameKeepTheHostName) {
    fs::create_directories(root_ / "src" / "My Folder");
    fs::create_directories(root_ / "dst");
    fs::create_directories(root_ / "far");
    Touch("src/Long Report.docx", "report");
    Touch("src/Mixed.Txt", "mixed");
    Touch("src/README.TXT", "upper");
    Touch("src/readme.txt", "lower");
    Touch("dst/mixed.txt", "old");
    const std::string report = vlp::HostToDosPath((root_ / "src" / "Long Report.docx").string()).value().substr(7);
    const std::string twin = vlp::HostToDosPath((root_ / "src" / "readme.txt").string()).value().substr(7);
    const std::string folder = vlp::HostToDosPath((root_ / "src" / "My Folder").string()).value().substr(7);
    auto copy = [&](const std::string& dest, const std::string& source) {
        Handle h;
        ASSERT_EQ(CreateCopy(dest.c_str(), source.c_str(), 0, h), kOk) << dest;
        Close(h);
    };
    copy("d:\\dst\\" + report, "d:\\src\\" + report);
    EXPECT_TRUE(fs::exists(root_ / "dst" / "Long Report.docx"));
    EXPECT_EQ(Find(("d:\\dst\\" + report).c_str(), 0), (std::vector<std::string>{report}));
    copy("d:\\dst\\other.doc", "d:\\src\\" + report);
    EXPECT_TRUE(fs::exists(root_ / "dst" / "other.doc"));
    // An existing destination keeps its own host name.
    copy("d:\\dst\\MIXED.TXT", "d:\\src\\mixed.txt");
    EXPECT_TRUE(fs::exists(root_ / "dst" / "mixed.txt"));
    EXPECT_FALSE(fs::exists(root_ / "dst" / "Mixed.Txt"));
    // A twin whose host name would show there by its fitting name, not by
    // the alias the copy names, is made under that alias.
    copy("d:\\far\\" + twin, "d:\\src\\" + twin);
    EXPECT_FALSE(fs::exists(root_ / "far" / "readme.txt"));
    EXPECT_EQ(Find(("d:\\far\\" + twin).c_str(), 0), (std::vector<std::string>{twin}));
    // Renames: a file and a directory to their own DOS names elsewhere, and
    // a file to another name.
    ASSERT_EQ(Rename(("d:\\src\\" + report).c_str(), ("d:\\far\\" + report).c_str()), kOk);
    EXPECT_EQ(HostBytes("far/Long Report.docx"), "report");
    ASSERT_EQ(Rename(("d:\\src\\" + folder).c_str(), ("d:\\far\\" + folder).c_str()), kOk);
    EXPECT_TRUE(fs::is_directory(root_ / "far" / "My Folder"));
    ASSERT_EQ(Rename("d:\\src\\mixed.txt", "d:\\far\\NEW.TXT"), kOk);
    EXPECT_EQ(HostBytes("far/new.txt"), "mixed");
}

// A name component that is no 8.3 name and is an entry's host name, case
// aside, names that entry; otherwise the component is cut as before.
TEST_F(DosDrive, ALongNameTypedFindsItsEntry) {
    fs::create_directories(root_ / "Documents" / "A rather long directory name, number one");
    Touch("Meeting notes.txt", "minutes");
    Touch("Documents/Plan 2024.txt", "plan");
    Touch("Documents/A rather long directory name, number one/Another rather long file name.txt", "deep");
    Touch("12345678.BAT", "batch");
    EXPECT_EQ(ReadAll("d:\\Meeting notes.txt"), "minutes");
    EXPECT_EQ(ReadAll("d:\\MEETING NOTES.TXT"), "minutes");
    EXPECT_EQ(ReadAll("d:\\\"Meeting notes.txt\""), "minutes");
    EXPECT_EQ(ReadAll("d:\\documents\\plan 2024.txt"), "plan");
    EXPECT_EQ(ReadAll("d:\\12345678AAAAABBBB.BAT"), "batch");
    // Typed longer than DOS allows, its DOS form within the limits.
    const std::string deep = "d:\\Documents\\A rather long directory name, number one\\Another rather long file name.txt";
    ASSERT_GT(deep.size(), 79u);
    EXPECT_EQ(ReadAll(deep.c_str()), "deep");
    char full[80] = {};
    ASSERT_EQ(ExpandPath("d:\\Meeting notes.txt", full), kOk);
    EXPECT_EQ(std::string(full), vlp::HostToDosPath((root_ / "Meeting notes.txt").string()).value());
    ASSERT_EQ(ChangeDir("d:\\Documents"), kOk);
    char cwd[65] = {};
    ASSERT_EQ(GetCurrentDir(kD + 1, cwd), kOk);
    EXPECT_EQ(std::string("D:\\") + cwd, vlp::HostToDosPath((root_ / "Documents").string()).value());
    EXPECT_EQ(ReadAll("d:Plan 2024.txt"), "plan");
    ASSERT_EQ(ChangeDir("d:\\"), kOk);
    // Wildcards match DOS names only; a pattern's quotes are dropped too.
    EXPECT_TRUE(Find("d:\\Meeting*", 0).empty());
    const std::string docs = vlp::HostToDosPath((root_ / "Documents").string()).value();
    const std::vector<std::string> quoted = Find("d:\\\"documents\\*.txt\"", 0);
    EXPECT_EQ(quoted.size(), 1u);
    EXPECT_EQ(quoted, Find((docs + "\\*.txt").c_str(), 0));
    // The answer follows the directory: a name found once is not kept as cut.
    ASSERT_EQ(ExpandPath("d:\\later file.txt", full), kOk);
    EXPECT_STREQ(full, "D:\\LATER FI.TXT");
    Touch("later file.txt", "later");
    EXPECT_EQ(ReadAll("d:\\later file.txt"), "later");
    FullPath("d:\\later file.txt", full);
    EXPECT_EQ(std::string(full), vlp::HostToDosPath((root_ / "later file.txt").string()).value());
}

namespace {

// The host names in the drive's root, hidden ones too.
std::vector<std::string> HostNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A replacement is written beside the old file, unseen by DOS, and takes its
// place (mode, stored attributes and host name kept) only at a whole close;
// a discarded one leaves the old file as it was.
TEST_F(DosDrive, AReplacementTakesTheOldFilesPlaceOnlyWhenWhole) {
    const bool xattrs = UserXattrs(root_);
    Touch("Report.Txt", "old contents");
    fs::permissions(root_ / "Report.Txt", fs::perms(0640));
    if (xattrs) {
        ASSERT_EQ(setxattr((root_ / "Report.Txt").c_str(), "user.DOSATTRIB", "0x0", 3, 0), 0);
    }
    struct Case {
        const char* what;
        bool keep;  // closed whole, or discarded
        const char* text;
    };
    for (const Case& c : {Case{"discarded", false, "new"}, Case{"closed", true, "the new contents"}}) {
        SCOPED_TRACE(c.what);
        Handle h;
        ASSERT_EQ(CreateCopy("d:\\report.txt", "d:\\report.txt", 0, h), kOk);
        Word done = 0;
        ASSERT_EQ(Write(h, c.text, Word(std::strlen(c.text)), done), kOk);
        // Until then the old file is all anyone sees, and DOS sees nothing more.
        EXPECT_EQ(HostBytes("Report.Txt"), "old contents");
        EXPECT_EQ(HostNames(root_).size(), 2u);
        EXPECT_EQ(Find("d:\\*.*", kHidden | kSystem), std::vector<std::string>{"REPORT.TXT"});
        ASSERT_EQ(c.keep ? Close(h) : Discard(h), kOk);
        EXPECT_EQ(HostNames(root_), std::vector<std::string>{"Report.Txt"});
        EXPECT_EQ(HostBytes("Report.Txt"), c.keep ? c.text : "old contents");
    }
    EXPECT_EQ(fs::status(root_ / "Report.Txt").permissions(), fs::perms(0640));
    Byte attr = 0;
    ASSERT_EQ(GetAttr("d:\\report.txt", attr), kOk);
    EXPECT_EQ(attr, kArchive);
    if (xattrs) {
        char value[16] = {};
        EXPECT_GT(getxattr((root_ / "Report.Txt").c_str(), "user.DOSATTRIB", value, sizeof value), 0);
        EXPECT_STREQ(value, "0x20") << "the stored value goes with the file, archive on";
    }
}

// A new file is made under the host name asked for at once, and a discard
// removes it, but never a file that took its name meanwhile; a link on the
// drive keeps leading to the file replaced; what Create refuses to cut is
// refused.
TEST_F(DosDrive, ReplacementsOfNewFilesLinksAndRefusedOnes) {
    Handle h;
    Word done = 0;
    // A new file under its source's own DOS name keeps the source's host name.
    fs::create_directory(root_ / "src");
    Touch("src/Lettre à Noël.txt", "");
    const std::string lettre = vlp::HostToDosPath((root_ / "src" / "Lettre à Noël.txt").string()).value().substr(7);
    ASSERT_EQ(CreateCopy(("d:\\" + lettre).c_str(), ("d:\\src\\" + lettre).c_str(), 0, h), kOk);
    ASSERT_EQ(Write(h, "x", 1, done), kOk);
    ASSERT_EQ(Close(h), kOk);
    EXPECT_EQ(HostBytes("Lettre à Noël.txt"), "x");

    ASSERT_EQ(CreateCopy("d:\\gone.txt", "d:\\gone.txt", 0, h), kOk);
    EXPECT_TRUE(fs::exists(root_ / "gone.txt"));
    ASSERT_EQ(Discard(h), kOk);
    EXPECT_FALSE(fs::exists(root_ / "gone.txt"));

    ASSERT_EQ(CreateCopy("d:\\new.txt", "d:\\new.txt", 0, h), kOk);
    fs::remove(root_ / "new.txt");
    Touch("new.txt", "made meanwhile");
    ASSERT_EQ(Discard(h), kOk);
    EXPECT_EQ(HostBytes("new.txt"), "made meanwhile");

    Touch("target.txt", "old");
    fs::create_symlink("target.txt", root_ / "link.txt");
    ASSERT_EQ(CreateCopy("d:\\link.txt", "d:\\link.txt", 0, h), kOk);
    ASSERT_EQ(Write(h, "new", 3, done), kOk);
    ASSERT_EQ(Close(h), kOk);
    EXPECT_TRUE(fs::is_symlink(root_ / "link.txt"));
    EXPECT_EQ(HostBytes("target.txt"), "new");

    Touch("ro.txt", "kept");
    fs::permissions(root_ / "ro.txt", fs::perms(0444));
    EXPECT_EQ(CreateCopy("d:\\ro.txt", "d:\\ro.txt", 0, h), kAccessDenied);
    fs::create_directory(root_ / "dir");
    EXPECT_EQ(CreateCopy("d:\\dir", "d:\\dir", 0, h), kAccessDenied);
    EXPECT_EQ(HostNames(root_), (std::vector<std::string>{"Lettre à Noël.txt", "dir", "link.txt", "new.txt",
                                                          "ro.txt", "src", "target.txt"}));
}

// What a killed process left is removed the next time the directory is
// listed; one of a process still running is only hidden.
TEST_F(DosDrive, LeftoverReplacementsAreRemovedAndNeverShown) {
    // A child that has ended leaves its id free.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string stale = ".vlnew." + std::to_string(ended) + ".0";
    const std::string live = ".vlnew." + std::to_string(getppid()) + ".3";
    fs::create_directory(root_ / "sub");
    for (const std::string& n : {stale, live, std::string(".vlnew.x.1"), std::string("keep.txt")})
        std::ofstream(root_ / "sub" / n) << "partial";
    const std::vector<std::string> shown = Find("d:\\sub\\*.*", kHidden | kSystem);
    ASSERT_EQ(shown.size(), 2u) << "only keep.txt and the name that is no replacement's";
    EXPECT_EQ(shown[0], "KEEP.TXT");
    EXPECT_EQ(HostNames(root_ / "sub"), (std::vector<std::string>{live, ".vlnew.x.1", "keep.txt"}));
}

// With every handle taken, a replacement that gets no handle is dropped:
// the old file stays whole and nothing is left beside it.
TEST_F(DosDrive, AReplacementWithoutAHandleLeavesTheOldFile) {
    Touch("old.txt", "old contents");
    std::vector<Handle> held;
    for (Handle h; Open("d:\\old.txt", OpenMode::Read, h) == kOk;) held.push_back(h);
    ASSERT_FALSE(held.empty());
    Handle h = kNoHandle;
    EXPECT_EQ(CreateCopy("d:\\old.txt", "d:\\old.txt", 0, h), kTooManyOpenFiles);
    EXPECT_EQ(CreateCopy("d:\\new.txt", "d:\\new.txt", 0, h), kTooManyOpenFiles);
    for (Handle each : held) Close(each);
    EXPECT_EQ(HostBytes("old.txt"), "old contents");
    EXPECT_EQ(HostNames(root_), std::vector<std::string>{"old.txt"});
}
