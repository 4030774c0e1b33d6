#include "dos/attributes.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "dos/flat_table.h"

namespace vlp::dosfs {
namespace {

constexpr const char* kXattrName = "user.DOSATTRIB";
constexpr dos::Byte kStoredBits = dos::kReadOnly | dos::kHidden | dos::kSystem | dos::kArchive;

bool Unsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

}  // namespace

StoredAttr ReadStoredAttr(const std::string& hostPath) {
    // Samba's binary forms begin with the same text, so its leading "0x.."
    // is all that needs reading.
    char value[64];
    ssize_t n = getxattr(hostPath.c_str(), kXattrName, value, sizeof value - 1);
    if (n < 0) {
        if (errno == ERANGE) n = 0;  // a long binary blob: read its prefix below
        else return {Unsupported(errno) ? StoredState::Unsupported : StoredState::Absent, 0};
    }
    if (n == 0) {
        std::string big(4096, '\0');
        n = getxattr(hostPath.c_str(), kXattrName, big.data(), big.size());
        if (n <= 0) return {StoredState::Absent, 0};
        std::size_t k = std::min<std::size_t>(std::size_t(n), sizeof value - 1);
        big.copy(value, k);
        n = ssize_t(k);
    }
    value[n] = '\0';
    if (n < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return {StoredState::Absent, 0};
    unsigned long bits = std::strtoul(value + 2, nullptr, 16);
    return {StoredState::Present, dos::Byte(bits & 0xFF)};
}

namespace {

// The attributes read, by identity: a slot per entry of a listing of a big
// directory, so a small one, its device told by its place in a short list. A
// value read within a tick of its last change may be stale already: it is
// kept as such and never answers.
class StoredAttrCache {
public:
    static StoredAttrCache& Get() {
        static StoredAttrCache cache;
        return cache;
    }

    bool Find(const struct stat& st, StoredAttr& value) const {
        const std::size_t device = DeviceOf(st.st_dev);
        if (device == devices_.size()) return false;
        const Slot* s = table_.Find(Id{std::uint64_t(st.st_ino), std::uint16_t(device)});
        if (!s || !s->settled || s->ctime != Ns(st.st_ctim)) return false;
        value = StoredAttr{StoredState(s->state), s->bits};
        return true;
    }

    void Keep(const struct stat& st, std::int64_t readNs, const StoredAttr& value) {
        Keep(st, value, readNs - Ns(st.st_ctim) > 50'000'000);
    }

    void Keep(const struct stat& st, const StoredAttr& value, bool settled) {
        std::size_t device = DeviceOf(st.st_dev);
        if (table_.Size() >= kMaxEntries || (device == devices_.size() && devices_.size() >= kMaxDevices)) {
            table_.Clear();
            devices_.clear();
            device = 0;
        }
        if (device == devices_.size()) devices_.push_back(std::uint64_t(st.st_dev));
        const Id id{std::uint64_t(st.st_ino), std::uint16_t(device)};
        table_.Put(id, Slot{id.ino, Ns(st.st_ctim), id.device, std::uint8_t(value.state), value.bits, settled, true});
    }

    void Carry(const timespec& before, const struct stat& now) {
        const std::size_t device = DeviceOf(now.st_dev);
        if (device == devices_.size()) return;
        const Id id{std::uint64_t(now.st_ino), std::uint16_t(device)};
        const Slot* s = table_.Find(id);
        if (!s || !s->settled || s->ctime != Ns(before)) return;
        Slot moved = *s;
        moved.ctime = Ns(now.st_ctim);
        table_.Put(id, moved);
    }

    // A listing is about to look at `count` entries: room for as many at
    // once. Entries held already may be among them, so no more than that.
    void Expect(std::size_t count) {
        if (count > table_.Size() && count < kMaxEntries) table_.Reserve(count - table_.Size());
    }

private:
    struct Id {
        std::uint64_t ino;
        std::uint16_t device;
    };
    struct Slot {
        std::uint64_t ino = 0;
        std::int64_t ctime = 0;
        std::uint16_t device = 0;
        std::uint8_t state = 0;  // a StoredState
        dos::Byte bits = 0;
        bool settled = false;
        bool used = false;
    };
    struct Traits {
        using Slot = StoredAttrCache::Slot;
        static bool Used(const Slot& s) { return s.used; }
        static std::uint64_t Hash(const Id& id) { return MixHash(id.ino * 1000003u ^ id.device); }
        static std::uint64_t Hash(const Slot& s) { return Hash(Id{s.ino, s.device}); }
        static bool Holds(const Slot& s, const Id& id) { return s.ino == id.ino && s.device == id.device; }
    };
    static constexpr std::size_t kMaxEntries = 500'000;
    static constexpr std::size_t kMaxDevices = 4096;

    static std::int64_t Ns(const timespec& ts) { return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec; }

    std::size_t DeviceOf(dev_t dev) const {
        std::size_t i = 0;
        while (i < devices_.size() && devices_[i] != std::uint64_t(dev)) ++i;
        return i;
    }

    std::vector<std::uint64_t> devices_;
    FlatTable<Traits> table_;
};

}  // namespace

StoredAttr ReadStoredAttr(const std::string& hostPath, const struct stat& st, std::int64_t nowNs) {
    StoredAttrCache& cache = StoredAttrCache::Get();
    StoredAttr known;
    if (cache.Find(st, known)) return known;
    StoredAttr value = ReadStoredAttr(hostPath);
    cache.Keep(st, nowNs, value);
    return value;
}

void StoredAttrMade(const struct stat& st) { StoredAttrCache::Get().Keep(st, StoredAttr{}, true); }

void StoredAttrKept(const timespec& before, const struct stat& now) { StoredAttrCache::Get().Carry(before, now); }

void ExpectStoredAttrs(std::size_t count) { StoredAttrCache::Get().Expect(count); }

int WriteStoredAttr(const std::string& hostPath, dos::Byte bits, bool directory) {
    unsigned value = (bits & kStoredBits) | (directory ? dos::kDirectory : 0);
    char text[16];
    int n = std::snprintf(text, sizeof text, "0x%x", value);
    if (setxattr(hostPath.c_str(), kXattrName, text, std::size_t(n) + 1, 0) != 0) return errno;
    return 0;
}

bool MayWrite(const struct stat& st, int dirFd, const char* name) {
    if (!(st.st_mode & S_IWUSR)) return false;
    static const uid_t self = ::geteuid();
    if (st.st_uid == self) return true;
    if (::faccessat(dirFd, name, W_OK, AT_EACCESS) == 0) return true;
    return errno != EACCES && errno != EPERM;
}

dos::Byte AttributesOf(const struct stat& st, std::string_view hostName, const StoredAttr& stored, bool mayWrite) {
    bool directory = S_ISDIR(st.st_mode);
    dos::Byte attr = directory ? dos::kDirectory : 0;
    if (!directory && !S_ISREG(st.st_mode)) {
        // A pipe, socket or device node: no ordinary file.
        attr = dos::kSystem | dos::kDevice;
        if (!hostName.empty() && hostName[0] == '.') attr |= dos::kHidden;
        return attr;
    }
    if (!(st.st_mode & S_IWUSR) || !mayWrite) attr |= dos::kReadOnly;
    if (stored.state == StoredState::Present)
        attr |= stored.bits & (dos::kHidden | dos::kSystem | dos::kArchive);
    else if (!directory)
        attr |= dos::kArchive;
    if (!hostName.empty() && hostName[0] == '.') attr |= dos::kHidden;
    return attr;
}

namespace {

void PackTimeOnce(time_t t, dos::Word& time, dos::Word& date) {
    tm local{};
    if (!localtime_r(&t, &local) || local.tm_year + 1900 < 1980) {
        time = 0;
        date = dos::PackDate(1980, 1, 1);
        return;
    }
    if (local.tm_year + 1900 > 2107) {
        time = dos::PackTime(23, 59, 58);
        date = dos::PackDate(2107, 12, 31);
        return;
    }
    time = dos::PackTime(dos::Word(local.tm_hour), dos::Word(local.tm_min), dos::Word(local.tm_sec));
    date = dos::PackDate(dos::Word(local.tm_year + 1900), dos::Word(local.tm_mon + 1), dos::Word(local.tm_mday));
}

time_t UnpackTimeOnce(dos::Word time, dos::Word date) {
    tm local{};
    local.tm_year = 80 + (date >> 9);
    local.tm_mon = ((date >> 5) & 0x0F) - 1;
    local.tm_mday = date & 0x1F;
    local.tm_hour = time >> 11;
    local.tm_min = (time >> 5) & 0x3F;
    local.tm_sec = (time & 0x1F) * 2;
    // mktime reads the time zone file again at every call (a copy of many
    // files would read it once per file); localtime_r keeps the zone it read.
    const time_t asUtc = timegm(&local);
    time_t at = asUtc;
    for (int i = 0; i < 3; ++i) {
        tm probe{};
        if (!localtime_r(&at, &probe)) break;
        const time_t next = asUtc - probe.tm_gmtoff;
        if (next == at) break;
        at = next;
    }
    return at;
}

}  // namespace

void PackTime(time_t t, dos::Word& time, dos::Word& date) {
    // Files of one tree often share their time: the last answer is kept, as
    // the zone localtime_r works in stays the one it read first.
    struct Last {
        bool set = false;
        time_t t = 0;
        dos::Word time = 0, date = 0;
    };
    thread_local Last last;
    if (last.set && last.t == t) {
        time = last.time;
        date = last.date;
        return;
    }
    PackTimeOnce(t, time, date);
    last = Last{true, t, time, date};
}

time_t UnpackTime(dos::Word time, dos::Word date) {
    struct Last {
        bool set = false;
        dos::Word time = 0, date = 0;
        time_t t = 0;
    };
    thread_local Last last;
    if (!last.set || last.time != time || last.date != date) last = Last{true, time, date, UnpackTimeOnce(time, date)};
    return last.t;
}

}  // namespace vlp::dosfs
