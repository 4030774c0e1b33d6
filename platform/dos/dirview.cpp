#include "dos/dirview.h"

#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <numeric>
#include <optional>

#include "dos/attributes.h"
#include "dos/hostfile.h"
#include "dos/names.h"
#include "dos/init.h"
#include "profile/profile.h"

namespace vlp::dosfs {
namespace {

std::int64_t Ns(const timespec& ts) { return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec; }

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A directory changed this close to its listing may have changed again within
// the same tick of the file system's clock; such a listing is not trusted.
constexpr std::int64_t kRacyNs = 50'000'000;
constexpr std::size_t kMaxCachedNames = 1'000'000;
constexpr std::size_t kMaxCachedDirs = 8192;

}  // namespace

namespace {

// Names in bytewise order, their kinds moving with them.
void SortByName(std::vector<std::string>& names, std::vector<DirEntry::Kind>& kinds) {
    kinds.resize(names.size(), DirEntry::Unknown);
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
    std::vector<std::string> sortedNames(names.size());
    std::vector<DirEntry::Kind> sortedKinds(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sortedNames[i] = std::move(names[order[i]]);
        sortedKinds[i] = kinds[order[i]];
    }
    names = std::move(sortedNames);
    kinds = std::move(sortedKinds);
}

// The names of a host directory and what readdir says of their kinds. A
// copy's replacement being written is no entry of DOS's; one whose writer
// has ended was left by a process killed in the middle, and goes.
bool ListDirectory(const std::string& hostDir, std::vector<std::string>& names, std::vector<DirEntry::Kind>& kinds,
                   int& error) {
    DIR* dir = opendir(hostDir.c_str());
    if (!dir) {
        error = errno;
        return false;
    }
    while (dirent* d = readdir(dir)) {
        if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
        bool stale = false;
        if (d->d_name[0] == '.' && IsReplacementName(d->d_name, &stale)) {
            struct stat st {};
            const bool file = d->d_type == DT_REG ||
                              (d->d_type == DT_UNKNOWN && ::fstatat(dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                               S_ISREG(st.st_mode));
            if (stale && file) ::unlinkat(dirfd(dir), d->d_name, 0);
            continue;
        }
        names.emplace_back(d->d_name);
        kinds.push_back(d->d_type == DT_DIR ? DirEntry::Directory
                        : d->d_type == DT_REG ? DirEntry::File
                                              : DirEntry::Unknown);
    }
    closedir(dir);
    return true;
}

}  // namespace

DirView::DirView(std::vector<std::string> hostNames, std::vector<DirEntry::Kind> kinds) {
    SortByName(hostNames, kinds);
    byHost_.Reserve(hostNames.size());
    byDosName_.Reserve(hostNames.size());
    AddNew(std::move(hostNames), kinds);
}

bool DirView::Taken(const std::string& dos, const std::string& host, bool alias) const {
    if (byDosName_.Find(dos)) return true;
    if (!alias) return false;  // a name that fits is its own, whoever had it before
    auto kept = kept_.find(dos);
    return kept != kept_.end() && kept->second != host;
}

void DirView::AddNew(std::vector<std::string> sortedNames, const std::vector<DirEntry::Kind>& kinds) {
    std::vector<std::string> dos = AssignDosNames(
        sortedNames, [this](const std::string& d, const std::string& h, bool alias) { return Taken(d, h, alias); });
    for (std::size_t i = 0; i < sortedNames.size(); ++i) {
        if (!kept_.empty()) kept_.erase(dos[i]);
        Insert(DirEntry{std::move(sortedNames[i]), std::move(dos[i]), kinds[i]});
    }
}

const DirEntry& DirView::Insert(DirEntry&& entry) {
    // Names mostly come in order (a listing sorted by host name, a directory
    // filled in order): a new last entry is put at the end after one compare.
    // A name already held keeps its entry, as with a plain emplace.
    auto it = byDos_.emplace_hint(byDos_.end(), std::move(entry));
    byHost_.Insert(&*it);
    byDosName_.Insert(&*it);
    return *it;
}

const DirEntry* DirView::FindDos(std::string_view dos) const {
    if (const DirEntry* e = byDosName_.Find(dos)) return e;
    return ShowsInView(dos) ? nullptr : FindHost(NewHostName(dos));
}

const DirEntry* DirView::FindHost(std::string_view host) const {
    return byHost_.Find(host);
}

std::string DirView::NameFor(const std::string& host) const {
    if (const DirEntry* known = byHost_.Find(host)) return known->dos;
    return AssignDosNames({host}, [this](const std::string& d, const std::string& h, bool alias) {
        return Taken(d, h, alias);
    })[0];
}

const DirEntry* DirView::FindHostNoCase(std::string_view host) const {
    if (const DirEntry* exact = byHost_.Find(host)) return exact;
    const DirEntry* best = nullptr;
    for (const DirEntry& e : byDos_)
        if (SameHostNameNoCase(e.host, host) && (!best || e.host < best->host)) best = &e;
    return best;
}

const DirEntry& DirView::Add(const std::string& host, DirEntry::Kind kind) {
    if (const DirEntry* known = byHost_.Find(host)) {
        known->kind = kind;
        return *known;
    }
    // A name that fits and is free takes itself, as AddNew would name it:
    // filling a directory names each new file without a naming pass.
    if (auto fit = FittingDosName(host); fit && !byDosName_.Find(*fit)) {
        if (!kept_.empty()) kept_.erase(*fit);
        return Insert(DirEntry{host, std::move(*fit), kind});
    }
    AddNew({host}, {kind});
    return *FindHost(host);
}

void DirView::Remove(std::string_view host) {
    if (const DirEntry* known = byHost_.Find(host)) Erase(byDos_.find(known->dos));
}

void DirView::Erase(Table::iterator it) {
    const DirEntry& e = *it;
    if (FittingDosName(e.host) != e.dos) kept_[e.dos] = e.host;
    byHost_.Erase(e.host);  // before the names they point at go
    byDosName_.Erase(e.dos);
    byDos_.erase(it);
}

void DirView::Refresh(std::vector<std::string> hostNames, std::vector<DirEntry::Kind> kinds) {
    SortByName(hostNames, kinds);
    for (auto it = byDos_.begin(); it != byDos_.end();) {
        auto next = std::next(it);
        if (!std::binary_search(hostNames.begin(), hostNames.end(), it->host)) Erase(it);
        it = next;
    }
    std::vector<std::string> fresh;
    std::vector<DirEntry::Kind> freshKinds;
    for (std::size_t i = 0; i < hostNames.size(); ++i) {
        if (const DirEntry* known = byHost_.Find(hostNames[i])) {
            known->kind = kinds[i];
        } else {
            fresh.push_back(std::move(hostNames[i]));
            freshKinds.push_back(kinds[i]);
        }
    }
    AddNew(std::move(fresh), freshKinds);
}

std::shared_ptr<const DirView> DirCache::Get(const std::string& hostDir, const struct stat& st, int& error) {
    auto it = slots_.find(hostDir);
    if (it != slots_.end()) {
        const Slot& s = it->second;
        if (s.ownChange ? s.dev == st.st_dev && s.ino == st.st_ino && Same(s.mtime, st.st_mtim) && Same(s.ctime, st.st_ctim)
                        : Current(s.dev, s.ino, s.mtime, s.ctime, s.builtNs, st))
            return s.view;
    }
    std::int64_t built = clock_();
    std::vector<std::string> names;
    std::vector<DirEntry::Kind> kinds;
    if (!ListDirectory(hostDir, names, kinds, error)) {
        Invalidate(hostDir);
        return nullptr;
    }
    if (it != slots_.end() && it->second.dev == st.st_dev && it->second.ino == st.st_ino) {
        // The same directory, changed: its table carries on.
        Slot& s = it->second;
        names_ -= s.view->Weight();
        s.view->Refresh(std::move(names), std::move(kinds));
        names_ += s.view->Weight();
        s.mtime = st.st_mtim;
        s.ctime = st.st_ctim;
        s.builtNs = built;
        s.ownChange = false;
        s.fresh = false;
        std::shared_ptr<const DirView> view = s.view;
        MakeRoom(0, hostDir);
        return view;
    }
    Invalidate(hostDir);  // another directory now has this path
    auto view = std::make_shared<DirView>(std::move(names), std::move(kinds));
    MakeRoom(view->Weight(), hostDir);
    names_ += view->Weight();
    slots_[hostDir] = Slot{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, built, false, true, view};
    return view;
}

bool DirCache::Current(dev_t dev, ino_t ino, const timespec& mtime, const timespec& ctime, std::int64_t builtNs,
                       const struct stat& st) const {
    return dev == st.st_dev && ino == st.st_ino && Same(mtime, st.st_mtim) && Same(ctime, st.st_ctim) &&
           builtNs - Ns(st.st_mtim) > kRacyNs && builtNs - Ns(st.st_ctim) > kRacyNs;
}

namespace {

// Answers of plain-name searches kept from one run to the next, in a hidden
// file of the Windows directory: a start-up that looks for its start file
// along PATH need not read the names of /usr/bin again while it is the same
// directory with the same times. Only a listing made well after the
// directory's last change is kept (by the in-run rule where the times show
// parts of a second, by seconds where they do not): any change after it,
// ours or another process's, moves the directory's times even on a file
// system whose clock ticks in seconds. The file is a cache: unreadable, foreign or damaged, it
// counts as empty; a run that cannot write it goes on without it.
class KeptAnswers {
public:
    static KeptAnswers& Get() {
        static KeptAnswers kept;
        return kept;
    }

