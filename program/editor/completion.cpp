#include "editor/completion.h"

#include <cstring>
#include <string>

#include "files/dos_names.h"
#include "core/string_list.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace {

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
    dos::FindData data;
    dos::Word error = dos::FindFirst(oem, dos::kReadOnly | dos::kSystem | dos::kDirectory | dos::kArchive, data);
    while (error == dos::kOk) {
        if (std::strcmp(data.name, ".") != 0 && std::strcmp(data.name, "..") != 0) {
            char found[13];
            OemToAnsi(data.name, found);
            std::string entry = std::string(dir) + found;
            LowerInPlace(entry.data());
            Append(list, entry.c_str());
        }
        error = dos::FindNext(data);
    }
    dos::FindClose(data);
    dos::ClearDosError();
}

const char* NextCandidate(CompletionList& list) {
    if (list.position >= list.count) return "";
    ++list.position;
    return Previous(list);
}

const char* PreviousCandidate(CompletionList& list) {
    if (list.position < 2) return "";
    --list.position;
    return Next(list);
}
