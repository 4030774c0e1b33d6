// rd, md, cd and pwd: removing, creating, changing and showing directories.
#include <algorithm>
#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/critical_errors.h"
#include "files/dos_names.h"
#include "files/file_ops.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace {


void RemoveOne(const char* name, CommandArgs& args) {
    const dos::Word error = dos::RemoveDir(OemName(name).text);
    dos::ClearDosError();
    if (error == dos::kOk) {
        SetMessage(Msg::Removing);
        AppendMessageText(name);
        PrintMessageLine();
    } else if (error == dos::kAccessDenied) {
        args.SetStatus(Err::AccessDenied, name);
    } else if (error == dos::kCurrentDirectory) {
        args.SetStatus(Err::CannotRemoveCurrent, name);
    } else {
        args.SetStatus(Err::ErrorRemoving, name);
    }
}

// A drive given as "d:" (or "d:anything"): 1 = A ... 26 = Z; 0 when it names none.
int DriveOfArgument(const char* arg) {
    // Reads arg[1] as well, so the argument must not be empty; PwdCommand checks that first. "c:"
    // gives 'C', 67 - 64 = 3.
    const char letter = UpperAZ(arg[0]);
    if (arg[1] != ':' || letter < 'A' || letter > 'Z') return 0;
    return letter - 64;
}

}  // namespace

void RdCommand(CommandArgs& args) {
    if (args.count < 2) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    for (int i = 1; i < args.count; ++i) {
        FileSetReader set(args.Arg(i));
        if (set.Count() == 0) {
            args.SetStatus(Err::PathNotFound, ExpandedLower(args.Arg(i)).c_str());
            continue;
        }
        char name[80] = {};
        while (set.NextToActOn(args, name)) {
            if (AttributesOf(name) & dos::kDirectory) RemoveOne(name, args);
        }
    }
}

void MdCommand(CommandArgs& args) {
    if (args.count < 2) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    const std::string full = ExpandedLower(args.Arg(1));
    // Too long for DOS: "Invalid Path", as for a directory DOS will not make.
    if (!FitsDos(args.Arg(1))) {
        args.SetStatus(Err::InvalidPath, full.c_str());
        return;
    }
    const dos::Word error = dos::MakeDir(OemName(full.c_str()).text);
    dos::ClearDosError();
    if (error == dos::kOk) return;
    if (error == dos::kPathNotFound)
        args.SetStatus(Err::InvalidPath, full.c_str());
    else if (error == dos::kAccessDenied)
        args.SetStatus(Err::AccessDenied, full.c_str());
    else
        args.SetStatus(Err::CannotCreateDirectory, full.c_str());
}

void CdCommand(CommandArgs& args) {
    if (args.count < 2) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    CriticalErrorsOff criticalErrorsOff;
    const char* arg = args.Arg(1);
    const char* colon = std::strchr(arg, ':');
    const dos::Byte remembered = dos::CurrentDrive();
    std::string target;
    if (colon != nullptr && colon != arg + 1) {
        target = arg;
    } else {
        target = FullDosName(arg);
        // Too long for DOS: refused as a path that is not found, never cut.
        if (target.empty()) target = arg;
    }
    // C:\DOS\ is C:\DOS; C:\ stays the root.
    if (target.size() > 1 && target.back() == '\\' && target.find('\\') != target.size() - 1) target.pop_back();
    // The platform changes the directory of the drive the name gives without
    // selecting that drive, so the current drive stays as it was.
    const dos::Word error = dos::ChangeDir(OemName(target.c_str()).text);
    dos::ClearDosError();
    if (colon != nullptr && dos::CurrentDrive() != remembered) dos::SetCurrentDrive(remembered);
    if (error == dos::kOk) return;
    LowerInPlace(target.data());
    args.SetStatus(error == dos::kPathNotFound ? Err::PathNotFound : Err::CannotChangeDirectory, target.c_str());
}

void PwdCommand(CommandArgs& args) {
    const char* arg = args.Arg(1);
    int drive = 0;
    if (arg != nullptr) {
        if (arg[0] == 0 || arg[1] != ':') {
            args.SetStatus(Err::Usage, "");
            return;
        }
        drive = DriveOfArgument(arg);
        if (drive == 0) {
            args.SetStatus(Err::InvalidDrive, arg);
            return;
        }
    }
    char dir[80] = {};
    const dos::Word error = dos::GetCurrentDir(dos::Byte(drive), dir);
    dos::ClearDosError();
    if (error != dos::kOk) {
        args.SetStatus(Err::InvalidDrive, arg ? arg : "");
        return;
    }
    char full[84] = {};
    full[0] = char((drive == 0 ? dos::CurrentDrive() + 1 : drive) + 64);
    full[1] = ':';
    full[2] = '\\';
    std::memcpy(full + 3, dir, std::min<std::size_t>(std::strlen(dir), 76));
    OemToAnsi(full, full);
    LowerInPlace(full);
    SetMessageText(full);
    PrintMessageLine();
}
