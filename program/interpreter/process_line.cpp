#include "interpreter/process_line.h"

#include <cstring>
#include <memory>

#include "console/console_window.h"
#include "console/messages.h"
#include "console/output_device.h"
#include "files/critical_errors.h"
#include "interpreter/command_args.h"
#include "interpreter/dispatch.h"
#include "interpreter/redirection.h"
#include "core/context.h"
#include "core/string_list.h"
#include "vlplatform/host.h"
#include "vllib/vllib.h"

namespace {

// A line typed at the prompt joins the history when it is long enough;
// any other line adds an empty entry in its place.
void RememberLine(const char* line, bool remember) {
    Context& ctx = Ctx();
    const bool keep = remember && std::strlen(line) >= ctx.settings.histMinLen;
    AddLine(*ctx.history, keep ? line : "");
}

// Runs the line's command from `scan` on (the part before it is passed-over
// quotes): the rest of the line is done with. `separator` is the first
// separator from `scan` on, or null when there is none.
void RunCommand(char* line, std::size_t scan, char* separator, CommandArgs& args) {
    if (separator) {
        *separator = 0;
        ProcessLine(line, args);
        ProcessLine(separator + 1, args);
        return;
    }
    CriticalErrorsOff criticalErrorsOff;
    Context& ctx = Ctx();
    char* text = line;
    while (*text != 0 && ISSPACECHAR(*text)) ++text;
    args.commandText = text;
    if (ctx.settings.echo && text[0] != '@') {
        SetMessageText(text);
        PrintMessageLine();
    }
    if (text[0] == '@') {
        ++text;
        args.commandText = text;
    }
    char* from = line + scan;
    if (from < text) from = text;
    std::unique_ptr<Redirection> redirection;
    if (char* arrow = std::strchr(from, '>')) {
        const bool append = arrow[1] == '>';
        char* target = arrow + 1;
        while (*target != 0 && (ISSPACECHAR(*target) || *target == '>')) ++target;
        redirection = std::make_unique<Redirection>();
        args.status = redirection->Open(target, append);
        *arrow = 0;
    }
    if (args.status == 0) DispatchCommand(args.commandText, args);
    redirection.reset();
}

}  // namespace

std::uint8_t ExecuteLine() {
    Context& ctx = Ctx();
    RememberLine(ctx.pendingLine, ctx.rememberLine);
    std::uint8_t status = 0;
    if (ctx.pendingLine[0] != 0) {
        CommandArgs args('^');
        status = std::uint8_t(ProcessLine(ctx.pendingLine, args));
    }
    if (std::strncmp(ctx.pendingLine, "cls", 3) != 0) PrintMessageLine();
    return status;
}

std::uint8_t ProcessLine(char* line, CommandArgs& args) {
    std::size_t scan = 0;
    for (;;) {
        if (args.status != 0 || (scan > 0 && scan > std::strlen(line))) break;
        // A quote that opens before the next separator is passed over whole.
        char* from = line + scan;
        const char stops[] = {args.separator, '`', '"', 0};
        char* first = from + std::strcspn(from, stops);
        char* open = *first != 0 && *first != args.separator ? first : nullptr;
        if (open) {
            if (char* close = std::strchr(open + 1, *open))
                scan = std::size_t(close - line) + 1;
            else
                args.status = ReportError(Err::NoClosingQuote, "");
            continue;
        }
        // `first` stopped at the first separator or at the end.
        RunCommand(line, scan, *first != 0 ? first : nullptr, args);
        break;
    }
    return std::uint8_t(args.status);
}

bool Interrupted(CommandArgs& args) {
    CheckInterrupt(args);
    return args.status == kStatusInterrupted;
}

namespace {

// After a poll: a request to end the process stops a command as the interrupt
// key does, at every poll, so that it leaves no partial work behind; the
// program then ends at its next wait for input.
bool TakeInterrupt(ConsoleWindow& console, CommandArgs& args) {
    if (console.InterruptFlag() || TerminationSignal() != 0) {
        args.status = ReportError(Err::Interrupted, "");
        args.interrupted = true;
        console.ClearInterrupt();
        return true;
    }
    args.status = 0;
    return false;
}

// The checks of both run forms. A request to end the process made before a
// run stops it at its first check; one made during a run is seen at its end.
std::size_t CheckRun(CommandArgs& args, std::size_t count, const std::function<bool()>* step) {
    ConsoleWindow& console = *Ctx().console;
    std::size_t made = 0;
    while (made < count) {
        bool ended = false;
        made += console.Pump(TerminationSignal() != 0 ? 1 : count - made, step, &ended);
        if (ended) break;
        if (TakeInterrupt(console, args)) break;
    }
    return made;
}

}  // namespace

void CheckInterrupt(CommandArgs& args) {
    ConsoleWindow& console = *Ctx().console;
    console.Pump(1);
    TakeInterrupt(console, args);
}

std::size_t CheckInterrupt(CommandArgs& args, std::size_t count) { return CheckRun(args, count, nullptr); }

std::size_t CheckInterrupt(CommandArgs& args, std::size_t count, const std::function<bool()>& step) {
    return CheckRun(args, count, &step);
}
