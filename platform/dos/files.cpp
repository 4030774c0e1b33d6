// DOS handles: files on the drives and the character devices.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "dos/attributes.h"
#include "dos/changes.h"
#include "dos/hostpath.h"
#include "dos/hostfile.h"
#include "dos/names.h"
#include "dos/ports.h"
#include "dos/state.h"
#include "profile/profile.h"
#include "vlplatform/dos.h"

namespace vlp::dosfs {
namespace {

// CON: the program draws the console itself, so the handle only has to be a
// device. Writes are taken and dropped; reads find the end at once.
class ConsoleDevice final : public File {
public:
    // Zero bytes with kOk is what File::CopyTo takes for the end of the source, so a copy from CON
    // stops at once without an error.
    dos::Word Read(void*, dos::Word, dos::Word& done) override {
        done = 0;
        return dos::kOk;
    }
    // The whole count has to be claimed: a smaller figure would mean a full disk to Write's
    // callers.
    dos::Word Write(const void*, dos::Word count, dos::Word& done) override {
        done = count;
        return dos::kOk;
    }
    // The position is 0 whatever was asked, so code that saves and restores a position, such as
    // File::ReadAt, works on the console too.
    dos::Word Seek(std::int64_t, dos::SeekFrom, std::uint64_t& position) override {
        position = 0;
        return dos::kOk;
    }
    // A device has no stored time, so each call answers the current one; SetTime accepts a value
    // and forgets it.
    dos::Word GetTime(dos::Word& time, dos::Word& date) override {
        PackTime(::time(nullptr), time, date);
        return dos::kOk;
    }
    dos::Word SetTime(dos::Word, dos::Word) override { return dos::kOk; }
    bool IsDevice() const override { return true; }
    dos::Word Close() override { return dos::kOk; }
};

// A printer port: its file may be a FIFO or a device, written without
// blocking (WritePort waits only while its reader takes the data).
class PortFile final : public HostFile {
public:
    explicit PortFile(int fd) : HostFile(fd, std::string(), true), fd_(fd) {}
    dos::Word Write(const void* buffer, dos::Word count, dos::Word& done) override {
        std::size_t moved = 0;
        const int error = WritePort(fd_, static_cast<const char*>(buffer), count, moved);
        // Set before the error is looked at, so that bytes counted in `moved` reach the caller
        // even when the write ends in a fault.
        done = dos::Word(moved);
        if (error == 0) return dos::kOk;
        return error == EAGAIN || error == EIO ? dos::kWriteFault : ErrorFromErrno(error, dos::kAccessDenied);
    }

private:
    int fd_;  // owned by the HostFile
};

dos::Word OpenDevice(const std::string& component, std::unique_ptr<File>& file) {
    // Cuts at the colon, so "LPT1:" is compared as "LPT1"; without a colon find gives npos and
    // substr keeps the whole name.
    std::string base = OemUpper(component.substr(0, component.find(':')));
    if (base == "CON") {
        file = std::make_unique<ConsoleDevice>();
        return dos::kOk;
    }
    int port = 0;
    if (base == "NUL") {
        const int fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (fd < 0) return ErrorFromErrno(errno, dos::kAccessDenied);
        file = std::make_unique<HostFile>(fd, std::string(), true);
        return dos::kOk;
    } else if (base == "PRN") {
        port = 1;
    } else if (base.size() == 4 && base.compare(0, 3, "LPT") == 0) {
        // The digit is the port number: "LPT2" gives '2' - '0' = 2. PRN above is the same port as
        // LPT1.
        port = base[3] - '0';
    } else {
        return dos::kAccessDenied;  // AUX, COMn, CLOCK$: not offered
    }
    const int fd = OpenPrinterPort(port);
    // A FIFO that nobody reads is a printer that is not there.
    if (fd < 0) return errno == ENXIO ? dos::kWriteFault : ErrorFromErrno(errno, dos::kAccessDenied);
    file = std::make_unique<PortFile>(fd);
    return dos::kOk;
}

}  // namespace

// A device name counts only where its directory exists. With no such directory, or no drive, the
// answer is false and OpenOrCreate treats the name as an ordinary path, so the drive's own path
// error comes out.
bool NamesDevice(const ParsedName& name) {
    if (name.path.empty() || !IsDeviceName(name.path.back())) return false;
    Drive* drive = State().DriveFor(name);
    if (!drive) return false;
    if (name.path.size() == 1) return true;  // the root
    const DosPath dir(name.path.begin(), name.path.end() - 1);
    return drive->CheckDirectory(dir) == dos::kOk;
}

// `read` and `written` tell the caller which side failed. After a read error they are equal, since
// each earlier block was written in full; after a failed write `written` is the smaller. Keep this
// when changing the order of the steps.
dos::Word File::CopyTo(File& dest, std::uint64_t count, std::uint64_t& read, std::uint64_t& written) {
    read = written = 0;
    // 61440 bytes, a block size that still fits a 16-bit Word.
    constexpr dos::Word kStep = 60 * 1024;
    auto buffer = std::make_unique<char[]>(kStep);
    while (read < count) {
        dos::Word got = 0, put = 0;
        // The minimum is taken in 64 bits before the cast, so a large count can't wrap. A count of
        // 100000 is asked for as 61440 and then 38560.
        if (dos::Word e = Read(buffer.get(), dos::Word(std::min<std::uint64_t>(kStep, count - read)), got)) return e;
        if (got == 0) break;
        read += got;
        dos::Word e = dest.Write(buffer.get(), got, put);
        written += put;
        if (e == dos::kDiskFull) return e;
        if (e) {
            // The destination may take all bytes and still report an error, which would leave the
            // counts equal and look like a read error. `got` is at least 1 here, so the decrement
            // can't go below zero.
            if (written == read) --written;  // a failed write is the destination's
            return e;
        }
        if (put < got) return dos::kDiskFull;
    }
    return dos::kOk;
}

// Goes there and back with Seek. The old position is restored even when Read fails, and the error
// returned is Read's, not that of the last Seek.
dos::Word File::ReadAt(std::uint64_t offset, void* buffer, dos::Word count, dos::Word& done) {
    done = 0;
    std::uint64_t was = 0, at = 0;
    if (dos::Word e = Seek(0, dos::SeekFrom::Current, was)) return e;
    if (dos::Word e = Seek(std::int64_t(offset), dos::SeekFrom::Start, at)) return e;
    const dos::Word e = Read(buffer, count, done);
    Seek(std::int64_t(was), dos::SeekFrom::Start, at);
    return e;
}

// Slot i is handle kFirst + i. The lowest empty slot is reused first, as DOS does, and the table
// grows only when there is none. If it is full, the file is destroyed along with the parameter.
dos::Handle FileHandleTable::Add(std::unique_ptr<File> file) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (!files_[i]) {
            files_[i] = std::move(file);
            return dos::Handle(kFirst + i);
        }
    }
    if (files_.size() >= kMax) return dos::kNoHandle;
    files_.push_back(std::move(file));
    return dos::Handle(kFirst + files_.size() - 1);
}

