#include "host/datadir.h"

#include <unistd.h>

#ifndef VL_DATA_FROM_BIN
#define VL_DATA_FROM_BIN "../share/velbrin"
#endif

namespace vlp {

std::string ExecutableDirectory() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return {};
    path.resize(std::size_t(n));
    return path.substr(0, path.rfind('/') + 1);
}

std::vector<std::string> DataDirectories() {
    const std::string programDir = ExecutableDirectory();
    if (programDir.empty()) return {};
    return {programDir, programDir + VL_DATA_FROM_BIN "/"};
}

}  // namespace vlp
