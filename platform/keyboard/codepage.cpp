// Code page tables: cp1252 (ANSI) and cp437 (OEM) against Unicode, the
// ANSI <-> OEM best-fit maps and the ANSI character classes.
#include "keyboard/codepage.h"

#include <algorithm>
#include <array>

#include "keyboard/tables.h"

namespace vlp {
namespace {

// Turns each decoded character into one byte through toByte, whose negative result becomes '?'.
// The output is never longer than the input, so the one reserve is enough.
std::string FromUtf8(std::string_view utf8, int (*toByte)(char32_t)) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // ASCII is the same byte in both code pages: copied a run at a time.
        std::size_t ascii = i;
        while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
        out.append(utf8.substr(i, ascii - i));
        i = ascii;
        if (i == utf8.size()) break;
        // NextUtf8 moves i itself, and by at least one byte, so the loop always ends.
        const int b = toByte(NextUtf8(utf8, i));
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

}  // namespace

// The caller must pass i below s.size(); the first byte is read unchecked.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t u = 0;
    // The smallest value that needs this length. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; u = b0 & 0x1F; minimum = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; u = b0 & 0x0F; minimum = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; u = b0 & 0x07; minimum = 0x10000; }
    else { ++i; return 0xFFFD; }
    // i + extra is the index of the last byte needed. E2 82 at the end of the text needs index 2
    // of a size of 2, so it is refused.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: C3 41
        // gives U+FFFD, then 'A'.
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        u = (u << 6) | (b & 0x3F);
    }
    if (u < minimum || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) { ++i; return 0xFFFD; }
    i += extra + 1;
    return u;
}

// Does not check u: surrogates and values above U+10FFFF are the caller's to keep out. U+00E9
// becomes C3 A9.
void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xF0 | (u >> 18));
        out += char(0x80 | ((u >> 12) & 0x3F));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

char32_t Cp1252ToUnicode(unsigned char c) { return c < 0x80 ? char32_t(c) : kCp1252High[c - 0x80]; }
char32_t Cp437ToUnicode(unsigned char c) { return c < 0x80 ? char32_t(c) : kCp437High[c - 0x80]; }

// Scans the high half from the bottom; U+20AC is found at index 0 and gives 0x80.
int UnicodeToCp1252(char32_t u) {
    if (u < 0x80) return int(u);
    for (int i = 0; i < 128; ++i)
        if (kCp1252High[i] == u) return 0x80 + i;
    return -1;
}

namespace {

// The high half of cp437 by Unicode value (ties by byte), made at compile
// time: every screen cell and name byte asks the way back, so it is a
// binary search, not a scan.
struct Cp437Back {
    char32_t u;
    unsigned char byte;
};

// An insertion sort written out by hand so that it can run in a constant expression.
// UnicodeToCp437 relies on the order by u.
constexpr std::array<Cp437Back, 128> kCp437Back = [] {
    std::array<Cp437Back, 128> out{};
    for (int i = 0; i < 128; ++i) {
        const Cp437Back item{kCp437High[i], static_cast<unsigned char>(0x80 + i)};
        int j = i;
        // Moves larger entries up one place until the gap is where item belongs.
        while (j > 0 && (out[j - 1].u > item.u || (out[j - 1].u == item.u && out[j - 1].byte > item.byte))) {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = item;
    }
    return out;
}();

}  // namespace

int UnicodeToCp437(char32_t u) {
    if (u < 0x80) return int(u);
    // Finds the first entry not below u. Should two bytes share a character, the tie order makes
    // this the lower byte.
    const auto it = std::lower_bound(kCp437Back.begin(), kCp437Back.end(), u,
                                     [](const Cp437Back& a, char32_t b) { return a.u < b; });
    // lower_bound also stops at a larger neighbour, so equality must still be tested.
    return it != kCp437Back.end() && it->u == u ? it->byte : -1;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    // A starting size only: bytes from 0x80 up take two or three bytes in UTF-8.
    out.reserve(cp1252.size());
    for (char c : cp1252) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) { return FromUtf8(utf8, UnicodeToCp1252); }
std::string Utf8ToCp437(std::string_view utf8) { return FromUtf8(utf8, UnicodeToCp437); }

unsigned char AnsiCharToOem(unsigned char c) { return kAnsiToOem[c]; }
unsigned char OemCharToAnsi(unsigned char c) { return kOemToAnsi[c]; }
unsigned char AnsiCharUpper(unsigned char c) { return kAnsiUpper[c]; }
unsigned char AnsiCharLower(unsigned char c) { return kAnsiLower[c]; }
// Each class is one bit of the table's entry: 1 alphabetic, 2 upper case, 4 lower case, 8 digit. A
// byte can carry several.
bool AnsiIsAlpha(unsigned char c) { return kAnsiClass[c] & 1; }
bool AnsiIsUpper(unsigned char c) { return kAnsiClass[c] & 2; }
bool AnsiIsLower(unsigned char c) { return kAnsiClass[c] & 4; }
bool AnsiIsDigit(unsigned char c) { return kAnsiClass[c] & 8; }

}  // namespace vlp
