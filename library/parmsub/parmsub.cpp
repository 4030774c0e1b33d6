// Parameter substitution for aliases: %n%, %*%, %n*%, %name% and %% in a
// definition are replaced by the invoking line's words and by variables.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "text/textutil.h"
#include "vllib/vllib.h"

namespace {

constexpr std::size_t kTextLimit = 255;
constexpr std::size_t kInnerLimit = 30;
constexpr int kLastEntry = 128;
// Inserted text is scanned again, so a value that reproduces its own marker
// would expand for ever; past this many replacements the substitution fails.
constexpr int kReplacementLimit = 1000;

// Reads a marker's number as TEXT2WORD reads numbers (16 bits, wrapping at
// 65536, as everywhere else in the program); false when it is no run of
// digits or its value passes 128.
bool EntryNumber(const std::string& digits, int& value) {
    if (!ISSTRNUMERIC(digits.c_str())) return false;
    WORD word = 0;
    TEXT2WORD(word, digits.c_str());
    value = word;
    return value <= kLastEntry;
}

// The VariableList through the program's record layout: a ring whose first
// entry is last->next, names and values alternating.
std::string VariableValue(vllib::StringListRecord* list, const std::string& name) {
    if (!list || !list->last || list->count < 2) return {};
    vllib::StringEntry* first = list->last->next;
    std::string value;
    vllib::StringEntry* entry = first;
    for (std::uint32_t pair = 0; pair < list->count / 2 && entry && entry->next; ++pair) {
        if (entry->text && EqualNoCase(entry->text, name))
            value = entry->next->text ? entry->next->text : "";
        entry = entry->next->next;
    }
    list->cursor = first;  // the lookup leaves the list at its start
    return value;
}

}  // namespace

WORD PARMSUB(char* work, const vllib::ArgTable& args, vllib::StringListRecord* variables) {
    // Entries past the arguments are null by the table's contract.
    auto entry = [&](int n) -> const char* { return n >= 0 && n <= kLastEntry ? args[n] : nullptr; };

    std::string text(work, std::min(std::strlen(work), kTextLimit));
    std::size_t scanStart = 0;
    bool error = false;
    int replacements = 0;

    for (;;) {
        std::size_t open = text.find('%', scanStart);
        if (open == std::string::npos || error) break;
        if (open + 1 < text.size() && text[open + 1] == '%') {
            text.erase(open, 1);
            scanStart = open + 1;
            continue;
        }
        // The marker's name: up to its closing mark, looked for within kInnerLimit.
        const std::string_view after = std::string_view(text).substr(open + 1, kInnerLimit);
        const std::size_t close = after.find('%');
        if (close == std::string::npos || ++replacements > kReplacementLimit) {
            error = true;
            continue;
        }
        const std::string inner(after.substr(0, close));

        std::string replacement;
        int number = 0;
        if (!inner.empty() && inner.back() == '*') {
            std::string start = inner.substr(0, inner.size() - 1);
            if (start.empty()) {
                number = 1;
            } else if (!EntryNumber(start, number)) {
                error = true;
                continue;
            }
            for (int n = number; entry(n); ++n) {
                replacement += entry(n);
                if (entry(n + 1)) replacement += ' ';
            }
        } else if (ISSTRNUMERIC(inner.c_str())) {
            if (!EntryNumber(inner, number)) {
                error = true;
                continue;
            }
            if (const char* e = entry(number)) replacement = e;
        } else {
            replacement = VariableValue(variables, inner);
        }

        // The marker gives way to its replacement; the whole stays within the limit.
        text.replace(open, close + 2, replacement);
        if (text.size() > kTextLimit) text.resize(kTextLimit);
    }

    CopyTruncated(text, work, kTextLimit + 1);
    return error ? 0 : 1;
}
