// A DOS handle's file on a host descriptor: plain files, and the devices
// that are host files (NUL, the printer ports).
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dos/beneath.h"
#include "dos/drive.h"

namespace vlp::dosfs {

// The DOS error for a failed host call.
dos::Word ErrorFromErrno(int error, dos::Word notFound = dos::kFileNotFound);

// Whether copies between regular files may use the kernel's copy; off, they go
// through read and write (the path taken where the kernel refuses). For tests.
void UseKernelCopy(bool on);

// A path that names what `fd` is open on, for the host calls that take a
// path (attributes): its name in /proc where that is mounted, else `fallback`.
std::string DescriptorPath(int fd, const std::string& fallback);

// The hidden name a replacement is written under in its directory until it
// is whole; it carries the writing process's id.
std::string ReplacementName();
// Whether `name` is such a name; `stale` tells whether the process that
// made it has ended, so that the file is left over.
bool IsReplacementName(std::string_view name, bool* stale = nullptr);

class HostFile : public File {
public:
    // Takes ownership of `fd`. `hostPath` is empty for a device; `regular`
    // when the caller has seen that the descriptor is a regular file.
    HostFile(int fd, std::string hostPath, bool device, bool regular = false);
    ~HostFile() override;

    dos::Word Read(void* buffer, dos::Word count, dos::Word& done) override;
    dos::Word Write(const void* buffer, dos::Word count, dos::Word& done) override;
    dos::Word Seek(std::int64_t offset, dos::SeekFrom from, std::uint64_t& position) override;
    dos::Word ReadAt(std::uint64_t offset, void* buffer, dos::Word count, dos::Word& done) override;
    dos::Word GetTime(dos::Word& time, dos::Word& date) override;
    dos::Word SetTime(dos::Word time, dos::Word date) override;
    bool IsDevice() const override { return device_; }
    dos::Word Close() override;
    int HostDescriptor() override;
    dos::Word Discard() override;
    // This handle writes the replacement `temp` in `dir`: a whole close
    // renames it over `final` there, then runs `committed`; a failed close
    // or a Discard removes it. Without `temp` the handle's file was made as
    // `final`, and a Discard or a close that cannot write it out removes that.
    void Replaces(Fd dir, std::string temp, std::string final, std::function<void()> committed);
    // The file was made by this handle's create with no stored attribute.
    void MadeWithoutStoredAttr() { storedAbsent_ = true; }
    // The stat the open checked the descriptor with: it gives the length for
    // the first copy out of the file and, while nothing is written through
    // this handle, the file's time, as DOS keeps the time it found at the
    // open in the handle.
    void KeepOpenedStat(const struct stat& st);
    // Between two regular files the kernel moves the data (copy_file_range,
    // read and write where it refuses), and the source's holes are skipped.
    dos::Word CopyTo(File& dest, std::uint64_t count, std::uint64_t& read, std::uint64_t& written) override;

private:
    // Files move through a buffer so that the small DOS reads and writes
    // (5120 bytes for copy) cost few host calls. Writes are buffered only
    // while the disk has room to spare, so that a full disk still shows as a
    // short write of the call that met it.
    enum class Buffered { None, Reading, Writing };
    static constexpr std::size_t kBufferSize = 64 * 1024;

    dos::Word Flush();          // writes out what the buffer holds
    void Written();             // data went to the file through this handle
    void DropReadAhead();       // gives back to the host what was read ahead
    bool RoomToBuffer();        // the disk can take a full buffer and more
    dos::Word WriteThrough(const char* data, std::size_t count, std::size_t& done);
    // One stretch of data, `count` bytes at most: the bytes taken from this
    // file and those that reached `dest`.
    dos::Word MoveData(HostFile& dest, std::size_t count, std::size_t& read, std::size_t& written);
    // `count` bytes came into this file by a copy: once it is large, the
    // host is asked to start writing out what has been copied so far.
    void CopiedIn(std::size_t count);

    struct Replacing {
        Fd dir;
        std::string temp, final;
        std::function<void()> committed;
    };
    // The close's own part: flush and close the descriptor.
    dos::Word CloseDescriptor();

    int fd_;
    std::unique_ptr<Replacing> replacing_;
    std::string hostPath_;
    bool device_;
    bool buffered_;  // regular files only: elsewhere room on the disk says nothing
    bool written_ = false;
    bool storedAbsent_ = false;  // no stored attribute to give the archive bit
    bool kernelCopy_ = true;    // until the kernel refuses copy_file_range for this file
    std::uint64_t roomLeft_ = 0;  // bytes that may still be buffered before the room is asked again
    std::uint64_t copiedIn_ = 0;      // bytes copies have put into this file
    std::uint64_t copiedKicked_ = 0;  // copiedIn_ when writeout was last started
    std::int64_t writeOutFrom_ = 0;   // where the next writeout starts
    bool writingOut_ = false;         // the write-behind thread has had this descriptor
    Buffered state_ = Buffered::None;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;  // Reading: bytes read ahead; Writing: bytes waiting
    std::size_t taken_ = 0; // Reading: bytes of them already handed out
    bool shortRead_ = false;  // the last read ahead met the end of the file
    // The descriptor's position while it is known without asking the host:
    // 0 after the open, and where a copy or a seek left it.
    bool positionKnown_ = true;
    std::int64_t position_ = 0;
    struct stat opened_ {};      // KeepOpenedStat's
    bool openedTime_ = false;    // opened_ still gives the file's time
    bool openedLength_ = false;  // opened_ still gives the length for a copy
};

}  // namespace vlp::dosfs
