// PARMSUB on an alias definition or a batch line. The input's lines: the
// first is the text (a leading "b" makes it a batch line, whose DOS-style
// markers are closed first), then the words of the invoking line up to a
// line "--", then name and value lines of variables. The text never grows
// past its 256-byte buffer, and closing markers is the same into a buffer
// of any room as into a string, and changes nothing the second time.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common.h"
#include "interpreter/batch.h"
#include "vllib/vllib.h"

namespace {

struct Ring {
    std::vector<std::unique_ptr<vllib::StringEntry>> entries;
    std::vector<std::string> texts;
    vllib::StringListRecord record;
    void Append(const std::string& text) {
        texts.push_back(text);
    }
    void Link() {
        for (std::string& t : texts) {
            entries.push_back(std::make_unique<vllib::StringEntry>(vllib::StringEntry{t.data(), nullptr, nullptr}));
            vllib::StringEntry* e = entries.back().get();
            if (!record.last) {
                e->next = e;
            } else {
                e->next = record.last->next;
                e->previous = record.last;
                record.last->next = e;
            }
            record.last = e;
            record.cursor = e;
            record.holdsEntries = true;
            ++record.count;
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines = fuzz::Lines({reinterpret_cast<const char*>(data), size}, 300);
    for (std::string& l : lines) l = l.substr(0, l.find('\0'));
    std::string text = lines[0];
    const bool batch = !text.empty() && text[0] == 'b';
    if (batch) {
        text.erase(0, 1);
        const std::string closed = CloseDosMarkers(text.c_str());
        FUZZ_CHECK(CloseDosMarkers(closed.c_str()) == closed);
        for (std::size_t room : {std::size_t(1), std::size_t(7), std::size_t(256), closed.size() + 1}) {
            std::unique_ptr<char[]> out(new char[room]);
            const std::size_t n = CloseDosMarkers(text.c_str(), out.get(), room);
            FUZZ_CHECK(n == std::strlen(out.get()) && n < room);
            FUZZ_CHECK(closed.compare(0, n, out.get()) == 0);
            FUZZ_CHECK(n == std::min(closed.size(), room - 1));
        }
        text = closed;
    }
    vllib::ArgTable args{};
    std::size_t i = 1;
    for (int k = 0; i < lines.size() && lines[i] != "--" && k < vllib::kArgEntries; ++i, ++k) {
        args[k] = new char[lines[i].size() + 1];
        std::memcpy(args[k], lines[i].c_str(), lines[i].size() + 1);
    }
    Ring variables;
    for (++i; i + 1 < lines.size(); i += 2) {
        variables.Append(lines[i]);
        variables.Append(lines[i + 1]);
    }
    variables.Link();

    std::unique_ptr<char[]> work(new char[256]);
    const std::size_t n = std::min(text.size(), std::size_t(255));
    std::memcpy(work.get(), text.data(), n);
    work[n] = '\0';
    const WORD ok = PARMSUB(work.get(), args, variables.texts.empty() ? nullptr : &variables.record);
    FUZZ_CHECK(ok == 0 || ok == 1);
    FUZZ_CHECK(std::strlen(work.get()) <= 255);
    for (char* a : args) delete[] a;
    return 0;
}
