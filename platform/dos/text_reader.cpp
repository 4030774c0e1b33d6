#include "vlplatform/text_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kCtrlZ = 0x1A;

// The length up to the first CR, LF or Ctrl-Z; `length` when there is none.
// One pass, 32 bytes at a time with one test per turn (SSE2's byte masks;
// the compiler's vectors elsewhere, NEON for one), the rest byte by byte.
[[gnu::always_inline]] inline std::size_t EndOfLine(const char* text, std::size_t length) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), end = _mm_set1_epi8(kCtrlZ);
    const auto hits = [&](std::size_t at) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, lf), _mm_cmpeq_epi8(b, cr)), _mm_cmpeq_epi8(b, end));
        return std::uint32_t(_mm_movemask_epi8(m));
    };
    for (; i + 32 <= length; i += 32) {
        const std::uint32_t mask = hits(i) | hits(i + 16) << 16;
        if (mask != 0) return i + std::size_t(std::countr_zero(mask));
    }
    if (i + 16 <= length) {
        if (const std::uint32_t mask = hits(i)) return i + std::size_t(std::countr_zero(mask));
        i += 16;
    }
#else
    using Bytes = unsigned char __attribute__((vector_size(16)));
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    constexpr Bytes kLF = Bytes{} + '\n', kCR = Bytes{} + '\r', kEnd = Bytes{} + kCtrlZ;
    for (; i + 16 <= length; i += 16) {
        Bytes block;
        std::memcpy(&block, text + i, 16);
        const auto hits = reinterpret_cast<Halves>((block == kLF) | (block == kCR) | (block == kEnd));
        for (int half = 0; half < 2; ++half) {
            if (hits[half] == 0) continue;
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(std::uint64_t(hits[half]))
                                                                       : std::countl_zero(std::uint64_t(hits[half]));
            return i + std::size_t(half * 8 + bit / 8);
        }
    }
#endif
    for (; i < length; ++i)
        if (text[i] == '\n' || text[i] == '\r' || text[i] == kCtrlZ) return i;
    return length;
}

// A run of text whose line ends are counted at once. Of a line end, its last
// byte is marked: each LF, and each CR not followed by an LF. The byte after
// the run is read too (it tells a CR LF).
constexpr std::size_t kRun = 256;

inline bool Marked(const char* at) { return at[0] == '\n' || (at[0] == '\r' && at[1] != '\n'); }

// Where the last marked byte of the run from `text` ends; 0 when none is.
inline std::size_t AfterLastEnd(const char* text) {
    std::size_t i = kRun;
    while (i > 0 && !Marked(text + i - 1)) --i;
    return i;
}

// How many bytes of the run from `text` are marked; -1 when it holds a Ctrl-Z.
[[gnu::always_inline]] inline int CountEnds(const char* text) {
#if defined(__SSE2__)
    // Each marked byte subtracts the compare's -1 from a byte counter.
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), end = _mm_set1_epi8(kCtrlZ);
    __m128i count = _mm_setzero_si128(), stops = _mm_setzero_si128();
    // At most kRun / 16 per byte counter.
#pragma GCC unroll 4
    for (std::size_t i = 0; i < kRun; i += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
        const __m128i isLF = _mm_cmpeq_epi8(b, lf);
        const __m128i lone = _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(b, cr));
        count = _mm_sub_epi8(count, _mm_or_si128(isLF, lone));
        stops = _mm_or_si128(stops, _mm_cmpeq_epi8(b, end));
    }
    if (_mm_movemask_epi8(stops) != 0) return -1;
    const __m128i sums = _mm_sad_epu8(count, _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
#else
    int count = 0;
    for (std::size_t i = 0; i < kRun; ++i) {
        if (text[i] == kCtrlZ) return -1;
        count += Marked(text + i);
    }
    return count;
#endif
}

}  // namespace

