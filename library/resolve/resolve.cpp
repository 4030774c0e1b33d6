// How a command word becomes a line for WinExec, and the shell role.
#include <cstring>
#include <string>
#include <vector>

#include "text/textutil.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

bool IsSeparator(char c) { return ISSPACECHAR(c) != 0; }

bool IsFile(const std::string& name) {
    dos::Byte attr = 0;
    bool found = dos::GetAttr(AnsiToOemText(name).c_str(), attr) == dos::kOk &&
                 !(attr & (dos::kDirectory | dos::kVolumeId));
    dos::ClearDosError();
    return found;
}

// The file as found in the current directory, else along PATH; empty when
// it is nowhere. A name with a drive or directory is only looked up as given.
std::string SearchFile(const std::string& name) {
    if (name.empty()) return {};
    if (IsFile(name)) return name;
    if (name.find_first_of(":\\") != std::string::npos) return {};
    for (const std::string& dir : dos::PathDirectories()) {
        const std::string candidate = OemToAnsiText(dir) + name;
        if (candidate.size() <= 79 && IsFile(candidate)) return candidate;
    }
    return {};
}

// The full DOS name (ANSI) of a name found; empty stays empty.
std::string FullName(const std::string& name) {
    if (name.empty()) return name;
    char full[80] = {};
    dos::FullPath(AnsiToOemText(name).c_str(), full);
    return full[0] ? OemToAnsiText(full) : name;
}

// The first word of a text (leading separators skipped) and the position just
// after it.
std::string FirstWord(const char* text, std::size_t& after) {
    std::size_t i = 0;
    while (text[i] && IsSeparator(text[i])) ++i;
    std::size_t start = i;
    while (text[i] && !IsSeparator(text[i])) ++i;
    after = i;
    return std::string(text + start, i - start);
}

std::string ProfileString(const char* section, const char* key, const char* fallback, int size) {
    std::vector<char> buffer(std::size_t(size) + 1, '\0');
    GetProfileString(section, key, fallback, buffer.data(), std::int16_t(size));
    return buffer.data();
}

constexpr std::size_t kLineLimit = 333;

}  // namespace

void DOWINEXEC(const char* text, char* word, char* line) {
    std::size_t after = 0;
    std::string first = FirstWord(text, after);
    if (first.size() > 79) first.resize(79);
    std::string rest = text + after;

    char dir[68] = {}, name[9] = {}, ext[5] = {};
    dos::SplitPath(first.c_str(), dir, name, ext);
    std::string result;

    if (ext[0] == '.' && ext[1] != '\0') {
        std::string extension = ext + 1;
        std::string programs = ProfileString("windows", "Programs", "com exe bat pif", 20) + " vlb";
        if (programs.find(extension) != std::string::npos) {
            result = text;
        } else {
            std::string key = extension;
            LowerInPlace(key);
            std::string association = ProfileString("Extensions", key.c_str(), "", 79);
            const std::string found = SearchFile(first);
            if (!association.empty()) {
                std::size_t caret = association.find('^');
                if (caret != std::string::npos)
                    association.resize(caret);
                else if (!IsSeparator(association.back()))
                    association += ' ';  // the whole value is the program part
                // The document is the first word, by its full name (which a
                // host program gets as its host path); its arguments follow it.
                result = association + FullName(found) + (found.empty() ? std::string() : rest);
            } else if (!found.empty() && IsHostProgram(found.c_str())) {
                result = text;  // a host program by its own name
            }
        }
    } else if (ext[0] == '\0') {
        static const char* const kOrder[] = {".vlb", ".bat", ".pif", ".exe", ".com"};
        std::string base = std::string(dir) + name;
        std::string formed = base;
        for (const char* e : kOrder) {
            if (!SearchFile(base + e).empty()) {
                formed = base + e;
                break;
            }
        }
        result = formed + " " + rest;
    }
    // A lone period ("name.") is an empty extension: neither a program nor
    // associated, so the line stays empty.

    CopyTruncated(result, line, kLineLimit + 1);
    std::size_t unused = 0;
    std::string chosen = result.empty() ? first : FirstWord(result.c_str(), unused);
    CopyTruncated(chosen, word, 80);
}

const char* RETURNEXT(const char* name) {
    static const char kNone[] = "0";
    const char* period = std::strchr(name, '.');
    if (!period || period == name) return kNone;
    return period + 1;
}

BYTE ISWINDOWSSHELL(HINSTANCE previousInstance) {
    char shell[80] = {};
    GetPrivateProfileString("boot", "shell", "", shell, 79, "system.ini");
    return previousInstance == 0 && std::strstr(shell, "torvel.exe") != nullptr ? 1 : 0;
}

void SHELLEXEC(HINSTANCE previousInstance) {
    if (!ISWINDOWSSHELL(previousInstance)) return;
    struct StartList {
        const char* key;
        UINT show;
    };
    for (StartList entry : {StartList{"run", UINT(SW_SHOWNORMAL)}, StartList{"load", UINT(SW_MINIMIZE)}}) {
        std::string list = ProfileString("windows", entry.key, "", 1023);
        for (char& c : list)
            if (c == ',') c = ' ';
        std::size_t i = 0;
        while (i < list.size()) {
            while (i < list.size() && list[i] == ' ') ++i;
            std::size_t start = i;
            while (i < list.size() && list[i] != ' ') ++i;
            if (i > start) WinExec(list.substr(start, i - start).c_str(), entry.show);
        }
    }
}

BYTE PROMPTENDWINDOWS(HWND owner) {
    if (MessageBox(owner, "Select OK to Exit Windows.", "Warning!", MB_OKCANCEL) != IDOK) return 0;
    ExitWindows(0, 0);
    return 1;
}
