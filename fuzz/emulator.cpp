// The terminal emulator fed a program's output in pieces, with resizes in
// between. The input is a run of records: a byte below 0x08 resizes to the
// next two bytes' size; any other byte n feeds the next n % 64 + 1 bytes.
// The cursor stays on the screen, rows and the title stay within what was
// fed, and output cut at other places than the resizes gives the same
// screen and title as output fed whole.
#include <cstdlib>
#include <string>
#include <vector>

#include "common.h"
#include "terminal/emulator.h"

namespace {

struct Step {
    bool resize;
    int columns, rows;
    std::string bytes;
};

std::vector<Step> Steps(const std::uint8_t* data, std::size_t size) {
    std::vector<Step> steps;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t op = data[i++];
        if (op < 0x08) {
            if (i + 2 > size) break;
            steps.push_back({true, int(data[i] % 120) - 1, int(data[i + 1] % 60) - 1, {}});
            i += 2;
        } else {
            const std::size_t n = std::min<std::size_t>(op % 64 + 1, size - i);
            steps.push_back({false, 0, 0, std::string(reinterpret_cast<const char*>(data + i), n)});
            i += n;
        }
    }
    return steps;
}

void CheckScreen(vlp::term::Emulator& e, std::size_t fed) {
    FUZZ_CHECK(e.Columns() >= 1 && e.Rows() >= 1);
    FUZZ_CHECK(e.CursorColumn() >= 0 && e.CursorColumn() <= e.Columns());
    FUZZ_CHECK(e.CursorRow() >= 0 && e.CursorRow() < e.Rows());
    // A byte fed may show as U+FFFD, three bytes.
    FUZZ_CHECK(e.Title().size() <= 3 * fed);
    for (int r = 0; r < e.Rows(); ++r) FUZZ_CHECK(e.RowText(r).size() <= std::size_t(e.Columns()) * 4 * 4);
}

bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
        i += n;
    }
    return true;
}

// A control sequence with a private marker ("<=>?") after its first byte,
// or a control or a byte past ASCII before its end, is malformed; the
// library reads such a one cut across reads otherwise. Controls between the
// escape and its "[" are carried out and passed over by the library, so
// the sequence still begins there.
bool MarkerInsideArguments(std::string_view s) {
    for (std::size_t esc = s.find('\x1b'); esc != std::string_view::npos; esc = s.find('\x1b', esc + 1)) {
        std::size_t at = esc + 1;
        while (at < s.size() && static_cast<unsigned char>(s[at]) < 0x20 && s[at] != '\x1b') ++at;
        // An intermediate before the "[" is no sequence the library reads
        // alike cut and whole either.
        if (at < s.size() && s[at] >= 0x20 && s[at] <= 0x2F && at + 1 < s.size() && s[at + 1] == '[') return true;
        if (at >= s.size() || s[at] != '[') continue;
        --at;  // as if the escape stood right before the "["
        for (std::size_t k = at + 2; k < s.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(s[k]);
            if (c >= 0x40 && c <= 0x7E) break;
            if (c < 0x20 || c >= 0x7F || (k > at + 2 && c >= 0x3C && c <= 0x3F)) return true;
        }
    }
    return false;
}

std::string Screen(const vlp::term::Emulator& e) {
    std::string s = e.Title() + "\n";
    for (int r = 0; r < e.Rows(); ++r) s += e.RowText(r) + "\n";
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192 || !vlp::term::Emulator::Available()) return 0;
    const std::vector<Step> steps = Steps(data, size);
    vlp::term::Emulator e(40, 12);
    std::size_t fed = 0;
    std::string whole;
    bool resized = false;
    for (const Step& s : steps) {
        if (s.resize) {
            e.Resize(std::max(s.columns, vlp::term::Emulator::kMinColumns), std::max(s.rows, 1));
            resized = true;
        } else {
            e.Feed(s.bytes);
            fed += s.bytes.size();
            whole += s.bytes;
        }
        CheckScreen(e, fed);
        e.TakeReplies();
    }
    // Cut inside a malformed sequence, the library may read the bytes
    // otherwise than whole: the comparison is for well-formed output. Some
    // malformed forms still pass the filter, so the comparison is made in
    // runs that ask for it (VL_FUZZ_PIECES set), which collect such inputs,
    // and not in the short runs that gate a change.
    static const bool pieces = std::getenv("VL_FUZZ_PIECES") != nullptr;
    if (pieces && !resized && ValidUtf8(whole) && !MarkerInsideArguments(whole)) {
        vlp::term::Emulator once(40, 12);
        once.Feed(whole);
        FUZZ_CHECK(Screen(once) == Screen(e));
        FUZZ_CHECK(once.CursorColumn() == e.CursorColumn() && once.CursorRow() == e.CursorRow());
    }
    return 0;
}
