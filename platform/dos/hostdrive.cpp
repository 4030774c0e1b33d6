// A drive whose root is a host directory, seen through the 8.3 view.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>

#include "dos/attributes.h"
#include "dos/beneath.h"
#include "dos/dirview.h"
#include "dos/hosttree.h"
#include "dos/drive.h"
#include "dos/hostfile.h"
#include "dos/names.h"

namespace vlp::dosfs {
namespace {

using dos::Byte;
using dos::Word;

// Pipes, sockets and device nodes: no data of a file, and opening one may
// block or act on the device.
bool Special(const struct stat& st) { return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode); }

// Opens the regular file `seen` was stat-ed from, the entry `name` in `dir`
// (no link: one put there since is not followed). Without blocking, should
// the entry have become a pipe or device since; -1 with errno EACCES when it
// is no longer that file. `now` gets the descriptor's stat.
int OpenSeen(int dir, const std::string& name, int flags, const struct stat& seen, struct stat& now) {
    const int fd = ::openat(dir, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ELOOP) errno = EACCES;  // a link put in its place
        return -1;
    }
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != seen.st_dev || now.st_ino != seen.st_ino) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    // O_NONBLOCK stays: it kept the open from hanging on a pipe, and a
    // regular file's reads and writes do not heed it.
    return fd;
}

// A name that may be given to a new entry.
bool CreatableName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && IsValid83(name);
}

// The entries a search will hand out: each DOS name as FindData holds it
// (an 8.3 name fits whole), the host names one after another in one block.
// A search over a big directory holds many.
class Candidates {
public:
    enum Kind : unsigned char { Entry, Dot, DotDot, Label };
    struct Item {
        std::uint32_t host;  // Entry: where its host name starts in the block
        std::uint16_t hostLength;
        Kind kind;
        char dos[13];
    };

    void Reserve(std::size_t count, std::size_t hostBytes) {
        items_.reserve(items_.size() + count);
        hosts_.reserve(hosts_.size() + hostBytes);
    }

    void Add(Kind kind, std::string_view host, std::string_view dos) {
        Item item{std::uint32_t(hosts_.size()), std::uint16_t(host.size()), kind, {}};
        const std::size_t n = std::min(dos.size(), sizeof item.dos - 1);
        dos.copy(item.dos, n);
        item.dos[n] = '\0';
        hosts_ += host;
        items_.push_back(item);
    }

    std::size_t Size() const { return items_.size(); }
    const Item& operator[](std::size_t i) const { return items_[i]; }
    std::string_view Host(const Item& item) const { return std::string_view(hosts_).substr(item.host, item.hostLength); }

private:
    std::vector<Item> items_;
    std::string hosts_;
};

class HostSearch final : public Search {
public:
    HostSearch(std::string dirHost, Byte attr, Candidates candidates, Boundary boundary, std::shared_ptr<HostTree> tree)
        : dirHost_(std::move(dirHost)), attr_(attr), candidates_(std::move(candidates)), boundary_(std::move(boundary)),
          tree_(std::move(tree)) {}
    ~HostSearch() override { CloseDir(); }

    std::string_view HostName() const override {
        if (pos_ == 0 || pos_ > candidates_.Size()) return {};
        const Candidates::Item& c = candidates_[pos_ - 1];
        return c.kind == Candidates::Entry ? candidates_.Host(c) : std::string_view();
    }

    Word Next(dos::FindData& data) override {
        while (pos_ < candidates_.Size()) {
            const Candidates::Item& c = candidates_[pos_++];
            const std::string host(candidates_.Host(c));
            if (c.kind == Candidates::Label) {
                data.attr = dos::kVolumeId;
                PackTime(::time(nullptr), data.time, data.date);
                data.size = 0;
                Fill(data, c.dos);
                return dos::kOk;
            }
            std::string path = c.kind == Candidates::Entry ? Join(dirHost_, host)
                               : c.kind == Candidates::Dot ? dirHost_
                                                          : Join(dirHost_, "..");
            struct stat st {};
            Reach reach = Reach::OnDrive;
            if (c.kind != Candidates::Entry) {
                if (::stat(path.c_str(), &st) != 0) continue;
            } else if ((reach = LookRelative(host, path, st)) == Reach::Gone) {
                continue;  // gone since the search began
            }
            StoredAttr stored;
            if (c.kind == Candidates::Entry && xattrs_ && reach == Reach::OnDrive && !Special(st)) {
                stored = tree_->Stored(path, st);
                if (stored.state == StoredState::Unsupported) xattrs_ = false;
            }
            Byte attr = c.kind == Candidates::Entry
                            ? AttributesOf(st, host, stored, reach != Reach::OnDrive || MayWriteRelative(host, path, st))
                            : Byte(dos::kDirectory);
            // Normal files always; hidden, system and directories only when asked for.
            if (attr & (dos::kHidden | dos::kSystem | dos::kDirectory) & ~attr_) continue;
            data.attr = attr;
            PackTime(st.st_mtime, data.time, data.date);
            data.size = !S_ISREG(st.st_mode) || st.st_size < 0 ? 0 : std::uint64_t(st.st_size);
            Fill(data, c.dos);
            return dos::kOk;
        }
        CloseDir();
        return dos::kNoMoreFiles;
    }

private:
    // Stats relative to the directory save the walk of its whole path per entry.
    Reach LookRelative(const std::string& name, const std::string& path, struct stat& st) {
        if (dirFd_ == -2) dirFd_ = ::open(dirHost_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd_ < 0) return Look(boundary_, AT_FDCWD, path.c_str(), path, st);
        return Look(boundary_, dirFd_, name.c_str(), path, st);
    }

