// The Windows directory: where WIN.INI and SYSTEM.INI live, and how a bare
// file name is found in it.
#include <dirent.h>
#include <sys/stat.h>

#include <mutex>
#include <string>
#include <vector>

#include "profile/init.h"
#include "profile/profile.h"
#include "vlplatform/text.h"

namespace vlp {
namespace {

std::mutex g_mutex;

std::string& TheDirectory() {
    static auto* dir = new std::string;
    return *dir;
}

}  // namespace

void InitProfiles(const std::string& windowsDirectory) {
    std::string dir = windowsDirectory;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::lock_guard lock(g_mutex);
    TheDirectory() = dir;
}

const std::string& WindowsDirectory() {
    std::lock_guard lock(g_mutex);
    return TheDirectory();
}

std::string WindowsDirectoryFile(const std::string& bareName) {
    const std::string dir = WindowsDirectory();
    // The profile calls ask at every prompt, for names in either case; the
    // directory's names, in the order the host lists them, hold while it is
    // unchanged, so one stat replaces the scan.
    struct Listing {
        std::string dir;
        timespec changed{};
        bool read = false;
        std::vector<std::string> names;
    };
    static std::mutex cacheMutex;
    static Listing listing;
    struct stat st{};
    const bool haveDir = ::stat(dir.c_str(), &st) == 0;
    std::lock_guard lock(cacheMutex);
    if (!haveDir || !listing.read || listing.dir != dir || listing.changed.tv_sec != st.st_mtim.tv_sec ||
        listing.changed.tv_nsec != st.st_mtim.tv_nsec) {
        listing = Listing{dir, st.st_mtim, false, {}};
        if (DIR* d = opendir(dir.c_str())) {
            while (const dirent* e = readdir(d)) listing.names.emplace_back(e->d_name);
            closedir(d);
        }
        listing.read = haveDir;
    }
    std::string match;
    for (const std::string& name : listing.names) {
        if (EqualNoCase(name, bareName)) {
            match = name;
            // An exact spelling wins over another case of the same name.
            if (match == bareName) break;
        }
    }
    return dir + "/" + (match.empty() ? ToUpperAZ(bareName) : match);
}

namespace {
WinIniExtras g_extras;
}  // namespace

void SetWinIniExtras(const WinIniExtras& extras) { g_extras = extras; }
const WinIniExtras& TheWinIniExtras() { return g_extras; }

std::optional<std::string> WindowsProfileValue(const std::string& bareName, std::string_view section,
                                               std::string_view key) {
    if (WindowsDirectory().empty()) return std::nullopt;
    const auto doc = LoadProfile(WindowsDirectoryFile(bareName));
    return doc ? doc->Value(section, key) : std::nullopt;
}

std::vector<std::string> WindowsProfileKeys(const std::string& bareName, std::string_view section) {
    if (WindowsDirectory().empty()) return {};
    const auto doc = LoadProfile(WindowsDirectoryFile(bareName));
    return doc ? doc->Keys(section) : std::vector<std::string>{};
}

}  // namespace vlp
