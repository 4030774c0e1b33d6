#include "files/dos_names.h"

#include <cstring>

#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace {

std::string ToOem(const char* ansi) {
    char buffer[256] = {};
    std::strncpy(buffer, ansi, 255);
    AnsiToOem(buffer, buffer);
    return buffer;
}

std::string ToAnsi(const char* oem) {
    char buffer[256] = {};
    std::strncpy(buffer, oem, 255);
    OemToAnsi(buffer, buffer);
    return buffer;
}

bool IsPlainFile(const std::string& oemName) {
    dos::FindData data;
    const bool found = dos::FindFirst(oemName.c_str(), dos::kReadOnly | dos::kHidden | dos::kSystem | dos::kArchive,
                                      data) == dos::kOk;
    if (found) dos::FindClose(data);
    dos::ClearDosError();
    return found && (data.attr & (dos::kDirectory | dos::kVolumeId)) == 0;
}

}  // namespace

OemName::OemName(const char* ansi) : text{} {
    std::strncpy(text, ansi, sizeof text - 1);
    AnsiToOem(text, text);
}

void SplitDosName(const char* path, char* dir, char* name, char* ext) {
    char oemDir[68] = {}, oemName[9] = {}, oemExt[5] = {};
    dos::SplitPath(ToOem(path).c_str(), oemDir, oemName, oemExt);
    if (dir) OemToAnsi(oemDir, dir);
    if (name) OemToAnsi(oemName, name);
    if (ext) OemToAnsi(oemExt, ext);
}

std::string FullDosName(const char* name) {
    char full[80] = {};
    if (dos::ExpandPath(ToOem(name).c_str(), full) != dos::kOk) {
        dos::ClearDosError();
        return {};
    }
    return ToAnsi(full);
}

bool FitsDos(const char* name) { return name[0] != 0 && !FullDosName(name).empty(); }

std::string SearchPath(const char* name) { return SearchPath(name, nullptr, nullptr); }

std::string SearchPath(const char* name, bool (*accept)(const std::string& found, void* context), void* context) {
    if (name[0] == 0) return {};
    const auto taken = [&](const std::string& found) { return accept == nullptr || accept(found, context); };
    const std::string oem = ToOem(name);
    if (oem.size() <= 79 && oem.find_first_of("*?") == std::string::npos && IsPlainFile(oem) && taken(name))
        return name;
    const char* path = dos::GetEnv("PATH");
    if (path == nullptr) return {};
    const std::string list = path;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        std::string dir = list.substr(start, end - start);
        start = end + 1;
        if (dir.empty()) continue;
        if (dir.back() != '\\' && dir.back() != ':') dir += '\\';
        const std::string candidate = dir + oem;
        if (candidate.size() <= 79 && IsPlainFile(candidate)) {
            std::string found = ToAnsi(candidate.c_str());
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

std::string CurrentDirectory() {
    char dir[80] = {};
    dos::GetCurrentDir(0, dir);
    std::string full(1, char('A' + dos::CurrentDrive()));
    full += ":\\";
    full += dir;
    return ToAnsi(full.c_str());
}
