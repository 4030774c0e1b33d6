#include "files/dir_listing.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "console/console_window.h"
#include "console/messages.h"
#include "console/output_device.h"
#include "console/screen_buffer.h"
#include "files/dos_names.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "core/text.h"
#include "vllib/vllib.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace dirlist {
namespace {

// Every entry but volume labels.
constexpr std::uint8_t kSearchMask = dos::kReadOnly | dos::kHidden | dos::kSystem | dos::kDirectory | dos::kArchive;
// A subdirectory's full name and its backslash must fit DOS's 67-character
// directory part, or the names below it would be cut and name other entries.
constexpr std::size_t kMaxDirectoryName = 66;

using Compare = int (*)(const Entry*, const Entry*);

int ByName(const Entry* a, const Entry* b) {
    return std::strcmp(a->name, b->name);  // bytewise: strcmp compares as unsigned char
}
int ByExtension(const Entry* a, const Entry* b) { return std::strcmp(RETURNEXT(a->name), RETURNEXT(b->name)); }
// Dates and sizes unsigned: a file from 2044 on or of 2 GB and more must not sort first.
int ByDate(const Entry* a, const Entry* b) { return a->time < b->time ? -1 : a->time > b->time ? 1 : 0; }
int BySize(const Entry* a, const Entry* b) { return a->size < b->size ? -1 : a->size > b->size ? 1 : 0; }

// Hoare partitioning around the middle element; of the two parts the smaller is
// sorted by recursion and the larger in the loop, which gives the same result as
// recursing on both and bounds the stack.
void QuickSort(std::vector<const Entry*>& a, std::ptrdiff_t left, std::ptrdiff_t right, Compare compare,
               bool descending) {
    auto less = [&](const Entry* x, const Entry* y) { return descending ? compare(y, x) < 0 : compare(x, y) < 0; };
    while (left < right) {
        std::ptrdiff_t i = left, j = right;
        const Entry* pivot = a[std::size_t(left + (right - left) / 2)];
        do {
            while (less(a[std::size_t(i)], pivot)) ++i;
            while (less(pivot, a[std::size_t(j)])) --j;
            if (i <= j) {
                std::swap(a[std::size_t(i)], a[std::size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - left < right - i) {
            if (left < j) QuickSort(a, left, j, compare, descending);
            left = i;
        } else {
            if (i < right) QuickSort(a, i, right, compare, descending);
            right = j;
        }
    }
}

bool IsDots(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void PadTo(std::string& text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
}

std::string PlainNumber(std::uint64_t n) {
    if (n <= std::uint64_t(std::numeric_limits<std::int32_t>::max())) return OUTNUMSTR(std::int32_t(n));
    return std::to_string(n);
}

std::string Lowered(std::string text) {
    LowerInPlace(text.data());
    return text;
}

// Prints MessageLine; false when the output failed (the reporter has then moved
// the output to the console or the null device).
bool Printed(bool lineEnd) {
    OutputDevice& out = *Ctx().output;
    const OutputDevice::Binding before = out.Bound();
    if (lineEnd)
        PrintMessageLine();
    else
        PrintMessageText();
    return out.Bound() == before;
}

bool PrintLine(const std::string& text) {
    SetMessageText(text.c_str());
    return Printed(true);
}

bool Reported(Err code, const std::string& argument) {
    OutputDevice& out = *Ctx().output;
    const OutputDevice::Binding before = out.Bound();
    ReportError(code, argument.c_str());
    return out.Bound() == before;
}

std::uint8_t DriveNumber(char letter) {
    letter = UpperAZ(letter);
    return letter >= 'A' && letter <= 'Z' ? std::uint8_t(letter - 'A' + 1) : 0;
}

struct Identity {
    std::uint64_t device, node;
    bool operator==(const Identity&) const = default;
};

bool IdentityOf(const std::string& ansiName, Identity& id) {
    const OemName oem(ansiName.c_str());
    return dos::DirectoryIdentity(oem, id.device, id.node);
}

// A directory part of 67 and an 8.3 name make at most 79: no cut is needed.
std::string SubdirectoryName(const std::string& lowerDir, const char* found) {
    std::string name = lowerDir + found;
    LowerInPlace(name.data());
    return name;
}

// The subdirectories among the names of the file set of `dir` followed by
// "*.*", in its order and form (full, lower case, at most 79 characters). The
// DOS layer tells directories without an attribute query per name.
std::vector<std::string> Subdirectories(const std::string& dir) {
    struct Sink {
        std::string prefix;
        std::vector<std::string> names;
    } sink{Lowered(dir), {}};
    const OemName oem((dir + "*.*").c_str());
    dos::FindNames(
        oem,
        [](const char* name, dos::ListedKind kind, void* context) {
            if (kind != dos::ListedKind::Directory) return;
            auto& s = *static_cast<Sink*>(context);
            char found[13] = {};
            CopyTruncated(name, found, sizeof found);
            OemToAnsi(found, found);
            s.names.push_back(SubdirectoryName(s.prefix, found));
        },
        &sink);
    dos::ClearDosError();
    return std::move(sink.names);
}

// WIN.INI [Velbrin] LongNames=yes: the one-column long layout and
// findfile's show the host's own name at the right of an entry whose DOS
// name is not that name.
// Off by default, so that the listing stays as scripts read it.
bool HostNamesWanted() { return VelbrinSwitch("LongNames"); }

class Lister {
public:
    Lister(const Options& options, CommandArgs& args) : options_(options), args_(args) {
        LoadText(Msg::DirTag, dirTag_);
        LoadText(Msg::DirTagShort, dirTagShort_);
        hostNames_ = !Is(kWide | kBare | kFourColumns | kTwoColumns | kTotalsOnly) && HostNamesWanted();
    }

    // `self`, when known, is the identity of the pattern's directory;
    // `plainDevice` a device known to hold no pseudo file system.
    int Tree(const std::string& pattern, const Identity* self = nullptr, const std::uint64_t* plainDevice = nullptr);
    // `subdirs`, when given, receives the subdirectories met on the way if the
    // listing searched the whole directory ("*.*"), and says so.
    int One(const std::string& pattern, std::vector<std::string>* subdirs = nullptr, bool* complete = nullptr);

private:
    bool Is(std::uint16_t flag) const { return (options_.layout & flag) != 0; }
    int VolumeLine(const std::string& pattern);
    // A deque: a big listing grows without the copy and double room of a vector.
    void Read(const std::string& path, std::deque<Entry>& entries, bool& denied, std::vector<std::string>* subdirs);
    int PrintEntries(const std::string& path, const std::vector<const Entry*>& order);
    int Totals(const std::string& path, std::uint64_t bytes, std::uint64_t count, std::uint64_t allocated);
    std::string LongForm(const Entry& e, const std::string& base, const std::string& ext) const;
    std::string ShortForm(const Entry& e, const std::string& base, const std::string& ext) const;
    int PageEntries() const;
    bool Pause();

    Options options_;
    CommandArgs& args_;
    char dirTag_[80];
    char dirTagShort_[80];
    std::vector<Identity> ancestors_;
    bool hostNames_ = false;
    std::vector<std::string> shownHosts_;  // of the directory being listed, as Entry::host counts them
};

int Lister::VolumeLine(const std::string& pattern) {
    const std::string drive =
        pattern.find(':') != std::string::npos ? pattern.substr(0, 2) : CurrentDirectory().substr(0, 2);
    std::string label = GETDOSVOLUME(drive.c_str());  // copied: the library's buffer is reused
    SetMessage(Msg::DirVolumeInDrive);
    AppendMessageText(std::string(1, UpperAZ(drive[0])).c_str());
    AppendMessage(Msg::Is);
    if (label.empty())
        AppendMessage(Msg::Unlabeled);
    else
        AppendMessageText(label.c_str());
    if (const char* serial = GETSERIALNUM(DriveNumber(drive[0]))) {
        AppendMessage(Msg::SerialNumberIs);
        AppendMessageText(serial);
    }
    return Printed(true) ? kListed : kPrintFailed;
}

void Lister::Read(const std::string& path, std::deque<Entry>& entries, bool& denied,
                  std::vector<std::string>* subdirs) {
    const OemName oem(path.c_str());
    dos::FindData data;
    dos::Word error = dos::FindFirst(oem, kSearchMask, data);
    denied = error == dos::kAccessDenied;
    const bool search = Is(kSearch);
    shownHosts_.clear();
    const std::string prefix = subdirs ? Lowered(path.substr(0, path.size() - 3)) : std::string();  // drops "*.*"
    while (error == dos::kOk) {
        Entry e{};
        e.attr = data.attr;
        e.time = (std::uint32_t(data.date) << 16) | data.time;
        e.size = data.size;
        OemToAnsi(data.name, e.name);
        if (hostNames_) {
            char host[256] = {};
            // A host name that is the DOS name but for case says nothing new.
            char dosName[13] = {};
            std::memcpy(dosName, e.name, sizeof dosName);
            if (dos::FindHostName(data, host, sizeof host)) {
                std::string lowerHost = host;
                AnsiLower(lowerHost.data());
                if (lowerHost != AnsiLower(dosName)) {
                    shownHosts_.emplace_back(host);
                    e.host = std::uint32_t(shownHosts_.size());
                }
            }
        }
        if (subdirs && (e.attr & dos::kDirectory) && !IsDots(e.name)) subdirs->push_back(SubdirectoryName(prefix, e.name));
        // A search lists matches only; "." and ".." would make every directory one.
        if (Passes(options_.filter, e.attr) && !(search && IsDots(e.name))) entries.push_back(e);
        error = dos::FindNext(data);
    }
    dos::FindClose(data);
    dos::ClearDosError();
}

std::string Lister::LongForm(const Entry& e, const std::string& base, const std::string& ext) const {
    std::string line = Is(kSearch) ? "   " : "";
    const std::size_t baseStart = line.size();
    line += base;
    PadTo(line, baseStart + 9);
    const std::size_t extStart = line.size();
    line += ext;
    PadTo(line, extStart + 4);
    if (e.attr & dos::kDirectory)
        line += dirTag_;
    else
        line += RightAligned(PlainNumber(e.size), 8);
    if (!Is(kTwoColumns | kNoAttributes | kSearch)) {
        line += "  [";
        line += (e.attr & dos::kReadOnly) ? 'R' : '.';
        line += (e.attr & dos::kHidden) ? 'H' : '.';
        line += (e.attr & dos::kSystem) ? 'S' : '.';
        line += (e.attr & dos::kArchive) ? 'A' : '.';
        line += ']';
    }
    const std::uint16_t date = std::uint16_t(e.time >> 16), time = std::uint16_t(e.time & 0xFFFF);
    line += "  ";
    line += RightAligned(OUTNUMSTR((date >> 5) & 0x0F), 2);
    line += '-';
    line += NUMSTR(std::int16_t(date & 0x1F));
    line += '-';
    line += NUMSTR(std::int16_t((1980 + (date >> 9)) % 100));
    line += "  ";
    line += RightAligned(OUTNUMSTR(time >> 11), 2);
    line += ':';
    line += NUMSTR(std::int16_t((time >> 5) & 0x3F));
    if (e.host != 0) {
        line += "  ";
        line += shownHosts_[e.host - 1];
    }
    return line;
}

std::string Lister::ShortForm(const Entry& e, const std::string& base, const std::string& ext) const {
    const bool directory = (e.attr & dos::kDirectory) != 0;
    const bool brackets = directory && Is(kWide);
    std::string item = brackets ? "[" : "";
    item += base;
    if (!ext.empty()) {
        item += '.';
        item += ext;
    }
    if (brackets) item += ']';
    if (Is(kWide)) {
        PadTo(item, 15);
    } else if (Is(kFourColumns)) {
        PadTo(item, 12);
        if (directory) {
            item += dirTagShort_;
        } else {
            item += ' ';
            item += RightAligned(KilobyteForm(e.size), 4);
        }
    }
    return item;
}

int Lister::PageEntries() const {
    // The console shows R rows (PageLines is R - 1); a page holds R - 2 lines.
    const int lines = std::max(1, Ctx().screen->PageLines() - 1);
    if (Is(kBare)) return lines;  // one entry per line, whatever the decoration
    if (Is(kWide)) return 5 * lines;
    if (Is(kFourColumns)) return 4 * lines;
    if (Is(kTwoColumns)) return 2 * lines;
    return lines;
}

bool Lister::Pause() {
    AppendMessage(Msg::PressAnyKey);
    if (!Printed(false)) return false;
    Ctx().console->TakeAnswerKey();
    return Printed(true);
}

int Lister::PrintEntries(const std::string& path, const std::vector<const Entry*>& order) {
    const bool keepCase = Is(kKeepCase);
    const bool totalsOnly = Is(kTotalsOnly);
    const bool bare = Is(kBare);
    const bool longLayout = !Is(kWide | kBare | kFourColumns);
    const bool twoColumns = longLayout && Is(kTwoColumns);
    const int perLine = bare ? 1 : longLayout ? (twoColumns ? 2 : 1) : Is(kWide) ? 5 : 4;
    const bool pause = Is(kPause) && !totalsOnly;
    const int pageEntries = pause ? PageEntries() : 0;
    std::uint32_t cluster = GETBLKSZ(DriveNumber(path[0]));
    if (cluster == 0) {
        // A cluster of 64K does not fit the library's 16 bits.
        dos::DiskFree info{};
        if (dos::GetDiskFree(DriveNumber(path[0]), info) == dos::kOk)
            cluster = std::uint32_t(info.sectorsPerCluster) * info.bytesPerSector;
    }
    std::uint64_t bytes = 0, allocated = 0;
    std::string line, base, ext;
    int column = 0;
    for (std::size_t k = 1; k <= order.size(); ++k) {
        const Entry& e = *order[k - 1];
        if (!totalsOnly && !(bare && IsDots(e.name))) {
            const char* dot = e.name[0] == '.' ? nullptr : std::strchr(e.name, '.');
            base.assign(e.name, dot ? std::size_t(dot - e.name) : std::strlen(e.name));
            ext.assign(dot ? dot + 1 : "");
            if (!keepCase && !(e.attr & dos::kDirectory)) {
                LowerInPlace(base.data());
                LowerInPlace(ext.data());
            }
            if (column > 0 && !Is(kWide)) line += "   ";
            line += longLayout && !bare ? LongForm(e, base, ext) : ShortForm(e, base, ext);
            if (++column == perLine || k == order.size()) {
                if (!PrintLine(line)) return kPrintFailed;
                line.clear();
                column = 0;
            }
        }
        bytes += e.size;
        allocated += cluster ? (e.size + cluster - 1) / cluster * cluster : e.size;
        if (pause && k % std::size_t(pageEntries) == 0 && !Pause()) return kPrintFailed;
        CheckInterrupt(args_);
        if (args_.status == kInterrupted) return kInterrupted;
    }
    if (bare || Is(kSearch)) return kListed;
    return Totals(path, bytes, order.size(), allocated);
}

int Lister::Totals(const std::string& path, std::uint64_t bytes, std::uint64_t count, std::uint64_t allocated) {
    std::string line = RightAligned(CommaNumber(bytes), 13);
    SetMessageText(line.c_str());
    AppendMessage(Msg::BytesIn);
    AppendMessageText(PlainNumber(count).c_str());
    AppendMessage(Msg::FileCount);
    AppendMessage(Msg::CountIndent);
    AppendMessageText(CommaNumber(allocated).c_str());
    AppendMessage(Msg::BytesAllocated);
    if (!Printed(true)) return kPrintFailed;
    // The true free space: the 16-bit counts of DOS would stop near 2 GB.
    const std::int64_t free = dos::DiskFreeBytes(DriveNumber(path[0]));
    line = RightAligned(CommaNumber(free > 0 ? std::uint64_t(free) : 0), 13);
    SetMessageText(line.c_str());
    AppendMessage(Msg::BytesFree);
    return Printed(true) ? kListed : kPrintFailed;
}

int Lister::One(const std::string& pattern, std::vector<std::string>* subdirs, bool* complete) {
    if (!Is(kBare | kTotalsOnly | kSearch)) {
        if (int result = VolumeLine(pattern)) return result;
    }
    std::string full = FullDosName(pattern.empty() ? CurrentDirectory().c_str() : pattern.c_str());
    if (full.empty()) {
        // Too long for DOS: a cut name would list another directory.
        if (!Reported(Err::PathNotFound, Lowered(pattern))) return kPrintFailed;
        return kListed;
    }
    if (full.back() != '\\' && (AttributesOf(full.c_str()) & dos::kDirectory)) full += '\\';
    if (!FitsDos(full.c_str())) {
        // A directory whose own names would not fit: the split would cut it.
        if (!Reported(Err::PathNotFound, Lowered(full))) return kPrintFailed;
        return kListed;
    }
    char dir[68] = {}, name[9] = {}, ext[5] = {};
    SplitDosName(full.c_str(), dir, name, ext);
    std::string path = std::string(dir) + (name[0] ? name : "*") + (ext[0] ? ext : ".*");

    std::deque<Entry> entries;
    bool denied = false;
    const bool whole = subdirs && path.size() >= 4 && path.compare(path.size() - 4, 4, "\\*.*") == 0;
    Read(path, entries, denied, whole ? subdirs : nullptr);
    if (complete) *complete = whole;
    if (entries.empty()) {
        // An unreadable directory is not an empty one: say so, in either listing.
        if (denied) {
            if (!Reported(Err::AccessDenied, Lowered(path))) return kPrintFailed;
        } else if (!Is(kSearch)) {
            if (!Reported(Err::FileNotFound, Lowered(path))) return kPrintFailed;
        }
        if (Is(kBare | kSearch)) return kListed;
        return Totals(path, 0, 0, 0);
    }
    std::vector<const Entry*> order(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) order[i] = &entries[i];
    SortEntries(order, options_.sort);

    const std::string shown = Is(kKeepCase) ? path : Lowered(path);
    if (Is(kSearch)) {
        if (!PrintLine(shown)) return kPrintFailed;
    } else if (!Is(kBare)) {
        SetMessage(Msg::DirectoryOf);
        AppendMessageText(shown.c_str());
        if (!Printed(true)) return kPrintFailed;
    }
    return PrintEntries(path, order);
}

int Lister::Tree(const std::string& pattern, const Identity* known, const std::uint64_t* plainDevice) {
    // One directory's step, its listing and its subdirectories' checks, is
    // one operation on the host: each directory on its way is checked once.
    std::optional<dos::LookupWindow> window;
    window.emplace();
    std::vector<std::string> met;
    bool complete = false;
    int result = One(pattern, &met, &complete);
    if (result != kListed) return result;
    CheckInterrupt(args_);
    result = args_.status;
    args_.status = 0;

    std::string text = pattern;
    if (text.empty()) {
        text = CurrentDirectory();
        if (text.back() != '\\') text += '\\';
        text += "*.*";
    }
    std::string full = FullDosName(text.c_str());
    if (full.empty()) return result;  // One has said so
    if (full.back() != '\\' && (AttributesOf(full.c_str()) & dos::kDirectory)) full += '\\';
    if (!FitsDos(full.c_str())) return result;
    char dir[68] = {}, name[9] = {}, ext[5] = {};
    SplitDosName(full.c_str(), dir, name, ext);
    const std::string below = std::string("\\") + name + ext;

    // A symbolic link back into the walk's own ancestry would repeat it until
    // the names grow too long.
    Identity self{};
    const bool identified = known ? (self = *known, true) : IdentityOf(dir, self);
    if (identified) ancestors_.push_back(self);
    // The listing of "*.*" has met every subdirectory already.
    const std::vector<std::string> subdirs = complete ? std::move(met) : Subdirectories(dir);
    for (const std::string& sub : subdirs) {
        if (result != kListed) break;
        if (!window) window.emplace();
        // Links and the kernel's pseudo file systems are listed, not entered,
        // nor is a directory of the walk's own ancestry.
        Identity id{};
        bool plain = false;
        if (!dos::WalkStepInto(OemName(sub).text, plainDevice, id.device, id.node, plain)) continue;
        if (std::find(ancestors_.begin(), ancestors_.end(), id) != ancestors_.end()) continue;
        if (sub.size() > kMaxDirectoryName) {
            if (!Reported(Err::InvalidPath, sub)) result = kPrintFailed;
            continue;
        }
        if (!Is(kBare | kSearch) && !PrintLine("")) {
            result = kPrintFailed;
            break;
        }
        // The subdirectory's own step opens its window.
        window.reset();
        result = Tree(sub + below, &id, plain ? &id.device : nullptr);
    }
    if (identified) ancestors_.pop_back();
    return result;
}

}  // namespace

void SortEntries(std::vector<const Entry*>& order, std::uint16_t sort) {
    Compare compare = nullptr;
    bool descending = false;
    switch (sort) {
        case kSortDefault: case kSortName: compare = ByName; break;
        case kSortNameDown: compare = ByName; descending = true; break;
        case kSortExt: compare = ByExtension; break;
        case kSortExtDown: compare = ByExtension; descending = true; break;
        case kSortDate: compare = ByDate; break;
        case kSortDateDown: compare = ByDate; descending = true; break;
        case kSortSize: compare = BySize; break;
        case kSortSizeDown: compare = BySize; descending = true; break;
        default: break;  // no key: DOS order
    }
    if (compare && order.size() > 1) QuickSort(order, 0, std::ptrdiff_t(order.size()) - 1, compare, descending);
    auto isDirectory = [](const Entry* e) { return (e->attr & dos::kDirectory) != 0; };
    if (sort == kSortDefault || sort == kSortDirsFirst)
        std::stable_partition(order.begin(), order.end(), isDirectory);
    else if (sort == kSortDirsLast)
        std::stable_partition(order.begin(), order.end(), [&](const Entry* e) { return !isDirectory(e); });
}

std::string KilobyteForm(std::uint64_t size) {
    const std::string text = CommaNumber(size);
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return "1K";
    return text.substr(0, comma) + (size >= 1000000000000u ? "T" : size >= 1000000000u ? "G" : size >= 1000000u ? "M" : "K");
}

int RunListing(const std::string& pattern, const Options& options, CommandArgs& args) {
    Lister lister(options, args);
    const int result = options.recursive ? lister.Tree(pattern) : lister.One(pattern);
    args.status = 0;
    return result;
}

}  // namespace dirlist
