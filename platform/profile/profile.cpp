// The profile document, its file store and the cache.
#include "profile/profile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "host/whole_io.h"
#include "keyboard/codepage.h"
#include "vlplatform/text.h"

namespace vlp {
namespace {

// The real system stops at 64 KB; hand-made files may be larger, but a file
// beyond this is read in part and never rewritten, so nothing is lost.
constexpr std::size_t kMaxProfileBytes = 8u * 1024 * 1024;


bool SameName(std::string_view a, std::string_view b) {
    a = TrimBlanks(a);
    b = TrimBlanks(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AnsiCharUpper(static_cast<unsigned char>(a[i])) != AnsiCharUpper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A list of names, each once as SameName compares them; the names seen are
// kept in their compared form, so a list of many costs one lookup a name.
class NamesOnce {
public:
    void Add(const std::string& name) {
        const std::string_view trimmed = TrimBlanks(name);
        std::string key(trimmed);
        for (char& c : key) c = char(AnsiCharUpper(static_cast<unsigned char>(c)));
        if (seen_.insert(std::move(key)).second) names_.push_back(name);
    }
    std::vector<std::string> Take() { return std::move(names_); }

private:
    std::vector<std::string> names_;
    std::unordered_set<std::string> seen_;
};

}  // namespace

std::string CleanValue(std::string_view raw) {
    const auto nul = raw.find('\0');
    if (nul != std::string_view::npos) raw = raw.substr(0, nul);
    raw = TrimBlanks(raw);
    if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front())
        raw = raw.substr(1, raw.size() - 2);
    return std::string(raw);
}

IniDocument::Line IniDocument::Classify(std::string text, std::string ending) {
    Line line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    const std::string_view t = TrimBlanks(line.text);
    if (!t.empty() && t.front() == '[') {
        std::string_view name = t.substr(1);
        const auto close = name.find(']');
        if (close != std::string_view::npos) name = name.substr(0, close);
        line.kind = Kind::Section;
        line.name = std::string(TrimBlanks(name));
    } else if (!t.empty() && t.front() != ';') {
        const auto eq = line.text.find('=');
        if (eq != std::string::npos) {
            const std::string_view key = TrimBlanks(std::string_view(line.text).substr(0, eq));
            if (!key.empty()) {
                line.kind = Kind::Entry;
                line.name = std::string(key);
                line.valueStart = eq + 1;
            }
        }
    }
    return line;
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            doc.lines_.push_back(Classify(std::string(text.substr(pos)), ""));
            break;
        }
        const std::size_t endLength = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        doc.lines_.push_back(Classify(std::string(text.substr(pos, end - pos)), std::string(text.substr(end, endLength))));
        pos = end + endLength;
    }
    return doc;
}

std::string IniDocument::Serialize() const {
    std::string out;
    for (const auto& line : lines_) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

std::string IniDocument::LineEnding() const {
    for (const auto& line : lines_)
        if (!line.ending.empty()) return line.ending;
    return "\n";
}

std::size_t IniDocument::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
    return i;
}

std::size_t IniDocument::InsertionPoint(std::size_t header) const {
    std::size_t p = SectionEnd(header);
    while (p > header + 1) {
        const Line& line = lines_[p - 1];
        const std::string_view t = TrimBlanks(line.text);
        if (line.kind != Kind::Other || !(t.empty() || t.front() == ';')) break;
        --p;
    }
    return p;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const auto& line : lines_) {
        if (line.kind == Kind::Section) inSection = SameName(line.name, section);
        else if (inSection && line.kind == Kind::Entry && SameName(line.name, key))
            return CleanValue(std::string_view(line.text).substr(line.valueStart));
    }
    return std::nullopt;
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
    NamesOnce names;
    bool inSection = false;
    for (const auto& line : lines_) {
        if (line.kind == Kind::Section) inSection = SameName(line.name, section);
        else if (inSection && line.kind == Kind::Entry) names.Add(line.name);
    }
    return names.Take();
}

