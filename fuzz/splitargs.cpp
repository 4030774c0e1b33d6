// SPLITARGS over lines given one after another to the same table (as the
// interpreter reuses its words): every word is a piece of the line it came
// from, the count is the words it found, and the table holds nothing after it.
#include <cstring>
#include <string>

#include "common.h"
#include "vllib/split_words.h"
#include "vllib/vllib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vllib::ArgTable table{};
    BYTE count = 0;
    for (const std::string& text : fuzz::Lines({reinterpret_cast<const char*>(data), size}, 64)) {
        std::string line = text.substr(0, text.find('\0'));
        std::string again = line;
        std::size_t lastLength = 1;
        int words = vllib::SplitWords(again.data(), [&](int, const char*, std::size_t n) { lastLength = n; });
        if (words > 0 && lastLength == 0) --words;  // the empty word after trailing separators is not counted
        SPLITARGS(count, table, line.data());
        FUZZ_CHECK(count == (words < vllib::kArgEntries ? words : vllib::kArgEntries));
        FUZZ_CHECK(std::strlen(line.c_str()) <= text.size());
        FUZZ_CHECK(std::strcmp(line.c_str(), again.c_str()) == 0);  // the same scan changes the line alike
        for (int k = 0; k < vllib::kArgEntries; ++k) {
            if (k >= count) {
                FUZZ_CHECK(table[k] == nullptr);
                continue;
            }
            if (table[k]) FUZZ_CHECK(std::strstr(line.c_str(), table[k]) != nullptr);
        }
    }
    for (char*& word : table) delete[] word;
    return 0;
}
