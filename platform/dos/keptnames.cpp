// The kept-names file: answers of plain-name searches from earlier runs.
#include "dos/keptnames.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

#include "dos/dirview.h"
#include "profile/profile.h"

namespace vlp::dosfs {
namespace {

std::int64_t Ns(const timespec& ts) { return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec; }

// Answers of plain-name searches kept from one run to the next, in a hidden
// file of the Windows directory: a start-up that looks for its start file
// along PATH need not read the names of /usr/bin again while it is the same
// directory with the same times. Only a listing made well after the
// directory's last change is kept (by the in-run rule where the times show
// parts of a second, by seconds where they do not): any change after it,
// ours or another process's, moves the directory's times even on a file
// system whose clock ticks in seconds. The file is a cache: unreadable, foreign or damaged, it
// counts as empty; a run that cannot write it goes on without it.
class KeptAnswers {
public:
    static KeptAnswers& Get() {
        static KeptAnswers kept;
        return kept;
    }

    bool Find(const struct stat& st, const std::string& wanted, std::string& host) {
        std::lock_guard lock(mutex_);
        Load();
        for (const Record& r : records_)
            if (r.Of(st) && r.wanted == wanted) {
                host = r.host;
                return true;
            }
        return false;
    }

    void Keep(const struct stat& st, std::int64_t builtNs, const std::string& wanted, const std::string& host) {
        // A clock that shows parts of a second ticks as finely as the one a
        // view within a run is trusted by; one that shows whole seconds may
        // be as coarse as the coarsest.
        const bool fine = st.st_mtim.tv_nsec != 0 && st.st_ctim.tv_nsec != 0;
        const std::int64_t settled = fine ? DirCache::kRacyNs : kSettledNs;
        if (builtNs - Ns(st.st_mtim) <= settled || builtNs - Ns(st.st_ctim) <= settled) return;
        std::lock_guard lock(mutex_);
        Load();
        if (path_.empty()) return;
        const Record fresh{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), Ns(st.st_mtim), Ns(st.st_ctim), wanted, host};
        for (const Record& r : records_)
            if (r.dev == fresh.dev && r.ino == fresh.ino && r.mtime == fresh.mtime && r.ctime == fresh.ctime &&
                r.wanted == wanted && r.host == host)
                return;
        std::erase_if(records_, [&](const Record& r) { return r.dev == fresh.dev && r.ino == fresh.ino && r.wanted == wanted; });
        if (records_.size() >= kMaxRecords) records_.erase(records_.begin());
        records_.push_back(fresh);
        dirty_ = true;
    }

    // The host name whose DOS name a kept answer says `dos` is: an answer
    // pairs the two both ways, as a fresh view does.
    bool FindDos(const struct stat& st, const std::string& host, std::string& dos) {
        if (host.empty()) return false;
        std::lock_guard lock(mutex_);
        Load();
        for (const Record& r : records_)
            if (r.Of(st) && r.host == host) {
                dos = r.wanted;
                return true;
            }
        return false;
    }

    void Flush() {
        std::lock_guard lock(mutex_);
        if (dirty_) Store();
        dirty_ = false;
    }

private:
    struct Record {
        std::uint64_t dev, ino;
        std::int64_t mtime, ctime;
        std::string wanted, host;

        // Kept for the directory `st` is of, with the times it has now: the
        // numbers first, which tell most records apart without a name compared.
        bool Of(const struct stat& st) const {
            return ino == std::uint64_t(st.st_ino) && dev == std::uint64_t(st.st_dev) && mtime == Ns(st.st_mtim) &&
                   ctime == Ns(st.st_ctim);
        }
    };
    // Longer than the coarsest file-system clock in use (FAT's two seconds).
    static constexpr std::int64_t kSettledNs = 3'000'000'000;
    static constexpr std::size_t kMaxRecords = 256;
    static constexpr const char* kHeader = "velbrin kept names 1";

    static std::string Hex(std::string_view text) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string out;
        for (unsigned char c : text) {
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
        return out;
    }

    template <typename Int>
    static bool Number(std::string_view text, Int& out) {
        if (text.empty() || text.size() > 19) return false;
        std::uint64_t value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + std::uint64_t(c - '0');
        }
        out = Int(value);
        return true;
    }

