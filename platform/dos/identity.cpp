// Host identities behind DOS names: whether two names are one file, and
// directory identities for tree walks over the 8.3 view.
#include <sys/stat.h>

#include "dos/hostpath.h"
#include "dos/names.h"
#include "dos/state.h"
#include "vlplatform/dos.h"

namespace dos {

namespace {

// Stat of what a DOS name reaches, links followed; false for a device name
// (which opens the device, whatever host entry shares its name) and for a
// name that reaches nothing.
bool StatOf(const char* path, struct stat& st) {
    const vlp::dosfs::ParsedName parsed = vlp::dosfs::State().Parse(path);
    if (!parsed.path.empty() && !parsed.trailing && vlp::dosfs::IsDeviceName(parsed.path.back())) return false;
    const auto host = vlp::DosToHostPath(path);
    return host && ::stat(host->c_str(), &st) == 0;
}

}  // namespace

bool SameFile(const char* a, const char* b) {
    struct stat first {}, second {};
    if (!StatOf(a, first) || !StatOf(b, second)) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool DirectoryIdentity(const char* path, std::uint64_t& device, std::uint64_t& node) {
    const auto host = vlp::DosToHostPath(path);
    struct stat st {};
    if (!host || ::stat(host->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    device = std::uint64_t(st.st_dev);
    node = std::uint64_t(st.st_ino);
    return true;
}

}  // namespace dos
