// Scaffolding until the commands of this file are written.
#include "commands/commands.h"

void DelCommand(CommandArgs& args) { NotBuiltCommand(args); }
void RenCommand(CommandArgs& args) { NotBuiltCommand(args); }
void CopyCommand(CommandArgs& args) { NotBuiltCommand(args); }
void MoveCommand(CommandArgs& args) { NotBuiltCommand(args); }
