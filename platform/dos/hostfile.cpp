#include "dos/hostfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "dos/attributes.h"
#include "dos/changes.h"
#include "dos/writebehind.h"

namespace vlp::dosfs {

using dos::Word;

dos::Word ErrorFromErrno(int error, dos::Word notFound) {
    switch (error) {
    case ENOENT: return notFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dos::kPathNotFound;
    case EMFILE:
    case ENFILE: return dos::kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT: return dos::kDiskFull;
    case EXDEV: return dos::kNotSameDevice;
    case EROFS: return dos::kWriteProtect;
    case EFBIG: return dos::kFileTooLarge;
    case ENOMEM: return dos::kInsufficientMemory;
    case EIO: return dos::kReadFault;
    case EBADF: return dos::kInvalidHandle;
    default: return dos::kAccessDenied;  // EACCES, EPERM, EISDIR, EEXIST, ENOTEMPTY, EBUSY ...
    }
}

HostFile::HostFile(int fd, std::string hostPath, bool device, bool regular)
    : fd_(fd), hostPath_(std::move(hostPath)), device_(device) {
    struct stat st {};
    buffered_ = !device_ && (regular || (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)));
}

void HostFile::KeepOpenedStat(const struct stat& st) {
    opened_ = st;
    openedTime_ = openedLength_ = !device_;
}

void HostFile::Written() {
    written_ = true;
    positionKnown_ = false;
    openedTime_ = openedLength_ = false;
}

HostFile::~HostFile() {
    // A replacement nobody closed was never finished (a handle table that
    // was full, say): it must not take the old file's place.
    if (fd_ >= 0 && replacing_) Discard();
    else if (fd_ >= 0) Close();
}