    // MayWrite of an entry LookRelative has looked at.
    bool MayWriteRelative(const std::string& name, const std::string& path, const struct stat& st) const {
        return dirFd_ >= 0 ? MayWrite(st, dirFd_, name.c_str()) : MayWrite(st, AT_FDCWD, path.c_str());
    }

    void CloseDir() {
        if (dirFd_ >= 0) ::close(dirFd_);
        dirFd_ = -1;
    }

    static void Fill(dos::FindData& data, std::string_view name) {
        std::size_t n = std::min<std::size_t>(name.size(), sizeof data.name - 1);
        name.copy(data.name, n);
        data.name[n] = '\0';
    }

    std::string dirHost_;
    Byte attr_;
    Candidates candidates_;
    std::size_t pos_ = 0;
    Boundary boundary_;
    std::shared_ptr<HostTree> tree_;
    bool xattrs_ = true;
    int dirFd_ = -2;  // -2: not opened yet
};

class HostDirectoryDrive final : public Drive {
public:
    HostDirectoryDrive(std::string root, std::string label, bool wideLinks)
        : root_(std::move(root)), label_(std::move(label)), boundary_{root_, wideLinks}, beneath_(root_, wideLinks),
          tree_(MakeHostTree(boundary_)) {
        std::vector<std::string_view> parts;
        Components(root_, parts);
        rootParts_.assign(parts.begin(), parts.end());
    }

    bool Ready() const override {
        struct stat st {};
        return tree_->StatDir(root_, st) && S_ISDIR(st.st_mode);
    }

    std::string Label() const override { return label_; }
    std::string HostRoot() const override { return root_; }

    Word CheckDirectory(const DosPath& dir) override {
        std::string host;
        struct stat st {};
        if (Word e = ResolveDir(dir, dir.size(), host, st)) return e;
        return Searchable(host) ? dos::kOk : dos::kAccessDenied;
    }

    // A directory whose entries may be reached: without search permission its
    // names can be read but nothing in it can be opened or looked at.
    static bool Searchable(const std::string& host) { return ::access(host.c_str(), X_OK) == 0; }

    Word StartSearch(const DosPath& dir, const std::string& pattern, Byte attr,
                     std::unique_ptr<Search>& search) override {
        std::string host;
        struct stat st {};
        if (Word e = ResolveDir(dir, dir.size(), host, st)) return e;
        if (attr != dos::kVolumeId && !Searchable(host)) return dos::kAccessDenied;
        Candidates found;
        FcbPattern fcb = MakeFcbPattern(pattern);
        bool root = dir.empty();
        if ((attr & dos::kVolumeId) && root && !label_.empty() && MatchFcb(fcb, label_))
            found.Add(Candidates::Label, {}, label_);
        std::string exact;
        if (attr != dos::kVolumeId && !(attr & dos::kDirectory) && tree_->PlainEntry(host, st, pattern, exact)) {
            // A plain name looked for in a directory not listed yet, such as a
            // program searched along PATH: one pass over the names, no aliases.
            if (!exact.empty()) found.Add(Candidates::Entry, exact, OemUpper(pattern));
        } else if (attr != dos::kVolumeId) {
            int error = 0;
            auto view = tree_->View(host, st, error);
            if (!view) return ErrorFromErrno(error, dos::kPathNotFound);
            if (!root && (attr & dos::kDirectory)) {
                if (MatchFcb(fcb, ".")) found.Add(Candidates::Dot, {}, ".");
                if (MatchFcb(fcb, "..")) found.Add(Candidates::DotDot, {}, "..");
            }
            if (!HasWildcards(pattern)) {
                if (const DirEntry* e = view->FindDos(OemUpper(pattern))) found.Add(Candidates::Entry, e->host, e->dos);
            } else {
                // Counted first, so that a big directory's copy is made at its size.
                std::size_t matches = 0, hostBytes = 0;
                for (const DirEntry& e : view->Entries())
                    if (MatchFcb(fcb, e.dos)) {
                        ++matches;
                        hostBytes += e.host.size();
                    }
                found.Reserve(matches, hostBytes);
                for (const DirEntry& e : view->Entries())
                    if (MatchFcb(fcb, e.dos)) found.Add(Candidates::Entry, e.host, e.dos);
            }
        }
        // Each entry handed out has its stored attributes looked at.
        tree_->Listing(found.Size());
        search = std::make_unique<HostSearch>(std::move(host), attr, std::move(found), boundary_, tree_);
        return dos::kOk;
    }

