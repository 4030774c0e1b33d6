#include "dos/names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

#include "dos/flat_table.h"
#include "keyboard/codepage.h"
#include "keyboard/tables.h"
#include "vlplatform/text.h"

namespace vlp::dosfs {
namespace {

// Simple case mapping, enough for the letters cp437 and cp1252 hold.
constexpr char32_t UnicodeUpper(char32_t u) {
    if (u >= 'a' && u <= 'z') return u - 32;
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return u - 32;
    if (u == 0xFF) return 0x178;
    if (u == 0x153) return 0x152;  // oe
    if (u == 0x161) return 0x160;  // s caron
    if (u == 0x17E) return 0x17D;  // z caron
    return u;
}

constexpr char32_t UnicodeLower(char32_t u) {
    if (u >= 'A' && u <= 'Z') return u + 32;
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return u + 32;
    if (u == 0x178) return 0xFF;
    if (u == 0x152) return 0x153;
    if (u == 0x160) return 0x161;
    if (u == 0x17D) return 0x17E;
    return u;
}

// The cp437 byte of a character, -1 for none; the lowest byte when two show it.
constexpr int Cp437ByteOf(char32_t u) {
    if (u < 0x80) return int(u);
    for (int i = 0; i < 128; ++i)
        if (kCp437High[i] == u) return 0x80 + i;
    return -1;
}

// Made at compile time: every name compared or expanded goes through them.
struct CaseTables {
    std::array<char, 256> upper{}, lower{};
    constexpr CaseTables() {
        for (int b = 0; b < 256; ++b) {
            upper[b] = lower[b] = char(b);
            char32_t u = b < 0x80 ? char32_t(b) : kCp437High[b - 0x80];
            int up = Cp437ByteOf(UnicodeUpper(u));
            int low = Cp437ByteOf(UnicodeLower(u));
            if (b >= 0x20 && up >= 0x20) upper[b] = char(up);
            if (b >= 0x20 && low >= 0x20) lower[b] = char(low);
        }
    }
};

constexpr CaseTables kCaseTables;

const CaseTables& Tables() { return kCaseTables; }

// The OEM byte a host character shows as, or -1 when it has none. The
// character must be in both the OEM and the ANSI set, so that the program can
// hand the name back through either. It shows in upper case when the OEM set
// holds its capital; a letter whose capital it lacks (e grave, i diaeresis)
// is its own upper case, as OemUpper leaves it.
int ShownByte(char32_t u) {
    int own = UnicodeToCp437(u);
    if (own < 0 || UnicodeToCp1252(u) < 0) return -1;
    char32_t up = UnicodeUpper(u);
    int upper = UnicodeToCp437(up);
    return upper >= 0 && UnicodeToCp1252(up) >= 0 ? upper : own;
}

}  // namespace

char OemUpper(char c) { return Tables().upper[static_cast<unsigned char>(c)]; }
char OemLower(char c) { return Tables().lower[static_cast<unsigned char>(c)]; }

std::string OemUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = OemUpper(c);
    return out;
}

namespace {

// A table: every character of every name looked up passes here. Read in
// place by IsValid83, not through the exported call.
constexpr auto kDosNameChars = [] {
    std::array<bool, 256> allowed{};
    for (int i = 0x21; i < 256; ++i) allowed[std::size_t(i)] = i != 0x7F;
    for (const char refused : std::string_view("\"*+,./:;<=>?[\\]|"))
        allowed[static_cast<unsigned char>(refused)] = false;
    return allowed;
}();

}  // namespace

bool IsDosNameChar(unsigned char c) { return kDosNameChars[c]; }

bool IsValid83(std::string_view oem) {
    std::size_t dot = oem.find('.');
    std::string_view base = oem.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view{} : oem.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
    if (dot != std::string_view::npos && ext.empty()) return false;
    for (char c : base)
        if (!kDosNameChars[static_cast<unsigned char>(c)]) return false;
    for (char c : ext)
        if (!kDosNameChars[static_cast<unsigned char>(c)]) return false;
    return true;
}