File* FileHandleTable::Get(dos::Handle handle) {
    // The lower bound is tested first because a negative difference would turn into a huge index.
    // An empty slot also gives null. The table keeps ownership, so the pointer is good only until
    // Take or CloseAll.
    if (handle < kFirst || std::size_t(handle - kFirst) >= files_.size()) return nullptr;
    return files_[std::size_t(handle - kFirst)].get();
}

std::unique_ptr<File> FileHandleTable::Take(dos::Handle handle) {
    if (!Get(handle)) return nullptr;
    // Moving out leaves a null slot for Add to fill; the vector isn't shrunk, so the other handles
    // keep their numbers.
    return std::move(files_[std::size_t(handle - kFirst)]);
}

void FileHandleTable::CloseAll() {
    // A replacement not closed by its writer was never finished.
    for (auto& f : files_)
        if (f) f->Discard();
    files_.clear();
}

}  // namespace vlp::dosfs

int vlp::DuplicateHostDescriptor(std::int16_t handle) {
    auto* file = vlp::dosfs::State().handles.Get(handle);
    const int fd = file ? file->HostDescriptor() : -1;
    // The copy is numbered 3 or higher, so it can't land on a closed standard stream, and it
    // closes on exec. It shares the file offset with the original, and closing it is up to the
    // caller.
    return fd < 0 ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

namespace dos {

using vlp::dosfs::Fail;
using vlp::dosfs::State;

namespace {

enum class How { Open, Create, Replace };

// The host name of the entry `source` names, when `path`'s DOS name is its
// own: what a copy of it to that name keeps. Empty otherwise.
std::string KeptHostName(const char* path, const char* source) {
    auto& s = State();
    std::string last;
    {
        const vlp::dosfs::ParsedName& to = s.Kept(path).parsed;
        if (to.path.empty() || to.trailing || !s.DriveFor(to)) return {};
        // Copied out so that nothing from the first Kept result is needed once Kept is asked for
        // the second name.
        last = to.path.back();
    }
    const vlp::dosfs::ParsedName& from = s.Kept(source).parsed;
    auto* d = s.DriveFor(from);
    // Only the last components are compared, so a copy to the same name in another directory still
    // keeps the host name.
    if (!d || from.path.empty() || from.trailing || from.path.back() != last) return {};
    const std::optional<std::string> host = d->HostPath(from.path);
    if (!host) return {};
    // "/data/readme.txt" gives "readme.txt"; with no slash, npos + 1 is 0 and the whole string is
    // returned.
    return host->substr(host->rfind('/') + 1);
}

Word OpenOrCreate(const char* path, How how, OpenMode mode, Byte attr, Handle& handle, std::string_view hostName = {}) {
    // Set first, so every failing return leaves the caller with no handle.
    handle = kNoHandle;
    if (how == How::Create) vlp::dosfs::NoteContentChange();
    auto& s = State();
    // Kept, not copied: the drive's open and create parse nothing more. A
    // device's open reads where its port goes, so it is given a name of its own.
    const vlp::dosfs::ParsedName& p = s.Kept(path).parsed;
    std::unique_ptr<vlp::dosfs::File> file;
    if (!p.trailing && vlp::dosfs::NamesDevice(p)) {
        // A device name is the device whatever extension it carries.
        const std::string device = p.path.back();
        // For a device, `how`, `mode` and `attr` play no part: creating NUL just opens it.
        if (Word e = vlp::dosfs::OpenDevice(device, file)) return Fail(e);
    } else {
        auto* d = s.DriveFor(p);
        if (!d || p.trailing) return Fail(kPathNotFound);
        Word e = how == How::Open     ? d->Open(p.path, mode, file)
                 : how == How::Create ? d->Create(p.path, attr, file)
                                      : d->Replace(p.path, attr, hostName, file);
        if (e) return Fail(e);
    }
    handle = s.handles.Add(std::move(file));
    if (handle == kNoHandle) return Fail(kTooManyOpenFiles);
    // Success clears the last error here; the calls on open handles below don't do so.
    s.error = kOk;
    return kOk;
}

}  // namespace

Word Open(const char* path, OpenMode mode, Handle& handle) { return OpenOrCreate(path, How::Open, mode, 0, handle); }

Word Create(const char* path, Byte attr, Handle& handle) {
    return OpenOrCreate(path, How::Create, OpenMode::ReadWrite, attr, handle);
}

Word CreateCopy(const char* path, const char* source, Byte attr, Handle& handle) {
    // The temporary string from KeptHostName lives until the call returns, which is as long as the
    // view on it is used.
    return OpenOrCreate(path, How::Replace, OpenMode::ReadWrite, attr, handle, KeptHostName(path, source));
}

Word Close(Handle handle) {
    // Taken out of the table before closing, so the handle is free again even if Close fails, and
    // a second Close gets kInvalidHandle.
    auto file = State().handles.Take(handle);
    if (!file) return Fail(kInvalidHandle);
    vlp::dosfs::NoteContentChange();
    if (Word e = file->Close()) return Fail(e);
    return kOk;
}

Word Discard(Handle handle) {
    auto file = State().handles.Take(handle);
    if (!file) return Fail(kInvalidHandle);
    if (Word e = file->Discard()) return Fail(e);
    return kOk;
}

Word Read(Handle handle, void* buffer, Word count, Word& done) {
    done = 0;
    auto* file = State().handles.Get(handle);
    if (!file) return Fail(kInvalidHandle);
    if (Word e = file->Read(buffer, count, done)) return Fail(e);
    return kOk;
}

Word Write(Handle handle, const void* buffer, Word count, Word& done) {
    done = 0;
    auto* file = State().handles.Get(handle);
    if (!file) return Fail(kInvalidHandle);
    // Noted before the write, so a short or failed one that changed part of the file counts too.
    vlp::dosfs::NoteContentChange();
    Word e = file->Write(buffer, count, done);
    if (e == kDiskFull) {
        // DOS answers a full disk with a short write, not an error.
        Fail(kDiskFull);
        return kOk;
    }
    if (e) return Fail(e);
    return kOk;
}

Word ReadAt(Handle handle, std::uint64_t offset, void* buffer, Word count, Word& done) {
    done = 0;
    auto* file = State().handles.Get(handle);
    if (!file) return Fail(kInvalidHandle);
    if (Word e = file->ReadAt(offset, buffer, count, done)) return Fail(e);
    return kOk;
}

Word Seek(Handle handle, std::int64_t offset, SeekFrom from, std::uint64_t& position) {
    auto* file = State().handles.Get(handle);
    if (!file) return Fail(kInvalidHandle);
    if (Word e = file->Seek(offset, from, position)) return Fail(e);
    return kOk;
}

Word Seek(Handle handle, std::int32_t offset, SeekFrom from, std::uint32_t& position) {
    auto* file = State().handles.Get(handle);
    if (!file) return Fail(kInvalidHandle);
    std::uint64_t before = 0, at = 0;
    // Remembered because an out-of-range result is only known after the file has moved. From
    // 4294967290, an offset of 10 gives 4294967300, above 4294967295, so the file goes back and
    // `position` is left unset.
    if (Word e = file->Seek(0, SeekFrom::Current, before)) return Fail(e);
    if (Word e = file->Seek(offset, from, at)) return Fail(e);
    if (at > 0xFFFFFFFFu) {
        // A wrapped position would have the caller cut or write a file
        // somewhere else than it thinks.
        file->Seek(std::int64_t(before), SeekFrom::Start, at);
        return Fail(kInvalidFunction);
    }
    position = std::uint32_t(at);
    return kOk;
}

Word CopyData(Handle source, Handle dest, std::uint64_t count, std::uint64_t& read, std::uint64_t& written) {
    read = written = 0;
    auto* from = State().handles.Get(source);
    auto* to = State().handles.Get(dest);
    if (!from || !to) return Fail(kInvalidHandle);
    vlp::dosfs::NoteContentChange();
    Word e = from->CopyTo(*to, count, read, written);
    if (e == kDiskFull) {
        Fail(kDiskFull);  // a short write, as Write answers it
        return kOk;
    }
    // `read` and `written` keep what CopyTo left in them, so the caller can still see how far the
    // copy came.
    if (e) return Fail(e);
    return kOk;
}

Word GetFileTime(Handle handle, Word& time, Word& date) {
    auto* file = State().handles.Get(handle);
    if (!file) return Fail(kInvalidHandle);
    if (Word e = file->GetTime(time, date)) return Fail(e);
    return kOk;
}

Word SetFileTime(Handle handle, Word time, Word date) {
    auto* file = State().handles.Get(handle);
    if (!file) return Fail(kInvalidHandle);
    vlp::dosfs::NoteContentChange();
    if (Word e = file->SetTime(time, date)) return Fail(e);
    return kOk;
}

bool IsDevice(Handle handle) {
    auto* file = State().handles.Get(handle);
    // A bad handle is simply not a device; unlike the other calls, this one doesn't go through
    // Fail.
    return file && file->IsDevice();
}

}  // namespace dos
