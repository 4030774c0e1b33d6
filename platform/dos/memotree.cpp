// The cached host tree: what the host showed is kept while nothing says it
// changed. A lookup window (dos::LookupWindow) lets a stat stand for the
// next ones of the same window; a directory checked in one window answers
// for the next ones for a moment (kRecheckNs); a listing or an answer about
// a directory stands while the directory's identity and change times are
// those it was made at and it was made a tick after them (DirCache); our
// own changes bring what is kept up to date (the notices).
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <string_view>
#include <unordered_map>

#include "dos/hosttree.h"
#include "dos/keptnames.h"
#include "dos/names.h"
#include "vlplatform/text.h"

namespace vlp::dosfs {
namespace {

class CachedHostTree final : public DirectHostTree {
public:
    CachedHostTree(Boundary boundary, NsClock clock) : DirectHostTree(std::move(boundary), std::move(clock), true) {}

    // A directory's stat, taken once within one lookup window (the walks
    // from the root that turn PATH into DOS form pass the same ones again).
    bool StatDir(const std::string& path, struct stat& st) override {
        const std::uint64_t window = CurrentLookupWindow();
        if (window == 0) return DirectHostTree::StatDir(path, st);
        for (const Stated& s : stated_)
            if (s.window == window && s.path == path) {
                st = s.st;
                return true;
            }
        if (!DirectHostTree::StatDir(path, st)) return false;
        stated_[nextStated_++ % stated_.size()] = Stated{path, window, st};
        return true;
    }

    // Within one lookup window an entry already looked at is not looked at
    // again. Whatever changes an entry forgets them all (Changing).
    Reach LookAt(const std::string& host, struct stat& st) override {
        const std::uint64_t window = CurrentLookupWindow();
        if (window == 0) return DirectHostTree::LookAt(host, st);
        for (const Looked& l : looked_)
            if (l.window == window && l.host == host) {
                st = l.st;
                return l.reach;
            }
        const Reach reach = DirectHostTree::LookAt(host, st);
        if (reach != Reach::Gone) looked_[nextLooked_++ % looked_.size()] = Looked{host, window, reach, st};
        return reach;
    }

    // A directory resolved before is taken again when it is still the same
    // directory. Where links may lead off the drive only the directory
    // itself is taken, else the deepest one on its way.
    std::optional<std::size_t> KnownDir(const DosPath& path, std::size_t count, std::string& host,
                                        struct stat& st) override {
        const std::uint64_t window = CurrentLookupWindow();
        std::string key = DirKey(path, count);
        if (auto it = resolved_.find(key); it != resolved_.end()) {
            if (StillThere(it->second, window, st)) {
                host = it->second.host;
                return count;
            }
            resolved_.erase(it);
        }
        if (count > 1 && boundary_.AllInside()) {
            key.resize(key.size() - path[count - 1].size() - 1);
            for (std::size_t k = count - 1; k > 0; --k) {
                if (auto it = resolved_.find(key); it != resolved_.end()) {
                    if (StillThere(it->second, window, st)) {
                        host = it->second.host;
                        return k;
                    }
                    resolved_.erase(it);
                }
                key.resize(key.size() - path[k - 1].size() - 1);
            }
        }
        return std::nullopt;
    }

    bool KnowsDir(const DosPath& path) override { return resolved_.count(DirKey(path, path.size())) != 0; }

    // Answered without a view where it can be: by a pass over the names in
    // this run, or by an earlier run while the directory is unchanged.
    dos::Word EntryByDos(const std::string& hostDir, const struct stat& st, const std::string& dos,
                         std::string& host) override {
        if (!cache_.Holds(hostDir) && PlainAnswer(st, dos, host))
            return host.empty() ? dos::kPathNotFound : dos::kOk;
        return DirectHostTree::EntryByDos(hostDir, st, dos, host);
    }

    // A plain name looked for in a directory not listed yet, such as a
    // program searched along PATH: one pass over the names, no aliases.
    bool PlainEntry(const std::string& hostDir, const struct stat& st, const std::string& pattern,
                    std::string& host) override {
        return !cache_.Holds(hostDir) && FindFittingName(hostDir, st, pattern, host);
    }

