// The interpreter's text helpers beyond the shared ones of vlplatform/text.h
// (case folded for the ASCII letters A to Z only).
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "vlplatform/text.h"
#include "vllib/vllib.h"

// A command argument that is a switch: it begins with "/" or "-".
inline bool IsSwitch(const char* arg) { return arg[0] == '/' || arg[0] == '-'; }

// A number with commas between groups of three digits, "1,234,567"; beyond
// the library's 32-bit range as well.
inline std::string CommaNumber(std::uint64_t n) {
    if (n <= std::uint64_t(std::numeric_limits<std::int32_t>::max())) return COMMANUMSTR(std::int32_t(n));
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
