// The DOS environment: a copy of the host's, values in OEM, PATH in DOS form.

#include <sys/stat.h>

#include <cstring>

#include "dos/hostpath.h"
#include "dos/state.h"
#include "host/datadir.h"
#include "keyboard/codepage.h"
#include "vlplatform/dos.h"
#include "vlplatform/text.h"

namespace vlp::dosfs {
namespace {

// Keeps the environment as a list of "NAME=value" strings, filled from the host's `environ` at the
// first GetEnv or SetEnv and held in memory from then on. Load turns values to OEM, except PATH,
// which DosPathList and WithProgramInfoDirectory rebuild from the host directories;
// PathDirectories later splits that result again. Lookups ignore case and want '=' right after the
// name, so "PA" does not find "PATH=C:\". Block joins the list into one cached string, which Load
// and Set mark stale.
bool SameName(const std::string& entry, std::string_view name) {
    return entry.size() > name.size() && entry[name.size()] == '=' &&
           StartsWithNoCase(entry, name);
}

// Host PATH entries that a drive holds, in DOS form, ";"-separated; the others
// are dropped.
std::string DosPathList(const std::string& hostList) {
    std::string out;
    std::size_t start = 0;
    // `<=` lets an empty last entry take its turn; `start` then becomes size + 1 and ends the
    // loop.
    while (start <= hostList.size()) {
        std::size_t end = hostList.find(':', start);
        if (end == std::string::npos) end = hostList.size();
        std::string entry = hostList.substr(start, end - start);
        start = end + 1;
        // An empty or relative host entry depends on the current directory, so it has no fixed DOS
        // path.
        if (entry.empty() || entry[0] != '/') continue;
        auto dos = HostToDosPath(entry);
        if (!dos) continue;
        if (!out.empty()) out += ';';
        out += *dos;
    }
    return out;
}

// The program's own .pif files are found along PATH, after the user's
// directories, when a drive holds them.
std::string WithProgramInfoDirectory(std::string path) {
    for (const std::string& dir : DataDirectories()) {
        struct stat st {};
        // "pif" is appended without a separator, so this counts on each directory ending in a
        // slash.
        if (stat((dir + "pif").c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        const auto dos = HostToDosPath(dir + "pif");
        if (!dos) continue;
        for (std::size_t start = 0; start <= path.size();) {
            std::size_t end = path.find(';', start);
            if (end == std::string::npos) end = path.size();
            // Whole entries are compared, so "C:\PIFX" does not pass for "C:\PIF".
            if (EqualNoCase(path.substr(start, end - start), *dos)) return path;
            start = end + 1;
        }
        // The first directory that exists and lies on a drive ends the search; later ones are not
        // added.
        return path.empty() ? *dos : path + ";" + *dos;
    }
    return path;
}

}  // namespace

}  // namespace vlp::dosfs

std::vector<std::string> dos::PathDirectories() {
    std::vector<std::string> dirs;
    const char* path = GetEnv("PATH");
    if (path == nullptr) return dirs;
    std::string_view rest = path;
    while (true) {
        const std::size_t end = rest.find(';');
        std::string dir(TrimBlanks(rest.substr(0, end)));
        if (!dir.empty()) {
            // Made ready for a file name to be appended: "C:\DOS" becomes "C:\DOS\", while "C:"
            // stays, since a backslash would turn the drive's current directory into its root.
            if (dir.back() != '\\' && dir.back() != ':') dir += '\\';
            dirs.push_back(std::move(dir));
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return dirs;
}

namespace vlp::dosfs {

void DosEnvironment::Load(char** hostEnvironment) {
    // PATH's directories share their parents: each is looked at once.
    const dos::LookupWindow window;
    entries_.clear();
    blockValid_ = false;
    std::size_t count = 0;
    for (char** e = hostEnvironment; e && *e; ++e) ++count;
    entries_.reserve(count);
    for (char** e = hostEnvironment; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        // Skips strings without '=' and those with an empty name.
        if (!eq || eq == *e) continue;
        const std::string_view name(*e, std::size_t(eq - *e));
        if (Get(name)) continue;  // the first of names that differ only in case wins
        // Made in place: "NAME=" and the value as DOS sees it.
        std::string entry(*e, std::size_t(eq + 1 - *e));
        if (EqualNoCase(name, "PATH"))
            entry += WithProgramInfoDirectory(DosPathList(eq + 1));
        else
            entry += Utf8ToCp437(eq + 1);
        entries_.push_back(std::move(entry));
    }
}

// The pointer leads into the entry itself, so a later Set or Load can make it stale. For
// "PATH=C:\" it is 5 characters in, past the name and '='.
const char* DosEnvironment::Get(std::string_view name) const {
    for (const std::string& entry : entries_)
        if (SameName(entry, name)) return entry.c_str() + name.size() + 1;
    return nullptr;
}

void DosEnvironment::Set(const std::string& name, const char* value) {
    blockValid_ = false;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (!SameName(*it, name)) continue;
        // An empty value removes the variable, just as a null one does.
        if (!value || !*value) entries_.erase(it);
        else *it = name + "=" + value;
        return;
    }
    if (value && *value) entries_.push_back(name + "=" + value);
}

const std::string& DosEnvironment::Block() {
    if (!blockValid_) {
        block_.clear();
        for (const std::string& entry : entries_) {
            block_ += entry;
            block_ += '\0';
        }
        // The extra NUL ends the list: "A=1" and "B=2" become A=1, NUL, B=2, NUL, NUL.
        block_ += '\0';
        blockValid_ = true;
    }
    return block_;
}

}  // namespace vlp::dosfs

namespace dos {

namespace {

vlp::dosfs::DosEnvironment& Environment() {
    auto& s = vlp::dosfs::State();
    if (!s.environmentLoaded) {
        // Set before Load, so a lookup made while it runs would see the entries so far and not
        // start a second load.
        s.environmentLoaded = true;
        s.environment.Load(environ);
    }
    return s.environment;
}

}  // namespace

const char* GetEnv(const char* name) {
    if (!name || !*name) return nullptr;
    return Environment().Get(name);
}

void SetEnv(const char* name, const char* value) {
    // A name with '=' would be stored as a shorter name with a longer value.
    if (!name || !*name || std::strchr(name, '=')) return;
    Environment().Set(name, value);
}

}  // namespace dos
