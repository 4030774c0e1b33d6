// Profile files (WIN.INI, SYSTEM.INI and private ones): a parsed document
// that keeps every line as it was read, so that a rewrite changes only the
// lines the caller asked for; and a cache of documents keyed by file identity.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlp {

class IniDocument {
public:
    // Any bytes parse; a line ends at CR LF, LF or a CR alone, and keeps its ending.
    static IniDocument Parse(std::string_view text);
    std::string Serialize() const;

    // Lookups ignore ASCII and ANSI case; names are compared trimmed of blanks.
    // Of sections that repeat a name, the first holding a key answers for it.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::vector<std::string> Keys(std::string_view section) const;  // in file order, each once
    std::vector<std::string> Sections() const;                      // in file order, each once

    // Editing; each answers whether the document changed.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        std::string text;    // without its ending
        std::string ending;  // "\n", "\r\n", "\r" or "" for a last line without one
        Kind kind = Kind::Other;
        std::string name;    // section name or key, trimmed
        std::size_t valueStart = 0;  // Entry: offset of the value in text
    };
    static Line Classify(std::string text, std::string ending);
    std::string LineEnding() const;
    // [begin, end) of the body of the section whose header is at `header`.
    std::size_t SectionEnd(std::size_t header) const;
    // Just after the last line of the body that is not blank or comment.
    std::size_t InsertionPoint(std::size_t header) const;

    std::vector<Line> lines_;
};

// A value or key as Windows returns it: blanks trimmed, one pair of matching
// quotes removed.
std::string CleanValue(std::string_view raw);

// The document of a host file, read through the cache; an absent or unreadable
// file reads as empty.
std::shared_ptr<const IniDocument> LoadProfile(const std::string& hostPath);
// Replaces the host file whole: written beside it under a temporary name and
// renamed over it, so that it is always either the old text or the new one.
// 0, or the host's errno (EACCES for a read-only file, or one that is no
// regular file, which stays as it is).
int ReplaceWholeFile(const std::string& hostPath, std::string_view data);
// Replaces the file with the document, as ReplaceWholeFile does.
int StoreProfile(const std::string& hostPath, const IniDocument& document);

// The one writer of a profile: an exclusive lock on a hidden lock file beside
// it (".WIN.INI.lock" for WIN.INI; made once and never replaced, so every
// writer locks the same file), held from before the load until after the
// store. Waited for up to kWaitMs; Error() is then 0, EWOULDBLOCK when another
// writer kept it, or the errno of making the lock file.
class ProfileWriteLock {
public:
    static constexpr int kWaitMs = 5000;
    explicit ProfileWriteLock(const std::string& hostPath);
    ~ProfileWriteLock();
    ProfileWriteLock(const ProfileWriteLock&) = delete;
    ProfileWriteLock& operator=(const ProfileWriteLock&) = delete;
    int Error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// Whether a file is too large to be rewritten without loss.
bool ProfileTooLarge(const std::string& hostPath);

// Entries that WIN.INI shows beyond what its file holds (the printers the
// host has, which a layer above lists): `wanted` says whether a read of
// `section` and `key` (null: the key list) needs them, `add` puts them into a
// copy of the document. None until that layer installs them.
struct WinIniExtras {
    bool (*wanted)(const IniDocument& doc, std::string_view section, const char* key) = nullptr;
    void (*add)(IniDocument& doc) = nullptr;
};
void SetWinIniExtras(const WinIniExtras& extras);
const WinIniExtras& TheWinIniExtras();

// The Windows directory (no trailing slash); empty before InitProfiles.
const std::string& WindowsDirectory();
// The host path of a Windows-directory file, found without regard to case;
// the upper-case name inside the directory when no such file exists yet.
std::string WindowsDirectoryFile(const std::string& bareName);
// A value or the keys of a section of a profile in the Windows directory
// (SYSTEM.INI, WIN.INI), for the platform's own settings.
std::optional<std::string> WindowsProfileValue(const std::string& bareName, std::string_view section,
                                               std::string_view key);
std::vector<std::string> WindowsProfileKeys(const std::string& bareName, std::string_view section);

}  // namespace vlp
