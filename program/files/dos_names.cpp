#include "files/dos_names.h"

#include <cstring>
#include <vector>

#include "vlplatform/dos.h"
#include "vlplatform/text.h"
#include "vlplatform/windows.h"

namespace {

bool IsPlainFile(const std::string& oemName) {
    dos::FindData data;
    const bool found = dos::FindFirst(oemName.c_str(), dos::kReadOnly | dos::kHidden | dos::kSystem | dos::kArchive,
                                      data) == dos::kOk;
    if (found) dos::FindClose(data);
    dos::ClearDosError();
    return found && (data.attr & (dos::kDirectory | dos::kVolumeId)) == 0;
}

}  // namespace

OemName::OemName(const char* ansi) {
    // Converted straight into place when it fits, as every name does.
    if (std::strlen(ansi) < sizeof text) {
        AnsiToOem(ansi, text);
        return;
    }
    CopyTruncated(ansi, text, sizeof text);
    AnsiToOem(text, text);
}

void SplitDosName(const char* path, char* dir, char* name, char* ext) {
    char oemDir[68] = {}, oemName[9] = {}, oemExt[5] = {};
    dos::SplitPath(AnsiToOemText(path).c_str(), oemDir, oemName, oemExt);
    if (dir) OemToAnsi(oemDir, dir);
    if (name) OemToAnsi(oemName, name);
    if (ext) OemToAnsi(oemExt, ext);
}

std::string FullDosName(const char* name) {
    char full[80] = {};
    if (dos::ExpandPath(AnsiToOemText(name).c_str(), full) != dos::kOk) {
        dos::ClearDosError();
        return {};
    }
    return OemToAnsiText(full);
}

bool FitsAsTyped(const char* name) {
    // A name typed from its drive's root expands to no more than it is typed:
    // its pieces are only upper-cased, cut to 8.3 or dropped ("." and ".."), in
    // order, and no current directory goes before it. Its full form is no
    // longer, and its last "\" comes no later. ASCII is the same in OEM.
    const auto letter = static_cast<unsigned char>(name[0] | 0x20);
    if (letter < 'a' || letter > 'z' || name[1] != ':' || (name[2] != '\\' && name[2] != '/')) return false;
    std::size_t lastSeparator = 2, length = 3;
    for (; name[length] != 0; ++length) {
        const auto c = static_cast<unsigned char>(name[length]);
        if (c >= 0x80 || length > kMaxDosName) return false;
        if (c == '\\' || c == '/' || c == ':') lastSeparator = length;
    }
    return length <= kMaxDosName && lastSeparator + 1 <= kMaxDosDirectory;
}

bool FitsDos(const char* name) {
    // FullDosName's test without its texts: asked of every destination formed,
    // which most often fits as typed.
    if (name[0] == 0) return false;
    if (FitsAsTyped(name)) return true;
    char full[80] = {};
    if (dos::ExpandPath(OemName(name), full) == dos::kOk) return true;
    dos::ClearDosError();
    return false;
}

std::string SearchPath(const char* name) { return SearchPath(name, nullptr, nullptr); }

std::string SearchPath(const char* name, bool (*accept)(const std::string& found, void* context), void* context) {
    if (name[0] == 0) return {};
    const auto taken = [&](const std::string& found) { return accept == nullptr || accept(found, context); };
    const std::string oem = AnsiToOemText(name);
    if (oem.size() <= 79 && oem.find_first_of("*?") == std::string::npos && IsPlainFile(oem) && taken(name))
        return name;
    const std::vector<std::string> dirs = dos::PathDirectories();
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        const std::string& dir = dirs[i];
        // A directory named again further on holds nothing new.
        bool again = false;
        for (std::size_t j = 0; j < i && !again; ++j) again = EqualNoCase(dirs[j], dir);
        if (again) continue;
        const std::string candidate = dir + oem;
        if (candidate.size() <= 79 && IsPlainFile(candidate)) {
            std::string found = OemToAnsiText(candidate);
            if (taken(found)) return found;
        }
    }
    return {};
}

dos::Trust RunTrust(const std::string& name) {
    const dos::Trust trust = dos::FileTrust(OemName(name));
    dos::ClearDosError();
    return trust;
}
