// Scaffolding until the commands of this file are written.
#include "commands/commands.h"

void DirCommand(CommandArgs& args) { NotBuiltCommand(args); }
