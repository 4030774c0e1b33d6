// Recognising the command word: aliases, labels, drive changes, the built-in
// commands of the menu's Commands popup, and programs to launch.
#pragma once

#include <cstdint>

#include "vllib/ids.h"

struct CommandArgs;

using CommandHandler = void (*)(CommandArgs& args);

struct CommandEntry {
    const char* name;  // as the menu spells it; the menu is the authority
    CommandHandler handler;
};

// By CommandIndex (menu command id - 100), from the library's list of commands.
using vllib::kCommandCount;
extern const CommandEntry kCommandTable[kCommandCount];

void DispatchCommand(char* text, CommandArgs& args);
