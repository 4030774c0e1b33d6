// The 8.3 view of one host directory, and a cache of views keyed by the
// directory's identity and change time, so that walking big trees lists each
// directory once.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dos/flat_table.h"
#include "dos/hostclock.h"

namespace vlp::dosfs {

struct DirEntry {
    enum Kind : unsigned char { Unknown, File, Directory };
    std::string host;  // the host name, as readdir gave it
    std::string dos;   // the 8.3 name, upper-case OEM
    // As readdir told it; links and silent file systems stay Unknown. It may
    // change while the entry stays where it is sorted.
    mutable Kind kind = Unknown;
};

// The entries of a table by one of their names: pointers to the entries,
// which hold the names, so that a big directory's index costs a pointer or
// two per name. Asking it costs one hash, not a walk down the sorted table.
template <std::string DirEntry::*Name>
class NameIndex {
public:
    void Reserve(std::size_t count) { table_.Reserve(count); }
    const DirEntry* Find(std::string_view name) const {
        const DirEntry* const* slot = table_.Find(name);
        return slot ? *slot : nullptr;
    }
    void Insert(const DirEntry* entry) { table_.Put(std::string_view(entry->*Name), entry); }
    void Erase(std::string_view name) { table_.Erase(name); }

private:
    struct Traits {
        using Slot = const DirEntry*;
        static bool Used(Slot s) { return s != nullptr; }
        static std::uint64_t Hash(std::string_view name) { return HashName(name); }
        static std::uint64_t Hash(Slot s) { return Hash(std::string_view(s->*Name)); }
        static bool Holds(Slot s, std::string_view name) { return s->*Name == name; }
    };
    FlatTable<Traits> table_;
};
using HostIndex = NameIndex<&DirEntry::host>;
using DosIndex = NameIndex<&DirEntry::dos>;

// The alias table of one directory. It lives while the program runs: a new
// listing of the directory keeps the DOS names of the host names it knew, and
// the program's own changes update it in place, so that an alias names the
// same file for as long as that file exists.
class DirView {
public:
    explicit DirView(std::vector<std::string> hostNames, std::vector<DirEntry::Kind> kinds = {});
    DirView(const DirView&) = delete;
    DirView& operator=(const DirView&) = delete;

    // Entries in bytewise order of their DOS names: the order of find-first.
    const auto& Entries() const { return byDos_; }
    std::size_t Size() const { return byDos_.size(); }
    // Names held, shown or kept: what the view costs.
    std::size_t Weight() const { return byDos_.size() + kept_.size(); }
    // Lookups: `dos` in upper case; `host` exactly. A DOS name that no host
    // name can show as (ShowsInView) finds the entry of the host name such a
    // name creates, so that what DOS made is found by the name DOS gave it.
    const DirEntry* FindDos(std::string_view dos) const;
    const DirEntry* FindHost(std::string_view host) const;
    // The DOS name `host` shows as: its own when the view holds it, else the
    // one Add would give it now.
    std::string NameFor(const std::string& host) const;
    // The entry whose host name is `host` but for case (that very name
    // first, else the first in bytewise order); null when there is none.
    const DirEntry* FindHostNoCase(std::string_view host) const;

    // The program has made or removed `host` itself. A new name takes its
    // fitting form when that is free and an alias otherwise; no other entry
    // changes. An alias that goes is kept for its host name, never shown for
    // another.
    const DirEntry& Add(const std::string& host, DirEntry::Kind kind);
    void Remove(std::string_view host);
    // A new listing: known names keep their DOS names and take the new kinds,
    // names gone are dropped, new names are named as in the constructor
    // without taking a name shown or kept.
    void Refresh(std::vector<std::string> hostNames, std::vector<DirEntry::Kind> kinds = {});

private:
    void AddNew(std::vector<std::string> sortedNames, const std::vector<DirEntry::Kind>& kinds);
    // Whether a new name may not take `dos`: shown for another entry, or an
    // alias kept for another host name.
    bool Taken(const std::string& dos, const std::string& host, bool alias) const;
    // The entries sorted by DOS name, each its own key: a big directory holds
    // each name once.
    struct ByDos {
        using is_transparent = void;
        bool operator()(const DirEntry& a, const DirEntry& b) const { return a.dos < b.dos; }
        bool operator()(const DirEntry& a, std::string_view b) const { return a.dos < b; }
        bool operator()(std::string_view a, const DirEntry& b) const { return a < b.dos; }
    };
    using Table = std::set<DirEntry, ByDos>;
    // Puts a new entry in the table and both indexes.
    const DirEntry& Insert(DirEntry&& entry);
    void Erase(Table::iterator it);

