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

// Goto, If, Pause and Rem lead the table; they only steer a batch file.
constexpr int kBatchControls = 4;

bool NamesMatch(const char* word, const char* name, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (LowerAZ(word[i]) != LowerAZ(name[i])) return false;
    }
    return true;
}

}  // namespace

const CommandEntry kCommandTable[kCommandCount] = {
    {"Goto", GotoCommand},         {"If", IfCommand},           {"Pause", PauseCommand},
    {"Rem", RemCommand},           {"Date", DateCommand},       {"Mem", MemCommand},
    {"Path", PathCommand},         {"Print", NotBuiltCommand},  {"Set", SetCommand},
    {"Time", TimeCommand},         {"Ver", VerCommand},         {"Verify", VerifyCommand},
    {"Attrib", AttribCommand},   {"Cd", CdCommand},     {"Chdir", CdCommand},
    {"Copy", CopyCommand},     {"Del", DelCommand},    {"Dir", DirCommand},
    {"Erase", DelCommand},    {"Except", ExceptCommand}, {"Md", MdCommand},
    {"Mkdir", MdCommand},    {"Move", MoveCommand},   {"Ren", RenCommand},
    {"Rename", RenCommand},   {"Rd", RdCommand},     {"Rmdir", RdCommand},
    {"Type", TypeCommand},     {"Vol", VolCommand},    {"Pwd", PwdCommand},
    {"Arrange", ArrangeCommand},   {"Assoc", AssocCommand},     {"Cdx", CdxCommand},
    {"Winmove", NotBuiltCommand},  {"Clipload", NotBuiltCommand}, {"Winsize", NotBuiltCommand},
    {"Close", NotBuiltCommand},    {"Activate", NotBuiltCommand}, {"Maximize", NotBuiltCommand},
    {"Send", NotBuiltCommand},     {"Minimize", NotBuiltCommand}, {"Wininfo", NotBuiltCommand},
    {"Restore", NotBuiltCommand},  {"Runmax", RunmaxCommand},   {"Runmin", RunminCommand},
    {"Task", NotBuiltCommand},     {"Winexit", WinexitCommand}, {"Winclass", NotBuiltCommand},
    {"Input", InputCommand},       {"Inkey", InkeyCommand},     {"About", AboutCommand},
    {"Alias", AliasCommand},       {"Beep", BeepCommand},       {"Break", BreakCommand},
    {"Cls", ClsCommand},           {"Color", ColorCommand},     {"Echo", EchoCommand},
    {"Eset", EsetCommand},         {"Exit", ExitCommand},       {"Help", HelpCommand},
    {"History", HistoryCommand},   {"Prompt", PromptCommand},   {"Unalias", UnaliasCommand},
    {"?", HelpCommand},            {"Ser", SerCommand},    {"Menu", MenuCommand},
    {"Findfile", FindfileCommand}, {"Unset", UnsetCommand},     {"Title", TitleCommand},
};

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
            GetMenuString(ctx.console->Menu(), UINT(ctx.commandIndex + 100), name, 9, MF_BYCOMMAND);
            const std::size_t length = std::strlen(name);
            if (length > 0 && NamesMatch(args.args[0], name, length) && ISARGCHAR(args.args[0][length])) {
                if (std::strlen(args.args[0]) > length) InsertArgument(int(length), 0, args);
                if (ctx.commandIndex >= kBatchControls) args.reportsStatus = true;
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
