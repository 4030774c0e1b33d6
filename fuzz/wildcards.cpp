// Wildcard matching on a scratch drive: the input's lines are a source
// name, a destination (MATCHWILDARG and the destination formed once) and a
// file-set pattern. A destination fits DOS or is empty, and is the same
// however it is formed; a file set holds distinct full names on the drive,
// as many as it counts, and then nothing.
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "common.h"
#include "files/file_set.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

void MakeTree() {
    const auto& root = fuzz::PlatformUp();
    const auto d = root / "drive";
    std::filesystem::create_directories(d / "mw" / "sub");
    std::filesystem::create_directories(d / "mw" / "Long directory");
    for (const char* f : {"mw/report.txt", "mw/locked.txt", "mw/a.b", "mw/Long file name.txt", "mw/sub/inner.c",
                          "mw/con.txt", "mw/readme", "mw/Long directory/deep.txt", "top.bat"})
        fuzz::WriteFile(d / f, "x");
    dos::SetCurrentDrive(2);
    dos::ChangeDir("C:\\MW");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool made = (MakeTree(), true);
    (void)made;
    std::vector<std::string> lines = fuzz::Lines({reinterpret_cast<const char*>(data), size}, 3);
    for (std::string& l : lines) l = l.substr(0, std::min(l.find('\0'), std::size_t(200)));
    lines.resize(3);

    const std::string matched = MATCHWILDARG(lines[0].c_str(), lines[1].c_str());
    FUZZ_CHECK(matched.size() < 80);
    const vllib::WildDestination dest(lines[1].c_str());
    for (std::size_t room : {std::size_t(1), std::size_t(13), std::size_t(80)}) {
        std::unique_ptr<char[]> out(new char[room]);
        dest.Apply(lines[0].c_str(), out.get(), room);
        FUZZ_CHECK(std::strlen(out.get()) < room);
        FUZZ_CHECK(matched.compare(0, std::strlen(out.get()), out.get()) == 0);
    }
    for (char c : matched) FUZZ_CHECK(!(c >= 'A' && c <= 'Z'));

    FileSetReader set(lines[2].c_str());
    std::set<std::string> names;
    for (const char* name = set.NextName(); *name; name = set.NextName()) {
        const std::string n = name;
        FUZZ_CHECK(n.size() < 80);
        FUZZ_CHECK(n.compare(0, 3, "c:\\") == 0);
        FUZZ_CHECK(names.insert(n).second);
        FUZZ_CHECK(names.size() <= 20);
    }
    FUZZ_CHECK(names.size() == set.Count());
    FUZZ_CHECK(*set.NextName() == '\0' && *set.NextName() == '\0');
    dos::ClearDosError();
    dos::ChangeDir("C:\\MW");
    return 0;
}
