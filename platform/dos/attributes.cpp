#include "dos/attributes.h"

#include <sys/xattr.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unordered_map>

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

StoredAttr ReadStoredAttr(const std::string& hostPath, const struct stat& st) {
    struct Key {
        dev_t dev;
        ino_t ino;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        // noexcept: the table then keeps no hash beside each of its many entries.
        std::size_t operator()(const Key& k) const noexcept { return std::hash<std::uint64_t>()(k.ino * 1000003u ^ k.dev); }
    };
    struct Cached {
        timespec ctime;
        std::int64_t readNs;
        StoredAttr value;
    };
    static std::unordered_map<Key, Cached, KeyHash> cache;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::int64_t nowNs = std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    std::int64_t ctimeNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    Key key{st.st_dev, st.st_ino};
    auto it = cache.find(key);
    // A value read within a tick of its last change may be stale already.
    if (it != cache.end() && it->second.ctime.tv_sec == st.st_ctim.tv_sec &&
        it->second.ctime.tv_nsec == st.st_ctim.tv_nsec && it->second.readNs - ctimeNs > 50'000'000)
        return it->second.value;
    StoredAttr value = ReadStoredAttr(hostPath);
    if (cache.size() > 500'000) cache.clear();
    cache[key] = Cached{st.st_ctim, nowNs, value};
    return value;
}

int WriteStoredAttr(const std::string& hostPath, dos::Byte bits, bool directory) {
    unsigned value = (bits & kStoredBits) | (directory ? dos::kDirectory : 0);
    char text[16];
    int n = std::snprintf(text, sizeof text, "0x%x", value);
    if (setxattr(hostPath.c_str(), kXattrName, text, std::size_t(n) + 1, 0) != 0) return errno;
    return 0;
}

dos::Byte AttributesOf(const struct stat& st, std::string_view hostName, const StoredAttr& stored) {
    bool directory = S_ISDIR(st.st_mode);
    dos::Byte attr = directory ? dos::kDirectory : 0;
    if (!directory && !S_ISREG(st.st_mode)) {
        // A pipe, socket or device node: no ordinary file.
        attr = dos::kSystem | dos::kDevice;
        if (!hostName.empty() && hostName[0] == '.') attr |= dos::kHidden;
        return attr;
    }
    if (!(st.st_mode & S_IWUSR)) attr |= dos::kReadOnly;
    if (stored.state == StoredState::Present)
        attr |= stored.bits & (dos::kHidden | dos::kSystem | dos::kArchive);
    else if (!directory)
        attr |= dos::kArchive;
    if (!hostName.empty() && hostName[0] == '.') attr |= dos::kHidden;
    return attr;
}

void PackTime(time_t t, dos::Word& time, dos::Word& date) {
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

time_t UnpackTime(dos::Word time, dos::Word date) {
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

}  // namespace vlp::dosfs
