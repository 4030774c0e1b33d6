// Every look a host-directory drive takes at its host tree, behind one
// interface: the drive keeps the DOS rules (attributes, what may be opened,
// made, renamed or removed, the walk of descriptors a change goes through)
// and asks the tree where a DOS path leads, what an entry is and what a
// directory holds. The tree hears of each change the drive makes.
//
// Two trees answer alike: the direct one asks the host every time; the
// cached one keeps what it saw while nothing says it changed. A build with
// VL_DIRECT_HOST_TREE gives every drive the direct one, which shows that
// the cached one's memo changes no answer.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dos/attributes.h"
#include "dos/dirview.h"
#include "dos/drive.h"
#include "dos/reach.h"

namespace vlp::dosfs {

// An entry a DOS path names, found or to be made.
struct ResolvedEntry {
    std::string dirHost;  // the host directory holding the entry
    std::string host;     // the entry's host path
    std::string name;     // its host name
    std::string dirKey;   // the directory's key (DirKey)
    dev_t dirDev = 0;     // the directory's identity when it was resolved
    ino_t dirIno = 0;
    bool exists = false;
};

// The key of the directory the first `count` components of `path` name: "A\B\".
std::string DirKey(const DosPath& path, std::size_t count);

class HostTree {
public:
    virtual ~HostTree() = default;

    // A directory's stat (the root, the directories a host path passes).
    virtual bool StatDir(const std::string& path, struct stat& st) = 0;
    // An entry as its drive shows it (Look), for the queries that change nothing.
    virtual Reach LookAt(const std::string& host, struct stat& st) = 0;
    // A directory the first `count` components of `path` named before and
    // still name: how many of them (`count` itself, or the deepest known
    // on the way), its host path and stat; nullopt when the walk starts at
    // the root.
    virtual std::optional<std::size_t> KnownDir(const DosPath& path, std::size_t count, std::string& host,
                                                struct stat& st) = 0;
    // Whether all of `path` is known as a directory (KnownDir would give it).
    virtual bool KnowsDir(const DosPath& path) = 0;
    // The 8.3 view of `hostDir`, `st` its stat just taken; nullptr with
    // `error` set when it cannot be read.
    virtual std::shared_ptr<const DirView> View(const std::string& hostDir, const struct stat& st, int& error) = 0;
    // The host name of the entry of `hostDir` whose DOS name is `dos`;
    // kPathNotFound (or the error of the listing) when there is none.
    virtual dos::Word EntryByDos(const std::string& hostDir, const struct stat& st, const std::string& dos,
                                 std::string& host) = 0;
    // The host name that the plain 8.3 name `pattern` stands for in `hostDir`
    // (empty for none), when that is told without its view; false: ask the view.
    virtual bool PlainEntry(const std::string& hostDir, const struct stat& st, const std::string& pattern,
                            std::string& host) = 0;
    // The DOS name of the entry `host` of `hostDir`; false when there is none.
    virtual bool DosNameOf(const std::string& hostDir, const struct stat& st, const std::string& host,
                           std::string& dos) = 0;
    // The stored attributes of `path`, `st` its stat just taken.
    virtual StoredAttr Stored(const std::string& path, const struct stat& st) = 0;
    // Whether the directory open as `fd` is not removed; `checkedNs` is when
    // that was last known, 0 for never, and moves on when it is known again.
    virtual bool StillOpen(int fd, std::int64_t& checkedNs) = 0;
    // The entry `path` named when it was Remembered, if that still stands.
    virtual bool TakeRemembered(const DosPath& path, ResolvedEntry& r) = 0;

