// wsprintf and wvsprintf: the formatting subset of the real system.
//
// wvsprintf's `args` is laid out as a Win16 caller pushes it: each %d, %u,
// %x, %X, %c takes one 16-bit WORD; each %l... takes two WORDs, low word
// first; each %s takes a `const char*`, which on this 64-bit host sits at the
// next offset aligned for a pointer (alignof(const char*)) and fills
// sizeof(const char*) bytes. Offsets count from `args` itself.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "vlplatform/windows.h"

namespace {

// The real output limit, terminating NUL included.
constexpr std::size_t kMaxOutput = 1024;

// Where Format gets its arguments. It makes one call per conversion and never goes back, so each
// call both returns a value and moves past it. One argument read at the wrong width shifts all the
// later ones.
class ArgReader {
public:
    virtual ~ArgReader() = default;
    virtual std::uint32_t Word() = 0;   // one 16-bit argument, zero-extended
    virtual std::uint32_t Dword() = 0;  // one 32-bit argument
    virtual const char* Text() = 0;
};

// Reads the packed block of wvsprintf. A null block is allowed: numbers read as 0 and strings as
// null.
class PackedArgs final : public ArgReader {
public:
    explicit PackedArgs(const void* args) : base_(static_cast<const unsigned char*>(args)) {}
    std::uint32_t Word() override {
        if (!base_) return 0;
        WORD w;
        // Copied rather than dereferenced: after an odd mix of arguments the address need not be
        // aligned for the type.
        std::memcpy(&w, base_ + offset_, sizeof w);
        offset_ += sizeof w;
        return w;
    }
    std::uint32_t Dword() override {
        // Two statements, because the order of two calls inside one expression is not fixed. Words
        // 0x5678 then 0x1234 give 0x12345678.
        const std::uint32_t low = Word();
        const std::uint32_t high = Word();
        return low | (high << 16);
    }
    const char* Text() override {
        if (!base_) return nullptr;
        constexpr std::size_t align = alignof(const char*);
        // Rounds the offset up to the next multiple of the alignment. With 8-byte pointers, offset
        // 2 (after one %d) becomes 8, and 8 stays 8.
        offset_ = (offset_ + align - 1) / align * align;
        const char* p;
        std::memcpy(&p, base_ + offset_, sizeof p);
        offset_ += sizeof p;
        return p;
    }

private:
    const unsigned char* base_;
    std::size_t offset_ = 0;
};

class VarArgs final : public ArgReader {
public:
    explicit VarArgs(va_list& list) : list_(list) {}
    // A short argument arrives promoted to int, so the upper half is dropped here: 70000 reads as
    // 4464, and -1 as 0xFFFF, which Format turns back into -1 for %d.
    std::uint32_t Word() override { return std::uint32_t(va_arg(list_, int)) & 0xFFFF; }
    std::uint32_t Dword() override { return std::uint32_t(va_arg(list_, int)); }
    const char* Text() override { return va_arg(list_, const char*); }

private:
    // A reference, so reading advances the list that wsprintf itself starts and ends.
    va_list& list_;
};

void Pad(std::string& out, std::size_t count, char fill) { out.append(count, fill); }

// Builds the whole text in a string, then copies it out. The buffer's size is not known here, so
// the caller must have room for the text, up to kMaxOutput bytes. Returns the length without the
// NUL.
std::int16_t Format(LPSTR buffer, LPCSTR format, ArgReader& args) {
    if (!buffer) return 0;
    if (!format) {
        buffer[0] = '\0';
        return 0;
    }
    std::string out;
    for (const char* p = format; *p && out.size() < kMaxOutput; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        ++p;
        bool left = false, zero = false, prefix = false;
        // Flags may come in any order. A leading 0 is taken here, so "%05d" is the zero flag and
        // width 5.
        for (;; ++p) {
            if (*p == '-') left = true;
            else if (*p == '0') zero = true;
            else if (*p == '#') prefix = true;
            else break;
        }
        // Width and precision are held at kMaxOutput after each digit, so a long run of digits
        // cannot overflow.
        std::size_t width = 0;
        while (*p >= '0' && *p <= '9') width = std::min<std::size_t>(width * 10 + std::size_t(*p++ - '0'), kMaxOutput);
        bool hasPrecision = false;
        // A lone "." means precision 0: "%.s" gives no text.
        std::size_t precision = 0;
        if (*p == '.') {
            hasPrecision = true;
            ++p;
            while (*p >= '0' && *p <= '9')
                precision = std::min<std::size_t>(precision * 10 + std::size_t(*p++ - '0'), kMaxOutput);
        }
        bool isLong = false;
        if (*p == 'l' || *p == 'L') {
            isLong = true;
            ++p;
        } else if (*p == 'h' || *p == 'H') {
            ++p;
        }
        // The format ended inside a conversion: what was read of it is dropped.
        if (!*p) break;

        std::string field;
        char fill = zero && !left ? '0' : ' ';
        switch (*p) {
        case 'd':
        case 'i': {
            const std::uint32_t raw = isLong ? args.Dword() : args.Word();
            const std::int32_t v = isLong ? std::int32_t(raw) : std::int16_t(raw);
            // Widened before negating, since the lowest 32-bit value has no positive counterpart
            // in 32 bits.
            const std::int64_t wide = v;
            std::string digits = std::to_string(wide < 0 ? -wide : wide);
            if (hasPrecision && digits.size() < precision) digits.insert(0, precision - digits.size(), '0');
            if (v < 0) {
                // The sign goes before any zero padding.
                if (fill == '0' && width > digits.size() + 1) digits.insert(0, width - digits.size() - 1, '0');
                // -42 with "%06d": "42" grows to "00042", then the sign makes "-00042", already
                // full width for the padding below.
                digits.insert(0, 1, '-');
            }
            field = std::move(digits);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            const std::uint32_t v = isLong ? args.Dword() : args.Word();
            char tmp[16];
            std::snprintf(tmp, sizeof tmp, *p == 'u' ? "%u" : *p == 'x' ? "%x" : "%X", v);
            field = tmp;
            if (hasPrecision && field.size() < precision) field.insert(0, precision - field.size(), '0');
            // Added after the precision zeros and not counted in them: "%#.4x" of 0x2A gives
            // "0x002a".
            if (prefix && *p != 'u') field.insert(0, *p == 'x' ? "0x" : "0X");
            break;
        }
        case 'c':
            field = char(args.Word() & 0xFF);
            break;
        case 's': {
            const char* s = args.Text();
            if (!s) s = "(null)";
            // With a precision the text needs no NUL within that many bytes.
            const std::size_t n = hasPrecision ? strnlen(s, precision) : std::strlen(s);
            field.assign(s, n);
            fill = ' ';
            break;
        }
        default:
            // "%%" and unknown types give the character itself.
            field = *p;
            // No argument is consumed on this path.
            fill = ' ';
            break;
        }
        // Width is only a minimum; a longer field is kept whole.
        if (field.size() < width) {
            if (left) {
                field.append(width - field.size(), ' ');
            } else {
                std::string padded;
                Pad(padded, width - field.size(), fill);
                field.insert(0, padded);
            }
        }
        out += field;
    }
    // The loop checks the length only between items, so the last field can run past the limit and
    // is cut here, to 1023 characters.
    if (out.size() > kMaxOutput - 1) out.resize(kMaxOutput - 1);
    std::memcpy(buffer, out.data(), out.size());
    buffer[out.size()] = '\0';
    return std::int16_t(out.size());
}

}  // namespace

std::int16_t wvsprintf(LPSTR buffer, LPCSTR format, const void* args) {
    PackedArgs reader(args);
    return Format(buffer, format, reader);
}

std::int16_t wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list list;
    va_start(list, format);
    VarArgs reader(list);
    const std::int16_t n = Format(buffer, format, reader);
    va_end(list);
    return n;
}