    // A name that fits 8.3 and claims it shows as itself: one pass over the
    // directory's names instead of its whole view with aliases. A small
    // directory is listed into its view, which later walks through it take
    // again; a large one only when the name needs it. A name an earlier run
    // found here, the directory unchanged since, costs no listing at all.
    bool DosNameOf(const std::string& hostDir, const struct stat& st, const std::string& host,
                   std::string& dos) override {
        std::string claimant;
        const bool viewed = cache_.Holds(hostDir);
        if (!viewed && KnownDosName(st, host, dos)) return true;
        if (!viewed && st.st_size > kSmallDirBytes && FindFittingName(hostDir, st, host, claimant) && claimant == host) {
            dos = OemUpper(host);
            return true;
        }
        if (!viewed && st.st_size > kSmallDirBytes && LoneAlias(hostDir, st, host, dos)) return true;
        int error = 0;
        auto view = cache_.Get(hostDir, st, error);
        if (!view) return false;
        const DirEntry* e = view->FindHost(host);
        if (!e) return false;
        KeepViewName(hostDir, st, *e);
        dos = e->dos;
        return true;
    }

    StoredAttr Stored(const std::string& path, const struct stat& st) override {
        return ReadStoredAttr(path, st, clock_());
    }

    // A directory kept open is that one while it has not been removed (a
    // number taken again by a new directory must not lead to the old one):
    // checked once a moment.
    bool StillOpen(int fd, std::int64_t& checkedNs) override {
        const std::int64_t now = clock_();
        if (!Within(now, checkedNs, kRecheckNs) && !DirectHostTree::StillOpen(fd, checkedNs)) return false;
        checkedNs = now;
        return true;
    }

    // The entry Identity resolved for `path` in this window, if it is kept.
    bool TakeRemembered(const DosPath& path, ResolvedEntry& r) override {
        if (remembered_.window == 0 || remembered_.window != CurrentLookupWindow() || remembered_.path != path)
            return false;
        remembered_.window = 0;
        r = std::move(remembered_.resolved);
        return true;
    }

    // Within one lookup window the directory's stat is taken once: our own
    // changes in it refresh that stat (Restated), so they never make its
    // view look stale.
    void Resolved(const DosPath& path, std::size_t count, const std::string& host, const struct stat& st) override {
        const std::uint64_t window = CurrentLookupWindow();
        Keep(DirKey(path, count), ResolvedDir{host, st, window, window != 0 ? clock_() : 0});
    }

    // The start file searched along PATH then walks from the directories
    // that turning PATH into DOS form went through. Only where every link
    // may be followed, so that a stat of the path says what the walk's look
    // at each entry would.
    void Passed(const DosPath& dos, const std::string& host, const struct stat& st) override {
        const std::uint64_t window = CurrentLookupWindow();
        if (window == 0 || !boundary_.AllInside()) return;
        Keep(DirKey(dos, dos.size()), ResolvedDir{host, st, window, clock_()});
    }

    // The last entry Identity resolved, kept for the rest of its lookup
    // window until something changes.
    void Remember(const DosPath& path, ResolvedEntry&& r) override {
        remembered_.window = CurrentLookupWindow();
        if (remembered_.window == 0) return;
        remembered_.path = path;
        remembered_.resolved = std::move(r);
    }

    void Listing(std::size_t count) override { ExpectStoredAttrs(count); }

    void Changing() override {
        for (Looked& l : looked_) l.window = 0;
        for (Stated& s : stated_) s.window = 0;
        remembered_.window = 0;
    }

    // A directory resolved in this window answers GetAttr from its stat:
    // the change ahead makes that stat old.
    void DirChanging(const struct stat& st) override {
        for (auto& [key, known] : resolved_)
            if (known.st.st_dev == st.st_dev && known.st.st_ino == st.st_ino) {
                known.window = 0;
                known.checkedNs = 0;
            }
    }

    // Our own change: no plain answer is trusted across it.
    void Added(const std::string& dirHost, const std::string& dirKey, const std::string& name,
               DirEntry::Kind kind) override {
        plain_.clear();
        struct stat dirSt {};
        Restated(dirKey, cache_.Added(dirHost, name, kind, &dirSt) ? &dirSt : nullptr);
    }

    void Removed(const std::string& dirHost, const std::string& dirKey, const std::string& name) override {
        plain_.clear();
        struct stat dirSt {};
        Restated(dirKey, cache_.Removed(dirHost, name, &dirSt) ? &dirSt : nullptr);
    }

    // A new directory is soon asked for its attributes (copy into it): made
    // by us, it has none stored.
    void MadeDir(const struct stat& st) override { StoredAttrMade(st); }

    // Our own changes of the tree may move or remove resolved directories.
    void Renamed(const ResolvedEntry& from, const ResolvedEntry& to, DirEntry::Kind kind) override {
        DirectHostTree::Renamed(from, to, kind);
        plain_.clear();
        resolved_.clear();
    }

    void RemovedDir(const ResolvedEntry& r) override {
        DirectHostTree::RemovedDir(r);
        plain_.clear();
        resolved_.clear();
    }

private:
    struct ResolvedDir {
        std::string host;
        struct stat st;          // its latest stat
        std::uint64_t window;    // the lookup window it was taken in, 0 for none
        std::int64_t checkedNs;  // when a window took that stat from the host, 0 for never
    };