// A device is named by the whole last component (with or without a colon):
// "con" and "c:\\work\\prn" are devices, "nul.con" and "con.txt" are files.
bool IsDeviceName(std::string_view component) {
    if (!component.empty() && component.back() == ':') component.remove_suffix(1);
    return dos::IsDeviceName(component);
}

}  // namespace vlp::dosfs

bool dos::IsDeviceName(std::string_view name) {
    static constexpr std::string_view kDevices[] = {"NUL",  "CON",  "PRN",  "AUX",  "CLOCK$", "LPT1",
                                                    "LPT2", "LPT3", "COM1", "COM2", "COM3",   "COM4"};
    // Most names are files: only 3, 4 and 6 letters can name a device.
    if (name.size() != 3 && name.size() != 4 && name.size() != 6) return false;
    for (std::string_view d : kDevices)
        if (EqualNoCase(name, d)) return true;
    return false;
}

namespace vlp::dosfs {

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

namespace {

// A component's 8.3 pieces: up to 8 bytes before its first ".", up to 3
// after it; "." and ".." stay whole.
struct Cut83Pieces {
    std::string_view base, ext;
};
Cut83Pieces PiecesOf83(std::string_view component) {
    if (component == "." || component == "..") return {component, {}};
    const std::size_t dot = component.find('.');
    Cut83Pieces pieces{component.substr(0, std::min<std::size_t>(dot, 8)), {}};
    if (dot != std::string_view::npos) {
        const std::string_view ext = component.substr(dot + 1);
        pieces.ext = ext.substr(0, std::min<std::size_t>(ext.find('.'), 3));
    }
    return pieces;
}

// Cut83 of `component` at the end of `out`.
void AppendCut83(std::string& out, std::string_view component) {
    const Cut83Pieces pieces = PiecesOf83(component);
    out += pieces.base;
    if (pieces.ext.empty()) return;
    out += '.';
    out += pieces.ext;
}

}  // namespace

std::string Cut83(std::string_view component) {
    std::string out;
    AppendCut83(out, component);
    return out;
}

FcbPattern MakeFcbPattern(std::string_view pattern) {
    FcbPattern fcb;
    fcb.fill(' ');
    std::size_t dot = pattern.find('.');
    if (pattern == "." || pattern == "..") dot = std::string_view::npos;
    auto fill = [&](std::string_view part, std::size_t at, std::size_t width) {
        for (std::size_t i = 0; i < part.size() && i < width; ++i) {
            if (part[i] == '*') {
                for (std::size_t k = i; k < width; ++k) fcb[at + k] = '?';
                return;
            }
            fcb[at + i] = OemUpper(part[i]);
        }
    };
    fill(pattern.substr(0, dot), 0, 8);
    if (dot != std::string_view::npos) {
        std::string_view ext = pattern.substr(dot + 1);
        fill(ext.substr(0, ext.find('.')), 8, 3);
    }
    return fcb;
}

bool MatchFcb(const FcbPattern& pattern, std::string_view name) {
    FcbPattern fcb;
    fcb.fill(' ');
    std::size_t dot = name == "." || name == ".." ? std::string_view::npos : name.find('.');
    std::string_view base = name.substr(0, dot);
    for (std::size_t i = 0; i < base.size() && i < 8; ++i) fcb[i] = base[i];
    if (dot != std::string_view::npos) {
        std::string_view ext = name.substr(dot + 1);
        for (std::size_t i = 0; i < ext.size() && i < 3; ++i) fcb[8 + i] = ext[i];
    }
    for (std::size_t i = 0; i < fcb.size(); ++i)
        if (pattern[i] != '?' && pattern[i] != OemUpper(fcb[i])) return false;
    return true;
}

void AppendTypedComponent(std::string& out, std::string_view component) {
    // AppendCut83's pieces, upper-cased as they are written: every name
    // parsed passes here.
    const auto [base, ext] = PiecesOf83(component);
    const CaseTables& cases = Tables();
    std::size_t at = out.size();
    out.resize(at + base.size() + (ext.empty() ? 0 : ext.size() + 1));
    for (char c : base) out[at++] = char(cases.upper[static_cast<unsigned char>(c)]);
    if (ext.empty()) return;
    out[at++] = '.';
    for (char c : ext) out[at++] = char(cases.upper[static_cast<unsigned char>(c)]);
}

bool NeedsHostLookup(std::string_view component) {
    if (component.empty() || component == "." || component == ".." || HasWildcards(component)) return false;
    // "NAME." is NAME, as DOS drops the period: destinations formed for a
    // name without extension end so.
    if (component.back() == '.') component.remove_suffix(1);
    return !IsValid83(component);
}

bool TypedNeedsLookup(std::string_view typed) {
    if (typed.find('"') != std::string_view::npos) return true;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= typed.size(); ++i) {
        if (i == typed.size() || typed[i] == '\\' || typed[i] == '/' || (i == 1 && typed[i] == ':')) {
            if (NeedsHostLookup(typed.substr(start, i - start))) return true;
            start = i + 1;
        }
    }
    return false;
}

