// A drive whose root is a host directory, seen through the 8.3 view.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <unordered_map>

#include "dos/attributes.h"
#include "dos/beneath.h"
#include "dos/dirview.h"
#include "dos/drive.h"
#include "dos/hostclock.h"
#include "dos/hostfile.h"
#include "dos/names.h"
#include "vlplatform/text.h"

namespace vlp::dosfs {
namespace {

using dos::Byte;
using dos::Word;

std::string Join(const std::string& dir, std::string_view name) {
    // Sized once: a copy of the directory would grow again for the name.
    std::string out;
    out.reserve(dir.size() + 1 + name.size());
    out += dir;
    if (out.empty() || out.back() != '/') out += '/';
    out += name;
    return out;
}

// Where a drive's symbolic links may lead: to its root or below, unless the
// drive allows wide links. The root is in realpath form; with the root on "/"
// every target is inside, and no link needs resolving.
struct Boundary {
    std::string root;
    bool wide = false;

    bool AllInside() const { return wide || root == "/"; }

    bool Contains(const std::string& path) const {
        if (AllInside()) return true;
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) return false;
        const std::size_t n = root.size();
        const bool inside = std::strncmp(real, root.c_str(), n) == 0 && (real[n] == '\0' || real[n] == '/');
        std::free(real);
        return inside;
    }
};

// How an entry shows on its drive.
enum class Reach {
    Gone,      // no such entry (errno set)
    OnDrive,   // no link, or a link followed to its target on the drive
    Outside,   // a link whose target lies off the drive: not followed
    Dangling,  // a link that leads nowhere (or loops)
};

// The stat of the entry `name` in `dirFd` (AT_FDCWD with the full path as
// `name`) as the drive shows it. A link that is not followed shows its own
// time, size 0, and is a directory when it leads to one. Anything that is no
// link costs one stat.
Reach Look(const Boundary& boundary, int dirFd, const char* name, const std::string& path, struct stat& st) {
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return Reach::Gone;
    if (!S_ISLNK(st.st_mode)) return Reach::OnDrive;
    struct stat target {};
    const bool leads = ::fstatat(dirFd, name, &target, 0) == 0;
    if (leads && boundary.Contains(path)) {
        st = target;
        return Reach::OnDrive;
    }
    st.st_mode = ((leads && S_ISDIR(target.st_mode)) ? S_IFDIR : S_IFREG) | (st.st_mode & 07777);
    st.st_size = 0;
    return leads ? Reach::Outside : Reach::Dangling;
}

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
    HostSearch(std::string dirHost, Byte attr, Candidates candidates, Boundary boundary, NsClock clock)
        : dirHost_(std::move(dirHost)), attr_(attr), candidates_(std::move(candidates)), boundary_(std::move(boundary)),
          clock_(std::move(clock)) {}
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
                stored = ReadStoredAttr(path, st, clock_());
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
    NsClock clock_;
    bool xattrs_ = true;
    int dirFd_ = -2;  // -2: not opened yet
};

class HostDirectoryDrive final : public Drive {
public:
    HostDirectoryDrive(std::string root, std::string label, bool wideLinks)
        : root_(std::move(root)), label_(std::move(label)), boundary_{root_, wideLinks}, beneath_(root_, wideLinks) {
        std::vector<std::string_view> parts;
        Components(root_, parts);
        rootParts_.assign(parts.begin(), parts.end());
    }