std::vector<std::string> IniDocument::Sections() const {
    NamesOnce names;
    for (const auto& line : lines_)
        if (line.kind == Kind::Section) names.Add(line.name);
    return names.Take();
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    key = TrimBlanks(key);
    section = TrimBlanks(section);
    std::optional<std::size_t> firstHeader;
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (line.kind == Kind::Section) {
            inSection = SameName(line.name, section);
            if (inSection && !firstHeader) firstHeader = i;
        } else if (inSection && line.kind == Kind::Entry && SameName(line.name, key)) {
            // Keep the key's spelling and the blanks around "=" as the file had
            // them; a value that brings blanks of its own puts them in their place.
            std::size_t keep = line.valueStart;
            if (value.empty() || !IsBlankOrTab(value.front()))
                while (keep < line.text.size() && IsBlankOrTab(line.text[keep])) ++keep;
            std::string text = line.text.substr(0, keep);
            text += value;
            if (text == line.text) return false;
            line.text = std::move(text);
            return true;
        }
    }
    const std::string ending = LineEnding();
    std::string entry = std::string(key) + "=" + std::string(value);
    if (firstHeader) {
        const std::size_t at = InsertionPoint(*firstHeader);
        if (lines_[at - 1].ending.empty()) lines_[at - 1].ending = ending;
        lines_.insert(lines_.begin() + std::ptrdiff_t(at), Classify(std::move(entry), ending));
        return true;
    }
    if (!lines_.empty()) {
        if (lines_.back().ending.empty()) lines_.back().ending = ending;
        if (!TrimBlanks(lines_.back().text).empty()) lines_.push_back(Classify("", ending));
    }
    lines_.push_back(Classify("[" + std::string(section) + "]", ending));
    lines_.push_back(Classify(std::move(entry), ending));
    return true;
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
    bool changed = false;
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size();) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Section) inSection = SameName(line.name, section);
        if (inSection && line.kind == Kind::Entry && SameName(line.name, key)) {
            lines_.erase(lines_.begin() + std::ptrdiff_t(i));
            changed = true;
        } else {
            ++i;
        }
    }
    return changed;
}

bool IniDocument::RemoveSection(std::string_view section) {
    bool changed = false;
    for (std::size_t i = lines_.size(); i-- > 0;) {
        if (lines_[i].kind != Kind::Section || !SameName(lines_[i].name, section)) continue;
        // Comments and blank lines just before the next header lead into that
        // section and stay with it.
        const std::size_t cut = InsertionPoint(i);
        lines_.erase(lines_.begin() + std::ptrdiff_t(i), lines_.begin() + std::ptrdiff_t(cut));
        changed = true;
    }
    return changed;
}

// ---- files and cache ----

namespace {

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    std::int64_t mtimeNs = 0;
    bool operator==(const FileId&) const = default;
};

FileId IdOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

struct CacheEntry {
    FileId id;
    std::shared_ptr<const IniDocument> document;
};

struct ProfileCache {
    std::mutex mutex;
    std::map<std::string, CacheEntry> entries;
};

ProfileCache& Cache() {
    static auto* cache = new ProfileCache;
    return *cache;
}

const std::shared_ptr<const IniDocument>& EmptyDocument() {
    static const auto* empty = new std::shared_ptr<const IniDocument>(std::make_shared<IniDocument>());
    return *empty;
}


}  // namespace

std::shared_ptr<const IniDocument> LoadProfile(const std::string& hostPath) {
    auto& cache = Cache();
    struct stat st {};
    if (stat(hostPath.c_str(), &st) != 0) {
        std::lock_guard lock(cache.mutex);
        cache.entries.erase(hostPath);
        return errno == ENOENT || errno == ENOTDIR ? EmptyDocument() : nullptr;
    }
    // A directory, FIFO or device in the file's place is no profile: it is
    // never read, so a FIFO cannot block.
    if (!S_ISREG(st.st_mode)) return nullptr;
    {
        std::lock_guard lock(cache.mutex);
        const auto it = cache.entries.find(hostPath);
        if (it != cache.entries.end() && it->second.id == IdOf(st)) return it->second.document;
    }
    // Opened without blocking and looked at again: the name may have been
    // given to a FIFO since the stat.
    const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return nullptr;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    const FileId id = IdOf(st);
    std::string text;
    if (ReadToEnd(fd, st, text, kMaxProfileBytes) != 0) {
        close(fd);
        return nullptr;
    }
    close(fd);
    auto document = std::make_shared<const IniDocument>(IniDocument::Parse(text));
    std::lock_guard lock(cache.mutex);
    cache.entries[hostPath] = {id, document};
    return document;
}

