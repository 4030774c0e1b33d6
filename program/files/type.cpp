// Scaffolding until the commands of this file are written.
#include "commands/commands.h"

void TypeCommand(CommandArgs& args) { NotBuiltCommand(args); }