    bool Find(const struct stat& st, const std::string& wanted, std::string& host) {
        std::lock_guard lock(mutex_);
        Load();
        for (const Record& r : records_)
            if (r.Of(st) && r.wanted == wanted) {
                host = r.host;
                return true;
            }
        return false;
    }

    void Keep(const struct stat& st, std::int64_t builtNs, const std::string& wanted, const std::string& host) {
        // A clock that shows parts of a second ticks as finely as the one a
        // view within a run is trusted by; one that shows whole seconds may
        // be as coarse as the coarsest.
        const bool fine = st.st_mtim.tv_nsec != 0 && st.st_ctim.tv_nsec != 0;
        const std::int64_t settled = fine ? kRacyNs : kSettledNs;
        if (builtNs - Ns(st.st_mtim) <= settled || builtNs - Ns(st.st_ctim) <= settled) return;
        std::lock_guard lock(mutex_);
        Load();
        if (path_.empty()) return;
        const Record fresh{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), Ns(st.st_mtim), Ns(st.st_ctim), wanted, host};
        for (const Record& r : records_)
            if (r.dev == fresh.dev && r.ino == fresh.ino && r.mtime == fresh.mtime && r.ctime == fresh.ctime &&
                r.wanted == wanted && r.host == host)
                return;
        std::erase_if(records_, [&](const Record& r) { return r.dev == fresh.dev && r.ino == fresh.ino && r.wanted == wanted; });
        if (records_.size() >= kMaxRecords) records_.erase(records_.begin());
        records_.push_back(fresh);
        dirty_ = true;
    }

