// The batch processor: runs the lines of a ".vlb" file through the
// command-line processor.
#pragma once

struct CommandArgs;

void RunBatchFile(const char* fullName, CommandArgs& args);