dos::Word HostFile::Read(void* buffer, dos::Word count, dos::Word& done) {
    done = 0;
    positionKnown_ = false;
    openedLength_ = false;
    if (Word e = Flush()) return e;
    auto* out = static_cast<char*>(buffer);
    while (done < count) {
        if (state_ == Buffered::Reading && taken_ < used_) {
            std::size_t n = std::min<std::size_t>(used_ - taken_, count - done);
            std::memcpy(out + done, buffer_.get() + taken_, n);
            taken_ += n;
            done = dos::Word(done + n);
            // A read ahead that met the end of the file: the call ends with
            // what it had, and the next one asks the host again.
            if (shortRead_ && taken_ == used_) break;
            continue;
        }
        state_ = Buffered::None;
        // A large read goes straight to the caller: the buffer would only add a copy.
        bool direct = !buffered_ || std::size_t(count - done) >= kBufferSize / 2;
        if (!direct && !buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
        char* target = direct ? out + done : buffer_.get();
        std::size_t want = direct ? std::size_t(count - done) : kBufferSize;
        ssize_t n = ::read(fd_, target, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return done ? dos::kOk : (errno == EIO ? dos::kReadFault : ErrorFromErrno(errno));
        if (n == 0) break;
        if (direct) {
            done = dos::Word(done + n);
            if (!buffered_) break;  // a device gives what it has
        } else {
            state_ = Buffered::Reading;
            used_ = std::size_t(n);
            taken_ = 0;
            shortRead_ = used_ < kBufferSize;
        }
    }
    return dos::kOk;
}

dos::Word HostFile::Write(const void* buffer, dos::Word count, dos::Word& done) {
    done = 0;
    positionKnown_ = false;
    DropReadAhead();
    if (count == 0) {
        // DOS: a write of nothing sets the file's end at the position.
        if (device_) return dos::kOk;
        if (Word e = Flush()) return e;
        off_t at = ::lseek(fd_, 0, SEEK_CUR);
        if (at < 0 || ::ftruncate(fd_, at) != 0) return ErrorFromErrno(errno);
        Written();
        return dos::kOk;
    }
    const auto* data = static_cast<const char*>(buffer);
    if (buffered_) {
        if (state_ == Buffered::Writing && used_ + count > kBufferSize)
            if (Word e = Flush()) return e;  // nothing of this call went out
        if (count < kBufferSize && (state_ == Buffered::Writing || RoomToBuffer())) {
            if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
            std::memcpy(buffer_.get() + used_, data, count);
            used_ += count;
            state_ = Buffered::Writing;
            done = count;
            Written();
            return dos::kOk;
        }
    }
    std::size_t moved = 0;
    Word e = WriteThrough(data, count, moved);
    done = dos::Word(moved);
    return e;
}

dos::Word HostFile::WriteThrough(const char* data, std::size_t count, std::size_t& done) {
    done = 0;
    while (done < count) {
        ssize_t n = ::write(fd_, data + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = n < 0 ? errno : ENOSPC;
            if (error == ENOSPC || error == EDQUOT) return dos::kDiskFull;  // a short write
            if (error == EFBIG) return dos::kFileTooLarge;  // no room on the disk would help
            return done ? dos::kOk : (error == EIO ? dos::kWriteFault : ErrorFromErrno(error));
        }
        done += std::size_t(n);
        Written();
    }
    return dos::kOk;
}

int HostFile::HostDescriptor() {
    if (Flush() != dos::kOk) return -1;
    DropReadAhead();
    return fd_;
}

dos::Word HostFile::Flush() {
    if (state_ != Buffered::Writing) return dos::kOk;
    NoteContentChange();
    std::size_t moved = 0;
    const std::size_t waiting = used_;
    Word e = WriteThrough(buffer_.get(), waiting, moved);
    state_ = Buffered::None;
    used_ = 0;
    if (e == dos::kOk && moved < waiting) e = dos::kDiskFull;
    return e;
}

void HostFile::DropReadAhead() {
    if (state_ != Buffered::Reading) return;
    if (used_ > taken_) ::lseek(fd_, -off_t(used_ - taken_), SEEK_CUR);
    state_ = Buffered::None;
    used_ = taken_ = 0;
}

bool HostFile::RoomToBuffer() {
    // The room is asked again only after a good part of what was free then
    // has been written, not at every flush.
    if (roomLeft_ >= kBufferSize) {
        roomLeft_ -= kBufferSize;
        return true;
    }
    struct statvfs vfs {};
    if (::fstatvfs(fd_, &vfs) != 0) return false;
    std::uint64_t room = std::uint64_t(vfs.f_bavail) * (vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize);
    constexpr std::uint64_t kSpare = 256 * kBufferSize;  // 16 MiB
    if (room <= kSpare) return false;
    const std::uint64_t budget = std::min<std::uint64_t>((room - kSpare) / 2, 64 * kBufferSize);
    roomLeft_ = budget > kBufferSize ? budget - kBufferSize : 0;
    return true;
}

namespace {
bool g_kernelCopy = true;
// A copy's destination that grows past this is written out as it grows, a
// step at a time, so that the disk works while the copy goes on and a sync
// after it finds little left. Smaller files are left to the host's writeback.
constexpr std::uint64_t kWriteBehindStart = 16 << 20;
constexpr std::uint64_t kWriteBehindStep = 8 << 20;
}  // namespace

void HostFile::CopiedIn(std::size_t count) {
    copiedIn_ += count;
    if (copiedIn_ < kWriteBehindStart || copiedIn_ - copiedKicked_ < kWriteBehindStep) return;
    copiedKicked_ = copiedIn_;
    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
    if (end <= 0) return;
    const off_t from = writeOutFrom_ < end ? off_t(writeOutFrom_) : 0;
    StartWriteOut(fd_, from, end);
    writingOut_ = true;
    writeOutFrom_ = end;
}

void UseKernelCopy(bool on) { g_kernelCopy = on; }

std::string DescriptorPath(int fd, const std::string& fallback) {
    static const bool proc = ::access("/proc/self/fd", X_OK) == 0;
    return proc ? "/proc/self/fd/" + std::to_string(fd) : fallback;
}

dos::Word HostFile::CopyTo(File& other, std::uint64_t count, std::uint64_t& read, std::uint64_t& written) {
    read = written = 0;
    auto* dest = dynamic_cast<HostFile*>(&other);
    if (!dest || !buffered_ || !dest->buffered_) return File::CopyTo(other, count, read, written);
    if (Word e = Flush()) return e;
    DropReadAhead();
    if (Word e = dest->Flush()) return e;
    dest->DropReadAhead();
    // The first copy out of a file just opened takes the length the open saw
    // and the position it left: the data that a copy at that moment would
    // find, without asking the host again.
    struct stat st {};
    if (openedLength_)
        st = opened_;
    else if (::fstat(fd_, &st) != 0)
        return ErrorFromErrno(errno);
    openedLength_ = false;
    off_t at = positionKnown_ ? off_t(position_) : ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0) return ErrorFromErrno(errno);
    positionKnown_ = false;  // until the copy is through
    // Only a file with fewer blocks than its length can hold holes.
    const bool sparse = std::uint64_t(st.st_blocks) * 512 < std::uint64_t(st.st_size);
    bool holeAtEnd = false;
    while (read < count) {
        // The source's holes are skipped on both sides; the data between them
        // is copied. The seeks for them move the position: it is put back.
        off_t data = at, hole = std::max<off_t>(st.st_size, at);
        if (sparse) {
            data = ::lseek(fd_, at, SEEK_DATA);
            if (data < 0) {
                data = errno == ENXIO ? std::max<off_t>(st.st_size, at) : at;  // a hole up to the end
            } else {
                hole = ::lseek(fd_, data, SEEK_HOLE);
                if (hole < 0) hole = std::max<off_t>(st.st_size, at);
            }
            if (::lseek(fd_, at, SEEK_SET) < 0) return ErrorFromErrno(errno);
        }
        if (data > at) {
            const std::uint64_t skip = std::min<std::uint64_t>(std::uint64_t(data - at), count - read);
            if (::lseek(fd_, off_t(skip), SEEK_CUR) < 0 || ::lseek(dest->fd_, off_t(skip), SEEK_CUR) < 0)
                return ErrorFromErrno(errno);
            read += skip;
            written += skip;
            at += off_t(skip);
            dest->Written();
            holeAtEnd = true;
            continue;
        }
        if (hole <= at) break;  // the end of the source
        const std::size_t want = std::size_t(std::min<std::uint64_t>(std::uint64_t(hole - at), count - read));
        std::size_t got = 0, put = 0;
        Word e = MoveData(*dest, want, got, put);
        read += got;
        written += put;
        at += off_t(got);
        if (got > 0) holeAtEnd = false;
        if (e || put < got) {
            if (e == dos::kOk) e = dos::kDiskFull;
            return e;
        }
        if (got == 0) break;  // the source was cut while being read
    }
    if (holeAtEnd) {
        // A source that ends in a hole: the destination gets its length.
        const off_t end = ::lseek(dest->fd_, 0, SEEK_CUR);
        if (end < 0 || ::fstat(dest->fd_, &st) != 0) return ErrorFromErrno(errno);
        if (st.st_size < end && ::ftruncate(dest->fd_, end) != 0) {
            written -= std::min<std::uint64_t>(written, std::uint64_t(end - st.st_size));
            return errno == ENOSPC || errno == EDQUOT ? dos::kDiskFull : ErrorFromErrno(errno);
        }
    }
    position_ = at;
    positionKnown_ = true;
    return dos::kOk;
}

dos::Word HostFile::MoveData(HostFile& dest, std::size_t count, std::size_t& read, std::size_t& written) {
    read = written = 0;
    while (kernelCopy_ && g_kernelCopy && read < count) {
        ssize_t n = ::copy_file_range(fd_, nullptr, dest.fd_, nullptr, count - read, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // A full disk, an error or a kernel that will not: read and write
            // tell which side failed and how far the data went.
            if (errno != ENOSPC && errno != EDQUOT && errno != EIO) kernelCopy_ = false;
            break;
        }
        if (n == 0) return dos::kOk;
        read += std::size_t(n);
        written += std::size_t(n);
        dest.Written();
        dest.CopiedIn(std::size_t(n));
    }
    if (read == count) return dos::kOk;
    if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
    while (read < count) {
        ssize_t n = ::read(fd_, buffer_.get(), std::min(kBufferSize, count - read));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno == EIO ? dos::kReadFault : ErrorFromErrno(errno);
        if (n == 0) break;
        read += std::size_t(n);
        std::size_t put = 0;
        Word e = dest.WriteThrough(buffer_.get(), std::size_t(n), put);
        written += put;
        dest.CopiedIn(put);
        if (e) return e;
    }
    return dos::kOk;
}

dos::Word HostFile::Seek(std::int64_t offset, dos::SeekFrom from, std::uint64_t& position) {
    if (Word e = Flush()) return e;
    DropReadAhead();
    int whence = from == dos::SeekFrom::Start ? SEEK_SET : from == dos::SeekFrom::Current ? SEEK_CUR : SEEK_END;
    off_t at = ::lseek(fd_, off_t(offset), whence);
    if (at < 0) return errno == EINVAL ? dos::kInvalidFunction : ErrorFromErrno(errno);
    position = std::uint64_t(at);
    position_ = std::int64_t(at);
    positionKnown_ = true;
    return dos::kOk;
}

dos::Word HostFile::ReadAt(std::uint64_t offset, void* buffer, dos::Word count, dos::Word& done) {
    done = 0;
    if (!buffered_) return Read(buffer, count, done);  // no position to read at: a device, a pipe
    if (Word e = Flush()) return e;  // what this handle wrote is part of the file
    // A plain file reads short only at its end: one host call.
    ssize_t n;
    do n = ::pread(fd_, buffer, count, off_t(offset));
    while (n < 0 && errno == EINTR);
    if (n < 0) return errno == EIO ? dos::kReadFault : ErrorFromErrno(errno);
    done = dos::Word(n);
    return dos::kOk;
}

dos::Word HostFile::GetTime(dos::Word& time, dos::Word& date) {
    if (openedTime_) {
        PackTime(opened_.st_mtime, time, date);
        return dos::kOk;
    }
    if (Word e = Flush()) return e;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
    PackTime(device_ ? ::time(nullptr) : st.st_mtime, time, date);
    return dos::kOk;
}

dos::Word HostFile::SetTime(dos::Word time, dos::Word date) {
    if (device_) return dos::kOk;
    if (Word e = Flush()) return e;  // later writes would move the time again
    openedTime_ = false;
    timespec times[2] = {{0, UTIME_OMIT}, {UnpackTime(time, date), 0}};
    if (::futimens(fd_, times) != 0) return ErrorFromErrno(errno);
    return dos::kOk;
}

namespace {
constexpr std::string_view kReplacementPrefix = ".vlnew.";
std::atomic<unsigned> g_replacements{0};
}  // namespace

std::string ReplacementName() {
    return std::string(kReplacementPrefix) + std::to_string(::getpid()) + "." + std::to_string(g_replacements++);
}

bool IsReplacementName(std::string_view name, bool* stale) {
    if (name.substr(0, kReplacementPrefix.size()) != kReplacementPrefix) return false;
    name.remove_prefix(kReplacementPrefix.size());
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    long pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + dot, pid);
    if (ec != std::errc() || end != name.data() + dot || pid <= 0) return false;
    for (const char c : name.substr(dot + 1))
        if (c < '0' || c > '9') return false;
    if (stale) *stale = pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    return true;
}