    // The host name whose DOS name a kept answer says `dos` is: an answer
    // pairs the two both ways, as a fresh view does.
    bool FindDos(const struct stat& st, const std::string& host, std::string& dos) {
        if (host.empty()) return false;
        std::lock_guard lock(mutex_);
        Load();
        for (const Record& r : records_)
            if (r.Of(st) && r.host == host) {
                dos = r.wanted;
                return true;
            }
        return false;
    }

    void Flush() {
        std::lock_guard lock(mutex_);
        if (dirty_) Store();
        dirty_ = false;
    }

private:
    struct Record {
        std::uint64_t dev, ino;
        std::int64_t mtime, ctime;
        std::string wanted, host;

        // Kept for the directory `st` is of, with the times it has now: the
        // numbers first, which tell most records apart without a name compared.
        bool Of(const struct stat& st) const {
            return ino == std::uint64_t(st.st_ino) && dev == std::uint64_t(st.st_dev) && mtime == Ns(st.st_mtim) &&
                   ctime == Ns(st.st_ctim);
        }
    };
    // Longer than the coarsest file-system clock in use (FAT's two seconds).
    static constexpr std::int64_t kSettledNs = 3'000'000'000;
    static constexpr std::size_t kMaxRecords = 256;
    static constexpr const char* kHeader = "velbrin kept names 1";

    static std::string Hex(std::string_view text) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string out;
        for (unsigned char c : text) {
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
        return out;
    }

    template <typename Int>
    static bool Number(std::string_view text, Int& out) {
        if (text.empty() || text.size() > 19) return false;
        std::uint64_t value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + std::uint64_t(c - '0');
        }
        out = Int(value);
        return true;
    }