std::string ExpandName(std::string_view name, int currentDrive,
                       const std::function<std::string(int)>& currentDir, const HostNameLookup* hostName) {
    // Quotes go first: what they enclose is one name.
    std::string unquoted;
    if (name.find('"') != std::string_view::npos) {
        for (char c : name)
            if (c != '"') unquoted += c;
        name = unquoted;
    }
    const CaseTables& cases = Tables();
    // "/" counts as "\"; the typed name is upper-cased as its pieces go into
    // the result, so it is not copied first.
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    int drive = currentDrive;
    std::string_view rest = name;
    if (rest.size() >= 2 && rest[1] == ':') {
        const char letter = char(cases.upper[static_cast<unsigned char>(rest[0])]);
        if (letter >= 'A' && letter <= 'Z') {
            drive = letter - 'A';
            rest.remove_prefix(2);
        }
    }
    // The components go straight into the result, one "\" before each but
    // the first; ".." takes back the last one.
    std::string out;
    out.reserve(kMaxFullName + 1);
    out += char('A' + drive);
    out += ":\\";
    constexpr std::size_t kRoot = 3;
    std::size_t parts = 0;
    auto push = [&](std::string_view piece, bool typed) {
        if (piece.empty() || piece == ".") return;
        if (piece == "..") {
            // ".." at the root stays at the root
            if (parts > 0) out.resize(--parts == 0 ? kRoot : out.rfind('\\'));
            return;
        }
        std::string dos;
        const bool found = typed && hostName && NeedsHostLookup(piece) && (*hostName)(out, piece, dos);
        if (parts++ > 0) out += '\\';
        if (found) out += dos;
        else if (typed) AppendTypedComponent(out, piece);
        else AppendCut83(out, piece);
    };
    auto pushAll = [&](std::string_view path, bool typed) {
        std::size_t start = 0;
        while (start <= path.size()) {
            std::size_t end = start;
            while (end < path.size() && !(typed ? separator(path[end]) : path[end] == '\\')) ++end;
            push(path.substr(start, end - start), typed);
            start = end + 1;
        }
    };
    if (rest.empty() || !separator(rest[0])) pushAll(currentDir(drive), false);
    pushAll(rest, true);
    if (!rest.empty() && separator(rest.back()) && parts > 0) out += '\\';
    return out;
}

namespace {

// The last "\" or ":", or npos: a plain loop, as every name looked up and
// every expansion passes here (find_last_of walks the set for each byte).
std::size_t LastSeparator(std::string_view path) {
    for (std::size_t i = path.size(); i-- > 0;)
        if (path[i] == '\\' || path[i] == ':') return i;
    return std::string_view::npos;
}

}  // namespace

bool FitsDos(std::string_view full) {
    if (full.size() > kMaxFullName) return false;
    std::size_t cut = LastSeparator(full);
    return cut == std::string_view::npos || cut + 1 <= kMaxDirectoryPart;
}

