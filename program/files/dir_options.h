// The options of one directory listing, as the dir switches set them.
#pragma once

#include <cstdint>

namespace dirlist {

// Attribute filter: the named attributes, and the mode bit. Mode clear: an entry
// needs every named attribute. Mode set: an entry may have no attribute outside them.
constexpr std::uint16_t kFilterExcluding = 0x08;
constexpr std::uint16_t kFilterDefault = 0x39;  // all but hidden and system
constexpr std::uint16_t kFilterAll = 0x3F;

// Layout flags.
constexpr std::uint16_t kPause = 0x01;
constexpr std::uint16_t kWide = 0x02;
constexpr std::uint16_t kBare = 0x04;
constexpr std::uint16_t kKeepCase = 0x08;
constexpr std::uint16_t kFourColumns = 0x10;
constexpr std::uint16_t kTwoColumns = 0x20;
constexpr std::uint16_t kNoAttributes = 0x40;
constexpr std::uint16_t kTotalsOnly = 0x80;
constexpr std::uint16_t kSearch = 0x100;

// Sort orders; several /o switches add up, and a sum outside these has no key.
constexpr std::uint16_t kSortDefault = 0x000;  // by name, then directories first
constexpr std::uint16_t kSortNameDown = 0x001;
constexpr std::uint16_t kSortExt = 0x002;
constexpr std::uint16_t kSortExtDown = 0x004;
constexpr std::uint16_t kSortDate = 0x008;
constexpr std::uint16_t kSortDateDown = 0x010;
constexpr std::uint16_t kSortSize = 0x020;
constexpr std::uint16_t kSortSizeDown = 0x040;
constexpr std::uint16_t kSortDirsFirst = 0x080;
constexpr std::uint16_t kSortDirsLast = 0x100;
constexpr std::uint16_t kSortName = 0x200;
constexpr std::uint16_t kSortNone = 0x400;

struct Options {
    std::uint16_t filter = kFilterDefault;
    std::uint16_t sort = kSortDefault;
    std::uint16_t layout = 0;
    bool recursive = false;
};

// Applies one switch; false when it is invalid (the caller reports it).
bool ApplySwitch(const char* arg, Options& options);

// Whether an entry with DOS attributes `attr` passes the filter.
inline bool Passes(std::uint16_t filter, std::uint8_t attr) {
    const std::uint8_t named = std::uint8_t(filter & 0x37);
    if (filter & kFilterExcluding) return (attr & ~named & 0x37) == 0;
    return (attr & named) == named;
}

}  // namespace dirlist