    static bool Unhex(std::string_view text, std::string& out) {
        if (text == "-") return true;
        if (text.size() % 2) return false;
        out.reserve(text.size() / 2);
        auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
        for (std::size_t i = 0; i < text.size(); i += 2) {
            const int hi = digit(text[i]), lo = digit(text[i + 1]);
            if (hi < 0 || lo < 0) return false;
            out += char(hi * 16 + lo);
        }
        return true;
    }

    void Load() {
        if (loaded_) return;
        loaded_ = true;
        const std::string& dir = WindowsDirectory();
        if (dir.empty()) return;
        path_ = dir + "/.velbrin-names";
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return;
        std::string text;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size < (1 << 20)) {
            text.resize(std::size_t(st.st_size));
            if (::read(fd, text.data(), text.size()) != ssize_t(text.size())) text.clear();
        }
        ::close(fd);
        // Lines and blanks are found by memchr: the file is read at every start.
        const char* p = text.data();
        const char* const end = p + text.size();
        const char* const headerEnd = static_cast<const char*>(std::memchr(p, '\n', text.size()));
        if (!headerEnd || std::string_view(p, std::size_t(headerEnd - p)) != kHeader) return;
        p = headerEnd + 1;
        records_.reserve(std::min<std::size_t>(text.size() / 48 + 1, kMaxRecords));
        while (p < end) {
            // "dev ino mtime ctime WANTED host-in-hex" ("-" for none); what
            // follows a sixth field is ignored
            const char* const lineEnd = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
            if (!lineEnd) break;  // a line cut short is no record
            std::string_view fields[6];
            std::size_t count = 0;
            for (const char* at = p; at < lineEnd && count < 6;) {
                const char* blank = static_cast<const char*>(std::memchr(at, ' ', std::size_t(lineEnd - at)));
                if (!blank) blank = lineEnd;
                fields[count++] = std::string_view(at, std::size_t(blank - at));
                at = blank + 1;
            }
            p = lineEnd + 1;
            Record r;
            if (count != 6 || !Number(fields[0], r.dev) || !Number(fields[1], r.ino) || !Number(fields[2], r.mtime) ||
                !Number(fields[3], r.ctime) || fields[4].empty() || fields[4].size() > 12 || !Unhex(fields[5], r.host) ||
                (r.host.empty() && fields[5] != "-"))
                continue;
            r.wanted = std::string(fields[4]);
            if (records_.size() < kMaxRecords) records_.push_back(std::move(r));
        }
    }

    // Written whole beside the old one and renamed over it: a reader sees the
    // old file or the new, never a part.
    void Store() {
        struct stat dirSt {};
        const std::string dir = path_.substr(0, path_.rfind('/'));
        if (::stat(dir.c_str(), &dirSt) != 0 || !S_ISDIR(dirSt.st_mode)) return;  // never made for this
        std::string text = std::string(kHeader) + "\n";
        for (const Record& r : records_) {
            char head[128];
            std::snprintf(head, sizeof head, "%llu %llu %lld %lld ", static_cast<unsigned long long>(r.dev),
                          static_cast<unsigned long long>(r.ino), static_cast<long long>(r.mtime),
                          static_cast<long long>(r.ctime));
            text += head;
            text += r.wanted;
            text += ' ';
            text += r.host.empty() ? std::string("-") : Hex(r.host);
            text += '\n';
        }
        const std::string temp = path_ + "." + std::to_string(::getpid());
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return;
        const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
        if (::close(fd) != 0 || !written || ::rename(temp.c_str(), path_.c_str()) != 0) ::unlink(temp.c_str());
    }

    std::mutex mutex_;
    bool loaded_ = false;
    bool dirty_ = false;
    std::string path_;
    std::vector<Record> records_;  // oldest first
};

}  // namespace

bool DirCache::PlainAnswer(const struct stat& st, const std::string& wanted, std::string& host) const {
    for (const Plain& p : plain_)
        if (p.wanted == wanted && Current(p.dev, p.ino, p.mtime, p.ctime, p.builtNs, st)) {
            host = p.host;
            return true;
        }
    return KeptAnswers::Get().Find(st, wanted, host);
}

bool DirCache::KnownDosName(const struct stat& st, const std::string& host, std::string& dos) const {
    for (const Plain& p : plain_)
        if (!p.host.empty() && p.host == host && Current(p.dev, p.ino, p.mtime, p.ctime, p.builtNs, st)) {
            dos = p.wanted;
            return true;
        }
    return KeptAnswers::Get().FindDos(st, host, dos);
}

