// A descriptor read to its end, or written all at once, with the retries that
// interrupted calls and short transfers need.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace vlp {

// Appends what `fd` holds from here to its end, or up to `limit` bytes of
// text in all; 0, or the errno of the read that failed. The bytes are read
// into the text itself, sized from the file when `st` (its fstat) says it is
// a regular one: a large buffer on the stack would put every call made below
// it on stack pages that nothing else touches.
inline int ReadToEnd(int fd, const struct stat& st, std::string& text, std::size_t limit = SIZE_MAX) {
    std::size_t size = text.size();
    const std::size_t first = S_ISREG(st.st_mode) && st.st_size > 0 ? std::size_t(st.st_size) + 1 : 1024;
    text.resize(std::max(size, std::min(limit, size + first)));
    for (;;) {
        if (size == text.size()) {
            if (size >= limit) break;
            text.resize(std::min(limit, std::max<std::size_t>(size * 2, 1024)));
        }
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            text.resize(size);
            return error;
        }
        if (n == 0) break;
        size += std::size_t(n);
    }
    text.resize(size);
    return 0;
}

// Writes all of `bytes`; false at the first error that is not an
// interruption, or a write that takes nothing (what has gone stays gone).
inline bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace vlp
