// ren and rename: files and directories get new names in their own directory.
#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "files/file_ops.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

std::uint8_t RenameOneFile(const char* oldName, const char* newName) {
    std::uint8_t status = 0;
    if (SameFileName(oldName, newName)) {
        status = ReportError(Err::CopiedToItself, oldName);
    } else if (dos::Rename(OemName(oldName).text, OemName(newName).text) == dos::kOk) {
        PrintProgress(Msg::Renaming, oldName, newName);
    } else {
        status = ReportError(Err::ErrorRenaming, oldName);
    }
    dos::ClearDosError();
    return status;
}

void RenCommand(CommandArgs& args) {
    if (args.count < 3) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    const char* newArg = args.Arg(2);
    if (std::strpbrk(newArg, "\\:") != nullptr) {
        args.SetStatus(Err::InvalidParameter, newArg);
        return;
    }
    FileSetReader set(args.Arg(1));
    if (set.Count() == 0) {
        args.SetStatus(set.EmptyStatus(Err::FileNotFound), ExpandedLower(args.Arg(1)).c_str());
        return;
    }
    std::uint32_t count = 0;
    char name[80] = {};
    while (set.NextToActOn(args, name)) {
        // The new name lies in the old one's directory: the file is renamed in
        // place wherever the current directory is.
        char dir[68] = {};
        SplitDosName(name, dir, nullptr, nullptr);
        const std::string target = std::string(dir) + newArg;
        char newName[80] = {};
        CopyTruncated(MATCHWILDARG(name, target.c_str()), newName, sizeof newName);
        if (!FitsDos(newName)) {
            args.SetStatus(Err::InvalidPath, newArg);
            break;
        }
        char newDir[68] = {};
        SplitDosName(newName, newDir, nullptr, nullptr);
        // A new name that is a directory there (or a device) would move the
        // file instead: it is a name that exists.
        const bool elsewhere = std::strcmp(dir, newDir) != 0;
        if (elsewhere || (!SameFileName(name, newName) && FSTATE(newName))) {
            args.SetStatus(Err::FileExists, newArg);
            break;
        }
        args.status = RenameOneFile(name, newName);
        if (args.status == 0) ++count;
    }
    PrintCountLine(count, Msg::FilesRenamed);
}