    // How long a directory's check in one lookup window answers for the
    // windows after it: about a tick of the clock that stamps directory
    // changes, within which a view cannot tell another process's change
    // from ours either.
    static constexpr std::int64_t kRecheckNs = 2'000'000;
    // A directory of at most this size (its st_size, which grows with its
    // names) is cheap to view whole.
    static constexpr off_t kSmallDirBytes = 16 * 1024;

    // Whether `since` is less than `span` before `now`; never across the
    // clock set back.
    static bool Within(std::int64_t now, std::int64_t since, std::int64_t span) {
        return now >= since && now - since < span;
    }

    // Whether a directory resolved before is still the one there, `st` its
    // stat then. A window's lookups take a stat checked in an earlier window
    // when that check is a moment old (kRecheckNs): a copy of many small
    // files checks its two directories once a moment, not once a file, and
    // a directory replaced since is found at the next check, as a change by
    // another process goes unseen for a moment in a directory's view.
    bool StillThere(ResolvedDir& known, std::uint64_t window, struct stat& st) const {
        const std::int64_t now = window != 0 ? clock_() : 0;
        const bool fresh = window != 0 && (known.window == window ||
                                           (known.checkedNs != 0 && Within(now, known.checkedNs, kRecheckNs)));
        if (!fresh && !(::stat(known.host.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
                        st.st_dev == known.st.st_dev && st.st_ino == known.st.st_ino))
            return false;
        if (fresh) st = known.st;
        else known.checkedNs = window != 0 ? now : 0;
        known.st = st;
        known.window = window;
        return true;
    }

    // The table of resolved directories is bounded: past its size it starts again.
    void Keep(const std::string& key, ResolvedDir dir) {
        if (resolved_.size() > 65536) resolved_.clear();
        resolved_.insert_or_assign(key, std::move(dir));
    }

    // After our own change in the directory resolved as `key`: the stat the
    // cache took of it then is the one to reuse; without one, the next
    // lookup stats it again.
    void Restated(const std::string& key, const struct stat* st) {
        auto it = resolved_.find(key);
        if (it == resolved_.end()) return;
        if (st && st->st_dev == it->second.st.st_dev && st->st_ino == it->second.st.st_ino) {
            it->second.st = *st;
            it->second.window = CurrentLookupWindow();
            it->second.checkedNs = it->second.window != 0 ? clock_() : 0;
        } else {
            it->second.window = 0;
            it->second.checkedNs = 0;
        }
    }

    // The host entry that a plain 8.3 name (no wildcards, no alias mark, ASCII)
    // stands for in `hostDir`: among the names that show as that name, the
    // first in bytewise order claims it, as the full view would assign. False
    // when the name does not qualify or the directory cannot be read; `host`
    // is left empty when nothing matches.
    bool FindFittingName(const std::string& hostDir, const struct stat& dirSt, const std::string& pattern,
                         std::string& host) {
        if (!PlainPattern(pattern)) return false;
        const std::string& wanted = plainPattern_.wanted;
        if (PlainAnswer(dirSt, wanted, host)) return true;
        const std::int64_t built = cache_.Now();
        DIR* dir = opendir(hostDir.c_str());
        if (!dir) return false;
        host.clear();
        while (const dirent* d = readdir(dir)) {
            if (!EqualNoCase(d->d_name, pattern)) continue;
            if (FittingDosName(d->d_name) != wanted) continue;
            if (host.empty() || std::string_view(d->d_name) < host) host = d->d_name;
        }
        closedir(dir);
        KeepPlainAnswer(dirSt, built, wanted, host);
        return true;
    }

    // Whether `pattern` is a plain 8.3 name that FindFittingName can look
    // for, its DOS name then in plainPattern_.wanted. The same name is asked of
    // every directory along PATH: the answer for the last one is kept.
    bool PlainPattern(const std::string& pattern) {
        if (plainPattern_.known && plainPattern_.pattern == pattern) return plainPattern_.plain;
        plainPattern_.known = true;
        plainPattern_.pattern = pattern;
        plainPattern_.plain = false;
        plainPattern_.wanted.clear();
        if (pattern.empty() || HasWildcards(pattern) || pattern.find('~') != std::string::npos) return false;
        for (const char c : pattern)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        plainPattern_.wanted = OemUpper(pattern);
        plainPattern_.plain = FittingDosName(pattern) == plainPattern_.wanted;
        return plainPattern_.plain;
    }

    // The alias of a name that does not fit, in `hostDir` not viewed yet,
    // when one pass over its names shows that none could claim the name's
    // first candidate (MayClaimAlias): the full view would give it that
    // one. False when `host` is not there, fits, or may meet another name.
    bool LoneAlias(const std::string& hostDir, const struct stat& dirSt, const std::string& host, std::string& alias) {
        if (FittingDosName(host)) return false;
        alias = FirstAlias(host);
        const std::int64_t built = cache_.Now();
        DIR* dir = opendir(hostDir.c_str());
        if (!dir) return false;
        bool seen = false, alone = true;
        while (const dirent* d = readdir(dir)) {
            const std::string_view name = d->d_name;
            if (name == "." || name == "..") continue;
            if (name == host) {
                seen = true;
            } else if (MayClaimAlias(name, alias)) {
                alone = false;
                break;
            }
        }
        closedir(dir);
        if (!seen || !alone) return false;
        KeepPlainAnswer(dirSt, built, alias, host);
        return true;
    }

    // Answers of plain-name searches made by a pass over a directory's names
    // without a view (`wanted` the DOS name, `host` the claimant or empty),
    // kept by the directory's identity and times as views are: the same
    // directory reached again, by another path too (a PATH entry twice, /bin
    // as /usr/bin), is not listed again. `builtNs` is the clock before the
    // pass. Answers are also kept from one run to the next (keptnames.h),
    // and pair a DOS name with its host name both ways: KnownDosName is the
    // other way round, for a directory not viewed yet.
    bool PlainAnswer(const struct stat& st, const std::string& wanted, std::string& host) const {
        for (const Plain& p : plain_)
            if (p.wanted == wanted && DirCache::Stands(p.dev, p.ino, p.mtime, p.ctime, p.builtNs, st)) {
                host = p.host;
                return true;
            }
        return FindKeptName(st, wanted, host);
    }

    bool KnownDosName(const struct stat& st, const std::string& host, std::string& dos) const {
        for (const Plain& p : plain_)
            if (!p.host.empty() && p.host == host && DirCache::Stands(p.dev, p.ino, p.mtime, p.ctime, p.builtNs, st)) {
                dos = p.wanted;
                return true;
            }
        return FindKeptDosName(st, host, dos);
    }

    void KeepPlainAnswer(const struct stat& st, std::int64_t builtNs, const std::string& wanted,
                         const std::string& host) {
        constexpr std::size_t kMaxPlain = 64;
        std::erase_if(plain_, [&](const Plain& p) { return p.dev == st.st_dev && p.ino == st.st_ino && p.wanted == wanted; });
        if (plain_.size() >= kMaxPlain) plain_.erase(plain_.begin());
        plain_.push_back(Plain{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, builtNs, wanted, host});
        KeepName(st, builtNs, wanted, host);
    }

    // An entry of the view of `hostDir`, kept for the next run while the
    // view is as one listing named it (no history of this run in it). Host
    // paths turned into DOS form (PATH, the start directory) keep theirs;
    // walks through trees do not, or they would crowd those out.
    void KeepViewName(const std::string& hostDir, const struct stat& st, const DirEntry& entry) {
        std::int64_t builtNs = 0;
        if (cache_.Listed(hostDir, st, builtNs)) KeepName(st, builtNs, entry.dos, entry.host);
    }

    struct Plain {
        dev_t dev;
        ino_t ino;
        timespec mtime, ctime;
        std::int64_t builtNs;
        std::string wanted, host;
    };
    std::vector<Plain> plain_;  // the latest few, oldest first
    struct PlainPatternAnswer {
        bool known = false;
        std::string pattern;
        bool plain = false;
        std::string wanted;
    } plainPattern_;
    std::unordered_map<std::string, ResolvedDir> resolved_;  // keyed by "A\B\"
    struct Looked {
        std::string host;
        std::uint64_t window = 0;  // 0: stands for nothing
        Reach reach = Reach::Gone;
        struct stat st {};
    };
    std::array<Looked, 16> looked_;  // the entries of this window looked at last
    std::size_t nextLooked_ = 0;
    struct Remembered {
        DosPath path;
        std::uint64_t window = 0;  // 0: stands for nothing
        ResolvedEntry resolved;
    } remembered_;
    struct Stated {
        std::string path;
        std::uint64_t window = 0;  // 0: stands for nothing
        struct stat st {};
    };
    std::array<Stated, 16> stated_;  // directories stat-ed in this window
    std::size_t nextStated_ = 0;
};

}  // namespace

std::unique_ptr<HostTree> MakeCachedHostTree(const Boundary& boundary, NsClock clock) {
    return std::make_unique<CachedHostTree>(boundary, std::move(clock));
}

}  // namespace vlp::dosfs