    Table byDos_;
    HostIndex byHost_;
    DosIndex byDosName_;  // byDos_ again, for lookups of one name
    std::unordered_map<std::string, std::string> kept_;               // alias -> host name, for names gone
};

class DirCache {
public:
    // `clock` dates each listing: one made within a tick of the directory's
    // change is not trusted. Without `trustTimes` every Get lists the
    // directory again (into the same view).
    explicit DirCache(NsClock clock, bool trustTimes = true) : clock_(std::move(clock)), trustTimes_(trustTimes) {}

    // A directory changed this close to its listing may have changed again
    // within the same tick of the file system's clock; such a listing is
    // not trusted.
    static constexpr std::int64_t kRacyNs = 50'000'000;

    // The view of `hostDir`, whose stat the caller has just taken; nullptr with
    // `error` set to the errno when the directory cannot be read. A view is
    // used while the directory's identity and times are those it was made
    // at; otherwise the directory is listed again into the same view.
    std::shared_ptr<const DirView> Get(const std::string& hostDir, const struct stat& st, int& error);
    void Invalidate(const std::string& hostDir);
    bool Holds(const std::string& hostDir) const { return slots_.count(hostDir) != 0; }
    // The program has just created or removed `host` in `hostDir`, whose view
    // was current before: the view changes in place of a new listing, so
    // that filling or emptying a big directory lists it once. A change by
    // another process in the same instant of the directory's clock goes
    // unseen until its next change.
    // `seen` gets the directory's stat taken after the change, when the
    // view was brought up to date (true); otherwise it is left alone.
    bool Added(const std::string& hostDir, const std::string& host, DirEntry::Kind kind, struct stat* seen = nullptr);
    bool Removed(const std::string& hostDir, const std::string& host, struct stat* seen = nullptr);
    // A directory the program renamed: its view and those below it move along.
    void Moved(const std::string& fromHostDir, const std::string& toHostDir);
    void Clear();

    // Whether the view of `hostDir` is as one listing, made at `builtNs`,
    // named it (no history of this run in it), `st` still the directory's stat.
    bool Listed(const std::string& hostDir, const struct stat& st, std::int64_t& builtNs) const;
    // Whether what was seen of a directory at `builtNs`, its identity and
    // times then, stands for the directory whose stat is `st` now: the same
    // identity and times, seen a tick after them.
    static bool Stands(dev_t dev, ino_t ino, const timespec& mtime, const timespec& ctime, std::int64_t builtNs,
                       const struct stat& st);
    std::int64_t Now() const { return clock_(); }

private:
    struct Slot {
        dev_t dev;
        ino_t ino;
        timespec mtime, ctime;
        std::int64_t builtNs;  // host clock when listed
        bool ownChange;        // brought up to date by our own change: current while the times match
        bool fresh;            // as one listing named it: no history of this run in it
        std::shared_ptr<DirView> view;
    };
    // The slot of `hostDir` after our own change in it; null (and the slot
    // dropped) when the directory is no longer the one listed.
    Slot* Changed(const std::string& hostDir, struct stat* seen);
    // Room for `weight` more names, dropping other views when needed.
    void MakeRoom(std::size_t weight, const std::string& keep);

    NsClock clock_;
    bool trustTimes_;
    std::unordered_map<std::string, Slot> slots_;
    std::size_t names_ = 0;
};

}  // namespace vlp::dosfs