    Word ListNames(const DosPath& dir, const std::string& pattern, std::vector<Name>& names) override {
        std::string host;
        struct stat st {};
        if (Word e = ResolveDir(dir, dir.size(), host, st)) return e;
        int error = 0;
        auto view = tree_->View(host, st, error);
        if (!view) return ErrorFromErrno(error, dos::kPathNotFound);
        int dirFd = -2;
        // Only links (a link to a directory is a directory) and entries of file
        // systems that do not say are looked at.
        auto add = [&](const DirEntry& e) {
            dos::ListedKind kind = e.kind == DirEntry::Directory ? dos::ListedKind::Directory
                                   : e.kind == DirEntry::File    ? dos::ListedKind::File
                                                                 : dos::ListedKind::Other;
            if (e.kind == DirEntry::Unknown) {
                if (dirFd == -2) dirFd = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                struct stat target {};
                const bool directory = dirFd >= 0
                                           ? ::fstatat(dirFd, e.host.c_str(), &target, 0) == 0 && S_ISDIR(target.st_mode)
                                           : ::stat(Join(host, e.host).c_str(), &target) == 0 && S_ISDIR(target.st_mode);
                if (directory) kind = dos::ListedKind::Directory;
            }
            names.push_back({e.dos, kind});
        };
        if (!HasWildcards(pattern)) {
            if (const DirEntry* e = view->FindDos(OemUpper(pattern))) add(*e);
        } else {
            FcbPattern fcb = MakeFcbPattern(pattern);
            for (const DirEntry& e : view->Entries())
                if (MatchFcb(fcb, e.dos)) add(e);
        }
        if (dirFd >= 0) ::close(dirFd);
        return dos::kOk;
    }

    Word GetAttr(const DosPath& path, Byte& attr, bool stored) override {
        if (path.empty()) {
            if (!Ready()) return dos::kDriveNotReady;
            attr = dos::kDirectory;
            return dos::kOk;
        }
        struct stat st {};
        // A directory the tree knows is checked by its own stat, which the
        // lookups inside it take in the same window (a copy asks whether its
        // destination is a directory, then creates in it), not by its
        // parent's view and its entry.
        std::string dirHost;
        if (tree_->KnowsDir(path) && ResolveDir(path, path.size(), dirHost, st) == dos::kOk) {
            attr = AttributesOf(st, std::string_view(dirHost).substr(dirHost.rfind('/') + 1),
                                stored ? tree_->Stored(dirHost, st) : StoredAttr{},
                                MayWrite(st, AT_FDCWD, dirHost.c_str()));
            return dos::kOk;
        }
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (!r.exists) return dos::kFileNotFound;
        const Reach reach = tree_->LookAt(r.host, st);
        if (reach == Reach::Gone) return ErrorFromErrno(errno);
        // A link not followed shows as the listing shows it, with nothing read behind it.
        attr = AttributesOf(st, r.name,
                            stored && reach == Reach::OnDrive && !Special(st) ? tree_->Stored(r.host, st) : StoredAttr{},
                            reach != Reach::OnDrive || MayWrite(st, AT_FDCWD, r.host.c_str()));
        return dos::kOk;
    }

