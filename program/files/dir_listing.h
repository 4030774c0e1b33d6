// The directory listing engine of dir and findfile: reads one directory into
// memory, sorts it, formats it line by line into MessageLine, and walks
// subdirectories for recursive listings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/dir_options.h"

struct CommandArgs;

namespace dirlist {

// Results of a listing: they end the listing (and the levels above it), they do
// not become the command's status.
constexpr int kListed = 0;
constexpr int kPrintFailed = 2;
constexpr int kInterrupted = 15;

struct Entry {
    std::uint8_t attr;
    std::uint32_t time;  // packed date in the high half, time in the low half
    std::uint64_t size;  // whole: 4 GiB and more are shown, sorted and added as they are
    char name[13];  // as DOS gives it, upper case, ANSI
    std::string host;  // the host's own name where the long layout shows it, else empty
};

// Sorts `order` (pointers into the listing) by a sort value; an order without a
// sort key keeps DOS order before directories are grouped.
void SortEntries(std::vector<const Entry*>& order, std::uint16_t sort);

// The kilobyte form of a size: "1K" below 1,000, else the digits before the
// first comma and G, M or K.
std::string KilobyteForm(std::uint64_t size);
// Decimal with a comma every three digits.

// Lists `pattern` as typed (empty: the current directory), recursively when the
// options say so. `args` receives the interrupt checks; its status is left 0.
int RunListing(const std::string& pattern, const Options& options, CommandArgs& args);

}  // namespace dirlist