void DirCache::KeepViewName(const std::string& hostDir, const struct stat& st, const DirEntry& entry) {
    auto it = slots_.find(hostDir);
    if (it == slots_.end() || !it->second.fresh || it->second.dev != st.st_dev || it->second.ino != st.st_ino ||
        !Same(it->second.mtime, st.st_mtim) || !Same(it->second.ctime, st.st_ctim))
        return;
    KeptAnswers::Get().Keep(st, it->second.builtNs, entry.dos, entry.host);
}

void FlushKeptNames() { KeptAnswers::Get().Flush(); }

void DirCache::KeepPlainAnswer(const struct stat& st, std::int64_t builtNs, const std::string& wanted,
                               const std::string& host) {
    constexpr std::size_t kMaxPlain = 64;
    std::erase_if(plain_, [&](const Plain& p) { return p.dev == st.st_dev && p.ino == st.st_ino && p.wanted == wanted; });
    if (plain_.size() >= kMaxPlain) plain_.erase(plain_.begin());
    plain_.push_back(Plain{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, builtNs, wanted, host});
    KeptAnswers::Get().Keep(st, builtNs, wanted, host);
}

void DirCache::MakeRoom(std::size_t weight, const std::string& keep) {
    if (slots_.size() < kMaxCachedDirs && names_ + weight <= kMaxCachedNames) return;
    // Beyond the bounds the other tables go; made again, they give the same
    // aliases to the same names, save where history settled a collision.
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (it->first == keep) {
            ++it;
            continue;
        }
        names_ -= it->second.view->Weight();
        it = slots_.erase(it);
    }
}

DirCache::Slot* DirCache::Changed(const std::string& hostDir, struct stat* seen) {
    auto it = slots_.find(hostDir);
    if (it == slots_.end()) return nullptr;
    struct stat st {};
    if (::stat(hostDir.c_str(), &st) != 0 || st.st_dev != it->second.dev || st.st_ino != it->second.ino) {
        Invalidate(hostDir);
        return nullptr;
    }
    Slot& slot = it->second;
    StoredAttrKept(slot.ctime, st);
    slot.mtime = st.st_mtim;
    slot.ctime = st.st_ctim;
    slot.ownChange = true;
    slot.fresh = false;
    if (seen) *seen = st;
    return &slot;
}

bool DirCache::Added(const std::string& hostDir, const std::string& host, DirEntry::Kind kind, struct stat* seen) {
    plain_.clear();  // our own change: no answer is trusted across it
    Slot* slot = Changed(hostDir, seen);
    if (!slot) return false;
    names_ -= slot->view->Weight();
    slot->view->Add(host, kind);
    names_ += slot->view->Weight();
    return true;
}

bool DirCache::Removed(const std::string& hostDir, const std::string& host, struct stat* seen) {
    plain_.clear();  // our own change: no answer is trusted across it
    Slot* slot = Changed(hostDir, seen);
    if (!slot) return false;
    names_ -= slot->view->Weight();
    slot->view->Remove(host);
    names_ += slot->view->Weight();
    return true;
}

void DirCache::Moved(const std::string& fromHostDir, const std::string& toHostDir) {
    plain_.clear();  // our own change: no answer is trusted across it
    std::vector<std::pair<std::string, Slot>> moving;
    for (auto it = slots_.begin(); it != slots_.end();) {
        const std::string& key = it->first;
        const bool below = key.size() > fromHostDir.size() && key.compare(0, fromHostDir.size(), fromHostDir) == 0 &&
                           key[fromHostDir.size()] == '/';
        if (key == fromHostDir || below) {
            moving.emplace_back(toHostDir + key.substr(fromHostDir.size()), std::move(it->second));
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, slot] : moving) {
        slot.fresh = false;
        Invalidate(key);
        slots_.emplace(std::move(key), std::move(slot));
    }
}

void DirCache::Invalidate(const std::string& hostDir) {
    auto it = slots_.find(hostDir);
    if (it == slots_.end()) return;
    names_ -= it->second.view->Weight();
    slots_.erase(it);
}

void DirCache::Clear() {
    plain_.clear();  // our own change: no answer is trusted across it
    slots_.clear();
    names_ = 0;
}

}  // namespace vlp::dosfs