bool DosTextReader::ReadLine(char* line, std::size_t limit, std::size_t& length) {
    const char* text = nullptr;
    if (!NextLine(text, limit, length)) return false;
    std::memcpy(line, text, length);
    return true;
}

bool DosTextReader::NextLine(const char*& text, std::size_t limit, std::size_t& length) {
    length = 0;
    if (skipLF_) {  // the last line ended at a CR that closed its block
        skipLF_ = false;
        if (Fill() && block_[pos_] == '\n') ++pos_;
    }
    if (stopped_ || (pos_ >= used_ && !Fill()) || block_[pos_] == kCtrlZ) return false;
    const char* start = block_.data() + pos_;
    const std::size_t avail = used_ - pos_;
    const std::size_t n = EndOfLine(start, avail);
    if (n == avail) {  // the line goes on in the next block: gathered in a copy
        if (carry_.size() < limit) carry_.resize(limit);
        text = carry_.data();
        return Gather(carry_.data(), limit, length);
    }
    // The whole line lies in the block: shown where it is. Its end is passed
    // without reading on, which would overwrite the block.
    text = start;
    length = n < limit ? n : limit;
    pos_ += n;
    const char end = block_[pos_];
    if (end == kCtrlZ) return true;
    ++pos_;
    if (end == '\r') {
        if (pos_ == used_) skipLF_ = true;
        else if (block_[pos_] == '\n') ++pos_;
    }
    return true;
}

std::size_t DosTextReader::SkipLines(std::size_t most) {
    std::size_t lines = 0;
    if (skipLF_ || stopped_) return 0;
    // Whole runs first, their line ends counted at once. A run holding a
    // Ctrl-Z, or more ends than are still asked for, is left to the line by
    // line pass below, as is the block's last run; that pass goes on after
    // the last end counted.
    const char* block = block_.data();
    std::size_t lastRun = used_;  // the last run with an end counted
    for (std::size_t at = pos_; at + kRun < used_; at += kRun) {
        const int count = CountEnds(block + at);
        if (count < 0 || std::size_t(count) > most - lines) break;
        lines += std::size_t(count);
        if (count > 0) lastRun = at;
    }
    if (lastRun != used_) pos_ = lastRun + AfterLastEnd(block + lastRun);
    while (lines < most && pos_ < used_ && block_[pos_] != kCtrlZ) {
        const std::size_t avail = used_ - pos_;
        const std::size_t n = EndOfLine(block_.data() + pos_, avail);
        if (n == avail) break;  // the line goes on in the next block
        std::size_t end = pos_ + n;
        const char c = block_[end];
        if (c == kCtrlZ) {  // the last line of the text: the Ctrl-Z stays
            pos_ = end;
            ++lines;
            break;
        }
        if (c == '\r') {
            if (end + 1 == used_) break;  // its LF may open the next block
            if (block_[end + 1] == '\n') ++end;
        }
        pos_ = end + 1;
        ++lines;
    }
    return lines;
}

bool DosTextReader::Gather(char* line, std::size_t limit, std::size_t& length) {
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

std::string_view DosTextReader::FirstBlock(std::size_t& taken) {
    taken = 0;
    if (!positioned_ || skipLF_ || stopped_) return {};
    if (used_ == 0 && !Fill()) return {};
    if (offset_ != used_) return {};  // a later block
    taken = pos_;
    return std::string_view(block_.data(), used_);
}

bool DosTextReader::Fill() {
    if (pos_ < used_) return true;
    if (finished_) return false;
    dos::Word done = 0;
    const auto want = dos::Word(block_.size() > 0xFFFF ? 0xFFFF : block_.size());
    const dos::Word e = positioned_ ? dos::ReadAt(handle_, offset_, block_.data(), want, done)
                                    : dos::Read(handle_, block_.data(), want, done);
    if (e != dos::kOk) failed_ = true;
    offset_ += done;
    if (failed_ || done == 0) {
        finished_ = true;
        used_ = pos_ = 0;
        return false;
    }
    used_ = done;
    pos_ = 0;
    return true;
}
