// move: files renamed within a drive, or copied to another drive and then
// deleted.
#include <cstring>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/file_ops.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

std::uint8_t MoveFile(CommandArgs& args, const char* source, const char* dest) {
    if (SameFileName(source, dest)) return ReportError(Err::CopiedToItself, source);
    PrintProgress(Msg::Moving, source, dest);
    // A device destination ("nul" for every device name) would swallow the
    // data and the source would be deleted after it.
    if (std::strchr(dest, '\\') == nullptr) return ReportError(Err::ErrorMoving, source);
    const OemName sourceOem(source);
    if (source[0] == dest[0]) {
        const dos::Word error = dos::Rename(sourceOem.text, OemName(dest).text);
        dos::ClearDosError();
        return error == dos::kOk ? 0 : ReportError(Err::ErrorMoving, source);
    }
    if (CopyOneFile(args, source, dest, false, false) != 0) return ReportError(Err::ErrorMoving, source);
    if (dos::Delete(sourceOem.text) != dos::kOk) {
        // The source stays (read-only, or not ours to delete): the copy goes
        // again, so that the file is in one place only.
        dos::Delete(OemName(dest).text);
        dos::ClearDosError();
        return ReportError(Err::ErrorMoving, source);
    }
    return 0;
}

}  // namespace

std::uint8_t MoveOneFile(CommandArgs& args, const char* source, const char* dest) { return MoveFile(args, source, dest); }

void MoveCommand(CommandArgs& args) {
    if (args.count < 2) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    FileSetReader set(args.Arg(1));
    if (set.Count() == 0) {
        args.SetStatus(set.EmptyStatus(Err::FileNotFound), ExpandedLower(args.Arg(1)).c_str());
        return;
    }
    const char* destArg = args.count > 2 ? args.Arg(2) : ".";
    std::uint32_t count = 0;
    char name[80] = {};
    while (set.NextToActOn(args, name)) {
        if (set.Kind(name) & (dos::kDirectory | dos::kDevice)) continue;
        char dest[80] = {};
        CopyTruncated(MATCHWILDARG(name, destArg), dest, sizeof dest);
        if (!FitsDos(dest)) {
            args.SetStatus(Err::InvalidPath, ExpandedLower(destArg).c_str());
            break;
        }
        // Only a move to another drive replaces a file (a rename refuses
        // one): that one asks when the name it replaces was not typed.
        if (name[0] != dest[0] && !CutNameMayReplace(destArg, dest)) continue;
        args.status = MoveOneFile(args, name, dest);
        if (args.status == 0) ++count;
    }
    if (args.status == 0) PrintCountLine(count, Msg::FilesMoved);
}