    static bool Unhex(std::string_view text, std::string& out) {
        if (text == "-") return true;
        if (text.size() % 2) return false;
        out.reserve(text.size() / 2);
        auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
        for (std::size_t i = 0; i < text.size(); i += 2) {
            const int hi = digit(text[i]), lo = digit(text[i + 1]);
            if (hi < 0 || lo < 0) return false;
            out += char(hi * 16 + lo);
        }
        return true;
    }

    void Load() {
        if (loaded_) return;
        loaded_ = true;
        const std::string& dir = WindowsDirectory();
        if (dir.empty()) return;
        path_ = dir + "/.velbrin-names";
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return;
        std::string text;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size < (1 << 20)) {
            text.resize(std::size_t(st.st_size));
            if (::read(fd, text.data(), text.size()) != ssize_t(text.size())) text.clear();
        }
        ::close(fd);
        // Lines and blanks are found by memchr: the file is read at every start.
        const char* p = text.data();
        const char* const end = p + text.size();
        const char* const headerEnd = static_cast<const char*>(std::memchr(p, '\n', text.size()));
        if (!headerEnd || std::string_view(p, std::size_t(headerEnd - p)) != kHeader) return;
        p = headerEnd + 1;
        records_.reserve(std::min<std::size_t>(text.size() / 48 + 1, kMaxRecords));
        while (p < end) {
            // "dev ino mtime ctime WANTED host-in-hex" ("-" for none); what
            // follows a sixth field is ignored
            const char* const lineEnd = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
            if (!lineEnd) break;  // a line cut short is no record
            std::string_view fields[6];
            std::size_t count = 0;
            for (const char* at = p; at < lineEnd && count < 6;) {
                const char* blank = static_cast<const char*>(std::memchr(at, ' ', std::size_t(lineEnd - at)));
                if (!blank) blank = lineEnd;
                fields[count++] = std::string_view(at, std::size_t(blank - at));
                at = blank + 1;
            }
            p = lineEnd + 1;
            Record r;
            if (count != 6 || !Number(fields[0], r.dev) || !Number(fields[1], r.ino) || !Number(fields[2], r.mtime) ||
                !Number(fields[3], r.ctime) || fields[4].empty() || fields[4].size() > 12 || !Unhex(fields[5], r.host) ||
                (r.host.empty() && fields[5] != "-"))
                continue;
            r.wanted = std::string(fields[4]);
            if (records_.size() < kMaxRecords) records_.push_back(std::move(r));
        }
    }

    // Written whole beside the old one and renamed over it: a reader sees the
    // old file or the new, never a part.
    void Store() {
        struct stat dirSt {};
        const std::string dir = path_.substr(0, path_.rfind('/'));
        if (::stat(dir.c_str(), &dirSt) != 0 || !S_ISDIR(dirSt.st_mode)) return;  // never made for this
        std::string text = std::string(kHeader) + "\n";
        for (const Record& r : records_) {
            char head[128];
            std::snprintf(head, sizeof head, "%llu %llu %lld %lld ", static_cast<unsigned long long>(r.dev),
                          static_cast<unsigned long long>(r.ino), static_cast<long long>(r.mtime),
                          static_cast<long long>(r.ctime));
            text += head;
            text += r.wanted;
            text += ' ';
            text += r.host.empty() ? std::string("-") : Hex(r.host);
            text += '\n';
        }
        const std::string temp = path_ + "." + std::to_string(::getpid());
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return;
        const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
        if (::close(fd) != 0 || !written || ::rename(temp.c_str(), path_.c_str()) != 0) ::unlink(temp.c_str());
    }

    std::mutex mutex_;
    bool loaded_ = false;
    bool dirty_ = false;
    std::string path_;
    std::vector<Record> records_;  // oldest first
};

}  // namespace

bool FindKeptName(const struct stat& st, const std::string& wanted, std::string& host) {
    return KeptAnswers::Get().Find(st, wanted, host);
}

bool FindKeptDosName(const struct stat& st, const std::string& host, std::string& dos) {
    return KeptAnswers::Get().FindDos(st, host, dos);
}

void KeepName(const struct stat& st, std::int64_t builtNs, const std::string& wanted, const std::string& host) {
    KeptAnswers::Get().Keep(st, builtNs, wanted, host);
}

void FlushKeptNames() { KeptAnswers::Get().Flush(); }

}  // namespace vlp::dosfs
