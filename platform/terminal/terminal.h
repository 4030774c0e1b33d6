// Programs in terminal windows of their own on the desktop.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vlplatform/windows.h"

namespace vlp::term {

struct ProgramStart {
    std::string hostPath;
    std::vector<std::string> args;  // args[0] is the host path
    std::optional<std::string> cwd;
    std::string title;              // the window's first title: the command line
    UINT show = SW_SHOWNORMAL;
    HINSTANCE instance = 0;
    bool closeOnEnd = false;      // the window goes when the program ends
    bool closeOnSuccess = false;  // ... when it ends with status 0
    // Host descriptors for standard input and output; -1: the terminal.
    int input = -1;
    int output = -1;
};

// Opens the window and starts the program on a pseudo-terminal of the
// window's inner size. 0 and the pid on success; else the errno of the start
// (the window is gone again). `started` runs with the pid before the program
// can be seen to end.
int StartInWindow(const ProgramStart& start, int& pid);

// Main thread: takes the programs' output into their windows, for a few
// milliseconds at most; true when more is waiting.
bool PumpTerminals();
// A key script's {wait:TEXT}: true once the active window shows TEXT, or,
// for an empty TEXT, once its program has ended (at once when the active
// window is no terminal).
bool TerminalReady(std::string_view text);

}  // namespace vlp::term
