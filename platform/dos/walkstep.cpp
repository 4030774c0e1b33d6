// A tree walk's look at a subdirectory it met: identity and entry in one.
#include <sys/stat.h>
#include <sys/vfs.h>

#include "dos/filesystems.h"
#include "dos/hostpath.h"
#include "vlplatform/dos.h"

namespace dos {

bool WalkStepInto(const char* path, const std::uint64_t* plainDevice, std::uint64_t& device, std::uint64_t& node,
                  bool& plain) {
    plain = false;
    const auto host = vlp::DosToHostPath(path);
    struct stat st {};
    // Not followed: a link is listed, not entered, whatever it leads to.
    if (!host || ::lstat(host->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    device = std::uint64_t(st.st_dev);
    node = std::uint64_t(st.st_ino);
    // A file system's kind is the same across its device.
    if (plainDevice && *plainDevice == device) return plain = true;
    struct statfs fs {};
    if (::statfs(host->c_str(), &fs) != 0) return true;
    plain = !vlp::dosfs::IsPseudoFileSystem(std::uint32_t(fs.f_type));
    return plain;
}

}  // namespace dos
