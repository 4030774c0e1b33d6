#include "dos/dirview.h"

#include <optional>
#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <optional>

#include "dos/names.h"

namespace vlp::dosfs {
namespace {

std::int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::int64_t Ns(const timespec& ts) { return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec; }

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A directory changed this close to its listing may have changed again within
// the same tick of the file system's clock; such a listing is not trusted.
constexpr std::int64_t kRacyNs = 50'000'000;
constexpr std::size_t kMaxCachedNames = 1'000'000;
constexpr std::size_t kMaxCachedDirs = 8192;

}  // namespace

DirView::DirView(std::vector<std::string> hostNames, std::vector<DirEntry::Kind> kinds) {
    kinds.resize(hostNames.size(), DirEntry::Unknown);
    {
        // Host order, the kinds moving with their names.
        std::vector<std::uint32_t> byName(hostNames.size());
        std::iota(byName.begin(), byName.end(), 0u);
        std::sort(byName.begin(), byName.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return hostNames[a] < hostNames[b]; });
        std::vector<std::string> names(hostNames.size());
        std::vector<DirEntry::Kind> sortedKinds(kinds.size());
        for (std::size_t i = 0; i < byName.size(); ++i) {
            names[i] = std::move(hostNames[byName[i]]);
            sortedKinds[i] = kinds[byName[i]];
        }
        hostNames = std::move(names);
        kinds = std::move(sortedKinds);
    }
    std::vector<std::string> dos = AssignDosNames(hostNames);
    std::vector<std::uint32_t> order(hostNames.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return dos[a] < dos[b]; });
    entries_.reserve(order.size());
    byHost_.resize(order.size());
    for (std::uint32_t pos = 0; pos < order.size(); ++pos) {
        std::uint32_t i = order[pos];
        entries_.push_back({std::move(hostNames[i]), std::move(dos[i]), kinds[i]});
        byHost_[i] = pos;  // host order is the sorted input order
    }
}

const DirEntry* DirView::FindDos(std::string_view dos) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), dos,
                               [](const DirEntry& e, std::string_view key) { return e.dos < key; });
    return it != entries_.end() && it->dos == dos ? &*it : nullptr;
}

const DirEntry* DirView::FindHost(std::string_view host) const {
    auto it = std::lower_bound(byHost_.begin(), byHost_.end(), host,
                               [&](std::uint32_t i, std::string_view key) { return entries_[i].host < key; });
    return it != byHost_.end() && entries_[*it].host == host ? &entries_[*it] : nullptr;
}

std::shared_ptr<const DirView> DirView::WithAdded(const std::string& host, DirEntry::Kind kind) const {
    const std::optional<std::string> dos = FittingDosName(host);
    if (!dos || FindDos(*dos) != nullptr || FindHost(host) != nullptr) return nullptr;
    auto view = std::shared_ptr<DirView>(new DirView);
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), *dos,
                                     [](const DirEntry& e, const std::string& key) { return e.dos < key; });
    const auto pos = std::uint32_t(at - entries_.begin());
    view->entries_.reserve(entries_.size() + 1);
    view->entries_.assign(entries_.begin(), at);
    view->entries_.push_back({host, *dos, kind});
    view->entries_.insert(view->entries_.end(), at, entries_.end());
    const auto hostAt = std::lower_bound(byHost_.begin(), byHost_.end(), host,
                                         [&](std::uint32_t i, const std::string& key) { return entries_[i].host < key; });
    view->byHost_.reserve(byHost_.size() + 1);
    for (auto it = byHost_.begin(); it != byHost_.end(); ++it) {
        if (it == hostAt) view->byHost_.push_back(pos);
        view->byHost_.push_back(*it >= pos ? *it + 1 : *it);
    }
    if (hostAt == byHost_.end()) view->byHost_.push_back(pos);
    return view;
}

std::shared_ptr<const DirView> DirCache::Get(const std::string& hostDir, const struct stat& st, int& error) {
    auto it = slots_.find(hostDir);
    if (it != slots_.end()) {
        const Slot& s = it->second;
        if (s.dev == st.st_dev && s.ino == st.st_ino && Same(s.mtime, st.st_mtim) && Same(s.ctime, st.st_ctim) &&
            (s.ownChange || (s.builtNs - Ns(st.st_mtim) > kRacyNs && s.builtNs - Ns(st.st_ctim) > kRacyNs)))
            return s.view;
        names_ -= s.view->Entries().size();
        slots_.erase(it);
    }
    std::int64_t built = NowNs();
    DIR* dir = opendir(hostDir.c_str());
    if (!dir) {
        error = errno;
        return nullptr;
    }
    std::vector<std::string> names;
    std::vector<DirEntry::Kind> kinds;
    errno = 0;
    while (dirent* d = readdir(dir)) {
        if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
        names.emplace_back(d->d_name);
        kinds.push_back(d->d_type == DT_DIR ? DirEntry::Directory
                        : d->d_type == DT_REG ? DirEntry::File
                                              : DirEntry::Unknown);
    }
    closedir(dir);
    auto view = std::make_shared<const DirView>(std::move(names), std::move(kinds));
    if (slots_.size() >= kMaxCachedDirs || names_ + view->Entries().size() > kMaxCachedNames) Clear();
    names_ += view->Entries().size();
    slots_[hostDir] = Slot{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, built, false, view};
    return view;
}

void DirCache::Added(const std::string& hostDir, const std::string& host, DirEntry::Kind kind) {
    auto it = slots_.find(hostDir);
    if (it == slots_.end()) return;
    struct stat st {};
    std::shared_ptr<const DirView> view;
    if (::stat(hostDir.c_str(), &st) == 0 && st.st_dev == it->second.dev && st.st_ino == it->second.ino)
        view = it->second.view->WithAdded(host, kind);
    if (!view) {
        Invalidate(hostDir);
        return;
    }
    Slot& slot = it->second;
    slot.view = std::move(view);
    slot.mtime = st.st_mtim;
    slot.ctime = st.st_ctim;
    slot.ownChange = true;
    ++names_;
}

void DirCache::Invalidate(const std::string& hostDir) {
    auto it = slots_.find(hostDir);
    if (it == slots_.end()) return;
    names_ -= it->second.view->Entries().size();
    slots_.erase(it);
}

void DirCache::Clear() {
    slots_.clear();
    names_ = 0;
}

}  // namespace vlp::dosfs
