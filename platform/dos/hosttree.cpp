// The direct host tree, and the choice of tree a build makes.
#include "dos/hosttree.h"

#include <fcntl.h>
#include <unistd.h>

#include "dos/hostfile.h"
#include "dos/names.h"

namespace vlp::dosfs {

// Answers a drive's questions about its host tree by asking the host anew, with the 8.3 views in
// cache_ as the one thing carried from call to call. Name lookups in either direction go through
// View, which passes the caller's fresh stat to that cache. The hooks for a walk's findings are
// empty, and the matching queries answer "not known", so callers take the full way. Changes to
// names must still be reported after they are made, because the views are edited in place.
std::string DirKey(const DosPath& path, std::size_t count) {
    std::string key;
    for (std::size_t i = 0; i < count; ++i) {
        key += path[i];
        key += '\\';
    }
    return key;
}

std::unique_ptr<HostTree> MakeHostTree(const Boundary& boundary) {
#ifdef VL_DIRECT_HOST_TREE
    return std::make_unique<DirectHostTree>(boundary);
#else
    return MakeCachedHostTree(boundary, MemoClock());
#endif
}

// cache_ is built from the member clock_, as the parameter has been moved from by then; this
// relies on clock_ being declared before cache_.
DirectHostTree::DirectHostTree(Boundary boundary, NsClock clock, bool trustViews)
    : boundary_(std::move(boundary)), clock_(std::move(clock)), cache_(clock_, trustViews) {}

// Links are followed, and success does not mean a directory: the caller checks the mode in st.
bool DirectHostTree::StatDir(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

Reach DirectHostTree::LookAt(const std::string& host, struct stat& st) {
    return Look(boundary_, AT_FDCWD, host.c_str(), host, st);
}

std::optional<std::size_t> DirectHostTree::KnownDir(const DosPath&, std::size_t, std::string&, struct stat&) {
    return std::nullopt;
}

bool DirectHostTree::KnowsDir(const DosPath&) { return false; }

std::shared_ptr<const DirView> DirectHostTree::View(const std::string& hostDir, const struct stat& st, int& error) {
    return cache_.Get(hostDir, st, error);
}

dos::Word DirectHostTree::EntryByDos(const std::string& hostDir, const struct stat& st, const std::string& dos,
                                     std::string& host) {
    int error = 0;
    auto view = View(hostDir, st, error);
    // A directory that is gone is a missing path here, not the missing file ErrorFromErrno reports
    // by default.
    if (!view) return ErrorFromErrno(error, dos::kPathNotFound);
    const DirEntry* e = view->FindDos(dos);
    if (!e) return dos::kPathNotFound;
    // The entry belongs to the view, so its name is copied out while view still holds it.
    host = e->host;
    return dos::kOk;
}

bool DirectHostTree::PlainEntry(const std::string&, const struct stat&, const std::string&, std::string&) {
    return false;
}

// An unreadable directory and an absent name both give false, and dos is then left as it was.
bool DirectHostTree::DosNameOf(const std::string& hostDir, const struct stat& st, const std::string& host,
                               std::string& dos) {
    int error = 0;
    auto view = View(hostDir, st, error);
    if (!view) return false;
    const DirEntry* e = view->FindHost(host);
    if (!e) return false;
    dos = e->dos;
    return true;
}

StoredAttr DirectHostTree::Stored(const std::string& path, const struct stat&) { return ReadStoredAttr(path); }

bool DirectHostTree::StillOpen(int fd, std::int64_t&) {
    struct stat st {};
    // A removed directory that is still open passes fstat, but its link count has dropped to 0.
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

bool DirectHostTree::TakeRemembered(const DosPath&, ResolvedEntry&) { return false; }

void DirectHostTree::Resolved(const DosPath&, std::size_t, const std::string&, const struct stat&) {}
void DirectHostTree::Passed(const DosPath&, const std::string&, const struct stat&) {}
// The entry is not moved from, and TakeRemembered accordingly finds nothing.
void DirectHostTree::Remember(const DosPath&, ResolvedEntry&&) {}
void DirectHostTree::Listing(std::size_t) {}
void DirectHostTree::Changing() {}
void DirectHostTree::DirChanging(const struct stat&) {}
void DirectHostTree::MadeDir(const struct stat&) {}

// The views change in place, as listing them again would change them: an
// alias given to a name made here stays that name's.
void DirectHostTree::Added(const std::string& dirHost, const std::string&, const std::string& name,
                           DirEntry::Kind kind) {
    cache_.Added(dirHost, name, kind);
}

void DirectHostTree::Removed(const std::string& dirHost, const std::string&, const std::string& name) {
    cache_.Removed(dirHost, name);
}

// Renaming directory /d/A to /d/B takes A out of the view of /d, adds B there, then tells the
// cache that /d/A is now /d/B. A plain file has no view of its own, so it needs only the first two
// steps.
void DirectHostTree::Renamed(const ResolvedEntry& from, const ResolvedEntry& to, DirEntry::Kind kind) {
    cache_.Removed(from.dirHost, from.name);
    cache_.Added(to.dirHost, to.name, kind);
    if (kind == DirEntry::Directory) cache_.Moved(from.host, to.host);
}

// Two views are concerned: the parent's loses the name, and the directory's own is invalidated
// under its host path, which a later directory may reuse.
void DirectHostTree::RemovedDir(const ResolvedEntry& r) {
    cache_.Removed(r.dirHost, r.name);
    cache_.Invalidate(r.host);
}

}  // namespace vlp::dosfs
