// Scaffolding until the commands of this file are written.
#include "commands/commands.h"

void AttribCommand(CommandArgs& args) { NotBuiltCommand(args); }
