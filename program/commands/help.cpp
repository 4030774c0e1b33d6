// help and ?, about: the help file and the about box.
#include "commands/commands.h"
#include "console/console_window.h"
#include "interpreter/command_args.h"
#include "core/context.h"
#include "vllib/vllib.h"

void HelpCommand(CommandArgs& args) {
    ConsoleWindow& console = *Ctx().console;
    if (args.Arg(1) != nullptr)
        console.ShowHelp(HELP_KEY, args.Arg(1));
    else
        console.ShowHelp(HELP_INDEX, nullptr);
}
void AboutCommand(CommandArgs&) { DOABOUTBOX(Ctx().console->Window()); }
