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

// One a file: a listing of a big directory holds many, so the few host names
// shown beside them are held apart.
struct Entry {
    std::uint64_t size;  // whole: 4 GiB and more are shown, sorted and added as they are
    std::uint32_t time;  // packed date in the high half, time in the low half
    // The host's own name where the long layout shows it: 1 + its place among
    // the listing's host names, 0 for none.
    std::uint32_t host;
    std::uint8_t attr;
    char name[13];  // as DOS gives it, upper case, ANSI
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
