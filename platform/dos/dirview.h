// The 8.3 view of one host directory, and a cache of views keyed by the
// directory's identity and change time, so that walking big trees lists each
// directory once.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vlp::dosfs {

struct DirEntry {
    enum Kind : unsigned char { Unknown, File, Directory };
    std::string host;  // the host name, as readdir gave it
    std::string dos;   // the 8.3 name, upper-case OEM
    Kind kind = Unknown;  // as readdir told it; links and silent file systems stay Unknown
};

class DirView {
public:
    explicit DirView(std::vector<std::string> hostNames, std::vector<DirEntry::Kind> kinds = {});

    // Entries in bytewise order of their DOS names: the order of find-first.
    const std::vector<DirEntry>& Entries() const { return entries_; }
    // Lookups: `dos` in upper case; `host` exactly.
    const DirEntry* FindDos(std::string_view dos) const;
    const DirEntry* FindHost(std::string_view host) const;
    // This view with one more host name, when that name shows as its own 8.3
    // form and takes no DOS name already shown, so that no other entry's alias
    // changes; null otherwise (the directory must then be listed again).
    std::shared_ptr<const DirView> WithAdded(const std::string& host, DirEntry::Kind kind) const;

private:
    DirView() = default;

    std::vector<DirEntry> entries_;
    std::vector<std::uint32_t> byHost_;  // indices into entries_, in bytewise host-name order
};

class DirCache {
public:
    // The view of `hostDir`, whose stat the caller has just taken; nullptr with
    // `error` set to the errno when the directory cannot be read.
    std::shared_ptr<const DirView> Get(const std::string& hostDir, const struct stat& st, int& error);
    void Invalidate(const std::string& hostDir);
    bool Holds(const std::string& hostDir) const { return slots_.count(hostDir) != 0; }
    // The program has just created `host` in `hostDir`, whose view was current
    // before: the view takes the new name in place of a new listing, so that
    // filling a directory with many files does not list it again every time.
    // A change by another process in the same instant of the directory's clock
    // goes unseen until its next change.
    void Added(const std::string& hostDir, const std::string& host, DirEntry::Kind kind);
    void Clear();

private:
    struct Slot {
        dev_t dev;
        ino_t ino;
        timespec mtime, ctime;
        std::int64_t builtNs;  // host clock when listed
        bool ownChange;        // brought up to date by Added: current while the times match
        std::shared_ptr<const DirView> view;
    };
    std::unordered_map<std::string, Slot> slots_;
    std::size_t names_ = 0;
};

}  // namespace vlp::dosfs