SplitName Split(std::string_view path) {
    SplitName out;
    std::size_t cut = LastSeparator(path);
    std::size_t nameStart = cut == std::string_view::npos ? 0 : cut + 1;
    out.dir = std::string(path.substr(0, std::min<std::size_t>(nameStart, 67)));
    std::string_view rest = path.substr(nameStart);
    std::size_t dot = rest.rfind('.');
    if (rest == "." || rest == "..") dot = std::string_view::npos;
    out.name = std::string(rest.substr(0, std::min<std::size_t>(dot, 8)));
    if (dot != std::string_view::npos) out.ext = std::string(rest.substr(dot, 4));
    return out;
}

std::optional<std::string> FittingDosName(std::string_view hostName) {
    // No 8.3 name is longer than 12 bytes: a longer one stops here, and the
    // others are made on the stack.
    constexpr std::size_t kMax83 = 12;
    char buffer[kMax83];
    std::size_t size = 0;
    for (std::size_t i = 0; i < hostName.size();) {
        if (size == kMax83) return std::nullopt;
        // Printable ASCII is the same in both sets, and so is its capital.
        const unsigned char c = static_cast<unsigned char>(hostName[i]);
        if (c >= 0x20 && c < 0x7F) {
            buffer[size++] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c);
            ++i;
            continue;
        }
        // Malformed UTF-8 decodes as U+FFFD, which no DOS byte shows.
        int b = ShownByte(NextUtf8(hostName, i));
        if (b < 0) return std::nullopt;
        buffer[size++] = char(b);
    }
    const std::string_view oem(buffer, size);
    // A device name, with or without an extension, would be taken for the
    // device when typed back.
    if (!IsValid83(oem) || IsDeviceName(oem.substr(0, oem.find('.')))) return std::nullopt;
    return std::string(oem);
}

std::string NewHostName(std::string_view oem) {
    // Printable ASCII, the same in both sets, is lowered in place; the first
    // other byte and all after it go through Unicode.
    std::size_t ascii = 0;
    while (ascii < oem.size() && oem[ascii] >= 0x20 && oem[ascii] < 0x7F) ++ascii;
    std::string out(oem.substr(0, ascii));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    for (char c : oem.substr(ascii)) {
        if (c >= 0x20 && c < 0x7F)
            out += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        else
            AppendUtf8(out, UnicodeLower(Cp437ToUnicode(static_cast<unsigned char>(c))));
    }
    return out;
}

bool SameHostNameNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
        if (x < 0x80 && y < 0x80) {
            if (LowerAZ(char(x)) != LowerAZ(char(y))) return false;
            ++i;
            ++j;
            continue;
        }
        if (UnicodeUpper(NextUtf8(a, i)) != UnicodeUpper(NextUtf8(b, j))) return false;
    }
    return i == a.size() && j == b.size();
}

bool ShowsInView(std::string_view oem) {
    // ASCII is the same in both sets: only the high half needs the look-up.
    for (char c : oem)
        if (static_cast<unsigned char>(c) >= 0x80 && UnicodeToCp1252(Cp437ToUnicode(static_cast<unsigned char>(c))) < 0) return false;
    return true;
}

