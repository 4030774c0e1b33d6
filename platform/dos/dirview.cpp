/*
 * Gives the entries of a host directory their 8.3 names and caches the result. A DirView holds its
 * entries in a set sorted by DOS name, with two hash indexes pointing into it; Insert and Erase
 * keep the three in step. DirCache holds a view per host path with the identity and times it was
 * listed at: Get reuses, refreshes or rebuilds it, while Added, Removed and Moved carry the
 * program's own changes into it. The running total names_ has to follow every change of a view's
 * weight, since MakeRoom decides by it.
 */
#include "dos/dirview.h"

#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <optional>

#include "dos/attributes.h"
#include "dos/hostfile.h"
#include "dos/names.h"

namespace vlp::dosfs {
namespace {

std::int64_t Ns(const timespec& ts) { return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec; }

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

constexpr std::size_t kMaxCachedNames = 1'000'000;
constexpr std::size_t kMaxCachedDirs = 8192;

}  // namespace

namespace {

// Names in bytewise order, their kinds moving with them.
void SortByName(std::vector<std::string>& names, std::vector<DirEntry::Kind>& kinds) {
    // Kinds may be left out by the caller; the missing ones become Unknown, so that both lists
    // have one length before they are permuted.
    kinds.resize(names.size(), DirEntry::Unknown);
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0u);
    // Only the positions are sorted, then both lists are rebuilt from them: for names B, A the
    // order becomes 1, 0, and each kind follows its name.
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
            // Some file systems report no type in readdir; the entry itself is then asked, without
            // following a link, so that only a regular file is ever unlinked here.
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
    // An alias kept for a host name may go back to that very name, and is refused to any other.
    return kept != kept_.end() && kept->second != host;
}

void DirView::AddNew(std::vector<std::string> sortedNames, const std::vector<DirEntry::Kind>& kinds) {
    // All names are chosen before the first is inserted, so the callback sees the table as it
    // stood before this batch.
    std::vector<std::string> dos = AssignDosNames(
        sortedNames, [this](const std::string& d, const std::string& h, bool alias) { return Taken(d, h, alias); });
    for (std::size_t i = 0; i < sortedNames.size(); ++i) {
        // The name is shown again from here on, so its kept record goes; otherwise Weight would
        // count it twice.
        if (!kept_.empty()) kept_.erase(dos[i]);
        Insert(DirEntry{std::move(sortedNames[i]), std::move(dos[i]), kinds[i]});
    }
}

const DirEntry& DirView::Insert(DirEntry&& entry) {
    // Names mostly come in order (a listing sorted by host name, a directory
    // filled in order): a new last entry is put at the end after one compare.
    // A name already held keeps its entry, as with a plain emplace.
    auto it = byDos_.emplace_hint(byDos_.end(), std::move(entry));
    // Nodes of a std::set do not move, so these pointers stay good until the entry itself is
    // erased.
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
    // The same naming pass and the same Taken test as AddNew uses, but nothing is inserted.
    return AssignDosNames({host}, [this](const std::string& d, const std::string& h, bool alias) {
        return Taken(d, h, alias);
    })[0];
}

const DirEntry* DirView::FindHostNoCase(std::string_view host) const {
    if (const DirEntry* exact = byHost_.Find(host)) return exact;
    const DirEntry* best = nullptr;
    // The index hashes exact names, so this walks the whole table. Its order is that of the DOS
    // names, hence the search for the lowest host name among all matches.
    for (const DirEntry& e : byDos_)
        if (SameHostNameNoCase(e.host, host) && (!best || e.host < best->host)) best = &e;
    return best;
}

const DirEntry& DirView::Add(const std::string& host, DirEntry::Kind kind) {
    if (const DirEntry* known = byHost_.Find(host)) {
        // The kind is no part of the sort key, so it can change inside the set.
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
    // Only an alias is remembered. A host name that shows as its own fitting form gets that form
    // again without a record, if it is free.
    if (FittingDosName(e.host) != e.dos) kept_[e.dos] = e.host;
    byHost_.Erase(e.host);  // before the names they point at go
    // `e` lives in the set node, so its names must be used up before the node is erased.
    byDosName_.Erase(e.dos);
    byDos_.erase(it);
}

void DirView::Refresh(std::vector<std::string> hostNames, std::vector<DirEntry::Kind> kinds) {
    SortByName(hostNames, kinds);
    // Entries that are gone leave first, so that their fitting names are free again when AddNew
    // names the new ones.
    for (auto it = byDos_.begin(); it != byDos_.end();) {
        // Taken before Erase, which destroys the node `it` points at.
        auto next = std::next(it);
        // The binary search depends on the sorting done at the top.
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
    if (trustTimes_ && it != slots_.end()) {
        const Slot& s = it->second;
        // The program's own change has only just stamped the directory, so the tick margin in
        // Stands would reject it; there, equal identity and times are enough.
        if (s.ownChange ? s.dev == st.st_dev && s.ino == st.st_ino && Same(s.mtime, st.st_mtim) && Same(s.ctime, st.st_ctim)
                        : Stands(s.dev, s.ino, s.mtime, s.ctime, s.builtNs, st))
            return s.view;
    }
    // Read before the listing starts, so that the time spent listing does not count towards the
    // margin tested in Stands.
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
        // The view is changed in place: a caller still holding it from an earlier Get sees the new
        // entries too.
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
    // Room is made before the new weight is added, so the new view is never among those dropped.
    MakeRoom(view->Weight(), hostDir);
    names_ += view->Weight();
    slots_[hostDir] = Slot{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, built, false, true, view};
    return view;
}

bool DirCache::Stands(dev_t dev, ino_t ino, const timespec& mtime, const timespec& ctime, std::int64_t builtNs,
                      const struct stat& st) {
    return dev == st.st_dev && ino == st.st_ino && Same(mtime, st.st_mtim) && Same(ctime, st.st_ctim) &&
           builtNs - Ns(st.st_mtim) > kRacyNs && builtNs - Ns(st.st_ctim) > kRacyNs;
}

bool DirCache::Listed(const std::string& hostDir, const struct stat& st, std::int64_t& builtNs) const {
    auto it = slots_.find(hostDir);
    if (it == slots_.end() || !it->second.fresh || it->second.dev != st.st_dev || it->second.ino != st.st_ino ||
        !Same(it->second.mtime, st.st_mtim) || !Same(it->second.ctime, st.st_ctim))
        return false;
    // The tick margin is not applied here; the time of the listing is handed out instead.
    builtNs = it->second.builtNs;
    return true;
}

void DirCache::MakeRoom(std::size_t weight, const std::string& keep) {
    // Everything but `keep` goes at once, not just the oldest views. The bound on names is
    // therefore soft: a single directory above it is still held.
    if (slots_.size() < kMaxCachedDirs && names_ + weight <= kMaxCachedNames) return;
    // Beyond the bounds the other tables go; made again, they give the same
    // aliases to the same names, save where history settled a collision.
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (it->first == keep) {
            ++it;
            continue;
        }
        // Only the cache's share is given up; a caller that holds the view keeps it alive.
        names_ -= it->second.view->Weight();
        it = slots_.erase(it);
    }
}

DirCache::Slot* DirCache::Changed(const std::string& hostDir, struct stat* seen) {
    auto it = slots_.find(hostDir);
    if (it == slots_.end()) return nullptr;
    struct stat st {};
    // The stat is taken after the change, to adopt the new times. If the path now leads to another
    // directory, the view describes the wrong one and is dropped.
    if (::stat(hostDir.c_str(), &st) != 0 || st.st_dev != it->second.dev || st.st_ino != it->second.ino) {
        Invalidate(hostDir);
        return nullptr;
    }
    Slot& slot = it->second;
    // This needs the change time from before our change, so it must run before the slot takes the
    // new one.
    StoredAttrKept(slot.ctime, st);
    slot.mtime = st.st_mtim;
    slot.ctime = st.st_ctim;
    slot.ownChange = true;
    slot.fresh = false;
    if (seen) *seen = st;
    return &slot;
}

bool DirCache::Added(const std::string& hostDir, const std::string& host, DirEntry::Kind kind, struct stat* seen) {
    Slot* slot = Changed(hostDir, seen);
    if (!slot) return false;
    // The weight is taken out before the change and put back after it, since Add may alter both
    // the shown and the kept names.
    names_ -= slot->view->Weight();
    slot->view->Add(host, kind);
    names_ += slot->view->Weight();
    return true;
}

bool DirCache::Removed(const std::string& hostDir, const std::string& host, struct stat* seen) {
    Slot* slot = Changed(hostDir, seen);
    if (!slot) return false;
    names_ -= slot->view->Weight();
    slot->view->Remove(host);
    names_ += slot->view->Weight();
    return true;
}

void DirCache::Moved(const std::string& fromHostDir, const std::string& toHostDir) {
    std::vector<std::pair<std::string, Slot>> moving;
    for (auto it = slots_.begin(); it != slots_.end();) {
        const std::string& key = it->first;
        // The separator test keeps /a/bc from counting as below /a/b.
        const bool below = key.size() > fromHostDir.size() && key.compare(0, fromHostDir.size(), fromHostDir) == 0 &&
                           key[fromHostDir.size()] == '/';
        if (key == fromHostDir || below) {
            // Moving /d/OLD to /d/NEW turns the key /d/OLD/SUB into /d/NEW/SUB. The slots are
            // collected first, because inserting during the walk could rehash the map and break
            // the iterator.
            moving.emplace_back(toHostDir + key.substr(fromHostDir.size()), std::move(it->second));
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, slot] : moving) {
        slot.fresh = false;
        // A view already held under the new path is stale and goes with its weight; the moved
        // slots keep theirs, so names_ needs no other change.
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
    slots_.clear();
    names_ = 0;
}

}  // namespace vlp::dosfs
