// The drive change: a command word of a drive letter and a colon.
#include <cstring>

#include "commands/commands.h"
#include "console/messages.h"
#include "interpreter/command_args.h"
#include "startup/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

void ChangeDrive(CommandArgs& args) {
    // Critical-error boxes are off while the drive is touched.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
    const char* word = args.Arg(0);
    const int drive = UpperAZ(word[0]) - 64;
    char dir[80] = {};
    dos::Word error = drive >= 1 && drive <= 26 ? dos::GetCurrentDir(dos::Byte(drive), dir) : dos::kInvalidDrive;
    if (error == dos::kOk) {
        char full[84];
        full[0] = char('A' + drive - 1);
        full[1] = ':';
        full[2] = '\\';
        std::strcpy(full + 3, dir);
        error = dos::ChangeDir(full);
        if (error == dos::kOk) error = dos::SetCurrentDrive(dos::Byte(drive - 1));
    }
    if (error == dos::kPathNotFound || error == dos::kInvalidDrive) SetStatus(2, word, args);
    dos::ClearDosError();
    SetErrorMode(previous);
}
