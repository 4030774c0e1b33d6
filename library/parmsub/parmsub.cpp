// Parameter substitution for aliases: %n%, %*%, %n*%, %name% and %% in a
// definition are replaced by the invoking line's words and by variables.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "text/textutil.h"
#include "vllib/vllib.h"

namespace {

constexpr std::size_t kTextLimit = 255;
constexpr std::size_t kInnerLimit = 30;
constexpr int kLastEntry = 128;

// Reads a marker's number as TEXT2WORD reads numbers (16 bits, wrapping at
// 65536, as everywhere else in the program); false when it is no run of
// digits or its value passes 128.
bool EntryNumber(const char* digits, int& value) {
    if (!ISSTRNUMERIC(digits)) return false;
    WORD word = 0;
    TEXT2WORD(word, digits);
    value = word;
    return value <= kLastEntry;
}

// The VariableList through the program's record layout: a ring whose first
// entry is last->next, names and values alternating. The value of the last
// pair of that name, "" when there is none.
const char* VariableValue(vllib::StringListRecord* list, std::string_view name) {
    if (!list || !list->last || list->count < 2) return "";
    vllib::StringEntry* first = list->last->next;
    const char* value = "";
    vllib::StringEntry* entry = first;
    const std::string_view wanted = name;
    // Most names differ at once: their first bytes, the case bit aside, tell
    // them apart before the whole names are compared.
    const char initial = char((name.empty() ? 0 : name[0]) | 0x20);
    const std::uint32_t pairs = list->count / 2;
    for (std::uint32_t pair = 0; pair < pairs && entry; ++pair) {
        vllib::StringEntry* const valueEntry = entry->next;
        if (!valueEntry) break;
        const char* text = entry->text;
        if (text && char(text[0] | 0x20) == initial && EqualNoCase(text, wanted))
            value = valueEntry->text ? valueEntry->text : "";
        entry = valueEntry->next;
    }
    list->cursor = first;  // the lookup leaves the list at its start
    return value;
}

// As ISSTRNUMERIC reads the text: digits only, at least one.
bool IsNumber(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A replacement built up to the room the line has left for it: what would
// pass the limit is cut anyway.
struct Replacement {
    char text[kTextLimit + 1];
    std::size_t length = 0;
    std::size_t room = 0;
    void Add(const char* part) {
        const std::size_t n = std::min(std::strlen(part), room - length);
        std::memcpy(text + length, part, n);
        length += n;
    }
};

}  // namespace

WORD PARMSUB(char* work, const vllib::ArgTable& args, vllib::StringListRecord* variables) {
    // Entries past the arguments are null by the table's contract.
    auto entry = [&](int n) -> const char* { return n >= 0 && n <= kLastEntry ? args[n] : nullptr; };

    // The line in a buffer of its limit: no marker makes it longer.
    char text[kTextLimit + 1];
    std::size_t size = std::min(std::strlen(work), kTextLimit);
    std::memcpy(text, work, size);
    text[size] = 0;
    std::size_t scanStart = 0;
    bool error = false;

    for (;;) {
        // The next "%": memchr takes the text many bytes at a time.
        const void* const sign = std::memchr(text + scanStart, '%', size - scanStart);
        const std::size_t open = sign ? std::size_t(static_cast<const char*>(sign) - text) : size;
        if (open >= size || error) break;
        if (open + 1 < size && text[open + 1] == '%') {
            std::memmove(text + open, text + open + 1, size - open);  // the NUL goes along
            --size;
            scanStart = open + 1;
            continue;
        }
        // The marker's name: up to its closing mark, looked for within kInnerLimit.
        // Names are short: a plain loop finds the mark sooner than a call.
        const char* const name = text + open + 1;
        const std::size_t within = std::min(size - (open + 1), kInnerLimit);
        std::size_t close = 0;
        while (close < within && name[close] != '%') ++close;
        if (close == within) {
            error = true;
            continue;
        }
        const std::string_view innerName(name, close);

        // What replaces the marker: a run of arguments is built up in a
        // buffer, one text is taken where it is.
        const std::size_t room = kTextLimit - open;
        Replacement replacement;
        const char* value = "";
        int number = 0;
        const bool run = close > 0 && name[close - 1] == '*';
        // A number or a run is read from a copy of its own; a name where it is.
        char inner[kInnerLimit + 1];
        if (run || IsNumber(innerName)) {
            std::memcpy(inner, name, close);
            inner[close] = 0;
        }
        if (run) {
            inner[close - 1] = 0;  // the start of the run
            if (inner[0] == 0) {
                number = 1;
            } else if (!EntryNumber(inner, number)) {
                error = true;
                continue;
            }
            replacement.room = room;
            for (int n = number; entry(n); ++n) {
                replacement.Add(entry(n));
                if (entry(n + 1)) replacement.Add(" ");
            }
        } else if (IsNumber(innerName)) {
            if (!EntryNumber(inner, number)) {
                error = true;
                continue;
            }
            if (const char* e = entry(number)) value = e;
        } else {
            value = VariableValue(variables, innerName);
        }
        if (run) value = replacement.text;
        const std::size_t length = run ? replacement.length : std::min(std::strlen(value), room);

        // The marker gives way to its replacement; the whole stays within the limit.
        const std::size_t tail = open + close + 2;
        const std::size_t tailKept = std::min(size - tail, kTextLimit - open - length);
        std::memmove(text + open + length, text + tail, tailKept);
        std::memcpy(text + open, value, length);
        size = open + length + tailKept;
        text[size] = 0;
        // What was put in is never read for markers: a value holding "%"
        // (a parameter of "50%") is text, and nothing can expand for ever.
        scanStart = open + length;
    }

    CopyTruncated(std::string_view(text, size), work, kTextLimit + 1);
    return error ? 0 : 1;
}
