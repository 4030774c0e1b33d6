/*
 * Classifies a directory entry for its drive: Look stats it without following links, then has
 * Boundary resolve a link's full path before its target's stat is used.
 */
#include "dos/reach.h"

#include <fcntl.h>
#include <stdlib.h>

#include <cstring>

namespace vlp::dosfs {

std::string Join(const std::string& dir, std::string_view name) {
    std::string out;
    out.reserve(dir.size() + 1 + name.size());
    out += dir;
    if (out.empty() || out.back() != '/') out += '/';
    out += name;
    return out;
}

bool Boundary::Contains(const std::string& path) const {
    if (AllInside()) return true;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return false;
    const std::size_t n = root.size();
    // The byte after the prefix must end a component: with root "/srv/c", "/srv/c/a" is inside but
    // "/srv/cd" is not.
    const bool inside = std::strncmp(real, root.c_str(), n) == 0 && (real[n] == '\0' || real[n] == '/');
    std::free(real);
    return inside;
}

Reach Look(const Boundary& boundary, int dirFd, const char* name, const std::string& path, struct stat& st) {
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return Reach::Gone;
    if (!S_ISLNK(st.st_mode)) return Reach::OnDrive;
    struct stat target {};
    const bool leads = ::fstatat(dirFd, name, &target, 0) == 0;
    if (leads && boundary.Contains(path)) {
        st = target;
        return Reach::OnDrive;
    }
    // Only the type bits change, to directory or plain file, so the caller sees no S_IFLNK;
    // permissions and times stay the link's.
    st.st_mode = ((leads && S_ISDIR(target.st_mode)) ? S_IFDIR : S_IFREG) | (st.st_mode & 07777);
    st.st_size = 0;
    return leads ? Reach::Outside : Reach::Dangling;
}

}  // namespace vlp::dosfs
