// The drive change: a command word of a drive letter and a colon.
#include <algorithm>
#include <cstring>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/critical_errors.h"
#include "interpreter/command_args.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

void ChangeDrive(CommandArgs& args) {
    CriticalErrorsOff criticalErrorsOff;
    const char* word = args.Arg(0);
    const char letter = UpperAZ(word[0]);
    const int drive = letter >= 'A' && letter <= 'Z' ? letter - 64 : 0;
    char dir[80] = {};
    // Drive 0 would be the current drive: a word such as "@:" names none.
    dos::Word error = drive != 0 ? dos::GetCurrentDir(dos::Byte(drive), dir) : dos::kInvalidDrive;
    if (error == dos::kOk) {
        // Changing to the drive's own current directory checks that it is still
        // there; only then does the drive become current.
        char full[84] = {letter, ':', '\\'};
        std::memcpy(full + 3, dir, std::min<std::size_t>(std::strlen(dir), 76));
        error = dos::ChangeDir(full);
        if (error == dos::kOk) error = dos::SetCurrentDrive(dos::Byte(drive - 1));
    }
    if (error == dos::kPathNotFound || error == dos::kInvalidDrive) args.SetStatus(Err::InvalidDrive, word);
    dos::ClearDosError();
}
