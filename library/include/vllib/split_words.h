// The word scan of SPLITARGS, for a caller that keeps its words' memory its
// own way: SPLITARGS stores through it into a plain argument table, the
// interpreter into words whose room it knows.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

#include "vllib/records.h"

namespace vllib {

namespace split_detail {

inline bool IsSeparator(char c) { return c == '\t' || c == ' ' || c == ',' || c == ';'; }

// The characters a plain word stops at or looks at twice: the end, the
// separators, the switch sign and the two quotes.
inline constexpr auto kWordStops = [] {
    std::array<bool, 256> stops{};
    for (unsigned char c : {'\0', '\t', ' ', ',', ';', '/', '"', '`'}) stops[c] = true;
    return stops;
}();
inline bool IsWordStop(char c) { return kWordStops[static_cast<unsigned char>(c)]; }

}  // namespace split_detail

// Splits `line` into words as SPLITARGS does: backquotes group a word and are
// removed from the line; double quotes group a word and stay; inside a plain
// word a doubled quote stands for one. For each of the first kArgEntries
// words, in order, calls store(n, text, length) (the text is not
// terminated; length 0 for the empty word that trailing separators give).
// Returns the number of words stored.
template <class Store>
int SplitWords(char* line, Store&& store) {
    using split_detail::IsSeparator;
    using split_detail::IsWordStop;
    int n = 0;
    auto removeAt = [line](std::size_t pos) { std::memmove(line + pos, line + pos + 1, std::strlen(line + pos)); };

    // The scan never passes the line's end, which moves as quotes go.
    std::size_t i = 0;
    while (line[i] != '\0') {
        while (IsSeparator(line[i])) ++i;
        const std::size_t start = i;
        std::size_t end;
        if (line[i] == '/') ++i;
        const char c0 = line[i];
        if (c0 == '`' && line[i + 1] != '`') {
            removeAt(i);
            while (line[i] && line[i] != '`') ++i;
            end = i;
            if (line[i] == '`') removeAt(i);
        } else if (c0 == '"' && line[i + 1] != '"') {
            ++i;
            while (line[i] && line[i] != '"') ++i;
            if (line[i] == '"') ++i;
            end = i;
        } else {
            for (;; ++i) {
                while (!IsWordStop(line[i])) ++i;
                const char c = line[i];
                if (c != '"' && c != '`') break;  // the end, a separator or a switch
                if (line[i + 1] != c) break;
                removeAt(i);  // the pair's second quote stays and is stepped over
            }
            end = i;
        }
        if (n < kArgEntries) {
            store(n, line + start, end - start);
            ++n;
        }
    }
    return n;
}

}  // namespace vllib
