// The window commands built so far: beep and arrange, which go straight to
// the library's window routines.
#include "commands/commands.h"
#include "interpreter/command_args.h"
#include "vllib/vllib.h"

void BeepCommand(CommandArgs&) { BEEP(); }
void ArrangeCommand(CommandArgs&) { ARRANGE(); }
