#include "interpreter/dispatch.h"

#include <cstring>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "interpreter/aliases.h"
#include "interpreter/command_args.h"
#include "interpreter/launch.h"
#include "interpreter/process_line.h"
#include "startup/context.h"
#include "startup/text.h"
#include "vllib/vllib.h"

namespace {

// Goto, If, Pause and Rem lead the table; they only steer a batch file and
// leave the status of the line as it was.
bool IsBatchControl(Cmd command) { return command <= Cmd::Rem; }

bool NamesMatch(const char* word, const char* name, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (LowerAZ(word[i]) != LowerAZ(name[i])) return false;
    }
    return true;
}

// The commands of the list whose handler goes by another name: the second
// spellings, and those that are not built yet.
constexpr CommandHandler ChdirCommand = CdCommand;
constexpr CommandHandler EraseCommand = DelCommand;
constexpr CommandHandler MkdirCommand = MdCommand;
constexpr CommandHandler RenameCommand = RenCommand;
constexpr CommandHandler RmdirCommand = RdCommand;
constexpr CommandHandler QuestionCommand = HelpCommand;
constexpr CommandHandler PrintCommand = NotBuiltCommand;
// The commands that send a window a system command share one handler.
constexpr CommandHandler ActivateCommand = WindowCommand;
constexpr CommandHandler CloseCommand = WindowCommand;
constexpr CommandHandler MaximizeCommand = WindowCommand;
constexpr CommandHandler MinimizeCommand = WindowCommand;
constexpr CommandHandler RestoreCommand = WindowCommand;
constexpr CommandHandler WinmoveCommand = WindowCommand;
constexpr CommandHandler WinsizeCommand = WindowCommand;

}  // namespace

// Every command of the list has a handler named after it.
const CommandEntry kCommandTable[kCommandCount] = {
#define VL_COMMAND_ENTRY(id, name) {name, id##Command},
    VLLIB_COMMANDS(VL_COMMAND_ENTRY)
#undef VL_COMMAND_ENTRY
};

void NotBuiltCommand(CommandArgs& args) {
    // Not "Unknown Command": the command exists, it is only not built yet.
    char name[10] = {};
    CopyTruncated(vllib::CommandName(Cmd(Ctx().commandIndex)), name, sizeof name);
    for (char* c = name; *c != 0; ++c)
        if (*c >= 'A' && *c <= 'Z') *c = char(*c - 'A' + 'a');
    SetMessage(Msg::NotAvailableYet);
    AppendMessageText(name);
    PrintMessageLine();
    args.status = StatusOf(Err::UnknownCommand);
}

void DispatchCommand(char* text, CommandArgs& args) {
    Context& ctx = Ctx();
    SPLITARGS(args.count, args.args, text);
    if (args.args[0] == nullptr) return;
    CheckInterrupt(args);
    const char* word = args.args[0];
    if (args.aliasAllowed && FindAlias(word)[0] != 0) {
        args.aliasAllowed = false;
        ExpandAlias(args);
    } else if (word[0] == ':') {
        // A label line of a batch file.
    } else if (std::strlen(word) == 2 && word[1] == ':') {
        args.reportsStatus = true;
        ChangeDrive(args);
    } else {
        bool found = false;
        char name[10] = " ";
        ctx.commandIndex = 0;
        while (!found && ctx.commandIndex != 255 && name[0] != 0) {
            name[0] = 0;
            const auto command = Cmd(ctx.commandIndex);
            GetMenuString(ctx.console->Menu(), vllib::CommandId(command), name, 9, MF_BYCOMMAND);
            const std::size_t length = std::strlen(name);
            if (length > 0 && NamesMatch(args.args[0], name, length) && ISARGCHAR(args.args[0][length])) {
                if (std::strlen(args.args[0]) > length) InsertArgument(int(length), 0, args);
                if (!IsBatchControl(command)) args.reportsStatus = true;
                // "/?" after any built-in command opens its help topic instead of running it.
                const char* first = args.Arg(1);
                if (first != nullptr && first[0] == '/' && first[1] == '?' && first[2] == 0)
                    ctx.console->ShowHelp(HELP_KEY, name);
                else if (ctx.commandIndex < kCommandCount)
                    kCommandTable[ctx.commandIndex].handler(args);
                found = true;
            }
            ++ctx.commandIndex;
        }
        if (!found) {
            args.reportsStatus = true;
            Launch(args.commandText, SW_SHOWNORMAL, false, args);
        }
    }
    args.aliasAllowed = true;
}
