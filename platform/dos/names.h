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
//
// A double quote in a typed name only quotes: no DOS name holds one, and it
// is dropped. With `hostName`, a typed component that NeedsHostLookup is first
// offered to it with the expansion so far ("X:\" or "X:\DIR"): a long name
// typed that is an entry's host name becomes that entry's DOS name, and only
// when it is none is the component cut to 8.3.
using HostNameLookup = std::function<bool(std::string_view dir, std::string_view component, std::string& dos)>;
std::string ExpandName(std::string_view name, int currentDrive,
                       const std::function<std::string(int)>& currentDir, const HostNameLookup* hostName = nullptr);
// Whether a typed component may be a host name the 8.3 cut would lose: not a
// valid 8.3 name (a period at its end aside), no wildcard in it, neither "."
// nor "..".
bool NeedsHostLookup(std::string_view component);
// Whether a typed name is expanded otherwise than component by component cut
// to 8.3: it holds a double quote or a component that NeedsHostLookup. Its
// expansion then depends on the entries of the directories on its way.
bool TypedNeedsLookup(std::string_view typed);
// One typed component as an expansion puts it after its "\": cut to 8.3 and
// upper-cased. A name ending in a component that is neither "." nor ".."
// expands as its directory part (up to and with its last "\") followed by this.
void AppendTypedComponent(std::string& out, std::string_view component);
// Whether a full name fits: at most 79 bytes, its directory part at most 67.
// A name that does not is refused, never cut: the cut would name another entry.
bool FitsDos(std::string_view full);

// Splitting: directory up to the last "\" or ":" (cut to 67), name (cut to 8),
// extension from the last period (cut to 4).
struct SplitName {
    std::string dir, name, ext;
};
SplitName Split(std::string_view path);

// How host names show in DOS.
//
// A host character shows when both the OEM (cp437) and the ANSI (cp1252) set
// hold it, so that the program can hand the name back through either; it
// shows as its capital when the OEM set holds that too, and as itself when
// not (e grave, i diaeresis: such letters are their own upper case, as
// OemUpper leaves them).
//
// A host name fits when its characters all show and make a valid 8.3 name
// whose base (the text before the first period) is no device name: it shows
// as itself in upper case. Any other name gets an alias: up to 4 readable
// bytes of the name, "~", 3 base-32 digits (0-9 and A-Z but I, L, O, U) of
// a hash (FNV-1a) of the whole host name
// and its extension (up to 3 bytes): "Long file name.txt" -> "LONG~1XR.TXT",
// "con.txt" -> "CON~ZJD.TXT". The alias depends on the name alone, so adding
// or removing other files leaves it alone, save on a collision: a taken
// candidate is followed by the next 7 hash values, then by forms with one
// byte less of prefix and one digit more (down to "L~" and 6 digits).

// The DOS form of a host name that fits the 8.3 view as it is (case aside),
// or nullopt when the name needs an alias.
std::optional<std::string> FittingDosName(std::string_view hostName);
// The host name a new file or directory called `oem` gets: lower case, UTF-8.
// When every byte of `oem` shows (ShowsInView), FittingDosName of it gives
// `oem` back.
std::string NewHostName(std::string_view oem);
// Whether every byte of an OEM name can show in the view: false for bytes
// outside the ANSI set (box drawing, Greek), which no host name shows as, so
// a name holding one is never shown.
bool ShowsInView(std::string_view oem);

// Whether two host (UTF-8) names are the same but for case, in the letters
// the OEM and ANSI sets hold.
bool SameHostNameNoCase(std::string_view a, std::string_view b);

// Whether a DOS name is unavailable to `host`: shown for another entry, or
// (for an alias) kept for another host name.
using NameTaken = std::function<bool(const std::string& dos, const std::string& host, bool alias)>;

// DOS names for host names given in bytewise order: fitting names claim
// themselves first, in that order; every other name then takes its first
// alias candidate not yet claimed nor taken. The same list gives the same
// result.
std::vector<std::string> AssignDosNames(const std::vector<std::string>& sortedHostNames, const NameTaken& taken = {});

// The first alias candidate of a name that does not fit: what AssignDosNames
// gives it in a fresh listing where no other name MayClaimAlias it.
std::string FirstAlias(std::string_view hostName);
// Whether `hostName` could take `alias` (another name's FirstAlias) in
// AssignDosNames, by fitting as it or as one of its own alias candidates.
// It may say yes where a full naming would not; never no where it would.
bool MayClaimAlias(std::string_view hostName, std::string_view alias);

}  // namespace vlp::dosfs
