// print: text files to the default printer, one print job a file.
#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "files/file_ops.h"
#include "files/file_set.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "core/context.h"
#include "core/text.h"
#include "vlplatform/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/host.h"
#include "vlplatform/text_reader.h"
#include "vllib/vllib.h"

namespace {

constexpr std::size_t kLineChars = 1024;
constexpr std::size_t kRawPiece = 79;

// The interrupt key and a request to end, seen between lines without letting
// messages through: while a job runs they go through its abort procedure,
// which hands the cancel dialog its keys.
bool StopRequested(CommandArgs& args) {
    ConsoleWindow& console = *Ctx().console;
    if (!console.InterruptFlag() && TerminationSignal() == 0) return false;
    args.status = ReportError(Err::Interrupted, "");
    console.ClearInterrupt();
    return true;
}

// Sends one open file to the job, as text lines or as raw pieces; false once
// the job or the command has to stop.
bool SendFile(dos::Handle handle, bool raw, CommandArgs& args) {
    if (raw) {
        char piece[kRawPiece + 1];
        for (;;) {
            dos::Word got = 0;
            if (dos::Read(handle, piece, dos::Word(kRawPiece), got) != dos::kOk || got == 0) return true;
            piece[got] = 0;
            if (!PRINTLINE(piece)) return false;
            if (StopRequested(args)) return false;
        }
    }
    DosTextReader reader(handle, DosTextReader::kBlockSize, [&] { return StopRequested(args); });
    char line[kLineChars];
    std::size_t length = 0;
    std::string expanded;
    while (reader.ReadLine(line, kLineChars, length)) {
        // A tab is five blanks.
        expanded.clear();
        for (std::size_t i = 0; i < length; ++i) {
            if (line[i] == '\t') expanded.append(5, ' ');
            else expanded += line[i];
        }
        if (!PRINTLINE(expanded.c_str())) return false;
        if (StopRequested(args)) return false;
    }
    return !reader.Stopped();
}

// Prints one file; true when it went out whole.
bool PrintFile(const char* name, bool raw, CommandArgs& args) {
    // The file first: one that cannot be read starts no job.
    dos::Handle handle = dos::kNoHandle;
    if (!OpenToRead(name, handle, args)) return false;
    if (!STARTPRINT(name, Ctx().console->Window())) {
        dos::Close(handle);
        args.SetStatus(Err::PrinterFailed, "");
        return false;
    }
    SetMessage(Msg::Printing);
    AppendMessageText(name);
    PrintMessageLine();
    if (!SendFile(handle, raw, args) && args.status == 0) args.status = kStatusInterrupted;
    dos::Close(handle);
    dos::ClearDosError();
    if (!STOPPRINT() && args.status == 0) args.status = kStatusInterrupted;
    return args.status == 0;
}

}  // namespace

void PrintCommand(CommandArgs& args) {
    int rawSwitches = 0;
    for (int i = 1; i < args.count; ++i) {
        const char* arg = args.Arg(i);
        if (!IsSwitch(arg)) continue;
        if (EqualNoCase(arg + 1, "b")) ++rawSwitches;
        else args.SetStatus(Err::InvalidParameter, arg);
    }
    const bool raw = rawSwitches % 2 == 1;
    std::uint32_t count = 0;
    for (int i = 1; i < args.count; ++i) {
        const char* arg = args.Arg(i);
        if (IsSwitch(arg)) continue;
        FileSetReader set(arg);
        if (set.Count() == 0) {
            args.SetStatus(set.EmptyStatus(Err::FileNotFound), arg);
            continue;
        }
        char name[80] = {};
        while (set.NextToActOn(args, name)) {
            if (set.Kind(name) & dos::kDirectory) {
                args.SetStatus(Err::FileNotFound, name);
                break;
            }
            if (PrintFile(name, raw, args)) ++count;
        }
    }
    PrintCountLine(count, Msg::FilesPrinted);
    if (args.count < 2) args.SetStatus(Err::Usage, "");
}
