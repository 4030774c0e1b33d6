// The printer ports: their files, opened and written without ever blocking.
#include "dos/ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "profile/profile.h"
#include "vlplatform/host.h"
#include "vlplatform/windows.h"

namespace vlp {

std::string PortTarget(int port) {
    std::string key = "LPT" + std::to_string(port) + ":";
    std::string target = WindowsProfileValue("WIN.INI", "ports", key).value_or("");
    while (!target.empty() && (target.back() == ' ' || target.back() == '\t')) target.pop_back();
    if (!target.empty() && target[0] == '/') return target;
    std::string dir = WindowsDirectory();
    if (dir.empty()) dir = "/tmp";
    ::mkdir(dir.c_str(), 0777);
    if (!target.empty()) return dir + "/" + target;  // relative to the Windows directory
    return dir + "/lpt" + std::to_string(port) + ".spl";
}

int OpenPrinterPort(int port) { return OpenPortFile(PortTarget(port)); }

int OpenPortFile(const std::string& target) {
    // O_NONBLOCK: a FIFO without a reader fails at once (ENXIO) instead of
    // waiting for one, and a device cannot hold the open.
    if (target.empty()) {
        errno = ENOENT;
        return -1;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISSOCK(st.st_mode) || S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

int WritePort(int fd, const char* data, std::size_t count, std::size_t& done, int stallMs) {
    using Clock = std::chrono::steady_clock;
    done = 0;
    auto stalledSince = Clock::now();
    while (done < count) {
        const ssize_t n = ::write(fd, data + done, count - done);
        if (n > 0) {
            done += std::size_t(n);
            stalledSince = Clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return n == 0 ? EIO : errno;
        // The reader is behind: wait for room in slices, so that a signal to
        // end the process is seen, and give up on a reader that stopped.
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - stalledSince);
        if (waited.count() >= stallMs || TerminationSignal() != 0) return EAGAIN;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 100);
    }
    return 0;
}

}  // namespace vlp
