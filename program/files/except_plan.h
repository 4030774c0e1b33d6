// What one except command line hides and what it runs, read before any
// attribute changes.
#pragma once

#include <string>
#include <vector>

struct ExceptPlan {
    bool usage = false;  // no "(...)" list, or nothing after it: nothing is hidden
    std::vector<std::string> patterns;  // the list's elements, parentheses and blanks cut
    std::string command;                // the words after the list, each followed by a blank
};

// `words` are the command's arguments, the command word first.
ExceptPlan PlanExcept(const std::vector<std::string>& words);
