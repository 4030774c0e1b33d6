// The tty driver's key decoding, fed bytes as a terminal sends them. The
// terminal library's part is modelled here as the driver sets it up: the
// key strings it binds (the xterm forms, the paste markers and the plain
// cursor keys) become key codes, other bytes UTF-8 characters, and a lone
// Esc before a key makes it an Alt key. Every event is a real key, a
// character it makes is one of cp1252, and a paste types no more keys than
// it has characters, none a control character.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common.h"
#include "drivers/tty_keys.h"
#include "vlplatform/windows.h"

namespace {

// The bound strings by their text, and the longest of them.
struct Bindings {
    std::map<std::string, int, std::less<>> codes;
    std::size_t longest = 0;
};

const Bindings& AllBindings() {
    static const Bindings all = [] {
        Bindings b;
        auto add = [&b](std::string sequence, int code) {
            b.longest = std::max(b.longest, sequence.size());
            b.codes.emplace(std::move(sequence), code);
        };
        for (const vlp::TtyKeyBinding& x : vlp::TtyXtermBindings()) add(x.sequence, x.code);
        add("\x1b[200~", vlp::kTtyPasteBegin);
        add("\x1b[201~", vlp::kTtyPasteEnd);
        using namespace vlp::ttykey;
        const std::pair<const char*, int> plain[] = {
            {"\x1b[A", Up}, {"\x1b[B", Down}, {"\x1b[C", Right}, {"\x1b[D", Left}, {"\x1bOA", Up}, {"\x1bOB", Down},
            {"\x1bOC", Right}, {"\x1bOD", Left}, {"\x1b[H", Home}, {"\x1b[F", End}, {"\x1bOH", Home}, {"\x1bOF", End},
            {"\x1b[2~", InsertChar}, {"\x1b[3~", DeleteChar}, {"\x1b[5~", PreviousPage}, {"\x1b[6~", NextPage},
            {"\x1b[Z", BackTab}, {"\x1bOP", F(1)}, {"\x1bOQ", F(2)}, {"\x1bOR", F(3)}, {"\x1bOS", F(4)},
            {"\x1b[15~", F(5)}, {"\x1b[24~", F(12)}, {"\x1bOM", Enter}, {"\x7f", Backspace}, {"\x1b[E", B2},
            {"\x1b[M", Mouse}};
        for (const auto& [sequence, code] : plain) add(sequence, code);
        return b;
    }();
    return all;
}

// One unit of input as the terminal library hands it over: a key code or a
// character; how many bytes it took.
std::size_t NextUnit(std::string_view in, int& code, bool& isKeyCode) {
    const Bindings& b = AllBindings();
    if (in[0] == '\x1b' || in[0] == '\x7f') {
        for (std::size_t n = std::min(b.longest, in.size()); n > 0; --n) {
            const auto it = b.codes.find(in.substr(0, n));
            if (it != b.codes.end()) {
                code = it->second;
                isKeyCode = true;
                return n;
            }
        }
    }
    isKeyCode = false;
    const unsigned char c = static_cast<unsigned char>(in[0]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length <= 1 || in.size() < std::size_t(length)) {
        code = c;
        return 1;
    }
    int value = c & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char k = static_cast<unsigned char>(in[i]);
        if ((k & 0xc0) != 0x80) {
            code = c;
            return 1;
        }
        value = (value << 6) | (k & 0x3f);
    }
    code = value;
    return std::size_t(length);
}

void CheckKey(const vlp::InputEvent& e) {
    FUZZ_CHECK(e.kind == vlp::InputEvent::Kind::Key);
    // A character the Windows set lacks comes as its Unicode value alone.
    FUZZ_CHECK(e.vk != 0 || e.ch != 0 || e.unicode != 0);
    FUZZ_CHECK((e.mods & ~(vlp::kModShift | vlp::kModControl | vlp::kModAlt)) == 0);
    vlp::InputEvent mapped = e;
    vlp::MapTerminalKey(mapped);
    FUZZ_CHECK(mapped.kind == vlp::InputEvent::Kind::Key);
    FUZZ_CHECK((mapped.mods & ~(vlp::kModShift | vlp::kModControl | vlp::kModAlt)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    bool pasting = false;
    std::vector<int> pasted;
    bool alt = false;
    while (!in.empty()) {
        int code = 0;
        bool isKeyCode = false;
        in.remove_prefix(NextUnit(in, code, isKeyCode));
        if (!isKeyCode && code == 27 && !alt && !in.empty()) {
            alt = true;  // Esc with a key right behind it
            continue;
        }
        const bool altPrefix = alt;
        alt = false;
        if (isKeyCode && (code == vlp::kTtyPasteBegin || code == vlp::kTtyPasteEnd)) {
            pasting = code == vlp::kTtyPasteBegin;
            if (!pasting) {
                const std::vector<vlp::InputEvent> keys = vlp::PasteKeys(pasted);
                FUZZ_CHECK(keys.size() <= pasted.size());
                for (const vlp::InputEvent& k : keys) {
                    CheckKey(k);
                    FUZZ_CHECK(k.ch >= 0x20);
                }
                pasted.clear();
            }
            continue;
        }
        if (pasting) {
            if (!isKeyCode) pasted.push_back(code);
            continue;
        }
        vlp::InputEvent e;
        if (vlp::DecodeTtyKey(code, isKeyCode, altPrefix, e)) CheckKey(e);
    }
    // Codes as they come, whatever the library hands over: any value decodes or is refused.
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        const int code = int((std::uint32_t(data[i]) << 16 | std::uint32_t(data[i + 1]) << 8 | data[i + 2]) & 0x1fffff);
        vlp::InputEvent e;
        if (vlp::DecodeTtyKey(code, data[i + 3] & 1, data[i + 3] & 2, e)) CheckKey(e);
    }
    return 0;
}
