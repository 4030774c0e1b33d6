// A command line split into the arguments a host program receives, by the
// rules of the Windows C runtime (the runtime of 2008 and later).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlp {

// Blanks and tabs separate arguments. A double quote starts or ends a quoted
// part, in which blanks are kept; inside a quoted part, two double quotes
// give one and the part goes on. Backslashes are literal except before a
// double quote: each pair of them gives one backslash, and an odd one left
// over makes the quote a literal one. Every other character, single quotes,
// "*", "?" and "$" included, is an ordinary character.
//
// The first word is the program's name, read as the runtime reads it: up to
// the first blank outside double quotes, the quotes dropped; backslashes
// there are always literal.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace vlp