    Word SetAttr(const DosPath& path, Byte attr) override {
        tree_->Changing();
        if (path.empty()) return dos::kAccessDenied;
        if (attr & (dos::kVolumeId | dos::kDirectory | 0xC0)) return dos::kAccessDenied;
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (!r.exists) return dos::kFileNotFound;
        struct stat st {};
        const Reach reach = LookAt(r.host, st);
        if (reach == Reach::Gone) return ErrorFromErrno(errno);
        if (reach == Reach::Dangling) return dos::kFileNotFound;
        // The mode of a device node is the host's, not a DOS attribute.
        if (reach == Reach::Outside || Special(st)) return dos::kAccessDenied;
        if (S_ISDIR(st.st_mode)) tree_->DirChanging(st);
        // The changes go to the entry reached from the root, through its
        // descriptor's name in /proc: never to one swapped in since.
        int dir = -1;
        Fd through, entry;
        std::string leaf;
        if (Word e = OpenTarget(r, dir, leaf, through)) return e;
        entry.Reset(::openat(dir, leaf.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat at {};
        if (!entry || ::fstat(entry.Get(), &at) != 0 || at.st_dev != st.st_dev || at.st_ino != st.st_ino)
            return dos::kAccessDenied;
        const std::string target = DescriptorPath(entry.Get(), r.host);
        StoredAttr stored = ReadStoredAttr(r.host);
        Byte now = AttributesOf(st, r.name, stored, MayWrite(st, dir, leaf.c_str()));
        constexpr Byte kHsa = dos::kHidden | dos::kSystem | dos::kArchive;
        bool directory = S_ISDIR(st.st_mode);
        bool readOnly = attr & dos::kReadOnly;
        bool readOnlyChanges = readOnly != bool(now & dos::kReadOnly);
        // Hidden, system and archive first: where they cannot be stored,
        // nothing else may change either. A stored value also mirrors
        // read-only, as Samba keeps it.
        if ((attr & kHsa) != (now & kHsa) || (stored.state == StoredState::Present && readOnlyChanges)) {
            Byte value = attr & (kHsa | dos::kReadOnly);
            int error = WriteStoredAttr(target, value, directory);
            if (error == EACCES && !(st.st_mode & S_IWUSR) && ::chmod(target.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0) {
                // User attributes need write access to the file itself.
                error = WriteStoredAttr(target, value, directory);
                ::chmod(target.c_str(), st.st_mode & 07777);
            }
            if (error) return dos::kAccessDenied;
        }
        if (readOnlyChanges) {
            mode_t mode = st.st_mode & 07777;
            mode = readOnly ? mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
            if (::chmod(target.c_str(), mode) != 0) return dos::kAccessDenied;
        }
        return dos::kOk;
    }

    Word Open(const DosPath& path, dos::OpenMode mode, std::unique_ptr<File>& file) override {
        if (mode != dos::OpenMode::Read) tree_->Changing();
        if (path.empty()) return dos::kAccessDenied;
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (!r.exists) return dos::kFileNotFound;
        struct stat st {};
        const Reach reach = tree_->LookAt(r.host, st);
        if (reach == Reach::Gone) return ErrorFromErrno(errno);
        if (reach == Reach::Dangling) return dos::kFileNotFound;
        // Directories, links off the drive, pipes and devices hold no file to open.
        if (reach == Reach::Outside || !S_ISREG(st.st_mode)) return dos::kAccessDenied;
        // DOS refuses to open a read-only file for writing, whoever asks.
        if (mode != dos::OpenMode::Read && !MayWrite(st, AT_FDCWD, r.host.c_str())) return dos::kAccessDenied;
        int flags = mode == dos::OpenMode::Read ? O_RDONLY : mode == dos::OpenMode::Write ? O_WRONLY : O_RDWR;
        // The entry itself first: only a link needs its target's directory.
        int dir = -1;
        if (Word e = OpenParent(r, dir)) return e;
        struct stat opened {};
        int fd = OpenSeen(dir, r.name, flags, st, opened);
        Fd through;
        std::string leaf;
        if (fd < 0 && errno == EACCES && S_ISLNK(LinkMode(dir, r.name))) {
            if (Word e = OpenTarget(r, dir, leaf, through)) return e;
            fd = OpenSeen(dir, leaf, flags, st, opened);
        }
        if (fd < 0) return ErrorFromErrno(errno);
        auto host = std::make_unique<HostFile>(fd, r.host, false, true);
        host->KeepOpenedStat(opened);
        file = std::move(host);
        return dos::kOk;
    }

    Word Create(const DosPath& path, Byte attr, std::unique_ptr<File>& file, std::string_view keepHost) override {
        // What the identity check of this name resolved is taken before
        // Changing forgets it; any other name is resolved afresh after, and
        // so is a new one that may keep another host name.
        Resolved r;
        bool remembered = !path.empty() && tree_->TakeRemembered(path, r);
        if (remembered && !r.exists && !keepHost.empty() && keepHost != r.name) remembered = false;
        tree_->Changing();
        if (path.empty()) return dos::kAccessDenied;
        if (Word e = remembered ? dos::kOk : ResolveEntry(path, r, keepHost)) return e;
        int fd;
        if (r.exists) {
            struct stat st {};
            const Reach reach = LookAt(r.host, st);
            if (reach == Reach::Gone) return ErrorFromErrno(errno);
            // Nothing is written through a link off the drive or one that dangles.
            if (reach != Reach::OnDrive || !S_ISREG(st.st_mode) || !MayWrite(st, AT_FDCWD, r.host.c_str()))
                return dos::kAccessDenied;
            // As in DOS, a hidden or system file is overwritten only by a
            // create that asks for those attributes itself.
            StoredAttr stored = ReadStoredAttr(r.host);
            if (AttributesOf(st, r.name, stored) & (dos::kHidden | dos::kSystem) & ~attr) return dos::kAccessDenied;
            // Cut only once the open file is known to be the one looked at.
            int dir = -1;
            Fd through;
            std::string leaf;
            if (Word e = OpenTarget(r, dir, leaf, through)) return e;
            struct stat opened {};
            fd = OpenSeen(dir, leaf, O_RDWR, st, opened);
            if (fd < 0) return ErrorFromErrno(errno);
            if (::ftruncate(fd, 0) != 0) {
                const int error = errno;
                ::close(fd);
                return ErrorFromErrno(error);
            }
            if (stored.state == StoredState::Present || (attr & (dos::kHidden | dos::kSystem)))
                WriteStoredAttr(DescriptorPath(fd, r.host), (attr & (dos::kHidden | dos::kSystem)) | dos::kArchive, false);
        } else {
            if (!CreatableName(path.back())) return dos::kPathNotFound;
            int dir = -1;
            if (Word e = OpenParent(r, dir)) return e;
            fd = ::openat(dir, r.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd < 0) return ErrorFromErrno(errno, dos::kPathNotFound);
            tree_->Added(r.dirHost, r.dirKey, r.name, DirEntry::File);
            // A new file counts as archive without a stored attribute.
            if (attr & (dos::kHidden | dos::kSystem))
                WriteStoredAttr(DescriptorPath(fd, r.host), (attr & (dos::kHidden | dos::kSystem)) | dos::kArchive, false);
        }
        if (attr & dos::kReadOnly) {
            struct stat st {};
            if (::fstat(fd, &st) == 0) ::fchmod(fd, st.st_mode & 07777 & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH));
        }
        auto host = std::make_unique<HostFile>(fd, r.host, false, true);
        if (!r.exists && !(attr & (dos::kHidden | dos::kSystem))) host->MadeWithoutStoredAttr();
        file = std::move(host);
        return dos::kOk;
    }

    Word Replace(const DosPath& path, Byte attr, std::string_view hostName, std::unique_ptr<File>& file) override {
        Resolved r;
        bool remembered = !path.empty() && tree_->TakeRemembered(path, r);
        if (remembered && !r.exists && !hostName.empty() && hostName != r.name) remembered = false;
        tree_->Changing();
        if (path.empty()) return dos::kAccessDenied;
        if (Word e = remembered ? dos::kOk : ResolveEntry(path, r, hostName)) return e;
        int dir = -1;
        Fd through;  // the target's directory, for a link followed
        std::string final, temp;  // temp: where a replacement is written until whole
        struct stat old {};
        StoredAttr stored;
        int fd;
        if (r.exists) {
            // What Create refuses to cut, this refuses to replace.
            const Reach reach = LookAt(r.host, old);
            if (reach == Reach::Gone) return ErrorFromErrno(errno);
            if (reach != Reach::OnDrive || !S_ISREG(old.st_mode) || !MayWrite(old, AT_FDCWD, r.host.c_str()))
                return dos::kAccessDenied;
            stored = ReadStoredAttr(r.host);
            if (AttributesOf(old, r.name, stored) & (dos::kHidden | dos::kSystem) & ~attr) return dos::kAccessDenied;
            // A link on the drive keeps leading to the new file: its target is replaced.
            if (Word e = OpenTarget(r, dir, final, through)) return e;
            struct stat now {};
            if (::fstatat(dir, final.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != old.st_dev ||
                now.st_ino != old.st_ino)
                return dos::kAccessDenied;
            temp = ReplacementName();
            fd = ::openat(dir, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode_t(old.st_mode & 07777));
            if (fd < 0) return ErrorFromErrno(errno, dos::kPathNotFound);
            // The old file's owner and group where this user may give them,
            // then its mode (which a change of owner may have cut).
            if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
                [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
            ::fchmod(fd, old.st_mode & 07777);
            if (stored.state == StoredState::Present || (attr & (dos::kHidden | dos::kSystem)))
                WriteStoredAttr(DescriptorPath(fd, Join(r.dirHost, temp)),
                                (attr & (dos::kHidden | dos::kSystem)) | dos::kArchive, false);
        } else {
            // A new file is made under its own name at once, as Create makes
            // it: no old file to keep, and a failed copy removes it.
            if (!CreatableName(path.back())) return dos::kPathNotFound;
            if (Word e = OpenParent(r, dir)) return e;
            final = r.name;
            fd = ::openat(dir, final.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd < 0) return ErrorFromErrno(errno, dos::kPathNotFound);
            tree_->Added(r.dirHost, r.dirKey, final, DirEntry::File);
            if (attr & (dos::kHidden | dos::kSystem))
                WriteStoredAttr(DescriptorPath(fd, Join(r.dirHost, final)),
                                (attr & (dos::kHidden | dos::kSystem)) | dos::kArchive, false);
        }
        if (attr & dos::kReadOnly) {
            struct stat st {};
            if (::fstat(fd, &st) == 0) ::fchmod(fd, st.st_mode & 07777 & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH));
        }
        const bool throughLink = bool(through);
        auto host = std::make_unique<HostFile>(fd, r.exists ? r.host : Join(r.dirHost, final), false, true);
        if (!r.exists && !(attr & (dos::kHidden | dos::kSystem))) host->MadeWithoutStoredAttr();
        std::function<void()> committed;
        if (r.exists)
            committed = [alive = std::weak_ptr<HostDirectoryDrive*>(alive_), dirHost = r.dirHost, dirKey = r.dirKey,
                         final, throughLink] {
                if (auto drive = alive.lock()) (*drive)->Replaced(dirHost, dirKey, final, throughLink);
            };
        host->Replaces(through ? std::move(through) : Fd(::fcntl(dir, F_DUPFD_CLOEXEC, 0)), std::move(temp), final,
                       std::move(committed));
        file = std::move(host);
        return dos::kOk;
    }

    Word Delete(const DosPath& path) override {
        tree_->Changing();
        if (path.empty() || HasWildcards(path.back())) return path.empty() ? dos::kAccessDenied : dos::kFileNotFound;
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (!r.exists) return dos::kFileNotFound;
        int dir = -1;
        if (Word e = OpenParent(r, dir)) return e;
        struct stat st {};
        if (::fstatat(dir, r.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return ErrorFromErrno(errno);
        if (S_ISDIR(st.st_mode)) return dos::kAccessDenied;
        // A link followed is read-only when its target is; one not followed is
        // removed as itself. Only ever the entry goes, never a link's target.
        struct stat target {};
        if (Look(boundary_, dir, r.name.c_str(), r.host, target) == Reach::OnDrive && !MayWrite(target, dir, r.name.c_str()))
            return dos::kAccessDenied;
        if (::unlinkat(dir, r.name.c_str(), 0) != 0) return ErrorFromErrno(errno);
        tree_->Removed(r.dirHost, r.dirKey, r.name);
        return dos::kOk;
    }

    Word Rename(const DosPath& from, const DosPath& to) override {
        tree_->Changing();
        if (from.empty() || to.empty()) return dos::kAccessDenied;
        Resolved src, dst;
        if (Word e = ResolveEntry(from, src)) return e;
        if (!src.exists) return dos::kFileNotFound;
        if (Word e = ResolveEntry(to, dst, to.back() == from.back() ? std::string_view(src.name) : std::string_view()))
            return e;
        if (dst.exists) return dst.host == src.host ? dos::kOk : dos::kAccessDenied;
        if (!CreatableName(to.back())) return dos::kPathNotFound;
        int srcDir = -1, dstDir = -1;
        if (Word e = OpenParent(src, srcDir)) return e;
        if (Word e = OpenParent(dst, dstDir, srcDir)) return e;
        struct stat st {};
        const DirEntry::Kind kind = ::fstatat(srcDir, src.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0
                                        ? DirEntry::Unknown
                                    : S_ISDIR(st.st_mode) ? DirEntry::Directory
                                    : S_ISREG(st.st_mode) ? DirEntry::File
                                                          : DirEntry::Unknown;
        // Never over an entry made there since the view was taken.
        if (::renameat2(srcDir, src.name.c_str(), dstDir, dst.name.c_str(), RENAME_NOREPLACE) != 0 &&
            (errno != EINVAL || ::renameat(srcDir, src.name.c_str(), dstDir, dst.name.c_str()) != 0))
            return ErrorFromErrno(errno);
        tree_->Renamed(src, dst, kind);
        return dos::kOk;
    }

    std::optional<std::string> DosNameOfHost(const DosPath& dir, const std::string& host) override {
        std::string hostDir;
        struct stat st {};
        if (ResolveDir(dir, dir.size(), hostDir, st) != dos::kOk) return std::nullopt;
        int error = 0;
        auto view = tree_->View(hostDir, st, error);
        if (!view) return std::nullopt;
        const DirEntry* e = view->FindHostNoCase(host);
        if (!e) return std::nullopt;
        return e->dos;
    }

    Word MakeDir(const DosPath& path) override {
        tree_->Changing();
        if (path.empty()) return dos::kAccessDenied;
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (r.exists) return dos::kAccessDenied;
        if (!CreatableName(path.back())) return dos::kPathNotFound;
        int dir = -1;
        if (Word e = OpenParent(r, dir)) return e;
        if (::mkdirat(dir, r.name.c_str(), 0777) != 0) return ErrorFromErrno(errno, dos::kPathNotFound);
        struct stat made {};
        if (::fstatat(dir, r.name.c_str(), &made, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(made.st_mode))
            tree_->MadeDir(made);
        tree_->Added(r.dirHost, r.dirKey, r.name, DirEntry::Directory);
        return dos::kOk;
    }

    Word RemoveDir(const DosPath& path) override {
        tree_->Changing();
        if (path.empty()) return dos::kCurrentDirectory;
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (!r.exists) return dos::kPathNotFound;
        int dir = -1;
        if (Word e = OpenParent(r, dir)) return e;
        struct stat st {};
        if (::fstatat(dir, r.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return ErrorFromErrno(errno, dos::kPathNotFound);
        if (!S_ISDIR(st.st_mode)) return dos::kPathNotFound;
        if (::unlinkat(dir, r.name.c_str(), AT_REMOVEDIR) != 0) return ErrorFromErrno(errno, dos::kPathNotFound);
        tree_->RemovedDir(r);
        return dos::kOk;
    }

    Word Space(SpaceInfo& info) override {
        struct statvfs vfs {};
        if (!Ready() || ::statvfs(root_.c_str(), &vfs) != 0) return dos::kDriveNotReady;
        std::uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
        info.clusterBytes = unit;
        info.freeBytes = std::uint64_t(vfs.f_bavail) * unit;
        info.totalBytes = std::uint64_t(vfs.f_blocks) * unit;
        return dos::kOk;
    }

    std::optional<std::uint32_t> Serial() override {
        struct statvfs vfs {};
        if (!Ready() || ::statvfs(root_.c_str(), &vfs) != 0) return std::nullopt;
        std::uint64_t id = vfs.f_fsid;
        std::uint32_t serial = std::uint32_t(id ^ (id >> 32));
        if (serial == 0) return std::nullopt;
        return serial;
    }

    std::optional<std::string> HostPath(const DosPath& path) override {
        if (path.empty()) return root_;
        Resolved r;
        if (ResolveEntry(path, r)) return std::nullopt;
        if (r.exists && !boundary_.AllInside()) {
            struct stat st {};
            if (tree_->LookAt(r.host, st) == Reach::Outside) return std::nullopt;
        }
        return r.host;
    }

    // As a stat of HostPath's answer, with the entry's existence taken from
    // the view Create decides by: a name the view lacks reaches nothing, and
    // a link off the drive reaches nothing on it.
    bool Identity(const DosPath& path, std::uint64_t& device, std::uint64_t& node) override {
        struct stat st {};
        if (path.empty()) {
            if (::stat(root_.c_str(), &st) != 0) return false;
        } else {
            Resolved r;
            if (ResolveEntry(path, r)) return false;
            const bool reaches = r.exists && tree_->LookAt(r.host, st) == Reach::OnDrive;
            tree_->Remember(path, std::move(r));
            if (!reaches) return false;
        }
        device = std::uint64_t(st.st_dev);
        node = std::uint64_t(st.st_ino);
        return true;
    }

    std::optional<DosPath> DosPathOf(const std::string& hostPath) override {
        std::vector<std::string> parts;
        if (!Below(hostPath, parts)) return std::nullopt;
        DosPath out;
        std::string cur = root_;
        for (const std::string& part : parts) {
            struct stat st {};
            if (!tree_->StatDir(cur, st) || !S_ISDIR(st.st_mode)) return std::nullopt;
            tree_->Passed(out, cur, st);
            std::string dos;
            if (!tree_->DosNameOf(cur, st, part, dos)) return std::nullopt;
            out.push_back(std::move(dos));
            cur = Join(cur, part);
        }
        return out;
    }

private:
    using Resolved = ResolvedEntry;

    // A replacement has taken the name `final` in `dirHost`: the view gains
    // it (or keeps it, for a file replaced).
    void Replaced(const std::string& dirHost, const std::string& dirKey, const std::string& final, bool throughLink) {
        tree_->Changing();
        if (throughLink) return;  // the change was in the target's directory
        tree_->Added(dirHost, dirKey, final, DirEntry::File);
    }

    // An entry as it is now, for the calls that change it: never a look the
    // tree kept.
    Reach LookAt(const std::string& host, struct stat& st) const {
        return Look(boundary_, AT_FDCWD, host.c_str(), host, st);
    }

    // The DOS error for a directory or entry that Beneath could not reach:
    // a link off the drive on the way is refused.
    static Word Unreached(int error) { return error == EACCES ? dos::kAccessDenied : ErrorFromErrno(error, dos::kPathNotFound); }

    // The directory that holds `r`'s entry, reached from the root for the
    // change: what was looked at by path is acted on through it. The drive
    // keeps the last few open by their identity: the directory a walk
    // resolved is that one while it has not been removed (StillOpen).
    // `keep` is a directory the caller holds from an earlier call.
    Word OpenParent(const Resolved& r, int& dir, int keep = -1) {
        for (OpenDir& d : openDirs_)
            if (d.fd && d.dev == r.dirDev && d.ino == r.dirIno) {
                if (tree_->StillOpen(d.fd.Get(), d.checkedNs)) {
                    dir = d.fd.Get();
                    return dos::kOk;
                }
                d.fd.Reset();
            }
        std::string_view rel;
        if (!beneath_.Relative(r.dirHost, rel)) return dos::kAccessDenied;
        Fd opened = beneath_.Directory(rel);
        if (!opened) return Unreached(errno);
        struct stat st {};
        if (::fstat(opened.Get(), &st) != 0) return ErrorFromErrno(errno);
        if (openDirs_[nextOpenDir_ % openDirs_.size()].fd.Get() == keep) ++nextOpenDir_;
        OpenDir& slot = openDirs_[nextOpenDir_++ % openDirs_.size()];
        slot = OpenDir{st.st_dev, st.st_ino, 0, std::move(opened)};
        dir = slot.fd.Get();
        return dos::kOk;
    }

    // The directory and the name of the file `r` names, a link on the
    // drive followed to its target; `through` holds the target's directory
    // then. Where the entry is no link, its own directory and name.
    Word OpenTarget(const Resolved& r, int& dir, std::string& leaf, Fd& through) {
        if (Word e = OpenParent(r, dir)) return e;
        struct stat st {};
        if (::fstatat(dir, r.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode)) {
            leaf = r.name;
            return dos::kOk;
        }
        std::string_view rel;
        if (!beneath_.Relative(r.host, rel)) return dos::kAccessDenied;
        through = beneath_.Parent(rel, true, leaf);
        if (!through) return Unreached(errno);
        dir = through.Get();
        return dos::kOk;
    }

    // The type of the entry `name` in `dir` itself, 0 when it is gone.
    static mode_t LinkMode(int dir, const std::string& name) {
        struct stat st {};
        return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? st.st_mode : 0;
    }

    // Resolves the first `count` components as directories: from the
    // deepest directory on the way that the tree knows, else from the root,
    // each name by its DOS name in its directory.
    Word ResolveDir(const DosPath& path, std::size_t count, std::string& host, struct stat& st) {
        std::size_t from = 0;
        if (const std::optional<std::size_t> known = tree_->KnownDir(path, count, host, st)) {
            if (*known == count) return dos::kOk;
            from = *known;
        } else {
            host = root_;
            if (!tree_->StatDir(host, st) || !S_ISDIR(st.st_mode)) return dos::kDriveNotReady;
        }
        for (std::size_t i = from; i < count; ++i) {
            std::string name;
            if (Word e = tree_->EntryByDos(host, st, path[i], name)) return e;
            std::string next = Join(host, name);
            const Reach reach = tree_->LookAt(next, st);
            if (reach == Reach::Gone) return errno == EACCES ? dos::kAccessDenied : dos::kPathNotFound;
            // A directory link off the drive is seen, never entered.
            if (reach == Reach::Outside) return dos::kAccessDenied;
            if (reach == Reach::Dangling || !S_ISDIR(st.st_mode)) return dos::kPathNotFound;
            host = std::move(next);
        }
        tree_->Resolved(path, count, host, st);
        return dos::kOk;
    }

    // A new entry's host name is the one its DOS name makes, or `keepHost`
    // where that would show here as the same DOS name.
    Word ResolveEntry(const DosPath& path, Resolved& r, std::string_view keepHost = {}) {
        struct stat st {};
        if (Word e = ResolveDir(path, path.size() - 1, r.dirHost, st)) return e;
        r.dirKey = DirKey(path, path.size() - 1);
        r.dirDev = st.st_dev;
        r.dirIno = st.st_ino;
        int error = 0;
        auto view = tree_->View(r.dirHost, st, error);
        if (!view) return ErrorFromErrno(error, dos::kPathNotFound);
        if (const DirEntry* e = view->FindDos(path.back())) {
            r.name = e->host;
            r.exists = true;
        } else {
            r.name = NewHostName(path.back());
            if (!keepHost.empty() && keepHost != r.name) {
                std::string kept(keepHost);
                if (view->NameFor(kept) == path.back()) r.name = std::move(kept);
            }
            r.exists = false;
        }
        r.host = Join(r.dirHost, r.name);
        return dos::kOk;
    }

    // The components of a path after lexical clean-up, as views into it.
    static void Components(std::string_view p, std::vector<std::string_view>& out) {
        out.clear();
        std::size_t i = 0;
        while (i <= p.size()) {
            std::size_t j = p.find('/', i);
            if (j == std::string_view::npos) j = p.size();
            const std::string_view piece = p.substr(i, j - i);
            if (piece == "..") {
                if (!out.empty()) out.pop_back();
            } else if (!piece.empty() && piece != ".") {
                out.push_back(piece);
            }
            i = j + 1;
        }
    }

    // The components of `hostPath` below the root, after lexical clean-up.
    bool Below(const std::string& hostPath, std::vector<std::string>& parts) const {
        if (hostPath.empty() || hostPath[0] != '/') return false;
        std::vector<std::string_view> full;
        Components(hostPath, full);
        if (full.size() < rootParts_.size()) return false;
        for (std::size_t i = 0; i < rootParts_.size(); ++i)
            if (full[i] != rootParts_[i]) return false;
        parts.assign(full.begin() + std::ptrdiff_t(rootParts_.size()), full.end());
        return true;
    }

    std::string root_;
    std::vector<std::string> rootParts_;  // of root_, after lexical clean-up
    std::string label_;
    Boundary boundary_;
    Beneath beneath_;
    std::shared_ptr<HostTree> tree_;  // shared with the searches it feeds
    struct OpenDir {
        dev_t dev = 0;
        ino_t ino = 0;
        std::int64_t checkedNs = 0;  // when it was last known not removed (StillOpen)
        Fd fd;
    };
    std::array<OpenDir, 8> openDirs_;  // directories opened for changes, by identity
    std::size_t nextOpenDir_ = 0;
    // While the drive lives: a replacement closed later finds it through this.
    std::shared_ptr<HostDirectoryDrive*> alive_ = std::make_shared<HostDirectoryDrive*>(this);
};

}  // namespace

std::unique_ptr<Drive> MakeHostDirectoryDrive(std::string hostRoot, std::string label, bool wideLinks) {
    return std::make_unique<HostDirectoryDrive>(std::move(hostRoot), std::move(label), wideLinks);
}

}  // namespace vlp::dosfs
