// DOS names: the 8.3 rules, wildcard matching, name expansion and splitting,
// and the 8.3 view of host (UTF-8) names. Everything here is pure text work;
// DOS-side texts are OEM (cp437) bytes.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlp::dosfs {

// Case of OEM bytes: ASCII letters and the accented letters whose other case
// cp437 also holds.
char OemUpper(char c);
char OemLower(char c);
std::string OemUpper(std::string_view text);

// A byte that may appear in an 8.3 name (wildcards excluded).
bool IsDosNameChar(unsigned char c);
// "NAME.EXT" with 1-8 name bytes and 0-3 extension bytes, all DOS name bytes.
bool IsValid83(std::string_view oem);
bool HasWildcards(std::string_view text);
// A component whose base (the text before its first period) names a DOS
// device: NUL, CON, PRN, AUX, CLOCK$, LPT1-3, COM1-4, in any case.
bool IsDeviceName(std::string_view component);

// One path component as DOS takes it: base cut to 8 bytes and extension to 3,
// text from a second period on dropped, a trailing period dropped. "." and
// ".." are kept.
std::string Cut83(std::string_view component);

// The 11-byte FCB form of a search pattern ("*" fills its field with "?").
using FcbPattern = std::array<char, 11>;
FcbPattern MakeFcbPattern(std::string_view pattern);
// Whether an upper-case 8.3 name matches; case of the pattern is ignored.
bool MatchFcb(const FcbPattern& pattern, std::string_view name);

// The limits of DOS names: a full name, its directory part with the "\"
// that ends it, and a current directory without drive and leading "\" (so
// that the names in it still have a directory part that fits).
constexpr std::size_t kMaxFullName = 79;
constexpr std::size_t kMaxDirectoryPart = 67;
constexpr std::size_t kMaxCurrentDir = 63;

// Name expansion: `name` against the drive (0 = A) and directory that
// `currentDir(drive)` gives ("" at the root, "WORK\SRC" below). The result is
// "X:\..." in upper case, not cut: FitsDos says whether DOS may act on it.
std::string ExpandName(std::string_view name, int currentDrive,
                       const std::function<std::string(int)>& currentDir);
// Whether a full name fits: at most 79 bytes, its directory part at most 67.
// A name that does not is refused, never cut: the cut would name another entry.
bool FitsDos(std::string_view full);

// Splitting: directory up to the last "\" or ":" (cut to 67), name (cut to 8),
// extension from the last period (cut to 4).
struct SplitName {
    std::string dir, name, ext;
};
SplitName Split(std::string_view path);

// The DOS form of a host name that fits the 8.3 view as it is (case aside),
// or nullopt when the name needs an alias.
std::optional<std::string> FittingDosName(std::string_view hostName);
// The host name a new file or directory called `oem` gets: lower case, UTF-8.
std::string NewHostName(std::string_view oem);

// DOS names for the entries of one directory, given in bytewise order of
// their host names: fitting names claim themselves first, in that order; every
// other name then gets BASE~N.EXT with the lowest N still free. The same list
// gives the same result.
std::vector<std::string> AssignDosNames(const std::vector<std::string>& sortedHostNames);

}  // namespace vlp::dosfs
