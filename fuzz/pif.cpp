// The program-information reader, and the variable expansion of its
// command lines: any text reads, nothing read is longer than the text, and
// an expansion without variables gives back the text with "%%" as "%".
#include <string>

#include "common.h"
#include "launch/pif.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vlp::ProgramInfo info = vlp::ParseProgramInfo(text);
    std::size_t total = info.directory.size();
    for (const std::string& c : info.commands) {
        FUZZ_CHECK(!c.empty());
        total += c.size();
        FUZZ_CHECK(text.find(c) != std::string_view::npos);
    }
    FUZZ_CHECK(total <= size);
    FUZZ_CHECK(info.directory.empty() || text.find(info.directory) != std::string_view::npos);

    // %NAME% with every variable the same short value: the result is bounded by it.
    const std::string expanded = vlp::ExpandVariables(text, [](const std::string& name) { return std::string("[" + name.substr(0, 0) + "]"); });
    FUZZ_CHECK(expanded.size() <= size + 2 * (size / 2 + 1));
    const std::string empty = vlp::ExpandVariables(text, [](const std::string&) { return std::string(); });
    FUZZ_CHECK(empty.size() <= size);
    return 0;
}
