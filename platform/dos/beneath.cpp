#include "dos/beneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <vector>

namespace vlp::dosfs {
namespace {

std::atomic<bool> g_kernelResolve{true};
std::atomic<bool> g_haveOpenat2{true};

constexpr int kPathFlags = O_PATH | O_CLOEXEC;
constexpr int kMaxLinks = 40;  // as the kernel's own limit

// The names of `path`, without empty ones and ".", in front of `todo`.
void PushFront(std::string_view path, std::deque<std::string>& todo) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string_view::npos) j = path.size();
        const std::string_view piece = path.substr(i, j - i);
        if (!piece.empty() && piece != ".") parts.emplace_back(piece);
        i = j + 1;
    }
    todo.insert(todo.begin(), parts.begin(), parts.end());
}

// The kernel's walk below `dir` that refuses every link: one call where no
// link is on the way. -1 with errno ELOOP or EXDEV where a link is met, and
// ENOSYS where the kernel lacks it.
int KernelBeneath(int dir, const std::string& rel, int flags) {
    if (!g_kernelResolve.load(std::memory_order_relaxed) || !g_haveOpenat2.load(std::memory_order_relaxed)) {
        errno = ENOSYS;
        return -1;
    }
    open_how how{};
    how.flags = std::uint64_t(flags);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, dir, rel.c_str(), &how, sizeof how);
    if (fd < 0 && (errno == ENOSYS || errno == EPERM || errno == E2BIG)) {
        // No openat2, or a filter that forbids it: the walk does it all.
        g_haveOpenat2.store(false, std::memory_order_relaxed);
        errno = ENOSYS;
    }
    return int(fd);
}

Fd Fail(int error) {
    errno = error;
    return Fd();
}

}  // namespace

void Fd::Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

Beneath::Beneath(std::string root, bool wide) : root_(std::move(root)), wide_(wide || root_ == "/") {}

void Beneath::UseKernelResolve(bool on) { g_kernelResolve.store(on); }

bool Beneath::Relative(const std::string& host, std::string_view& rel) const {
    std::string_view h = host;
    if (root_ == "/") {
        if (h.empty() || h[0] != '/') return false;
        rel = h.substr(1);
        return true;
    }
    if (h.substr(0, root_.size()) != root_) return false;
    h.remove_prefix(root_.size());
    if (!h.empty() && h[0] != '/') return false;
    while (!h.empty() && h[0] == '/') h.remove_prefix(1);
    rel = h;
    return true;
}

Fd Beneath::Directory(std::string_view rel) const { return Walk(rel, false, false, nullptr); }

Fd Beneath::Parent(std::string_view rel, bool followLast, std::string& leaf) const {
    return Walk(rel, true, followLast, &leaf);
}

Fd Beneath::Walk(std::string_view rel, bool parent, bool followLast, std::string* leaf) const {
    Fd root(::open(root_.c_str(), kPathFlags | O_DIRECTORY));
    if (!root) return root;
    const std::size_t cut = rel.rfind('/');
    const std::string dirPart(parent ? (cut == std::string_view::npos ? std::string_view() : rel.substr(0, cut)) : rel);
    const std::string last(parent ? rel.substr(cut == std::string_view::npos ? 0 : cut + 1) : std::string_view());
    if (parent && (last.empty() || last == "." || last == "..")) return Fail(EINVAL);

    if (wide_) {
        // Links may lead anywhere: the host's own walk follows them.
        if (parent && followLast) {
            const std::string full = root_ + (root_.back() == '/' ? "" : "/") + std::string(rel);
            struct stat st {};
            if (::lstat(full.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
                char* real = ::realpath(full.c_str(), nullptr);
                if (real) {
                    const std::string target = real;
                    std::free(real);
                    const std::size_t slash = target.rfind('/');
                    *leaf = target.substr(slash + 1);
                    if (leaf->empty()) return Fail(EISDIR);
                    return Fd(::open(slash == 0 ? "/" : target.substr(0, slash).c_str(), kPathFlags | O_DIRECTORY));
                }
            }
        }
        Fd dir = dirPart.empty() ? std::move(root) : Fd(::openat(root.Get(), dirPart.c_str(), kPathFlags | O_DIRECTORY));
        if (dir && parent) *leaf = last;
        return dir;
    }

    // Where no link is on the way, the kernel's walk answers in one call.
    {
        Fd dir;
        int fd = dirPart.empty() ? ::dup(root.Get()) : KernelBeneath(root.Get(), dirPart, kPathFlags | O_DIRECTORY);
        if (fd >= 0) {
            dir.Reset(fd);
            struct stat st {};
            if (!parent) return dir;
            if (!followLast || ::fstatat(dir.Get(), last.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISLNK(st.st_mode)) {
                *leaf = last;
                return dir;
            }
        } else if (errno != ELOOP && errno != EXDEV && errno != ENOSYS) {
            return Fd();
        }
    }

    // One name at a time, each opened without following it; a link is read
    // through the descriptor of the very link met, and its target walked in
    // its place.
    std::deque<std::string> todo;
    PushFront(rel, todo);
    std::vector<std::string> at;  // the names from the root to `cur`
    Fd cur(::dup(root.Get()));
    if (!cur) return cur;
    int links = 0;
    auto follow = [&](const std::string& target) -> bool {
        if (++links > kMaxLinks) {
            errno = ELOOP;
            return false;
        }
        if (!target.empty() && target[0] == '/') {
            std::string_view below;
            if (!Relative(target, below)) {
                errno = EACCES;  // off the drive
                return false;
            }
            at.clear();
            cur.Reset(::dup(root.Get()));
            if (!cur) return false;
            PushFront(below, todo);
        } else {
            PushFront(target, todo);
        }
        return true;
    };
    while (!todo.empty()) {
        const std::string name = std::move(todo.front());
        todo.pop_front();
        if (name == "..") {
            // Up again from the root along the names that led here: a
            // descriptor's own parent may since lie off the drive.
            if (at.empty()) return Fail(EACCES);
            at.pop_back();
            std::string up;
            for (const std::string& a : at) up += (up.empty() ? "" : "/") + a;
            cur = Walk(up, false, false, nullptr);
            if (!cur) return cur;
            continue;
        }
        if (parent && todo.empty()) {
            struct stat st {};
            if (!followLast || ::fstatat(cur.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISLNK(st.st_mode)) {
                *leaf = name;
                return cur;
            }
        }
        Fd next(::openat(cur.Get(), name.c_str(), kPathFlags | O_NOFOLLOW));
        if (!next) return next;
        struct stat st {};
        if (::fstat(next.Get(), &st) != 0) return Fd();
        if (S_ISDIR(st.st_mode)) {
            cur = std::move(next);
            at.push_back(name);
            continue;
        }
        if (!S_ISLNK(st.st_mode)) return Fail(ENOTDIR);
        char buffer[PATH_MAX];
        const ssize_t n = ::readlinkat(next.Get(), "", buffer, sizeof buffer - 1);
        if (n < 0) return Fd();
        if (!follow(std::string(buffer, std::size_t(n)))) return Fd();
    }
    // A link at the end whose target names no entry ("sub/.."): nothing to act on.
    if (parent) return Fail(EACCES);
    return cur;
}

}  // namespace vlp::dosfs
