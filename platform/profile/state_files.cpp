// The program's own files that the user names in the profile, on the host:
// their names, read whole, and replaced whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/whole_io.h"
#include "profile/profile.h"
#include "vlplatform/host.h"

std::string HostStateFile(std::string_view name) {
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    if (name.empty()) return {};
    const char* home = std::getenv("HOME");
    const std::string homeDir = home && *home ? home : "/";
    constexpr std::string_view kState = "$XDG_STATE_HOME/";
    if (name.starts_with("~/")) return homeDir + "/" + std::string(name.substr(2));
    if (name.starts_with(kState)) {
        const char* state = std::getenv("XDG_STATE_HOME");
        const std::string dir = state && *state == '/' ? state : homeDir + "/.local/state";
        return dir + "/" + std::string(name.substr(kState.size()));
    }
    if (name.front() == '/') return std::string(name);
    // Without a Windows directory a relative name has no place (never the root's).
    if (vlp::WindowsDirectory().empty()) return {};
    return vlp::WindowsDirectory() + "/" + std::string(name);
}

bool ReadHostStateFile(const std::string& path, std::string& text, std::size_t limit) {
    // Never blocks on a FIFO: only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && vlp::ReadToEnd(fd, st, text, limit) == 0;
    ::close(fd);
    return ok;
}

bool WriteHostStateFile(const std::string& path, std::string_view text) {
    // The directories up to the file, where missing (a fresh ~/.local/state).
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string dir = path.substr(0, slash);
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return vlp::ReplaceWholeFile(path, text) == 0;
}
