// Ending things: cls clears the screen buffer, exit ends the input loop,
// winexit asks and then leaves Windows.
#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "console/screen_buffer.h"
#include "interpreter/command_args.h"
#include "core/context.h"
#include "vllib/vllib.h"
#include "vlplatform/windows.h"

void ClsCommand(CommandArgs&) { Ctx().screen->ClearScreen(); }
void ExitCommand(CommandArgs& args) {
    if (Ctx().console->ConfirmProgramsEnd()) args.status = kStatusExit;
}

void WinexitCommand(CommandArgs& args) {
    SetMessage(Msg::ExitWindowsQuestion);
    PrintMessageText();
    const char key = Ctx().console->TakeAnswerKey();
    if (key == 'y' || key == 'Y') {
        if (!ExitWindows(0, 0)) {
            PrintMessageLine();
            args.SetStatus(Err::CannotExitWindows, "");
            return;
        }
    }
    PrintMessageLine();
}
