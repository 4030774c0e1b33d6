// Running command lines: separators, quotes, echo and output redirection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "interpreter/command_args.h"

// Runs PendingLine as the editor hands it over and returns the line's status.
std::uint8_t ExecuteLine();
// Splits `line` (modified in place) at the separator outside quotes and runs its commands.
std::uint8_t ProcessLine(char* line, CommandArgs& args);
// Lets messages through; status 15 when the interrupt key was pressed, else 0.
void CheckInterrupt(CommandArgs& args);
// `count` of those in a row, as that many calls would make them, stopping at
// the first that is interrupted: how many were made. A request to end the
// process that comes during the run is seen at its end.
std::size_t CheckInterrupt(CommandArgs& args, std::size_t count);
// `count` calls of `step`, each followed by its check as CheckInterrupt makes
// it, stopping when the step answers false (no check after it) or at the
// first check that is interrupted: how many checks were made.
std::size_t CheckInterrupt(CommandArgs& args, std::size_t count, const std::function<bool()>& step);
// The same as a poll inside one long operation (a huge line, a big file):
// true once the interrupt key was pressed.
bool Interrupted(CommandArgs& args);
