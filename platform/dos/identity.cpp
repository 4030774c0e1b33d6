// Directory identities for tree walks over the 8.3 view.
#include <sys/stat.h>

#include "dos/hostpath.h"
#include "vlplatform/dos.h"

namespace dos {

bool DirectoryIdentity(const char* path, std::uint64_t& device, std::uint64_t& node) {
    const auto host = vlp::DosToHostPath(path);
    struct stat st {};
    if (!host || ::stat(host->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    device = std::uint64_t(st.st_dev);
    node = std::uint64_t(st.st_ino);
    return true;
}

}  // namespace dos
