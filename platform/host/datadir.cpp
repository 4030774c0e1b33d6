/*
 * Finds directories from paths the host reports, the /proc/self/exe link for the program and
 * dladdr for a loaded binary, keeping the last '/' so names append directly.
 */
#include "host/datadir.h"

#include <dlfcn.h>
#include <unistd.h>

#ifndef VL_DATA_FROM_BIN
#define VL_DATA_FROM_BIN "../share/velbrin"
#endif

namespace vlp {

const std::string& ExecutablePath() {
    static const std::string path = [] {
        std::string text(4096, '\0');
        const ssize_t n = readlink("/proc/self/exe", text.data(), text.size() - 1);
        // readlink writes no terminator, so its count sets the length; -1 on failure leaves the
        // path empty.
        text.resize(n > 0 ? std::size_t(n) : 0);
        return text;
    }();
    return path;
}

std::string ExecutableDirectory() {
    const std::string& path = ExecutablePath();
    if (path.empty()) return {};
    return path.substr(0, path.rfind('/') + 1);
}

std::string BesideBinaryOf(const void* address, const std::string& name) {
    Dl_info self{};
    if (dladdr(address, &self) == 0 || self.dli_fname == nullptr) return name;
    const std::string binary = self.dli_fname;
    const std::size_t slash = binary.rfind('/');
    return slash == std::string::npos ? name : binary.substr(0, slash + 1) + name;
}

std::vector<std::string> DataDirectories() {
    const std::string programDir = ExecutableDirectory();
    if (programDir.empty()) return {};
    // VL_DATA_FROM_BIN must be a string literal to join "/" here; "/opt/bin/" gives
    // "/opt/bin/../share/velbrin/" by default.
    return {programDir, programDir + VL_DATA_FROM_BIN "/"};
}

}  // namespace vlp
