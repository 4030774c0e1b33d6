/*
 * Keeps aliases and variables as name and value pairs in two string lists of the shared context,
 * and runs aliases. ExpandAlias looks up a definition, fills in its markers from the caller's
 * words and the variables, and hands the text to ProcessLine, which may lead back here one level
 * deeper. The commands that define a pair pass one text to SetPair, the name first and the value
 * after it. Listing a table moves its read cursor, so it ends by rewinding.
 */
#include "interpreter/aliases.h"

#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "console/screen_buffer.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "core/string_list.h"
#include "core/text.h"
#include "vllib/vllib.h"

namespace {

// A definition may call aliases again after its first command; this bounds
// the nesting so that an alias that calls itself ends with a message.
constexpr int kMaxAliasDepth = 16;

// The pair reading idiom: the second pair first, the first pair last.
void ListPairs(StringList& list) {
    // Steps over the value of the first pair, so that the loop starts on a name. With three pairs
    // the order shown is 2, 3, 1.
    Next(list);
    for (std::uint32_t i = 0; i < list.count / 2; ++i) {
        SetMessageText(Next(list));
        AppendMessageText("=");
        AppendMessageText(Next(list));
        PrintMessageLine();
    }
    // Puts the cursor back where the next listing expects it; the names and values would otherwise
    // be paired from another place.
    Rewind(list);
}

void ListDosEnvironment() {
    AppendMessage(Msg::DosHeading);
    PrintMessageLine();
    // The block is a run of NUL-terminated entries closed by an empty one: the step is the entry's
    // length plus its NUL.
    for (const char* entry = GetDOSEnvironment(); entry != nullptr && *entry != 0; entry += std::strlen(entry) + 1) {
        SetMessageText(entry);
        PrintMessageLine();
    }
}

void ListVariables() {
    AppendMessage(Msg::VelbrinHeading);
    PrintMessageLine();
    ListPairs(*Ctx().variables);
}

// Argument 1 is the prompt and argument 2 the variable to fill. The prompt is shown only once both
// checks pass, so a refused command asks nothing.
bool NeedsNameAndValue(CommandArgs& args) {
    if (args.Arg(1) == nullptr || args.Arg(2) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return false;
    }
    if (!ISGOODVARNAME(args.Arg(2))) {
        args.SetStatus(Err::InvalidParameter, args.Arg(2));
        return false;
    }
    SetMessageText(args.Arg(1));
    PrintMessageText();
    return true;
}

}  // namespace

const char* FindAlias(const char* word) {
    // No aliases, nothing to look through (and no cursor to put back).
    StringList& aliases = *Ctx().aliases;
    return aliases.count == 0 ? "" : FindValue(aliases, word);
}

void ExpandAlias(CommandArgs& args) {
    Context& ctx = Ctx();
    const std::string definition = FindValue(*ctx.aliases, args.Arg(0));
    // Checked before the count goes up: sixteen levels run and the seventeenth is refused.
    if (ctx.aliasDepth >= kMaxAliasDepth) {
        args.SetStatus(Err::InvalidSubstitution, definition.c_str());
        return;
    }
    // PARMSUB edits its text in place, so it gets a copy; the untouched definition is what the
    // error messages show.
    char work[kLineSize] = {};
    CopyTruncated(definition.c_str(), work, kLineSize);
    if (PARMSUB(work, args.args, ctx.variables) != 1) {
        args.SetStatus(Err::InvalidSubstitution, definition.c_str());
        return;
    }
    // Raised only around the run, after the early returns, so that each increment has its
    // decrement.
    ++ctx.aliasDepth;
    ProcessLine(work, args);
    --ctx.aliasDepth;
}

void AliasCommand(CommandArgs& args) {
    Context& ctx = Ctx();
    if (args.Arg(1) == nullptr) {
        ListPairs(*ctx.aliases);
        return;
    }
    if (args.Arg(2) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    // Lower case for the messages below; the pair itself is stored from the command text, not from
    // this word.
    LowerInPlace(args.args[1]);
    const std::string existing = FindValue(*ctx.aliases, args.Arg(1));
    if (!existing.empty()) {
        SetMessage(Msg::AliasExistsAs);
        AppendMessageText(args.Arg(1));
        AppendMessageText("=");
        AppendMessageText(existing.c_str());
        AppendMessage(Msg::ReplaceQuestion);
        PrintMessageText();
        const char key = ctx.console->TakeAnswerKey();
        // Any key but y or Y keeps the existing alias.
        if (key != 'y' && key != 'Y') return;
        PrintMessageLine();
    }
    // The rest of the command line goes in whole, so a definition may have several words: "alias
    // ll dir /w" passes "ll dir /w".
    if (SetPair(*ctx.aliases, SKIPFIRSTARG(args.commandText))) {
        SetMessage(Msg::AliasQuote);
        AppendMessageText(args.Arg(1));
        AppendMessage(Msg::AliasReplaced);
        PrintMessageLine();
    }
}

void UnaliasCommand(CommandArgs& args) {
    if (args.Arg(1) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    if (!RemovePair(*Ctx().aliases, args.Arg(1))) {
        SetMessage(Msg::AliasQuote);
        std::string name = args.Arg(1);
        LowerInPlace(name.data());
        AppendMessageText(name.c_str());
        AppendMessage(Msg::DoesNotExist);
        PrintMessageLine();
    }
}

void SetCommand(CommandArgs& args) {
    if (args.Arg(1) == nullptr) {
        ListDosEnvironment();
        PrintMessageLine();
        ListVariables();
        return;
    }
    // A single word only picks a table to list; a variable's name alone is a usage error.
    if (args.Arg(2) == nullptr) {
        if (EqualNoCase(args.Arg(1), "dos"))
            ListDosEnvironment();
        else if (EqualNoCase(args.Arg(1), "vl"))
            ListVariables();
        else
            args.SetStatus(Err::Usage, "");
        return;
    }
    if (!ISGOODVARNAME(args.Arg(1))) {
        args.SetStatus(Err::InvalidParameter, args.Arg(1));
        return;
    }
    SetPair(*Ctx().variables, SKIPFIRSTARG(args.commandText));
}

void UnsetCommand(CommandArgs& args) {
    if (args.Arg(1) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    if (!RemovePair(*Ctx().variables, args.Arg(1))) {
        SetMessage(Msg::VariableQuote);
        std::string name = args.Arg(1);
        LowerInPlace(name.data());
        AppendMessageText(name.c_str());
        AppendMessage(Msg::DoesNotExist);
        PrintMessageLine();
    }
}

void InputCommand(CommandArgs& args) {
    if (!NeedsNameAndValue(args)) return;
    char line[128] = {};
    const int n = Ctx().screen->ReadLine(line, sizeof line);
    // "abc" comes back with a count of 5 and is ended at index 3; a count below 2 gives an empty
    // value.
    line[n >= 2 ? n - 2 : 0] = 0;  // drop the CR LF
    std::string definition = std::string(args.Arg(2)) + " " + line;
    SetPair(*Ctx().variables, definition.c_str());
}

void InkeyCommand(CommandArgs& args) {
    if (!NeedsNameAndValue(args)) return;
    // Not an answer key: an extended key gives an empty value and its code
    // stays queued for the line editor.
    const char key = Ctx().console->TakeKey();
    PrintMessageLine();
    std::string definition = std::string(args.Arg(2)) + " ";
    if (key != 0) definition += key;
    SetPair(*Ctx().variables, definition.c_str());
}
