// Scaffolding until the commands of this file are written.
#include "commands/commands.h"

void ExceptCommand(CommandArgs& args) { NotBuiltCommand(args); }
