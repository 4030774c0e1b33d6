#include "editor/completion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "files/dos_names.h"
#include "core/string_list.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace {

// DOS counts drives from 1 for A and gives the directory without the drive and leading backslash,
// so both are put in front here. When the call fails, the root of the drive is used.
std::string CurrentDirectoryOf(char driveLetter) {
    const int drive = UpperAZ(driveLetter) - 'A' + 1;
    char dir[80] = {};
    if (drive < 1 || drive > 26 || dos::GetCurrentDir(dos::Byte(drive), dir) != dos::kOk) {
        dos::ClearDosError();
        return std::string(1, driveLetter) + ":\\";
    }
    OemToAnsi(dir, dir);
    return std::string(1, UpperAZ(driveLetter)) + ":\\" + dir;
}

void WithBackslash(std::string& dir) {
    if (dir.empty() || dir.back() != '\\') dir += '\\';
}

// Whether the candidate is one find-first without the hidden bit would have
// left out: a hidden entry. One that cannot be looked at is offered.
bool Hidden(const CompletionList& list, const char* candidate) {
    std::string name = candidate + std::min<std::size_t>(list.typed, std::strlen(candidate));
    std::string oem(name.size() + 1, '\0');
    AnsiToOem(name.c_str(), oem.data());
    oem.resize(std::strlen(oem.c_str()));
    dos::Byte attr = 0;
    const bool known = dos::GetAttr((list.directory + oem).c_str(), attr) == dos::kOk;
    dos::ClearDosError();
    return known && (attr & dos::kHidden) != 0;
}

}  // namespace

void BuildCompletions(const char* word, CompletionList& list) {
    Destroy(list, false);
    CreateStringList(list);
    char dir[68] = {}, name[9] = {}, ext[5] = {};
    SplitDosName(word, dir, name, ext);
    const std::string current = CurrentDirectory();
    std::string search;
    if (dir[0] == 0) {
        search = current;
        WithBackslash(search);
    } else if (LowerAZ(dir[0]) != LowerAZ(current[0]) || LowerAZ(dir[1]) != LowerAZ(current[1])) {
        search = std::strlen(dir) == 2 && dir[1] == ':' ? CurrentDirectoryOf(dir[0]) : std::string(dir);
        WithBackslash(search);
    } else {
        search = dir;
    }
    std::string pattern = search + name;
    if (std::strlen(name) < 8) pattern += '*';
    std::string extension = ext[0] == 0 ? "." : ext;
    if (extension.size() < 4) extension += '*';
    pattern += extension;
    char oem[256] = {};
    CopyTruncated(pattern.c_str(), oem, sizeof oem);
    AnsiToOem(oem, oem);
    char where[256] = {};
    CopyTruncated(search.c_str(), where, sizeof where);
    AnsiToOem(where, where);
    list.directory = where;
    list.typed = std::uint32_t(std::strlen(dir));
    // The names from one listing, with no look at any entry: the hidden ones,
    // which find-first without the hidden bit would leave out, are passed
    // over as they come to be offered.
    struct Sink {
        CompletionList& list;
        const char* dir;
    } sink{list, dir};
    dos::FindNames(
        oem,
        [](const char* name, dos::ListedKind, void* context) {
            auto& s = *static_cast<Sink*>(context);
            char found[13] = {};
            CopyTruncated(name, found, sizeof found);
            OemToAnsi(found, found);
            std::string entry = std::string(s.dir) + found;
            LowerInPlace(entry.data());
            Append(s.list, entry.c_str());
        },
        &sink);
    dos::ClearDosError();
}

// The hidden candidates are stepped over; when only they lie ahead, the
// list stays where it was.
const char* NextCandidate(CompletionList& list) {
    const std::uint32_t position = list.position;
    vllib::StringEntry* const cursor = list.cursor;
    while (list.position < list.count) {
        ++list.position;
        const char* candidate = Previous(list);
        if (!Hidden(list, candidate)) return candidate;
    }
    list.position = position;
    list.cursor = cursor;
    return "";
}

const char* PreviousCandidate(CompletionList& list) {
    const std::uint32_t position = list.position;
    vllib::StringEntry* const cursor = list.cursor;
    while (list.position >= 2) {
        --list.position;
        const char* candidate = Next(list);
        if (!Hidden(list, candidate)) return candidate;
    }
    list.position = position;
    list.cursor = cursor;
    return "";
}
