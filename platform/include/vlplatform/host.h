// How a program starts and ends on the platform.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "vlplatform/windows.h"

// The program's entry, called with the instance data the platform prepared.
using WinMainProc = int (*)(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int show);

// Parses the platform options at the front of argv (see `torvel --help`), brings
// up the drives, the profile files, the clock and the display driver, registers
// the program as module `programName`, and calls `winMain` with the rest of the
// command line, each argument followed by nothing but the blank between them.
// Returns the process exit code.
int PlatformRun(int argc, char** argv, const char* programName, WinMainProc winMain);

// The signal (SIGTERM, SIGHUP) that asked the process to end, or 0. From then
// on every interrupt poll of a command should stop it as the interrupt key
// does, and the next wait for input answers WM_QUIT; the process then ends
// with 128 + the signal as its exit code, whatever code Halt is given.
int TerminationSignal();

// Ends the process at once with `code`: the display driver is shut down (the
// headless driver prints its final snapshot, the tty driver restores the
// terminal) and open DOS files are flushed. Stack objects are not unwound.
[[noreturn]] void Halt(int code);

// A file of the program's own that the user names in the profile (WIN.INI
// [Velbrin] HistoryFile=): a host path, where "~/" at the start is the home
// directory and "$XDG_STATE_HOME/" that directory (else ~/.local/state/); a
// relative path lies in the Windows directory. Empty for an empty name.
std::string HostStateFile(std::string_view name);
// Up to `limit` bytes of the file; false when it cannot be read (a missing
// file, one that is no regular file).
bool ReadHostStateFile(const std::string& path, std::string& text, std::size_t limit);
// Replaces the file whole (written beside it and renamed over it), making its
// directory when it is missing; false when that cannot be done.
bool WriteHostStateFile(const std::string& path, std::string_view text);
