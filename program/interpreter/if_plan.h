// What one if command line tests and what it runs, read before anything runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct IfPlan {
    enum class Test {
        Errorlevel,  // `number` equals the errorlevel
        Exist,       // the file `left` exists
        Same,        // `left` and `right` are equal, case of letters ignored
    };
    bool usage = false;  // the line has no condition and command: nothing runs
    bool negate = false;
    Test test = Test::Same;
    std::uint16_t number = 0;  // a word that is no number reads as 0
    std::string left, right;
    std::string command;  // the words after the condition, each followed by a blank
};

// `words` are the command's arguments, the command word first.
// `line`: the words of the if line, "if" itself first.
IfPlan PlanIf(std::span<const char* const> line);
