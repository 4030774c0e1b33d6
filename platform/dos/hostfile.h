// A DOS handle's file on a host descriptor: plain files, and the devices
// that are host files (NUL, the printer ports).
#pragma once

#include <memory>
#include <string>

#include "dos/drive.h"

namespace vlp::dosfs {

// The DOS error for a failed host call.
dos::Word ErrorFromErrno(int error, dos::Word notFound = dos::kFileNotFound);

class HostFile : public File {
public:
    // Takes ownership of `fd`. `hostPath` is empty for a device.
    HostFile(int fd, std::string hostPath, bool device);
    ~HostFile() override;

    dos::Word Read(void* buffer, dos::Word count, dos::Word& done) override;
    dos::Word Write(const void* buffer, dos::Word count, dos::Word& done) override;
    dos::Word Seek(std::int64_t offset, dos::SeekFrom from, std::uint64_t& position) override;
    dos::Word GetTime(dos::Word& time, dos::Word& date) override;
    dos::Word SetTime(dos::Word time, dos::Word date) override;
    bool IsDevice() const override { return device_; }
    dos::Word Close() override;

private:
    // Files move through a buffer so that the small DOS reads and writes
    // (5120 bytes for copy) cost few host calls. Writes are buffered only
    // while the disk has room to spare, so that a full disk still shows as a
    // short write of the call that met it.
    enum class Buffered { None, Reading, Writing };
    static constexpr std::size_t kBufferSize = 64 * 1024;

    dos::Word Flush();          // writes out what the buffer holds
    void DropReadAhead();       // gives back to the host what was read ahead
    bool RoomToBuffer() const;  // the disk can take a full buffer and more
    dos::Word WriteThrough(const char* data, std::size_t count, std::size_t& done);

    int fd_;
    std::string hostPath_;
    bool device_;
    bool buffered_;  // regular files only: elsewhere room on the disk says nothing
    bool written_ = false;
    Buffered state_ = Buffered::None;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;  // Reading: bytes read ahead; Writing: bytes waiting
    std::size_t taken_ = 0; // Reading: bytes of them already handed out
};

}  // namespace vlp::dosfs
