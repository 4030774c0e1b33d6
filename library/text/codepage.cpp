// ANSI <-> OEM for names that cross into DOS.
#include <string>

#include "text/textutil.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace vllib {

// Converts names between the Windows and DOS character sets byte for byte, so lengths never
// change, and builds the current directory from DOS's answer.
std::string ToOem(const std::string& ansi) {
    std::string out(ansi.size() + 1, '\0');
    AnsiToOem(ansi.c_str(), out.data());
    out.resize(ansi.size());
    return out;
}

std::string ToAnsi(const std::string& oem) {
    std::string out(oem.size() + 1, '\0');
    OemToAnsi(oem.c_str(), out.data());
    out.resize(oem.size());
    return out;
}

std::string CurrentDirectory() {
    char dir[65] = {};
    // DOS omits the drive and leading backslash; drive 2 gives the prefix "C:\".
    dos::GetCurrentDir(0, dir);
    std::string text(1, char('A' + dos::CurrentDrive()));
    text += ":\\";
    text += dir;
    return ToAnsi(text);
}

}  // namespace vllib