    bool Ready() const override {
        struct stat st {};
        return StatOnce(root_, st) && S_ISDIR(st.st_mode);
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

    // A directory of at most this size (its st_size, which grows with its
    // names) is cheap to view whole.
    static constexpr off_t kSmallDirBytes = 16 * 1024;

    // The host entry that a plain 8.3 name (no wildcards, no alias mark, ASCII)
    // stands for in `hostDir`: among the names that show as that name, the
    // first in bytewise order claims it, as the full view would assign. False
    // when the name does not qualify or the directory cannot be read; `host`
    // is left empty when nothing matches.
    bool FindFittingName(const std::string& hostDir, const struct stat& dirSt, const std::string& pattern,
                         std::string& host) {
        if (!PlainPattern(pattern)) return false;
        const std::string& wanted = plainPattern_.wanted;
        if (cache_.PlainAnswer(dirSt, wanted, host)) return true;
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
        cache_.KeepPlainAnswer(dirSt, built, wanted, host);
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
        cache_.KeepPlainAnswer(dirSt, built, alias, host);
        return true;
    }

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
        if (attr != dos::kVolumeId && !(attr & dos::kDirectory) && !cache_.Holds(host) &&
            FindFittingName(host, st, pattern, exact)) {
            // A plain name looked for in a directory not listed yet, such as a
            // program searched along PATH: one pass over the names, no aliases.
            if (!exact.empty()) found.Add(Candidates::Entry, exact, OemUpper(pattern));
        } else if (attr != dos::kVolumeId) {
            int error = 0;
            auto view = cache_.Get(host, st, error);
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
        ExpectStoredAttrs(found.Size());
        search = std::make_unique<HostSearch>(std::move(host), attr, std::move(found), boundary_, clock_);
        return dos::kOk;
    }

    Word ListNames(const DosPath& dir, const std::string& pattern, std::vector<Name>& names) override {
        std::string host;
        struct stat st {};
        if (Word e = ResolveDir(dir, dir.size(), host, st)) return e;
        int error = 0;
        auto view = cache_.Get(host, st, error);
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
        // A directory resolved before is checked by its own stat, which the
        // lookups inside it take in the same window (a copy asks whether its
        // destination is a directory, then creates in it), not by its
        // parent's view and its entry.
        std::string dirHost;
        if (resolved_.count(DirKey(path, path.size())) && ResolveDir(path, path.size(), dirHost, st) == dos::kOk) {
            attr = AttributesOf(st, std::string_view(dirHost).substr(dirHost.rfind('/') + 1),
                                stored ? ReadStoredAttr(dirHost, st, clock_()) : StoredAttr{},
                                MayWrite(st, AT_FDCWD, dirHost.c_str()));
            return dos::kOk;
        }
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (!r.exists) return dos::kFileNotFound;
        const Reach reach = LookOnce(r.host, st);
        if (reach == Reach::Gone) return ErrorFromErrno(errno);
        // A link not followed shows as the listing shows it, with nothing read behind it.
        attr = AttributesOf(st, r.name,
                            stored && reach == Reach::OnDrive && !Special(st) ? ReadStoredAttr(r.host, st, clock_()) : StoredAttr{},
                            reach != Reach::OnDrive || MayWrite(st, AT_FDCWD, r.host.c_str()));
        return dos::kOk;
    }

    Word SetAttr(const DosPath& path, Byte attr) override {
        Changing();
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
        // A directory resolved in this window answers GetAttr from its stat:
        // the change ahead makes that stat old.
        if (S_ISDIR(st.st_mode))
            for (auto& [key, known] : resolved_)
                if (known.st.st_dev == st.st_dev && known.st.st_ino == st.st_ino) {
                    known.window = 0;
                    known.checkedNs = 0;
                }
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
        if (mode != dos::OpenMode::Read) Changing();
        if (path.empty()) return dos::kAccessDenied;
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (!r.exists) return dos::kFileNotFound;
        struct stat st {};
        const Reach reach = LookOnce(r.host, st);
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
        bool remembered = !path.empty() && TakeRemembered(path, r);
        if (remembered && !r.exists && !keepHost.empty() && keepHost != r.name) remembered = false;
        Changing();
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
            struct stat dirSt {};
            OwnChange(r, cache_.Added(r.dirHost, r.name, DirEntry::File, &dirSt), dirSt);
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
        bool remembered = !path.empty() && TakeRemembered(path, r);
        if (remembered && !r.exists && !hostName.empty() && hostName != r.name) remembered = false;
        Changing();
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
            struct stat dirSt {};
            OwnChange(r, cache_.Added(r.dirHost, final, DirEntry::File, &dirSt), dirSt);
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
        Changing();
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
        struct stat dirSt {};
        OwnChange(r, cache_.Removed(r.dirHost, r.name, &dirSt), dirSt);
        return dos::kOk;
    }

    Word Rename(const DosPath& from, const DosPath& to) override {
        Changing();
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
        cache_.Removed(src.dirHost, src.name);
        cache_.Added(dst.dirHost, dst.name, kind);
        if (kind == DirEntry::Directory) cache_.Moved(src.host, dst.host);
        TreeChanged();
        return dos::kOk;
    }

    std::optional<std::string> DosNameOfHost(const DosPath& dir, const std::string& host) override {
        std::string hostDir;
        struct stat st {};
        if (ResolveDir(dir, dir.size(), hostDir, st) != dos::kOk) return std::nullopt;
        int error = 0;
        auto view = cache_.Get(hostDir, st, error);
        if (!view) return std::nullopt;
        const DirEntry* e = view->FindHostNoCase(host);
        if (!e) return std::nullopt;
        return e->dos;
    }

    Word MakeDir(const DosPath& path) override {
        Changing();
        if (path.empty()) return dos::kAccessDenied;
        Resolved r;
        if (Word e = ResolveEntry(path, r)) return e;
        if (r.exists) return dos::kAccessDenied;
        if (!CreatableName(path.back())) return dos::kPathNotFound;
        int dir = -1;
        if (Word e = OpenParent(r, dir)) return e;
        if (::mkdirat(dir, r.name.c_str(), 0777) != 0) return ErrorFromErrno(errno, dos::kPathNotFound);
        // A new directory is soon asked for its attributes (copy into it):
        // made by us, it has none stored.
        struct stat made {};
        if (::fstatat(dir, r.name.c_str(), &made, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(made.st_mode))
            StoredAttrMade(made);
        struct stat dirSt {};
        OwnChange(r, cache_.Added(r.dirHost, r.name, DirEntry::Directory, &dirSt), dirSt);
        return dos::kOk;
    }

    Word RemoveDir(const DosPath& path) override {
        Changing();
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
        cache_.Removed(r.dirHost, r.name);
        cache_.Invalidate(r.host);
        TreeChanged();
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
            if (LookOnce(r.host, st) == Reach::Outside) return std::nullopt;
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
            const bool reaches = r.exists && LookOnce(r.host, st) == Reach::OnDrive;
            Remember(path, std::move(r));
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
            if (!StatOnce(cur, st) || !S_ISDIR(st.st_mode)) return std::nullopt;
            Passed(out, cur, st);
            // A name that fits 8.3 and claims it shows as itself: one pass over
            // the directory's names instead of its whole view with aliases.
            // A small directory is listed into its view, which later walks
            // through it take again; a large one only when the name needs it.
            // A name an earlier run found here, the directory unchanged since,
            // costs no listing at all.
            std::string claimant, known;
            const bool viewed = cache_.Holds(cur);
            if (!viewed && cache_.KnownDosName(st, part, known)) {
                out.push_back(std::move(known));
                cur = Join(cur, part);
                continue;
            }
            if (!viewed && st.st_size > kSmallDirBytes && FindFittingName(cur, st, part, claimant) &&
                claimant == part) {
                out.push_back(OemUpper(part));
                cur = Join(cur, part);
                continue;
            }
            if (!viewed && st.st_size > kSmallDirBytes && LoneAlias(cur, st, part, known)) {
                out.push_back(std::move(known));
                cur = Join(cur, part);
                continue;
            }
            int error = 0;
            auto view = cache_.Get(cur, st, error);
            if (!view) return std::nullopt;
            const DirEntry* e = view->FindHost(part);
            if (!e) return std::nullopt;
            cache_.KeepViewName(cur, st, *e);
            out.push_back(e->dos);
            cur = Join(cur, part);
        }
        return out;
    }

private:
    // A replacement has taken the name `final` in `dirHost`: the view gains
    // it (or keeps it, for a file replaced) at the directory's new stat.
    void Replaced(const std::string& dirHost, const std::string& dirKey, const std::string& final, bool throughLink) {
        Changing();
        if (throughLink) return;  // the change was in the target's directory
        struct stat dirSt {};
        Restated(dirKey, cache_.Added(dirHost, final, DirEntry::File, &dirSt) ? &dirSt : nullptr);
    }

    Reach LookAt(const std::string& host, struct stat& st) const {
        return Look(boundary_, AT_FDCWD, host.c_str(), host, st);
    }

    // LookAt for the queries that change nothing (attributes, identity,
    // open): within one lookup window an entry already looked at is not
    // looked at again. Whatever changes an entry forgets them all (Changing).
    Reach LookOnce(const std::string& host, struct stat& st) {
        const std::uint64_t window = CurrentLookupWindow();
        if (window == 0) return LookAt(host, st);
        for (const Looked& l : looked_)
            if (l.window == window && l.host == host) {
                st = l.st;
                return l.reach;
            }
        const Reach reach = LookAt(host, st);
        if (reach != Reach::Gone) looked_[nextLooked_++ % looked_.size()] = Looked{host, window, reach, st};
        return reach;
    }

    // A directory's stat, taken once within one lookup window (the walks
    // from the root that turn PATH into DOS form pass the same ones again).
    bool StatOnce(const std::string& path, struct stat& st) const {
        const std::uint64_t window = CurrentLookupWindow();
        if (window == 0) return ::stat(path.c_str(), &st) == 0;
        for (const Stated& s : stated_)
            if (s.window == window && s.path == path) {
                st = s.st;
                return true;
            }
        if (::stat(path.c_str(), &st) != 0) return false;
        stated_[nextStated_++ % stated_.size()] = Stated{path, window, st};
        return true;
    }

    void Changing() {
        for (Looked& l : looked_) l.window = 0;
        for (Stated& s : stated_) s.window = 0;
        remembered_.window = 0;
    }

    struct ResolvedDir {
        std::string host;
        struct stat st;        // its latest stat
        std::uint64_t window;  // the lookup window it was taken in, 0 for none
        std::int64_t checkedNs;  // when a window took that stat from the host, 0 for never
    };

    struct Resolved {
        std::string dirHost;  // the host directory holding the entry
        std::string host;     // the entry's host path
        std::string name;     // its host name
        std::string dirKey;   // the directory's key among those resolved
        dev_t dirDev = 0;     // the directory's identity when it was resolved
        ino_t dirIno = 0;
        bool exists = false;
    };

    // The DOS error for a directory or entry that Beneath could not reach:
    // a link off the drive on the way is refused.
    static Word Unreached(int error) { return error == EACCES ? dos::kAccessDenied : ErrorFromErrno(error, dos::kPathNotFound); }

    // The directory that holds `r`'s entry, reached from the root for the
    // change: what was looked at by path is acted on through it. The drive
    // keeps the last few open by their identity: the directory a walk
    // resolved is that one while it has not been removed (a number taken
    // again by a new directory must not lead to the old one; that is
    // checked once a moment, as StillThere checks a path).
    // `keep` is a directory the caller holds from an earlier call.
    Word OpenParent(const Resolved& r, int& dir, int keep = -1) {
        const std::int64_t now = clock_();
        for (OpenDir& d : openDirs_)
            if (d.fd && d.dev == r.dirDev && d.ino == r.dirIno) {
                struct stat st {};
                if (Within(now, d.checkedNs, kRecheckNs) || (::fstat(d.fd.Get(), &st) == 0 && st.st_nlink > 0)) {
                    d.checkedNs = now;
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
        slot = OpenDir{st.st_dev, st.st_ino, now, std::move(opened)};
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


    // Resolves the first `count` components as directories. A directory
    // resolved before is taken again when it is still the same directory;
    // the walk from the root is made only for new names. Within one lookup
    // window the directory's stat is taken once: our own changes in it
    // refresh that stat (Restated), so they never make its view look stale.
    static std::string DirKey(const DosPath& path, std::size_t count) {
        std::string key;
        for (std::size_t i = 0; i < count; ++i) {
            key += path[i];
            key += '\\';
        }
        return key;
    }

    Word ResolveDir(const DosPath& path, std::size_t count, std::string& host, struct stat& st,
                    std::string* keyOut = nullptr) {
        std::string key = DirKey(path, count);
        const std::uint64_t window = CurrentLookupWindow();
        auto it = resolved_.find(key);
        if (it != resolved_.end()) {
            if (StillThere(it->second, window, st)) {
                host = it->second.host;
                if (keyOut) *keyOut = std::move(key);
                return dos::kOk;
            }
            resolved_.erase(it);
        }
        Word e = WalkDir(path, count, host, st);
        if (e == dos::kOk) {
            Remember(key, ResolvedDir{host, st, window, window != 0 ? clock_() : 0});
            if (keyOut) *keyOut = std::move(key);
        }
        return e;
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

    // A directory that DosPathOf has just stat-ed on its way, as a walk to
    // its DOS path would resolve it: the start file searched along PATH then
    // walks from the directories that turning PATH into DOS form went
    // through. Only where every link may be followed, so that a stat of the
    // path says what the walk's look at each entry would.
    void Passed(const DosPath& dos, const std::string& host, const struct stat& st) {
        const std::uint64_t window = CurrentLookupWindow();
        if (window == 0 || !boundary_.AllInside()) return;
        Remember(DirKey(dos, dos.size()), ResolvedDir{host, st, window, clock_()});
    }

    // The table of resolved directories is bounded: past its size it starts again.
    void Remember(const std::string& key, ResolvedDir dir) {
        if (resolved_.size() > 65536) resolved_.clear();
        resolved_.insert_or_assign(key, std::move(dir));
    }

    void OwnChange(const Resolved& r, bool restated, const struct stat& dirSt) {
        Restated(r.dirKey, restated ? &dirSt : nullptr);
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

    Word WalkDir(const DosPath& path, std::size_t count, std::string& host, struct stat& st) {
        // From the deepest directory on the way that is resolved and still
        // there, else from the root. Where links may lead off the drive each
        // step is looked at again, from the root.
        std::size_t from = 0;
        if (count > 1 && boundary_.AllInside()) {
            const std::uint64_t window = CurrentLookupWindow();
            std::string key = DirKey(path, count - 1);
            for (std::size_t k = count - 1; k > 0 && from == 0; --k) {
                if (auto it = resolved_.find(key); it != resolved_.end()) {
                    if (StillThere(it->second, window, st)) {
                        host = it->second.host;
                        from = k;
                        break;
                    }
                    resolved_.erase(it);
                }
                key.resize(key.size() - path[k - 1].size() - 1);
            }
        }
        if (from == 0) {
            host = root_;
            if (!StatOnce(host, st) || !S_ISDIR(st.st_mode)) return dos::kDriveNotReady;
        }
        for (std::size_t i = from; i < count; ++i) {
            std::string name;
            if (!cache_.Holds(host) && cache_.PlainAnswer(st, path[i], name)) {
                // Answered without a view: by a pass over the names in this
                // run, or by an earlier run while the directory is unchanged.
                if (name.empty()) return dos::kPathNotFound;
            } else {
                int error = 0;
                auto view = cache_.Get(host, st, error);
                if (!view) return ErrorFromErrno(error, dos::kPathNotFound);
                const DirEntry* e = view->FindDos(path[i]);
                if (!e) return dos::kPathNotFound;
                name = e->host;
            }
            std::string next = Join(host, name);
            const Reach reach = LookOnce(next, st);
            if (reach == Reach::Gone) return errno == EACCES ? dos::kAccessDenied : dos::kPathNotFound;
            // A directory link off the drive is seen, never entered.
            if (reach == Reach::Outside) return dos::kAccessDenied;
            if (reach == Reach::Dangling || !S_ISDIR(st.st_mode)) return dos::kPathNotFound;
            host = std::move(next);
        }
        return dos::kOk;
    }

    // A new entry's host name is the one its DOS name makes, or `keepHost`
    // where that would show here as the same DOS name.
    Word ResolveEntry(const DosPath& path, Resolved& r, std::string_view keepHost = {}) {
        struct stat st {};
        if (Word e = ResolveDir(path, path.size() - 1, r.dirHost, st, &r.dirKey)) return e;
        r.dirDev = st.st_dev;
        r.dirIno = st.st_ino;
        int error = 0;
        auto view = cache_.Get(r.dirHost, st, error);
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

    // The last entry Identity resolved, kept for the rest of its lookup window
    // until something changes: a copy checks its destination, then creates it.
    void Remember(const DosPath& path, Resolved&& r) {
        remembered_.window = CurrentLookupWindow();
        if (remembered_.window == 0) return;
        remembered_.path = path;
        remembered_.resolved = std::move(r);
    }

    // The entry Identity resolved for `path` in this window, if it is kept.
    bool TakeRemembered(const DosPath& path, Resolved& r) {
        if (remembered_.window == 0 || remembered_.window != CurrentLookupWindow() || remembered_.path != path)
            return false;
        remembered_.window = 0;
        r = std::move(remembered_.resolved);
        return true;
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

    // Our own changes of the tree may move or remove resolved directories.
    void TreeChanged() { resolved_.clear(); }

    // How long a directory's check in one lookup window answers for the
    // windows after it: about a tick of the clock that stamps directory
    // changes, within which a view cannot tell another process's change
    // from ours either.
    static constexpr std::int64_t kRecheckNs = 2'000'000;
    // Whether `since` is less than `span` before `now`; never across the
    // clock set back.
    static bool Within(std::int64_t now, std::int64_t since, std::int64_t span) {
        return now >= since && now - since < span;
    }

    struct PlainPatternAnswer {
        bool known = false;
        std::string pattern;
        bool plain = false;
        std::string wanted;
    } plainPattern_;
    std::string root_;
    std::vector<std::string> rootParts_;  // of root_, after lexical clean-up
    std::string label_;
    Boundary boundary_;
    Beneath beneath_;
    NsClock clock_ = MemoClock();
    DirCache cache_{clock_};
    struct OpenDir {
        dev_t dev = 0;
        ino_t ino = 0;
        std::int64_t checkedNs = 0;  // when it was last known not removed
        Fd fd;
    };
    std::array<OpenDir, 8> openDirs_;  // directories opened for changes, by identity
    std::size_t nextOpenDir_ = 0;
    // While the drive lives: a replacement closed later finds it through this.
    std::shared_ptr<HostDirectoryDrive*> alive_ = std::make_shared<HostDirectoryDrive*>(this);
    std::unordered_map<std::string, ResolvedDir> resolved_;  // keyed by "A\B\"
    struct Looked {
        std::string host;
        std::uint64_t window = 0;  // 0: stands for nothing
        Reach reach = Reach::Gone;
        struct stat st {};
    };
    std::array<Looked, 16> looked_;  // the entries of this window looked at last
    struct Remembered {
        DosPath path;
        std::uint64_t window = 0;  // 0: stands for nothing
        Resolved resolved;
    } remembered_;
    struct Stated {
        std::string path;
        std::uint64_t window = 0;  // 0: stands for nothing
        struct stat st {};
    };
    mutable std::array<Stated, 16> stated_;  // directories stat-ed in this window
    mutable std::size_t nextStated_ = 0;
    std::size_t nextLooked_ = 0;
};

}  // namespace

std::unique_ptr<Drive> MakeHostDirectoryDrive(std::string hostRoot, std::string label, bool wideLinks) {
    return std::make_unique<HostDirectoryDrive>(std::move(hostRoot), std::move(label), wideLinks);
}

}  // namespace vlp::dosfs