namespace {

// The readable part of the alias of a name that does not fit: its first
// bytes and its extension (from the last period, at most 3 bytes), blanks
// and periods dropped, leading periods ignored, unshowable characters as "_".
std::pair<std::string, std::string> AliasParts(std::string_view hostName) {
    std::size_t start = hostName.find_first_not_of('.');
    if (start == std::string_view::npos) start = hostName.size();
    std::string_view body = hostName.substr(start);
    std::size_t dot = body.rfind('.');
    auto convert = [](std::string_view part, std::size_t limit) {
        std::string out;
        for (std::size_t i = 0; i < part.size() && out.size() < limit;) {
            const char32_t u = NextUtf8(part, i);
            if (u == ' ' || u == '.') continue;
            int b = ShownByte(u);
            out += b >= 0 && IsDosNameChar(static_cast<unsigned char>(b)) ? char(b) : '_';
        }
        return out;
    };
    std::string base = convert(body.substr(0, dot), 4);
    std::string ext = dot == std::string_view::npos ? std::string() : convert(body.substr(dot + 1), 3);
    if (base.empty()) base.push_back('_');
    return {base, ext};
}

// FNV-1a over the host name's bytes: the same in every run and on every host.
std::uint64_t NameHash(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// The alias candidates of one name, in the order they are tried: the
// readable prefix (4 bytes at most), "~" and 3 base-32 digits of the hash,
// then the 7 following values; past those, one byte less of prefix and one
// digit more, down to 1 and 6 digits, where the values go on until one is free.
class AliasCandidates {
public:
    explicit AliasCandidates(std::string_view hostName) : hash_(NameHash(hostName)) {
        std::tie(base_, ext_) = AliasParts(hostName);
    }

    std::string Next() {
        constexpr int kTiers = 4;
        constexpr std::uint64_t kProbesPerTier = 8;
        if (probe_ == kProbesPerTier && tier_ + 1 < kTiers) {
            ++tier_;
            probe_ = 0;
        }
        const int digits = 3 + tier_;
        std::uint64_t value = (hash_ + probe_++) & ((std::uint64_t(1) << (5 * digits)) - 1);
        std::string name = base_.substr(0, std::size_t(4 - tier_)) + '~';
        std::string tail(std::size_t(digits), '0');
        // Digits and letters but I, L, O and U, which read as others.
        for (int i = digits - 1; i >= 0; --i, value >>= 5) tail[std::size_t(i)] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"[value & 31];
        name += tail;
        if (!ext_.empty()) name += '.' + ext_;
        return name;
    }

private:
    std::uint64_t hash_;
    std::string base_, ext_;
    int tier_ = 0;
    std::uint64_t probe_ = 0;
};

}  // namespace

std::string FirstAlias(std::string_view hostName) { return AliasCandidates(hostName).Next(); }

bool MayClaimAlias(std::string_view hostName, std::string_view alias) {
    // As itself: printable ASCII fits as its capitals, so only another case
    // of the alias can; other bytes are named as AssignDosNames names them.
    const bool ascii = std::all_of(hostName.begin(), hostName.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F; });
    if (ascii ? EqualNoCase(hostName, alias) : FittingDosName(hostName) == alias) return true;
    // As an alias: every candidate starts with the first byte of its
    // readable prefix and ends with its extension, which holds no period.
    const auto [base, ext] = AliasParts(hostName);
    const std::size_t dot = alias.find('.');
    const std::string_view aliasExt = dot == std::string_view::npos ? std::string_view() : alias.substr(dot + 1);
    return !alias.empty() && base[0] == alias[0] && ext == aliasExt;
}

std::vector<std::string> AssignDosNames(const std::vector<std::string>& sortedHostNames, const NameTaken& taken) {
    std::vector<std::string> dos(sortedHostNames.size());
    // The names claimed so far, as views of their places in `dos`, which
    // never moves: one flat table, no node or copy per name.
    struct Claimed {
        using Slot = std::string_view;
        static bool Used(Slot s) { return s.data() != nullptr; }
        static std::uint64_t Hash(std::string_view name) { return HashName(name); }
        static bool Holds(Slot s, std::string_view name) { return s == name; }
    };
    FlatTable<Claimed> claimed;
    claimed.Reserve(sortedHostNames.size());
    auto claim = [&](std::size_t i, std::string& name, bool alias) {
        if (claimed.Find(std::string_view(name)) || (taken && taken(name, sortedHostNames[i], alias))) return false;
        dos[i] = std::move(name);
        claimed.Put(std::string_view(dos[i]), std::string_view(dos[i]));
        return true;
    };
    std::vector<std::size_t> needAlias;
    for (std::size_t i = 0; i < sortedHostNames.size(); ++i) {
        auto fit = FittingDosName(sortedHostNames[i]);
        if (!fit || !claim(i, *fit, false)) needAlias.push_back(i);
    }
    for (std::size_t i : needAlias) {
        AliasCandidates candidates(sortedHostNames[i]);
        for (;;) {
            std::string name = candidates.Next();
            if (claim(i, name, true)) break;
        }
    }
    return dos;
}

}  // namespace vlp::dosfs
