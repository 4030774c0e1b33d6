// Character classes, argument splitting and number formatting.
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "text/textutil.h"
#include "vllib/split_words.h"
#include "vllib/vllib.h"

namespace {

bool IsSeparator(char c) { return c == '\t' || c == ' ' || c == ',' || c == ';'; }

// Each formatter owns its buffer; a call overwrites the previous text.
char g_numBuffer[3];
char g_commaBuffer[21];
char g_outBuffer[21];

// Writes the decimal digits of n (nothing for n <= 0), grouping thousands
// with commas when asked; "0" when nothing was written.
void FormatPositive(char* buffer, std::int32_t n, bool commas) {
    char digits[21];
    int length = 0, count = 0;
    while (n > 0 && length < 20) {
        ++count;
        digits[length++] = char('0' + n % 10);
        n /= 10;
        if (commas && n > 0 && count % 3 == 0 && length < 20) digits[length++] = ',';
    }
    for (int i = 0; i < length; ++i) buffer[i] = digits[length - 1 - i];
    buffer[length] = '\0';
    if (length == 0) std::strcpy(buffer, "0");
}

}  // namespace

BYTE ISSPACECHAR(char c) { return IsSeparator(c) ? 1 : 0; }

BYTE ISARGCHAR(char c) { return (IsSeparator(c) || c == '\0' || c == '\\' || c == '/' || c == '-') ? 1 : 0; }

// Letters, digits, the bytes from 129 up and the punctuation a DOS name may hold.
constexpr auto kPathChars = [] {
    std::array<bool, 256> path{};
    for (int c = 0; c < 256; ++c)
        path[std::size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 129;
    for (unsigned char c : std::string_view("_^$~-@{}()!#'`%&.\\*?:")) path[c] = true;
    return path;
}();

BYTE ISPATHCHAR(char c) { return kPathChars[static_cast<unsigned char>(c)] ? 1 : 0; }

char* NUMSTR(std::int16_t n) {
    g_numBuffer[0] = char(n / 10 + '0');
    g_numBuffer[1] = char(n % 10 + '0');
    g_numBuffer[2] = '\0';
    return g_numBuffer;
}

char* COMMANUMSTR(std::int32_t n) {
    FormatPositive(g_commaBuffer, n, true);
    return g_commaBuffer;
}

char* OUTNUMSTR(std::int32_t n) {
    FormatPositive(g_outBuffer, n, false);
    return g_outBuffer;
}

const char* SKIPFIRSTARG(const char* line) {
    while (*line && IsSeparator(*line)) ++line;
    while (*line && !IsSeparator(*line)) ++line;
    while (*line && IsSeparator(*line)) ++line;
    return line;
}

char* SKIPFIRSTARG(char* line) { return const_cast<char*>(SKIPFIRSTARG(static_cast<const char*>(line))); }

void TEXT2WORD(WORD& result, const char* text) {
    result = 0;
    for (int i = 0; i < 255 && text[i]; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            result = 0;
            return;
        }
        result = WORD(result * 10 + (text[i] - '0'));
    }
}

std::int16_t MIN(std::int16_t a, std::int16_t b) { return a < b ? a : b; }
std::int16_t MAX(std::int16_t a, std::int16_t b) { return a > b ? a : b; }

WORD ISSTRNUMERIC(const char* text) {
    if (!text[0]) return 0;
    for (int i = 0; i < 255 && text[i]; ++i)
        if (text[i] < '0' || text[i] > '9') return 0;
    return 1;
}

BYTE ISGOODVARNAME(const char* text) {
    std::size_t length = std::strlen(text);
    if (length < 1 || length > 30) return 0;
    if (!IsCharAlpha(text[0])) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsCharAlphaNumeric(text[i])) return 0;
    return 1;
}

// Splits a command line into the argument table (the scan: SplitWords). The
// table never grows past its last entry: surplus words are dropped. A word
// of the table's last split lends its room to the new word in its place when
// that fits.
void SPLITARGS(BYTE& count, vllib::ArgTable& table, char* line) {
    const int previous = count < vllib::kArgEntries ? count : vllib::kArgEntries;
    // Counted here and stored at the end: a byte written through the line or
    // a word could be the count, so the compiler would read it again after each.
    int n = vllib::SplitWords(line, [&table, previous](int k, const char* text, std::size_t length) {
        char* const old = k < previous ? table[k] : nullptr;
        char* copy = nullptr;
        if (length > 0) {
            // Into the old word while it goes on: a byte of it is only
            // overwritten once known to be no NUL, so within its room.
            std::size_t copied = 0;
            if (old)
                for (; copied < length && old[copied] != '\0'; ++copied) old[copied] = text[copied];
            if (copied == length) {
                copy = old;
            } else {
                delete[] old;
                copy = new char[length + 1];
                std::memcpy(copy, text, length);
            }
            copy[length] = '\0';
        } else {
            delete[] old;
        }
        table[k] = copy;
    });
    for (int k = n; k < previous; ++k) {
        delete[] table[k];
        table[k] = nullptr;
    }
    if (n > 0 && table[n - 1] == nullptr) --n;
    count = BYTE(n);
}
