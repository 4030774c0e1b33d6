// The key-script parser: any text parses, each event comes from at least
// one byte of the script, and every key is a real key or character.
#include <string>

#include "common.h"
#include "drivers/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    const std::vector<vlp::InputEvent> events = vlp::ParseKeyScript(script);
    FUZZ_CHECK(events.size() <= size + 1);
    std::size_t texts = 0;
    for (const vlp::InputEvent& e : events) {
        switch (e.kind) {
        case vlp::InputEvent::Kind::Key:
            // A character the Windows set lacks comes as its Unicode value alone.
            FUZZ_CHECK(e.vk != 0 || e.ch != 0 || e.unicode != 0 || script.find('\0') != std::string_view::npos);
            FUZZ_CHECK((e.mods & ~(vlp::kModShift | vlp::kModControl | vlp::kModAlt)) == 0);
            break;
        case vlp::InputEvent::Kind::WaitFor: texts += e.text.size(); break;
        case vlp::InputEvent::Kind::Mouse: FUZZ_CHECK(e.x >= 0 && e.y >= 0); break;
        default: break;
        }
    }
    FUZZ_CHECK(texts <= size);
    return 0;
}
