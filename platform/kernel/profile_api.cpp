// The profile calls: WIN.INI for the plain ones, any file for the private ones.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "dos/hostpath.h"
#include "profile/profile.h"
#include "kernel/kernel.h"
#include "keyboard/codepage.h"
#include "vlplatform/dos.h"
#include "vlplatform/text.h"
#include "vlplatform/windows.h"

namespace vlp {
namespace {

// A backslash, slash or colon anywhere makes a name a path, so "C:APP.INI" is not bare while
// "APP.INI" is. The empty string counts as bare.
bool IsBare(const char* name) { return !std::strpbrk(name, "\\/:"); }

// Bare names land in the Windows directory, anything else goes through the DOS path mapping.
// Nothing comes back only for a bare name while no Windows directory is set; readers then work on
// an empty document and writers fail.
std::optional<std::string> ProfilePath(LPCSTR fileName) {
    if (!fileName || !*fileName) fileName = "WIN.INI";
    if (IsBare(fileName)) {
        if (WindowsDirectory().empty()) return std::nullopt;
        return WindowsDirectoryFile(Cp1252ToUtf8(fileName));
    }
    return DosToHostPath(AnsiToOemText(fileName).c_str());
}

bool IsWinIni(LPCSTR fileName) { return fileName && IsBare(fileName) && EqualNoCase(fileName, "WIN.INI"); }

bool HasLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Names that would read back as something else, or break the file, are refused.
bool ValidSection(std::string_view section) { return !HasLineEnd(section) && section.find(']') == std::string_view::npos; }

// The first character is tested after trimming because keys are compared trimmed: "  ;x" would
// read back as a comment and " [x" as a header.
bool ValidKey(std::string_view key) {
    const std::string_view t = TrimBlanks(key);
    return !t.empty() && !HasLineEnd(key) && key.find('=') == std::string_view::npos && t.front() != '[' &&
           t.front() != ';';
}

// "a\0b\0\0"; when it does not fit, the list is cut and still ends in two NULs.
std::int16_t CopyList(const std::vector<std::string>& names, char* buffer, std::size_t size) {
    std::string list;
    for (const auto& n : names) {
        list += n;
        list += '\0';
    }
    // One byte cannot hold two NULs, and size - 2 further down would wrap around.
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    // Each name already brings its NUL, so one more byte closes the list. "ab" and "c" make 5
    // bytes and need 6; with size 5 the cut copies "ab\0", adds two NULs and returns 3.
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty()) buffer[1] = '\0';
        return std::int16_t(list.empty() ? 0 : list.size());
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return std::int16_t(size - 2);
}

std::int16_t ReadString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, std::int16_t size,
                        LPCSTR fileName) {
    if (!buffer || size <= 0) return 0;
    std::shared_ptr<const IniDocument> doc;
    if (const auto path = ProfilePath(fileName)) doc = LoadProfile(*path);
    if (!doc) doc = std::make_shared<IniDocument>();
    if (const WinIniExtras& extras = TheWinIniExtras();
        extras.wanted && IsWinIni(fileName) && section && extras.wanted(*doc, section, key)) {
        auto withExtras = std::make_shared<IniDocument>(*doc);
        extras.add(*withExtras);
        doc = withExtras;
    }
    if (!section) return CopyList(doc->Sections(), buffer, std::size_t(size));
    if (!key) return CopyList(doc->Keys(section), buffer, std::size_t(size));
    std::optional<std::string> value = doc->Value(section, key);
    if (!value) {
        std::string_view def = defaultText ? defaultText : "";
        while (!def.empty() && (def.back() == ' ' || def.back() == '\t')) def.remove_suffix(1);
        value = std::string(def);
    }
    return std::int16_t(CopyTruncated(*value, buffer, std::size_t(size)));
}

UINT ReadInt(LPCSTR section, LPCSTR key, std::int16_t defaultValue, LPCSTR fileName) {
    if (!section || !key) return UINT(defaultValue);
    std::shared_ptr<const IniDocument> doc;
    if (const auto path = ProfilePath(fileName)) doc = LoadProfile(*path);
    const auto value = doc ? doc->Value(section, key) : std::nullopt;
    // The default stands in for a missing entry only, not for one whose text is no number.
    if (!value) return UINT(defaultValue);
    // Leading digits count; a value that does not start with one reads as 0.
    const char* p = value->c_str();
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    long n = 0;
    // Further digits are skipped once n reaches 100000000, so it never exceeds 999999999 and fits
    // a 32-bit long: "12345678901" gives 123456789.
    for (; *p >= '0' && *p <= '9'; ++p)
        if (n < 100000000) n = n * 10 + (*p - '0');
    // Negative numbers wrap into the unsigned result, -1 becoming the largest UINT.
    return UINT(negative ? -n : n);
}

// A failed write leaves its reason in the DOS error state, where the caller
// can tell a full disk and another writer from a file it may not write.
BOOL Failed(int error) {
    dos::SetDosError(error == ENOSPC || error == EDQUOT  ? dos::kDiskFull
                     : error == EWOULDBLOCK             ? dos::kSharingViolation
                     : error == EROFS                   ? dos::kWriteProtect
                                                        : dos::kAccessDenied);
    return FALSE;
}

BOOL Write(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section) return key || value ? FALSE : TRUE;  // all null: flush, and nothing is buffered
    if (!ValidSection(section) || (key && !ValidKey(key)) || (value && HasLineEnd(value))) return Failed(EINVAL);
    const auto path = ProfilePath(fileName);
    if (!path || ProfileTooLarge(*path)) return Failed(EACCES);
    // The edit on the document as loaded; whether it changed anything.
    auto edit = [&](IniDocument& doc) {
        return !key ? doc.RemoveSection(section) : !value ? doc.RemoveKey(section, key) : doc.Set(section, key, value);
    };
    // A write that would change nothing takes no lock and writes nothing.
    auto current = LoadProfile(*path);
    if (!current) return Failed(EACCES);  // there but unreadable: never overwrite what we could not read
    IniDocument doc = *current;
    if (!edit(doc)) return TRUE;
    if (fileName == nullptr || IsBare(fileName)) {
        // The Windows directory comes into being with its first file.
        const std::string& dir = WindowsDirectory();
        for (std::size_t i = 1; i <= dir.size(); ++i)
            if (i == dir.size() || dir[i] == '/') mkdir(dir.substr(0, i).c_str(), 0777);
    }
    // Load, edit and store again under one lock: a second writer's change is
    // loaded before this one is made, so neither is lost.
    ProfileWriteLock lock(*path);
    if (lock.Error() != 0) return Failed(lock.Error());
    current = LoadProfile(*path);
    if (!current) return Failed(EACCES);
    doc = *current;
    if (!edit(doc)) return TRUE;
    if (const int error = StoreProfile(*path, doc)) return Failed(error);
    return TRUE;
}

}  // namespace
}  // namespace vlp

std::int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, std::int16_t size) {
    return vlp::ReadString(section, key, defaultText, buffer, size, "WIN.INI");
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) { return vlp::Write(section, key, value, "WIN.INI"); }

UINT GetProfileInt(LPCSTR section, LPCSTR key, std::int16_t defaultValue) {
    return vlp::ReadInt(section, key, defaultValue, "WIN.INI");
}

std::int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer,
                                     std::int16_t size, LPCSTR fileName) {
    return vlp::ReadString(section, key, defaultText, buffer, size, fileName);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    return vlp::Write(section, key, value, fileName);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, std::int16_t defaultValue, LPCSTR fileName) {
    return vlp::ReadInt(section, key, defaultValue, fileName);
}
