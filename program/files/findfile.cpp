// Scaffolding until the commands of this file are written.
#include "commands/commands.h"

void FindfileCommand(CommandArgs& args) { NotBuiltCommand(args); }