void HostFile::Replaces(Fd dir, std::string temp, std::string final, std::function<void()> committed) {
    replacing_ = std::make_unique<Replacing>(
        Replacing{std::move(dir), std::move(temp), std::move(final), std::move(committed)});
}

dos::Word HostFile::Discard() {
    if (!replacing_) return Close();
    if (fd_ < 0) return dos::kInvalidHandle;
    state_ = Buffered::None;  // what waits in the buffer is dropped with the file
    used_ = 0;
    if (writingOut_) ForgetWriteOut(fd_);
    const Replacing& r = *replacing_;
    if (!r.temp.empty()) {
        ::unlinkat(r.dir.Get(), r.temp.c_str(), 0);
    } else {
        // Only the file this handle made, should another have taken its name.
        struct stat mine {}, there {};
        if (::fstat(fd_, &mine) == 0 && ::fstatat(r.dir.Get(), r.final.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            mine.st_dev == there.st_dev && mine.st_ino == there.st_ino)
            ::unlinkat(r.dir.Get(), r.final.c_str(), 0);
    }
    ::close(fd_);
    fd_ = -1;
    replacing_.reset();
    return dos::kOk;
}

dos::Word HostFile::CloseDescriptor() {
    Word flushed = Flush();
    if (writingOut_) ForgetWriteOut(fd_);
    int rc = ::close(fd_);
    int error = errno;
    fd_ = -1;
    if (flushed) return flushed;
    if (rc != 0 && error != EINTR) return error == ENOSPC || error == EDQUOT ? dos::kDiskFull : dos::kWriteFault;
    return dos::kOk;
}

dos::Word HostFile::Close() {
    if (fd_ < 0) return dos::kInvalidHandle;
    if (replacing_ && replacing_->temp.empty()) {
        // A new file that could not be written out whole is removed, as a
        // replacement would be.
        if (const Word e = Flush()) {
            Discard();
            return e;
        }
    }
    if (written_ && !device_ && !storedAbsent_) {
        // A changed file gets the archive bit: through its descriptor,
        // which stays this file whatever has become of its path.
        const std::string self = DescriptorPath(fd_, hostPath_);
        StoredAttr stored = ReadStoredAttr(self);
        if (stored.state == StoredState::Present && !(stored.bits & dos::kArchive))
            WriteStoredAttr(self, stored.bits | dos::kArchive, false);
    }
    const Word closed = CloseDescriptor();
    if (replacing_ && !replacing_->temp.empty()) {
        // Only a whole file takes the old one's place.
        std::unique_ptr<Replacing> r = std::move(replacing_);
        Word e = closed;
        if (e == dos::kOk && ::renameat(r->dir.Get(), r->temp.c_str(), r->dir.Get(), r->final.c_str()) != 0)
            e = ErrorFromErrno(errno);
        if (e != dos::kOk) {
            ::unlinkat(r->dir.Get(), r->temp.c_str(), 0);
            return e;
        }
        if (r->committed) r->committed();
    }
    replacing_.reset();
    return closed;
}

}  // namespace vlp::dosfs
