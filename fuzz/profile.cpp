// The profile parser and writer. The input's first line is an edit
// ("section<TAB>key<TAB>value"), the rest a profile file. Any bytes parse
// and write back unchanged; a key set reads back as set, once written out
// and parsed again; a removed key or section is gone.
#include <algorithm>
#include <string>

#include "common.h"
#include "profile/profile.h"

namespace {

std::string Trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

// What the profile API lets through to the document.
bool Writable(const std::string& section, const std::string& key, const std::string& value) {
    const auto clean = [](const std::string& s) { return s.find_first_of(std::string("\r\n\0", 3)) == std::string::npos; };
    if (!clean(section) || !clean(key) || !clean(value)) return false;
    const std::string k = Trimmed(key), s = Trimmed(section);
    return !k.empty() && !s.empty() && k.find('=') == std::string::npos && k[0] != '[' && k[0] != ';' &&
           s.find(']') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nl = input.find('\n');
    const std::string edit(input.substr(0, nl));
    const std::string_view text = nl == std::string_view::npos ? std::string_view() : input.substr(nl + 1);

    vlp::IniDocument doc = vlp::IniDocument::Parse(text);
    FUZZ_CHECK(doc.Serialize() == text);
    for (const std::string& s : doc.Sections()) {
        for (const std::string& k : doc.Keys(s)) FUZZ_CHECK(doc.Value(s, k).has_value());
    }

    const std::size_t t1 = edit.find('\t'), t2 = t1 == std::string::npos ? t1 : edit.find('\t', t1 + 1);
    if (t2 == std::string::npos) return 0;
    const std::string section = edit.substr(0, t1), key = edit.substr(t1 + 1, t2 - t1 - 1), value = edit.substr(t2 + 1);
    if (!Writable(section, key, value)) return 0;

    doc.Set(section, key, value);
    FUZZ_CHECK(!doc.Set(section, key, value));  // the same again changes nothing
    const std::string written = doc.Serialize();
    vlp::IniDocument again = vlp::IniDocument::Parse(written);
    FUZZ_CHECK(again.Serialize() == written);
    const auto read = again.Value(section, key);
    FUZZ_CHECK(read.has_value() && *read == vlp::CleanValue(value));

    FUZZ_CHECK(again.RemoveKey(section, key));
    FUZZ_CHECK(!vlp::IniDocument::Parse(again.Serialize()).Value(section, key).has_value());
    FUZZ_CHECK(again.RemoveSection(section));
    const auto sections = vlp::IniDocument::Parse(again.Serialize()).Sections();
    const auto sameAscii = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return (x >= 'A' && x <= 'Z' ? x | 0x20 : x) == (y >= 'A' && y <= 'Z' ? y | 0x20 : y);
               });
    };
    for (const std::string& s : sections) FUZZ_CHECK(!sameAscii(s, Trimmed(section)));
    return 0;
}
