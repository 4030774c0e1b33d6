// Ending things: cls clears the screen buffer, exit ends the input loop,
// winexit asks and then leaves Windows.
#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "console/screen_buffer.h"
#include "interpreter/command_args.h"
#include "startup/context.h"
#include "vllib/vllib.h"
#include "vlplatform/windows.h"

void ClsCommand(CommandArgs&) { Ctx().screen->ClearScreen(); }
// Programs still running end with the session: ask before taking them along.
void ExitCommand(CommandArgs& args) {
    const UINT running = GetNumTasks() - 1;  // the console is a task too
    if (running > 0) {
        SetMessageText(OUTNUMSTR(std::int32_t(running)));
        AppendMessage(Msg::ProgramsRunning);
        PrintMessageText();
        const char key = Ctx().console->TakeAnswerKey();
        PrintMessageLine();
        if (key != 'y' && key != 'Y') return;
    }
    args.status = kStatusExit;
}

void WinexitCommand(CommandArgs& args) {
    SetMessage(Msg::ExitWindowsQuestion);
    PrintMessageText();
    const char key = Ctx().console->TakeAnswerKey();
    if (key == 'y' || key == 'Y') {
        if (!ExitWindows(0, 0)) {
            PrintMessageLine();
            SetStatus(Err::CannotExitWindows, "", args);
            return;
        }
    }
    PrintMessageLine();
}
