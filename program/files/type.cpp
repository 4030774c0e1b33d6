// type: text files shown line by line in the command output.
#include <cstring>
#include <functional>

#include "commands/commands.h"
#include "console/messages.h"
#include "console/output_device.h"
#include "files/dos_names.h"
#include "files/file_set.h"
#include "files/file_ops.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "vlplatform/dos.h"
#include "vlplatform/text_reader.h"
#include "vlplatform/windows.h"

namespace {

constexpr std::size_t kLineChars = 1024;
constexpr std::size_t kRun = 4096;  // lines checked in one call

// Types one file; the result is the status (0, or 15 when interrupted).
void TypeFile(const char* name, CommandArgs& args) {
    dos::Handle handle = dos::kNoHandle;
    if (!OpenToRead(name, handle, args)) return;
    OutputDevice& out = *Ctx().output;
    const auto check = [&] { return Interrupted(args); };
    DosTextReader reader(handle, DosTextReader::kBlockSize, check);
    const char* line = nullptr;
    std::size_t length = 0;
    const std::function<bool()> typeLine = [&] {
        if (!reader.NextLine(line, kLineChars, length)) return false;
        out.WriteLine(line, length);
        return true;
    };
    // Each line is followed by its poll. Lines that go nowhere are passed
    // over in runs, each line still one poll.
    const bool drops = out.Drops();
    while (args.status == 0) {
        if (drops) {
            if (const std::size_t n = reader.SkipLines(kRun)) {
                CheckInterrupt(args, n);
                continue;
            }
        }
        const std::size_t lines = drops ? 1 : kRun;
        if (CheckInterrupt(args, lines, typeLine) < lines) break;
    }
    dos::Close(handle);
    dos::ClearDosError();
}

}  // namespace

void TypeCommand(CommandArgs& args) {
    if (args.count < 2) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    for (int i = 1; i < args.count; ++i) {
        FileSetReader set(args.Arg(i));
        if (set.Count() == 0) {
            args.SetStatus(set.EmptyStatus(Err::FileNotFound), args.Arg(i));
            continue;
        }
        while (args.status == 0) {
            char name[80] = {};
            CopyTruncated(set.NextName(), name, sizeof name);
            if (name[0] == 0) break;
            if (AttributesOf(name) & dos::kDirectory)
                args.SetStatus(Err::FileNotFound, name);
            else
                TypeFile(name, args);
        }
    }
}
