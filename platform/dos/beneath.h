// Host directories of a drive opened for the calls on their entries: every
// change a drive makes is a call relative to a directory descriptor reached
// from the root, so that a directory swapped for a link on the way between a
// look and the change is never followed off the drive.
#pragma once

#include <string>
#include <string_view>

namespace vlp::dosfs {

// A descriptor that closes itself.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    ~Fd() { Reset(); }
    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void Reset(int fd = -1);

private:
    int fd_ = -1;
};

// Opens host paths below `root` (in realpath form). Without `wide`, a link met
// on the way is followed only while its target stays on the drive; one that
// leads off it fails with EACCES, one that loops with ELOOP.
class Beneath {
public:
    Beneath(std::string root, bool wide);

    // The directory `rel` (host names below the root, '/' between them; empty
    // for the root), as an O_PATH descriptor; -1 with errno set.
    Fd Directory(std::string_view rel) const;
    // The directory that holds the entry `rel` names, and in `leaf` the
    // entry's name in it. With `followLast` a link there is followed as the
    // ones on the way are, and `leaf` is then no link (or does not exist).
    Fd Parent(std::string_view rel, bool followLast, std::string& leaf) const;

    // `host` (a path the drive joined from its root) below the root; false
    // when it is not below it.
    bool Relative(const std::string& host, std::string_view& rel) const;

    // The kernel's resolution below a directory, for tests: off, every path
    // is walked one name at a time.
    static void UseKernelResolve(bool on);

private:
    Fd Walk(std::string_view rel, bool parent, bool followLast, std::string* leaf) const;

    std::string root_;
    bool wide_ = false;
};

}  // namespace vlp::dosfs