bool ProfileTooLarge(const std::string& hostPath) {
    struct stat st {};
    return stat(hostPath.c_str(), &st) == 0 && std::size_t(st.st_size) >= kMaxProfileBytes;
}

namespace {

// The temporary file of a rewrite has one name per profile, so an interrupted
// rewrite leaves at most one, which the next rewrite reuses. A writer holds
// an exclusive lock on it from before it is truncated until after its rename;
// the file locked must still be the one under the temporary name, or it may
// already be the profile itself.
int OpenTemporary(const std::string& temp, mode_t mode) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Never blocks on a FIFO there (that fails the write), never follows a link.
        const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, mode);
        if (fd < 0 && errno == ELOOP) {
            unlink(temp.c_str());  // a link in its place is dropped, never followed
            continue;
        }
        if (fd < 0) return -1;
        struct stat held {}, named {};
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            close(fd);
            return -1;  // another rewrite is under way, or something else is there
        }
        const bool current = lstat(temp.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
        if (current && held.st_nlink == 1) return fd;
        // A second name for the file (a hard link someone made) must not be
        // truncated: the temporary name alone is dropped and made anew.
        if (current) unlink(temp.c_str());
        close(fd);
    }
    return -1;
}

}  // namespace

ProfileWriteLock::ProfileWriteLock(const std::string& hostPath) {
    const auto slash = hostPath.rfind('/');
    const std::string lockPath = slash == std::string::npos
                                     ? "." + hostPath + ".lock"
                                     : hostPath.substr(0, slash + 1) + "." + hostPath.substr(slash + 1) + ".lock";
    // Never follows a link and never blocks on a FIFO put in its place.
    fd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = fd_ < 0 ? errno : EACCES;
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(kWaitMs);
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= until) {
            error_ = errno == EINTR ? EWOULDBLOCK : errno;
            close(fd_);
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

ProfileWriteLock::~ProfileWriteLock() {
    if (fd_ >= 0) close(fd_);  // the lock goes with the descriptor
}

int ReplaceWholeFile(const std::string& hostPath, std::string_view data) {
    // Through a symbolic link the file it points to is replaced, and the link stays.
    std::string target = hostPath;
    if (char* real = realpath(hostPath.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    const auto slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    mode_t mode = 0666;
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) {
        // A read-only profile stays as it is, also for a user whom the mode
        // bits do not stop (root); so does one that is no regular file.
        if (!S_ISREG(old.st_mode) || !(old.st_mode & S_IWUSR) || access(target.c_str(), W_OK) != 0) return EACCES;
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }

    const std::string temp = dir + "/." + base + ".tmp";
    errno = 0;
    const int fd = OpenTemporary(temp, mode);
    if (fd < 0) return errno != 0 ? errno : EACCES;
    errno = 0;
    const bool written = ftruncate(fd, 0) == 0 && fchmod(fd, mode) == 0 && WriteAll(fd, data) && fsync(fd) == 0;
    if (!written || rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno != 0 ? errno : EIO;
        unlink(temp.c_str());
        close(fd);
        return error;
    }
    close(fd);
    const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return 0;
}

int StoreProfile(const std::string& hostPath, const IniDocument& document) {
    if (const int error = ReplaceWholeFile(hostPath, document.Serialize())) return error;
    struct stat now {};
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (stat(hostPath.c_str(), &now) == 0)
        cache.entries[hostPath] = {IdOf(now), std::make_shared<const IniDocument>(document)};
    else
        cache.entries.erase(hostPath);
    return 0;
}

}  // namespace vlp
