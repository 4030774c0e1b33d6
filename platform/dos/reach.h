// How an entry of a host directory shows on its drive: the boundary its
// symbolic links may not cross.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace vlp::dosfs {

// `dir` and `name` with one '/' between them, sized once.
std::string Join(const std::string& dir, std::string_view name);

// Where a drive's symbolic links may lead: to its root or below, unless the
// drive allows wide links. The root is in realpath form; with the root on "/"
// every target is inside, and no link needs resolving.
struct Boundary {
    std::string root;
    bool wide = false;

    bool AllInside() const { return wide || root == "/"; }
    bool Contains(const std::string& path) const;
};

// How an entry shows on its drive.
enum class Reach {
    Gone,      // no such entry (errno set)
    OnDrive,   // no link, or a link followed to its target on the drive
    Outside,   // a link whose target lies off the drive: not followed
    Dangling,  // a link that leads nowhere (or loops)
};

// The stat of the entry `name` in `dirFd` (AT_FDCWD with the full path as
// `name`) as the drive shows it. A link that is not followed shows its own
// time, size 0, and is a directory when it leads to one. Anything that is no
// link costs one stat.
Reach Look(const Boundary& boundary, int dirFd, const char* name, const std::string& path, struct stat& st);

}  // namespace vlp::dosfs
