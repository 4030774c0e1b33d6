#include "files/dir_options.h"

#include "core/text.h"
#include "vlplatform/dos.h"

namespace dirlist {
namespace {

constexpr std::uint16_t kColumns = kWide | kFourColumns | kTwoColumns;

// The sort value of /o's letter, 0xFFFF for a letter that is not listed.
std::uint16_t SortValue(char letter, bool reverse) {
    switch (letter) {
        case 'n': return reverse ? kSortNameDown : kSortName;
        case 'e': return reverse ? kSortExtDown : kSortExt;
        case 'd': return reverse ? kSortDateDown : kSortDate;
        case 's': return reverse ? kSortSizeDown : kSortSize;
        case 'g': return reverse ? kSortDirsLast : kSortDirsFirst;
        case 'u': return reverse ? 0xFFFF : kSortNone;
        default: return 0xFFFF;
    }
}

std::uint16_t AttributeBit(char letter) {
    switch (letter) {
        case 'r': return dos::kReadOnly;
        case 'h': return dos::kHidden;
        case 's': return dos::kSystem;
        case 'd': return dos::kDirectory;
        case 'a': return dos::kArchive;
        default: return 0;
    }
}

// Accepts an optional ":" and then an optional "-", so "/o:-s" and "/o-s" both add 0x40. A bare
// "/o" has no letter to look up and is refused with the sort unchanged.
bool SortSwitch(const char* rest, Options& options) {
    if (*rest == ':') ++rest;
    const bool reverse = *rest == '-';
    if (reverse) ++rest;
    // Only the first letter counts.
    const std::uint16_t value = SortValue(LowerAZ(*rest), reverse);
    if (value == 0xFFFF) return false;
    options.sort = std::uint16_t(options.sort + value);
    return true;
}

bool AttributeSwitch(const char* rest, Options& options) {
    if (*rest == ':') ++rest;
    // Starting from 0 drops the default filter, so a bare "/a" names no attribute and Passes lets
    // every entry through.
    options.filter = 0;
    while (*rest != 0) {
        const bool exclude = *rest == '-';
        if (exclude) ++rest;
        // For "-d" this gives 0x3F & ~0x10 = 0x2F, which has the mode bit 0x08 set, so Passes
        // turns directories away.
        const std::uint16_t bit = AttributeBit(LowerAZ(*rest));
        if (bit == 0) return false;  // also a "-" that ends the switch
        // Everything but the attribute: the filter turns excluding.
        options.filter |= exclude ? std::uint16_t(kFilterAll & ~bit) : bit;
        ++rest;
    }
    return true;
}

}  // namespace

bool ApplySwitch(const char* arg, Options& options) {
    const char letter = LowerAZ(arg[1]);
    if (letter == 'o') return SortSwitch(arg + 2, options);
    if (letter == 'a') return AttributeSwitch(arg + 2, options);
    // Tested in this order so that arg[2] is read only when arg[1] is not the terminating zero.
    if (letter == 0 || arg[2] != 0) return false;
    std::uint16_t& layout = options.layout;
    switch (letter) {
        case 's': options.recursive = true; break;
        case '1': layout &= std::uint16_t(~kColumns); break;
        case 'w': layout = std::uint16_t((layout & ~kColumns) | kWide); break;
        case '4': layout = std::uint16_t((layout & ~kColumns) | kFourColumns); break;
        case '2': layout = std::uint16_t((layout & ~kColumns) | kTwoColumns); break;
        case 'p': layout |= kPause; break;
        case 'b': layout |= kBare; break;
        case 'u': layout |= kKeepCase; break;
        case 'n': layout |= kNoAttributes; break;
        // Assigned, not or-ed: layout flags set by earlier switches are lost, while later ones
        // still add to it.
        case 't': layout = kTotalsOnly; break;
        case 'h': options.filter = kFilterAll; break;
        default: return false;
    }
    return true;
}

}  // namespace dirlist
