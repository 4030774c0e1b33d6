// Records that cross between the program and the library by address.
#pragma once

#include <cstdint>

namespace vllib {

// The argument part of a command: entries 0 to count-1 hold heap copies
// (allocated with new[]), entry 0 the command word; the rest are null.
constexpr int kArgEntries = 129;
using ArgTable = char* [kArgEntries];

// The layout of a StringList as the program keeps it; the library's parameter
// substitution walks the VariableList through it.
struct StringEntry {
    char* text;
    StringEntry* previous;
    StringEntry* next;
};

struct StringListKind;

struct StringListRecord {
    // 32 bits: a FileSet of a large host directory holds more than 65,535 names.
    std::uint32_t count = 0;
    bool growing = true;
    bool holdsEntries = false;
    StringEntry* cursor = nullptr;
    StringEntry* last = nullptr;
    const StringListKind* kind = nullptr;
};

// The user-menu command list, owned by the console window, kept by the library.
struct CommandList;

}  // namespace vllib
