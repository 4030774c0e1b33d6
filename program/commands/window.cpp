// The window and task commands: beep and arrange; task, which lists the
// top-level windows or shows one with its child windows; the commands that
// send a window a system command; and send, which types into a window.
#include <cstring>
#include <string>

#include "commands/commands.h"
#include "commands/task_window.h"
#include "console/messages.h"
#include "interpreter/command_args.h"
#include "core/context.h"
#include "core/string_list.h"
#include "vllib/vllib.h"

void BeepCommand(CommandArgs&) { BEEP(); }
void ArrangeCommand(CommandArgs&) { ARRANGE(); }

HWND FindTaskWindow(CommandArgs& args) {
    const char* argument = args.Arg(1);
    if (argument == nullptr) {
        args.SetStatus(Err::Usage, "");
        return 0;
    }
    const bool number = ISSTRNUMERIC(argument) != 0;
    HWND window = GETWINTASK(argument);
    // A number is taken as a handle unasked; one that is no window is
    // reported as such rather than acted on.
    if (number && window != 0 && !IsWindow(window)) window = 0;
    if (window == 0) args.SetStatus(number ? Err::InvalidTaskId : Err::TaskNotFound, argument);
    return window;
}

namespace {

// One line of a task list: the id right-aligned in five columns, two blanks
// and the title, read with a buffer of 79 bytes.
void PrintTaskLine(HWND window) {
    char title[79] = {};
    if (GetWindowText(window, title, sizeof title) == 0 || title[0] == 0) return;
    char line[16] = {};
    const WORD id = window;
    wvsprintf(line, "%5u", &id);
    SetMessageText(line);
    AppendMessageText("  ");
    AppendMessageText(title);
    PrintMessageLine();
}

BOOL ListTask(HWND window, LPARAM) {
    PrintTaskLine(window);
    return TRUE;
}

void EnumerateTasks(HWND parent) {
    const FARPROC visitor = MakeProcInstance(reinterpret_cast<FARPROC>(ListTask), Ctx().instance);
    const auto proc = reinterpret_cast<WNDENUMPROC>(visitor);
    if (parent == 0)
        EnumWindows(proc, 0);
    else
        EnumChildWindows(parent, proc, 0);
    FreeProcInstance(visitor);
}

// The system command each window command posts; activate posts none.
struct WindowAction {
    Cmd command;
    UINT sysCommand;
    Msg result;
};
constexpr WindowAction kWindowActions[] = {
    {Cmd::Close, SC_CLOSE, Msg::Closed},       {Cmd::Maximize, SC_MAXIMIZE, Msg::Maximized},
    {Cmd::Minimize, SC_MINIMIZE, Msg::Minimized}, {Cmd::Restore, SC_RESTORE, Msg::Restored},
    {Cmd::Winmove, SC_MOVE, Msg::Moved},       {Cmd::Winsize, SC_SIZE, Msg::Resized},
};

}  // namespace

void TaskCommand(CommandArgs& args) {
    if (args.Arg(1) == nullptr) {
        SetMessage(Msg::TaskListHeader);
        PrintMessageLine();
        EnumerateTasks(0);
        return;
    }
    const HWND window = FindTaskWindow(args);
    if (window == 0) return;
    char title[80] = {};
    GetWindowText(window, title, sizeof title);
    const std::string id = OUTNUMSTR(window);
    SetMessageText(title);
    AppendMessageText(" (");
    AppendMessageText(id.c_str());
    AppendMessageText(")");
    PrintMessageLine();
    SetPair(*Ctx().variables, ("lasttask " + id).c_str());
    SetMessage(Msg::TaskListHeader);
    PrintMessageLine();
    EnumerateTasks(window);
}

void WindowCommand(CommandArgs& args) {
    const HWND window = FindTaskWindow(args);
    if (window == 0) return;
    char title[79] = {};
    GetWindowText(window, title, sizeof title);
    const std::string id = OUTNUMSTR(window);
    if (title[0] == 0) {
        args.SetStatus(Err::InvalidTaskId, id.c_str());
        return;
    }
    SetActiveWindow(window);
    const auto command = Cmd(Ctx().commandIndex);
    const WindowAction* action = nullptr;
    for (const WindowAction& a : kWindowActions)
        if (a.command == command) action = &a;
    // The window carries the command out itself, from its message loop.
    if (action) PostMessage(window, WM_SYSCOMMAND, action->sysCommand, 0);
    SetMessage(Msg::Task);
    AppendMessageText(id.c_str());
    AppendMessageText(" \"");
    AppendMessageText(title);
    AppendMessageText("\" ");
    if (action)
        AppendMessage(action->result);
    else
        AppendMessageText("Activated");
    PrintMessageLine();
}

void SendCommand(CommandArgs& args) {
    const HWND window = FindTaskWindow(args);
    if (window == 0) return;
    if (args.Arg(2) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    SetActiveWindow(window);
    // The keystrokes are the command's own text after its first two words,
    // blanks and quotes as typed.
    const char* keys = SKIPFIRSTARG(SKIPFIRSTARG(static_cast<const char*>(args.commandText)));
    if (PSENDSTR(window, keys) != 0) args.SetStatus(Err::InvalidParameter, args.Arg(2));
}
