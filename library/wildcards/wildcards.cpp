// Destination names for wildcard copies, reserved device names, and the disk
// questions of dir, vol and ser.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "text/textutil.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

char g_destinationBuffer[80];
char g_volumeBuffer[12];
char g_serialBuffer[10];

struct NameParts {
    std::string dir, name, ext;
};

NameParts Split(const std::string& path) {
    char dir[68] = {}, name[9] = {}, ext[5] = {};
    dos::SplitPath(path.c_str(), dir, name, ext);
    return {dir, name, ext};
}

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// The parts of a name as dos::SplitPath cuts them (the directory up to the
// last "\\" or ":", at most 67; the name before the last period, at most 8;
// the extension from it, at most 4 with the period), found in place: every
// destination formed is split, and asked whether it names a device.
struct PartsInPlace {
    std::string_view dir, name, ext;
};

PartsInPlace SplitInPlace(std::string_view path) {
    std::size_t start = path.size();
    while (start > 0 && path[start - 1] != '\\' && path[start - 1] != ':') --start;
    const std::string_view rest = path.substr(start);
    const std::size_t dot = rest == "." || rest == ".." ? std::string_view::npos : rest.rfind('.');
    PartsInPlace parts;
    parts.dir = path.substr(0, std::min<std::size_t>(start, 67));
    parts.name = rest.substr(0, std::min<std::size_t>(dot, 8));
    if (dot != std::string_view::npos) parts.ext = rest.substr(dot, 4);
    return parts;
}

// A destination as it is formed, in place: room for more than any DOS name,
// so that one too long is seen and refused rather than cut.
class Formed {
public:
    void Add(std::string_view text) {
        const std::size_t n = std::min(text.size(), sizeof text_ - 1 - length_);
        if (n == 0) return;  // an empty part may have no characters to point at
        std::memcpy(text_ + length_, text.data(), n);
        length_ += n;
    }
    void Add(char c) { Add(std::string_view(&c, 1)); }
    std::size_t Length() const { return length_; }
    char* Text() {
        text_[length_] = '\0';
        return text_;
    }

private:
    char text_[160];
    std::size_t length_ = 0;
};

// Applies a destination part with wildcards to the source part, position by
// position; an asterisk takes the rest of the source from its position.
void ApplyPattern(std::string_view pattern, std::string_view source, Formed& out) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '*') {
            if (i < source.size()) out.Add(source.substr(i));
        } else if (c == '?') {
            if (i < source.size()) out.Add(source[i]);
        } else {
            out.Add(c);
        }
    }
}

// `firstWild` is the position whose asterisk means "all of the source": 0 for
// names, 1 for extensions (position 0 holds the period).
void MatchPart(std::string_view dest, std::string_view source, std::size_t firstWild, Formed& out) {
    if (dest.empty() || (dest.size() > firstWild && dest[firstWild] == '*')) return out.Add(source);
    const std::size_t star = dest.find('*');
    if (star != std::string_view::npos) return ApplyPattern(dest.substr(0, star + 1), source, out);
    if (dest.find('?') != std::string_view::npos) return ApplyPattern(dest, source, out);
    out.Add(dest);
}

}  // namespace

BYTE ISRSVDFN(const char* name) { return dos::IsDeviceName(SplitInPlace(name).name) ? 1 : 0; }

namespace vllib {

WildDestination::WildDestination(const char* dest) {
    char full[80] = {};
    // A destination too long for DOS gives no name at all: a cut one would be another file's.
    if (dos::ExpandPath(AnsiToOemText(dest).c_str(), full) != dos::kOk) {
        dos::ClearDosError();
        return;
    }
    formed_ = true;
    std::string work = OemToAnsiText(full);
    LowerInPlace(work);
    NameParts dst = Split(work);
    work = dst.dir + dst.name + dst.ext;

    if (HasWildcard(work)) {
        if (dst.ext.empty()) dst.ext = ".";
    } else {
        dos::Byte attr = 0;
        // A name that ends in a backslash is a root directory, which DOS
        // gives no attributes for.
        bool isDir = (!work.empty() && work.back() == '\\') ||
                     (dos::GetKind(AnsiToOemText(work).c_str(), attr) == dos::kOk && (attr & dos::kDirectory));
        if (isDir) {
            dst.dir = work;
            if (dst.dir.empty() || dst.dir.back() != '\\') dst.dir += '\\';
            dst.name.clear();
            dst.ext.clear();
        } else if (dst.ext.empty()) {
            dst.ext = ".";
        }
        dos::ClearDosError();
    }
    dir_ = std::move(dst.dir);
    name_ = std::move(dst.name);
    ext_ = std::move(dst.ext);
}

void WildDestination::Apply(const char* source, char* out, std::size_t size) const {
    if (!formed_) {
        out[0] = '\0';
        return;
    }
    // In fixed buffers: a copy forms one destination for every file.
    const PartsInPlace src = SplitInPlace(source);
    Formed result;
    result.Add(dir_.empty() ? src.dir : std::string_view(dir_));
    MatchPart(name_, src.name, 0, result);
    MatchPart(ext_, src.ext, 1, result);
    char* text = result.Text();
    LowerInPlace(text);
    const bool tooDeep = result.Length() > sizeof g_destinationBuffer - 1;  // a directory too deep for the name
    CopyTruncated(ISRSVDFN(text) ? "nul" : tooDeep ? "" : text, out, size);
}

}  // namespace vllib

char* MATCHWILDARG(const char* source, const char* dest) {
    vllib::WildDestination(dest).Apply(source, g_destinationBuffer, sizeof g_destinationBuffer);
    return g_destinationBuffer;
}

// Existence for reading: a read-only file exists.
BYTE FSTATE(const char* fileName) {
    dos::Handle handle = dos::kNoHandle;
    if (dos::Open(AnsiToOemText(fileName).c_str(), dos::OpenMode::Read, handle) != dos::kOk) {
        dos::ClearDosError();
        return 0;
    }
    dos::Close(handle);
    return 1;
}

char* GETDOSVOLUME(const char* drive) {
    std::string pattern = std::string(drive).substr(0, 7) + "\\*.*";
    dos::FindData data;
    dos::Word error = dos::FindFirst(AnsiToOemText(pattern).c_str(), dos::kVolumeId, data);
    while (error == dos::kOk && !(data.attr & dos::kVolumeId)) error = dos::FindNext(data);
    if (error == dos::kOk) {
        std::string label = OemToAnsiText(data.name);
        dos::FindClose(data);
        if (label.size() > 8 && label[8] == '.') label.erase(8, 1);
        if (label.size() < 11) label.insert(0, 11 - label.size(), ' ');
        CopyTruncated(label, g_volumeBuffer, 12);
    } else if (error == dos::kPathNotFound || error == dos::kInvalidDrive) {
        std::strcpy(g_volumeBuffer, "*");
    } else {
        g_volumeBuffer[0] = '\0';
    }
    dos::ClearDosError();
    return g_volumeBuffer;
}

char* GETSERIALNUM(BYTE drive) {
    std::uint32_t serial = 0;
    if (!dos::GetMediaSerial(drive, serial)) return nullptr;
    std::snprintf(g_serialBuffer, sizeof g_serialBuffer, "%04X:%04X", unsigned(serial >> 16), unsigned(serial & 0xFFFF));
    return g_serialBuffer;
}

// 0 for a drive DOS cannot answer for.
WORD GETBLKSZ(BYTE drive) {
    dos::DiskFree info{};
    if (dos::GetDiskFree(drive, info) != dos::kOk) return 0;
    return WORD(info.sectorsPerCluster * info.bytesPerSector);
}
