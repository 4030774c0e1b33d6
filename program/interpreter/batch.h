// The batch processor: runs the lines of a ".vlb" file through the
// command-line processor.
#pragma once

#include <cstddef>
#include <string>

struct CommandArgs;

// Runs the file `fullName` for the command in `args`; the file's parameters
// are the words of that command from argument `firstWord` on (%0% is that
// word itself).
void RunBatchFile(const char* fullName, int firstWord, CommandArgs& args);

// The line with every DOS-style marker (%1, %*, %2* without the closing "%")
// closed, so that PARMSUB reads it; nothing else changes.
std::string CloseDosMarkers(const char* line);
// The same into `out` of `room` bytes: as much of it as fits, and a NUL; its length.
std::size_t CloseDosMarkers(const char* line, char* out, std::size_t room);
