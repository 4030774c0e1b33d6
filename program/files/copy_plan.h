// What one copy command line asks for, read before any file is touched.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct CopySource {
    std::string pattern;  // as typed
    bool textMode;        // the mode the /a and /b switches before it left
};

struct CopyPlan {
    enum class Usage {
        None,
        AtOnce,        // no argument at all: nothing is copied, no count line
        AfterSources,  // switches run to the end of the line: the sources before
                       // them are copied, then the usage text replaces the count line
    };
    Usage usage = Usage::None;
    bool concatenate = false;  // a "+" on the line: every source goes to one destination
    std::vector<CopySource> sources;
    std::string destination = ".";  // the current directory when none is given
};

// Every "+" as a word of its own: a+b+c becomes a, +, b, +, c. Splitting stops
// when the list holds `capacity` words; the rest stays as typed.
std::vector<std::string> SplitPlusSigns(std::vector<std::string> words, std::size_t capacity);

// `words` are the command's arguments, the command word first, "+" signs split.
CopyPlan PlanCopy(const std::vector<std::string>& words);
