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
// Replaces the file with the document atomically; false when it could not.
// Replaces the host file whole: written beside it under a temporary name and
// renamed over it, so that it is always either the old text or the new one.
// A read-only file, or one that is no regular file, stays as it is (false).
bool ReplaceWholeFile(const std::string& hostPath, std::string_view data);
bool StoreProfile(const std::string& hostPath, const IniDocument& document);
// Whether a file is too large to be rewritten without loss.
bool ProfileTooLarge(const std::string& hostPath);

}  // namespace vlp
