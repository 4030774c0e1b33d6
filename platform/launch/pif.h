// Program-information files (.pif): a small INI-style text that names the
// host command line a program name stands for. README.md describes the form.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vlplatform/windows.h"

namespace vlp {

struct ProgramInfo {
    // The command lines to try, in order; the first whose program is found
    // is started. None: this host has no such program.
    std::vector<std::string> commands;
    std::string directory;   // DOS name; empty: the current directory
    UINT show = 0;           // 0 when the file leaves it to the start
    bool closeOnEnd = false;
    bool closeOnExit = false;  // the window goes when its program ends with status 0
};

// The [program] section of the text; keys and values as README.md gives them.
// An unknown key or value is passed over (a newer file stays readable).
ProgramInfo ParseProgramInfo(std::string_view text);

// nullopt when the file cannot be read.
std::optional<ProgramInfo> ReadProgramInfo(const std::string& hostPath);

// %NAME% replaced by the variable's value (empty when it is unset); %% is one %.
std::string ExpandVariables(std::string_view text, const std::function<std::string(const std::string&)>& value);

}  // namespace vlp
