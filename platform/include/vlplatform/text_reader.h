// Reading a file as DOS text, line by line, for the program and the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "vlplatform/dos.h"

// A file read as DOS text ends at its physical end or at the first Ctrl-Z. A
// line ends at CR LF, LF or a lone CR; a line longer than the caller's limit is
// cut there and the rest of it skipped.
class DosTextReader {
public:
    // Asked after every kPollBytes read within one line: true stops the reading.
    using Poll = std::function<bool()>;
    static constexpr std::size_t kPollBytes = 65536;
    static constexpr std::size_t kBlockSize = 60 * 1024;  // large enough to bypass the file's buffer

    // Reads `handle` (open for reading, owned by the caller) in blocks of
    // `blockSize`. With a poll, a line of any length (a file of gigabytes
    // without a line end) can be stopped while it is skipped.
    explicit DosTextReader(dos::Handle handle, std::size_t blockSize = kBlockSize, Poll poll = {})
        : handle_(handle), block_(blockSize), poll_(std::move(poll)) {}

    // The next line into `line`, at most `limit` characters of it, not
    // terminated; false at the end of the text, on a read error, or when the
    // poll stopped it (the line read so far is dropped).
    bool ReadLine(char* line, std::size_t limit, std::size_t& length);
    // The same, the line left where it was read when it can be: `text` holds
    // until the next call.
    bool NextLine(const char*& text, std::size_t limit, std::size_t& length);
    // Passes over at most `most` lines as that many NextLine calls would, as
    // long as each lies whole in the block read; returns how many. 0 when the
    // next line is no such line (NextLine takes it, and the end of the text).
    std::size_t SkipLines(std::size_t most);
    // Reading starts again where the handle is now (after a seek): what was
    // read ahead is dropped, and the stops and ends are forgotten.
    void Restart() {
        finished_ = failed_ = stopped_ = skipLF_ = false;
        used_ = pos_ = 0;
    }
    // Reading starts again at `offset` of the file, this time and from then on
    // by reads at the reader's own position (dos::ReadAt): the handle's
    // position stays, and a restart costs no seek.
    void RestartAt(std::uint64_t offset) {
        Restart();
        positioned_ = true;
        offset_ = offset;
    }
    // Reading from the file's start by RestartAt(0), still within the first
    // block: that block (read now when nothing is yet) and in `taken` how much
    // of it the lines read so far took. Empty otherwise.
    std::string_view FirstBlock(std::size_t& taken);
    // Goes on `taken` bytes into the first block, as if the lines up to there
    // had been read; `taken` is one FirstBlock gave for the same bytes.
    void ResumeAt(std::size_t taken) { pos_ = taken; }
    // Positioned reading (RestartAt), at no line's end that may still take an
    // LF from the next block: where the next line starts in the file.
    bool Position(std::uint64_t& offset) const {
        if (!positioned_ || skipLF_ || stopped_) return false;
        offset = offset_ - used_ + pos_;
        return true;
    }
    // Goes on at `offset`, a line's start that Position gave for the same
    // bytes: within the block held without a read, else by RestartAt.
    void GoTo(std::uint64_t offset) {
        if (positioned_ && !skipLF_ && !stopped_ && used_ != 0 && offset < offset_ && offset >= offset_ - used_) {
            pos_ = std::size_t(offset - (offset_ - used_));
            return;
        }
        RestartAt(offset);
    }
    bool Failed() const { return failed_; }
    bool Stopped() const { return stopped_; }

private:
    bool Fill();
    bool Gather(char* line, std::size_t limit, std::size_t& length);

    dos::Handle handle_;
    std::vector<char> block_;
    std::vector<char> carry_;  // a line that goes on from one block into the next
    Poll poll_;
    bool finished_ = false;
    bool failed_ = false;
    bool stopped_ = false;
    bool skipLF_ = false;  // an LF that starts the next block ends the last line
    bool positioned_ = false;  // reads at offset_, not at the handle's position
    std::uint64_t offset_ = 0;  // positioned: where the next block is read
    std::size_t used_ = 0;
    std::size_t pos_ = 0;
};
