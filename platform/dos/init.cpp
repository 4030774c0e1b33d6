// Bring-up of the DOS layer: the drive table, the start directory, the clock.
//
// SYSTEM.INI [drives] maps and labels drives, one key per letter:
//   D=/srv/data        drive D: is the host directory /srv/data
//   Dlabel=MYDISK      its volume label (at most 11 characters)
//   Dwidelinks=yes     its symbolic links may lead off the drive (default no:
//                      a link whose target is not below the drive's root is
//                      listed but refused, so no command reaches past the root)
// The --drive options come after these and replace them letter by letter;
// a widelinks key holds for its letter however the letter is mapped.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include "dos/dirview.h"
#include "dos/keptnames.h"
#include "dos/names.h"
#include "dos/state.h"
#include "dos/init.h"
#include "profile/profile.h"
#include "keyboard/codepage.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace vlp {
namespace {

std::string ProfileValue(const std::string& key) {
    std::string value = WindowsProfileValue("SYSTEM.INI", "drives", key).value_or("");
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    return value;
}

// "yes", "on", "true" or "1", in any case.
bool Enabled(std::string value) {
    value = dosfs::OemUpper(value);
    return value == "YES" || value == "ON" || value == "TRUE" || value == "1";
}

// A host directory in absolute, symlink-free form when it exists.
std::string NormalRoot(std::string dir) {
    if (dir.empty()) return dir;
    if (dir[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd)) dir = std::string(cwd) + "/" + dir;
    }
    char resolved[PATH_MAX];
    if (realpath(dir.c_str(), resolved)) return resolved;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// The label as DOS lists it: upper case, at most 11 characters, a period
// after the eighth.
std::string DosLabel(const std::string& text) {
    std::string label = dosfs::OemUpper(Utf8ToCp437(text).substr(0, 11));
    if (label.size() > 8) label.insert(8, ".");
    return label;
}

std::optional<std::int64_t> ParseClock(const std::string& text) {
    tm local{};
    int year, month, day, hour, minute, second;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6)
        return std::nullopt;
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    time_t t = mktime(&local);
    if (t == time_t(-1)) return std::nullopt;
    return std::int64_t(t) * 1000000000;
}

}  // namespace

void InitDos(const std::vector<DriveMapping>& mappings, const std::optional<std::string>& clock) {
    dosfs::DosState& s = dosfs::UnplacedState();
    s.handles.CloseAll();
    s.searches.Clear();
    std::array<std::string, 26> roots, labels;
    std::array<bool, 26> wideLinks{};
    roots[2] = "/";
    // Only the keys the section holds are read, not 52 possible ones.
    std::set<std::string> keys;
    for (const std::string& k : WindowsProfileKeys("SYSTEM.INI", "drives")) keys.insert(dosfs::OemUpper(k.c_str()));
    for (int d = 0; d < 26; ++d) {
        std::string letter(1, char('A' + d));
        if (keys.count(letter) != 0)
            if (std::string dir = ProfileValue(letter); !dir.empty()) roots[d] = dir;
        if (keys.count(letter + "LABEL") != 0) labels[d] = ProfileValue(letter + "label");
        if (keys.count(letter + "WIDELINKS") != 0) wideLinks[d] = Enabled(ProfileValue(letter + "widelinks"));
    }
    for (const DriveMapping& m : mappings)
        if (m.drive >= 0 && m.drive < 26 && !m.hostDir.empty()) roots[m.drive] = m.hostDir;
    for (int d = 0; d < 26; ++d) {
        s.drives[d] = roots[d].empty() ? nullptr : dosfs::MakeHostDirectoryDrive(NormalRoot(roots[d]), DosLabel(labels[d]), wideLinks[d]);
        s.cwd[d].clear();
    }
    // The start directory and PATH walk the same directories from the root
    // (the root, the start directory's ancestors): each is looked at once.
    const dos::LookupWindow window;
    s.current = 2;
    dosfs::PlaceAtHostDirectory(s);
    s.error = dos::kOk;
    s.verify = false;
    s.clock = dosfs::DosClock();
    if (clock)
        if (auto at = ParseClock(*clock)) s.clock.Hold(*at);
    s.environment.Load(environ);
    s.environmentLoaded = true;
}

void ShutdownDos() {
    dosfs::DosState& s = dosfs::UnplacedState();
    s.handles.CloseAll();
    s.searches.Clear();
    dosfs::FlushKeptNames();
}

}  // namespace vlp
