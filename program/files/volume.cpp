// Scaffolding until the commands of this file are written.
#include "commands/commands.h"

void VolCommand(CommandArgs& args) { NotBuiltCommand(args); }
void SerCommand(CommandArgs& args) { NotBuiltCommand(args); }
