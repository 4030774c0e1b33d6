// DOS drives behind one interface. Paths handed to a drive are already
// expanded: a list of upper-case OEM components below the drive's root, each
// cut to 8.3, without "." or "..". A call that can fail answers a DOS error
// code.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vlplatform/dos.h"

namespace vlp::dosfs {

using DosPath = std::vector<std::string>;

// An open file or device behind a DOS handle.
class File {
public:
    virtual ~File() = default;
    virtual dos::Word Read(void* buffer, dos::Word count, dos::Word& done) = 0;
    // A short write means the disk is full; count 0 cuts the file at the position.
    virtual dos::Word Write(const void* buffer, dos::Word count, dos::Word& done) = 0;
    virtual dos::Word Seek(std::int64_t offset, dos::SeekFrom from, std::uint64_t& position) = 0;
    // A read at `offset` that leaves the position as it was; by default through
    // Seek and Read.
    virtual dos::Word ReadAt(std::uint64_t offset, void* buffer, dos::Word count, dos::Word& done);
    virtual dos::Word GetTime(dos::Word& time, dos::Word& date) = 0;
    virtual dos::Word SetTime(dos::Word time, dos::Word date) = 0;
    virtual bool IsDevice() const = 0;
    virtual dos::Word Close() = 0;
    // The host descriptor behind the file, at the file's position with
    // nothing held in a buffer; -1 when there is none (the console).
    virtual int HostDescriptor() { return -1; }
    // Closes without keeping what was written where that can be undone (a
    // replacement: see Drive::Replace); elsewhere the same as Close.
    virtual dos::Word Discard() { return Close(); }
    // Moves up to `count` bytes from this file's position to `dest`'s, as
    // Read and Write of the same bytes would (see dos::CopyData).
    virtual dos::Word CopyTo(File& dest, std::uint64_t count, std::uint64_t& read, std::uint64_t& written);
};

// One search in progress: the entries found at its start, handed out in turn.
class Search {
public:
    virtual ~Search() = default;
    // kNoMoreFiles after the last entry.
    virtual dos::Word Next(dos::FindData& data) = 0;
    // The host's own name (UTF-8) of the entry Next gave last; empty when it
    // has none (a label, "." and "..").
    virtual std::string_view HostName() const { return {}; }
};

struct SpaceInfo {
    std::uint64_t clusterBytes = 0;
    std::uint64_t freeBytes = 0;
    std::uint64_t totalBytes = 0;
};

class Drive {
public:
    virtual ~Drive() = default;

    virtual bool Ready() const = 0;
    // The label as DOS shows it, empty for none.
    virtual std::string Label() const = 0;

    // A directory that exists (for the current directory): kPathNotFound
    // otherwise, kAccessDenied when nothing in it may be reached.
    virtual dos::Word CheckDirectory(const DosPath& dir) = 0;
    virtual dos::Word StartSearch(const DosPath& dir, const std::string& pattern, dos::Byte attr,
                                  std::unique_ptr<Search>& search) = 0;
    // The DOS names in `dir` that `pattern` matches, in search order, without
    // "." and ".." and the label, each with its kind as far as the listing
    // tells it: a search with mask 37h that looks at no entry beyond what the
    // directory itself tells.
    struct Name {
        std::string dos;
        dos::ListedKind kind;
    };
    virtual dos::Word ListNames(const DosPath& dir, const std::string& pattern, std::vector<Name>& names) = 0;
    // Without `stored`, the hidden, system and archive bits are not read:
    // only what the entry's type and mode give.
    virtual dos::Word GetAttr(const DosPath& path, dos::Byte& attr, bool stored = true) = 0;
    virtual dos::Word SetAttr(const DosPath& path, dos::Byte attr) = 0;
    virtual dos::Word Open(const DosPath& path, dos::OpenMode mode, std::unique_ptr<File>& file) = 0;
    // A new file is given the host name its DOS name makes, or `keepHost`
    // when that is given and shows in the directory as that DOS name (a copy
    // that keeps its source's name).
    virtual dos::Word Create(const DosPath& path, dos::Byte attr, std::unique_ptr<File>& file,
                             std::string_view keepHost = {}) = 0;
    // As Create, but what is written goes to a hidden file beside the file
    // it replaces (a link's target, for a link on the drive) that takes its
    // place only when Close finds it whole; Discard drops it
    // and leaves an old file as it was. A new file gets the host name
    // `hostName` (empty: the one Create would give it); an old one keeps its
    // own, with its attributes and mode.
    virtual dos::Word Replace(const DosPath& path, dos::Byte attr, std::string_view hostName,
                              std::unique_ptr<File>& file) {
        return Create(path, attr, file, hostName);
    }
    virtual dos::Word Delete(const DosPath& path) = 0;
    // An entry renamed to its own DOS name (moved to another directory)
    // keeps its host name where that shows there as the same DOS name.
    virtual dos::Word Rename(const DosPath& from, const DosPath& to) = 0;
    // The DOS name of the entry of `dir` whose host name (UTF-8) is `host`,
    // case aside; nullopt when there is none.
    virtual std::optional<std::string> DosNameOfHost(const DosPath& dir, const std::string& host) = 0;
    virtual dos::Word MakeDir(const DosPath& path) = 0;
    virtual dos::Word RemoveDir(const DosPath& path) = 0;
    virtual dos::Word Space(SpaceInfo& info) = 0;
    virtual std::optional<std::uint32_t> Serial() = 0;

    // The host side, for the platform's own use (starting programs, PATH):
    // the host path a DOS path stands for (the last component need not
    // exist; none for a link off the drive), and the DOS path of a host path
    // below this drive's root.
    virtual std::optional<std::string> HostPath(const DosPath& path) = 0;
    virtual std::optional<DosPath> DosPathOf(const std::string& hostPath) = 0;
    // The host identity (device and inode, links followed) of the existing
    // entry `path` names; false when it reaches nothing on the drive.
    virtual bool Identity(const DosPath& path, std::uint64_t& device, std::uint64_t& node);
    // The host directory of the root, empty when the drive has none.
    virtual std::string HostRoot() const = 0;
};

// The lookup window open now (dos::LookupWindow), 0 when none: a stat taken
// within a window may stand for the next ones of the same window.
std::uint64_t CurrentLookupWindow();

// A drive whose root is a host directory. Its symbolic links are followed only
// to targets on the drive, unless `wideLinks` allows any target. What it asks
// of the host goes through the host tree the build gives it (hosttree.h).
std::unique_ptr<Drive> MakeHostDirectoryDrive(std::string hostRoot, std::string label, bool wideLinks = false);

}  // namespace vlp::dosfs
