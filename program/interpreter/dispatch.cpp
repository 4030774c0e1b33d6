#include "interpreter/dispatch.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "interpreter/aliases.h"
#include "interpreter/command_args.h"
#include "interpreter/launch.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "core/text.h"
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

// The commands that send a window a system command share one handler.
constexpr CommandHandler ActivateCommand = WindowCommand;
constexpr CommandHandler CloseCommand = WindowCommand;
constexpr CommandHandler MaximizeCommand = WindowCommand;
constexpr CommandHandler MinimizeCommand = WindowCommand;
constexpr CommandHandler RestoreCommand = WindowCommand;
constexpr CommandHandler WinmoveCommand = WindowCommand;
constexpr CommandHandler WinsizeCommand = WindowCommand;

// The menu's command names, read again only when a menu changed since.
const CommandNames& MenuCommandNames() {
    Context& ctx = Ctx();
    CommandNames& names = ctx.commandNames;
    const HMENU menu = ctx.console->Menu();
    const DWORD changes = GetMenuChangeCount();
    if (names.read && names.menu == menu && names.menuChanges == changes) return names;
    names.count = 0;
    while (names.count < CommandNames::kMost) {
        char* name = names.names[names.count];
        name[0] = 0;
        GetMenuString(menu, vllib::CommandId(Cmd(names.count)), name, 9, MF_BYCOMMAND);
        names.lengths[names.count] = std::uint8_t(std::strlen(name));
        if (name[0] == 0) break;
        ++names.count;
    }
    std::fill(std::begin(names.firstWith), std::end(names.firstWith), std::uint8_t(names.count));
    for (int i = names.count - 1; i >= 0; --i) {
        std::uint8_t& first = names.firstWith[static_cast<unsigned char>(LowerAZ(names.names[i][0]))];
        names.nextWith[i] = first;
        first = std::uint8_t(i);
    }
    names.menu = menu;
    names.menuChanges = changes;
    names.read = true;
    return names;
}

}  // namespace

const CommandEntry kCommandTable[kCommandCount] = {
#define VL_COMMAND_ENTRY(id, name, handler, usage) {name, handler##Command},
    VLLIB_COMMANDS(VL_COMMAND_ENTRY)
#undef VL_COMMAND_ENTRY
};

void DispatchCommand(char* text, CommandArgs& args) {
    Context& ctx = Ctx();
    args.typedText = text;
    args.Split(text);
    if (args.args[0] == nullptr) return;
    CheckInterrupt(args);
    const char* word = args.args[0];
    if (args.aliasAllowed && FindAlias(word)[0] != 0) {
        args.aliasAllowed = false;
        ExpandAlias(args);
    } else if (word[0] == ':') {
        // A label line of a batch file.
    } else if (word[1] == ':' && word[2] == 0) {  // the word has a first letter
        args.reportsStatus = true;
        ChangeDrive(args);
    } else {
        // The first command whose name starts the word, in the menu's order,
        // up to the first index without a name.
        const CommandNames& names = MenuCommandNames();
        bool found = false;
        ctx.commandIndex = 0;
        // Only the names that start as the word does.
        const char initial = LowerAZ(word[0]);
        for (int i = names.firstWith[static_cast<unsigned char>(initial)]; !found && i < names.count;
             i = names.nextWith[i]) {
            const char* name = names.names[i];
            const std::size_t length = names.lengths[i];
            ctx.commandIndex = std::uint8_t(i);
            const auto command = Cmd(i);
            if (NamesMatch(args.args[0], name, length) && ISARGCHAR(args.args[0][length])) {
                if (args.args[0][length] != 0) InsertArgument(int(length), 0, args);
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
            // The index after the one without a name, as when each was asked for.
            ctx.commandIndex = std::uint8_t(names.count < CommandNames::kMost ? names.count + 1 : names.count);
            args.reportsStatus = true;
            Launch(args.typedText.c_str(), SW_SHOWNORMAL, false, args);
        }
    }
    args.aliasAllowed = true;
}
