// Host identities behind DOS names: whether two names are one file, the
// directory identities for tree walks, and the rule of what walks enter.
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include <algorithm>
#include <array>

#include "dos/filesystems.h"
#include "dos/hostpath.h"
#include "dos/names.h"
#include "dos/state.h"
#include "vlplatform/dos.h"

namespace vlp::dosfs {

bool IsPseudoFileSystem(std::uint64_t type) {
    // The magic numbers of <linux/magic.h>, spelt out: older headers lack some.
    // They are 32-bit; f_type is a signed word, so it is compared as 32 bits.
    static constexpr std::array<std::uint64_t, 21> kPseudo = {
        0x9fa0,      // proc
        0x62656572,  // sysfs
        0x1cd1,      // devpts
        0x27e0eb,    // cgroup
        0x63677270,  // cgroup2
        0x64626720,  // debugfs
        0x74726163,  // tracefs
        0x73636673,  // securityfs
        0x6165676c,  // pstore
        0xcafe4a11,  // bpf
        0x62656570,  // configfs
        0x65735543,  // fusectl
        0x19800202,  // mqueue
        0x958458f6,  // hugetlbfs
        0x42494e4d,  // binfmt_misc
        0x0187,      // autofs
        0xde5e81e4,  // efivarfs
        0xf97cff8c,  // selinuxfs
        0x43415d53,  // smackfs
        0x6e736673,  // nsfs
        0x07655821,  // resctrl
    };
    return std::find(kPseudo.begin(), kPseudo.end(), type) != kPseudo.end();
}

}  // namespace vlp::dosfs

namespace dos {

namespace {

// Stat of what a DOS name reaches, links followed; false for a device name
// (which opens the device, whatever host entry shares its name) and for a
// name that reaches nothing.
bool IdentityOf(const char* path, std::uint64_t& device, std::uint64_t& node) {
    vlp::dosfs::DosState& s = vlp::dosfs::State();
    // The drive's identity lookup parses nothing more.
    const vlp::dosfs::ParsedName& parsed = s.Kept(path).parsed;
    if (!parsed.trailing && vlp::dosfs::NamesDevice(parsed)) return false;
    vlp::dosfs::Drive* drive = s.DriveFor(parsed);
    return drive && drive->Identity(parsed.path, device, node);
}

}  // namespace

// A window needs no start directory placed: InitDos opens one before it places.
LookupWindow::LookupWindow() : outer_(vlp::dosfs::UnplacedState().lookupWindow == 0) {
    vlp::dosfs::DosState& s = vlp::dosfs::UnplacedState();
    if (outer_) s.lookupWindow = ++s.lookupWindows;
}

LookupWindow::~LookupWindow() {
    if (outer_) vlp::dosfs::UnplacedState().lookupWindow = 0;
}

bool SameFile(const char* a, const char* b) {
    std::uint64_t firstDevice = 0, firstNode = 0, secondDevice = 0, secondNode = 0;
    // The second name first: for copy, rename and move it is the destination,
    // which mostly does not exist yet, and then the source need not be resolved.
    if (!IdentityOf(b, secondDevice, secondNode) || !IdentityOf(a, firstDevice, firstNode)) return false;
    return firstDevice == secondDevice && firstNode == secondNode;
}

bool DirectoryIdentity(const char* path, std::uint64_t& device, std::uint64_t& node) {
    const auto host = vlp::DosToHostPath(path);
    struct stat st {};
    if (!host || ::stat(host->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    device = std::uint64_t(st.st_dev);
    node = std::uint64_t(st.st_ino);
    return true;
}

bool WalkEnters(const char* path) {
    const auto host = vlp::DosToHostPath(path);
    struct stat st {};
    if (!host || ::lstat(host->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    struct statfs fs {};
    if (::statfs(host->c_str(), &fs) == 0 && vlp::dosfs::IsPseudoFileSystem(std::uint32_t(fs.f_type))) return false;
    return true;
}

Trust FileTrust(const char* path) {
    const auto host = vlp::DosToHostPath(path);
    char real[PATH_MAX];
    if (!host || !::realpath(host->c_str(), real)) return Trust::NotFound;
    struct stat file {}, dir {};
    if (::stat(real, &file) != 0) return Trust::NotFound;
    std::string parent = real;
    parent.erase(parent.rfind('/') + 1);
    if (::stat(parent.c_str(), &dir) != 0) return Trust::NotFound;
    const auto mine = [](const struct stat& st) { return st.st_uid == ::geteuid() || st.st_uid == 0; };
    if (!mine(file)) return Trust::OtherOwner;
    if ((file.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Trust::OthersMayWrite;
    if (!mine(dir) || ((dir.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (dir.st_mode & S_ISVTX) == 0))
        return Trust::OthersMayWrite;
    return Trust::Trusted;
}

}  // namespace dos

std::uint64_t vlp::dosfs::CurrentLookupWindow() { return UnplacedState().lookupWindow; }

bool vlp::dosfs::Drive::Identity(const DosPath& path, std::uint64_t& device, std::uint64_t& node) {
    const auto host = HostPath(path);
    struct stat st {};
    if (!host || ::stat(host->c_str(), &st) != 0) return false;
    device = std::uint64_t(st.st_dev);
    node = std::uint64_t(st.st_ino);
    return true;
}
