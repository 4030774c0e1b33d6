// Scaffolding until the commands of this file are written.
#include "commands/commands.h"

void RdCommand(CommandArgs& args) { NotBuiltCommand(args); }
void MdCommand(CommandArgs& args) { NotBuiltCommand(args); }
void CdCommand(CommandArgs& args) { NotBuiltCommand(args); }
void PwdCommand(CommandArgs& args) { NotBuiltCommand(args); }
