// The help-file reader and the layout of its topics: any text reads; every
// keyword and link leads to a topic or to none; laid-out rows fit the width
// and links lie inside their rows.
#include <string>

#include "common.h"
#include "help/helpfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int width = 1 + data[0] % 100;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const vlp::help::HelpFile file = vlp::help::HelpFile::Parse(text);
    const int topics = int(file.Topics().size());
    FUZZ_CHECK(file.Contents() >= 0 && (topics == 0 || file.Contents() < topics));
    for (const auto& k : file.Keywords()) {
        FUZZ_CHECK(k.topic >= 0 && k.topic < topics);
        FUZZ_CHECK(file.FindKeyword(k.word) >= 0);
        FUZZ_CHECK(file.NearestKeyword(k.word) < file.Keywords().size());
    }
    for (int t = 0; t < topics; ++t) {
        FUZZ_CHECK(file.FindId(file.Topics()[t].id) >= 0);
        const vlp::help::Layout layout = vlp::help::LayOut(file, t, width);
        // A window narrower than eight columns is laid out as eight wide.
        for (const std::string& row : layout.rows) FUZZ_CHECK(int(row.size()) <= std::max(width, 8));
        FUZZ_CHECK(layout.rows.size() <= text.size() + 1);
        for (const auto& l : layout.links) {
            FUZZ_CHECK(l.row >= 0 && l.row < int(layout.rows.size()));
            FUZZ_CHECK(l.column >= 0 && l.length >= 0 && l.column + l.length <= int(layout.rows[l.row].size()));
            FUZZ_CHECK(l.topic >= -1 && l.topic < topics);
        }
    }
    return 0;
}
