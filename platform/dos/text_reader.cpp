#include "vlplatform/text_reader.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr char kCtrlZ = 0x1A;

// The length up to the first CR, LF or Ctrl-Z; `length` when there is none.
// Searched one byte value at a time, each search only up to the last hit.
std::size_t EndOfLine(const char* text, std::size_t length) {
    for (const char c : {'\n', '\r', kCtrlZ})
        if (const void* hit = std::memchr(text, c, length)) length = std::size_t(static_cast<const char*>(hit) - text);
    return length;
}

}  // namespace

bool DosTextReader::ReadLine(char* line, std::size_t limit, std::size_t& length) {
    length = 0;
    if (stopped_ || !Fill() || block_[pos_] == kCtrlZ) return false;
    std::size_t unpolled = 0;  // bytes of this line since the last poll
    while (Fill()) {
        const char* start = block_.data() + pos_;
        const std::size_t avail = used_ - pos_;
        const std::size_t n = EndOfLine(start, avail);
        const std::size_t take = n < limit - length ? n : limit - length;
        std::memcpy(line + length, start, take);
        length += take;
        pos_ += n;
        if (n == avail) {  // the line goes on in the next block
            unpolled += n;
            if (poll_ && unpolled >= kPollBytes) {
                unpolled = 0;
                if (poll_()) {
                    stopped_ = finished_ = true;
                    used_ = pos_ = 0;
                    return false;
                }
            }
            continue;
        }
        const char end = block_[pos_];
        if (end == kCtrlZ) break;
        ++pos_;
        if (end == '\r' && Fill() && block_[pos_] == '\n') ++pos_;
        break;
    }
    return true;
}

bool DosTextReader::Fill() {
    if (pos_ < used_) return true;
    if (finished_) return false;
    dos::Word done = 0;
    const auto want = dos::Word(block_.size() > 0xFFFF ? 0xFFFF : block_.size());
    if (dos::Read(handle_, block_.data(), want, done) != dos::kOk) failed_ = true;
    if (failed_ || done == 0) {
        finished_ = true;
        used_ = pos_ = 0;
        return false;
    }
    used_ = done;
    pos_ = 0;
    return true;
}