    // What the drive found and did.
    // A walk reached the directory the first `count` components of `path` name.
    virtual void Resolved(const DosPath& path, std::size_t count, const std::string& host, const struct stat& st) = 0;
    // A host path turned into DOS form passed the directory `host`, whose DOS path is `dos`.
    virtual void Passed(const DosPath& dos, const std::string& host, const struct stat& st) = 0;
    // The entry a question about `path` resolved (a copy asks of its
    // destination, then creates it).
    virtual void Remember(const DosPath& path, ResolvedEntry&& r) = 0;
    // A search hands out `count` entries, each with its stored attributes.
    virtual void Listing(std::size_t count) = 0;
    // The drive is about to change something.
    virtual void Changing() = 0;
    // The attributes of the directory whose stat is `st` are about to change.
    virtual void DirChanging(const struct stat& st) = 0;
    // The drive has made or removed `name` in `dirHost` (its key `dirKey`).
    virtual void Added(const std::string& dirHost, const std::string& dirKey, const std::string& name,
                       DirEntry::Kind kind) = 0;
    virtual void Removed(const std::string& dirHost, const std::string& dirKey, const std::string& name) = 0;
    // The drive has made a directory, `st` its stat: it has no stored attributes.
    virtual void MadeDir(const struct stat& st) = 0;
    // The drive has moved `from` to `to`, an entry of `kind`.
    virtual void Renamed(const ResolvedEntry& from, const ResolvedEntry& to, DirEntry::Kind kind) = 0;
    // The drive has removed the directory `r`.
    virtual void RemovedDir(const ResolvedEntry& r) = 0;
};

// The tree below `boundary.root` that this build gives its drives.
std::unique_ptr<HostTree> MakeHostTree(const Boundary& boundary);

// Asks the host every time; keeps only the 8.3 views, whose aliases must
// stay (each listed again at every look).
class DirectHostTree : public HostTree {
public:
    explicit DirectHostTree(Boundary boundary, NsClock clock = MemoClock(), bool trustViews = false);

    bool StatDir(const std::string& path, struct stat& st) override;
    Reach LookAt(const std::string& host, struct stat& st) override;
    std::optional<std::size_t> KnownDir(const DosPath& path, std::size_t count, std::string& host,
                                        struct stat& st) override;
    bool KnowsDir(const DosPath& path) override;
    std::shared_ptr<const DirView> View(const std::string& hostDir, const struct stat& st, int& error) override;
    dos::Word EntryByDos(const std::string& hostDir, const struct stat& st, const std::string& dos,
                         std::string& host) override;
    bool PlainEntry(const std::string& hostDir, const struct stat& st, const std::string& pattern,
                    std::string& host) override;
    bool DosNameOf(const std::string& hostDir, const struct stat& st, const std::string& host,
                   std::string& dos) override;
    StoredAttr Stored(const std::string& path, const struct stat& st) override;
    bool StillOpen(int fd, std::int64_t& checkedNs) override;
    bool TakeRemembered(const DosPath& path, ResolvedEntry& r) override;

    void Resolved(const DosPath& path, std::size_t count, const std::string& host, const struct stat& st) override;
    void Passed(const DosPath& dos, const std::string& host, const struct stat& st) override;
    void Remember(const DosPath& path, ResolvedEntry&& r) override;
    void Listing(std::size_t count) override;
    void Changing() override;
    void DirChanging(const struct stat& st) override;
    void Added(const std::string& dirHost, const std::string& dirKey, const std::string& name,
               DirEntry::Kind kind) override;
    void Removed(const std::string& dirHost, const std::string& dirKey, const std::string& name) override;
    void MadeDir(const struct stat& st) override;
    void Renamed(const ResolvedEntry& from, const ResolvedEntry& to, DirEntry::Kind kind) override;
    void RemovedDir(const ResolvedEntry& r) override;

protected:
    Boundary boundary_;
    NsClock clock_;
    DirCache cache_;
};

// Keeps what it saw (resolved directories, entries and directories looked
// at within a lookup window, plain-name answers, stored attributes) while
// its clock and the host's change times say it stands.
std::unique_ptr<HostTree> MakeCachedHostTree(const Boundary& boundary, NsClock clock);

}  // namespace vlp::dosfs
