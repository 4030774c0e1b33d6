// vol and ser: the volume label and the serial number of a drive.
#include <string>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "core/text.h"
#include "vllib/vllib.h"

namespace {

bool IsDriveLetter(char c) {
    c = UpperAZ(c);
    return c >= 'A' && c <= 'Z';
}

}  // namespace

void VolCommand(CommandArgs& args) {
    std::string drive;
    const char* arg = args.Arg(1);
    if (arg != nullptr) {
        // Only a letter and a colon name a drive; "vol x" would otherwise ask
        // about a directory X of the current one.
        if (!IsDriveLetter(arg[0]) || arg[1] != ':') {
            args.SetStatus(Err::InvalidDrive, arg);
            return;
        }
        drive = {UpperAZ(arg[0]), ':'};
    } else {
        drive = CurrentDirectory().substr(0, 2);
    }
    // The label is the library's: copied before anything else may call it.
    const std::string label = GETDOSVOLUME(drive.c_str());
    if (!label.empty() && label[0] == '*') {
        args.SetStatus(Err::InvalidDrive, arg ? arg : drive.c_str());
        return;
    }
    SetMessage(Msg::VolumeInDrive);
    AppendMessageText(drive.c_str());
    AppendMessage(Msg::Is);
    AppendMessageText(label.c_str());
    PrintMessageLine();
}

void SerCommand(CommandArgs& args) {
    const char* arg = args.Arg(1);
    int drive = 0;
    char letter = 0;
    if (arg != nullptr && arg[0] != 0) {
        letter = UpperAZ(arg[0]);
        drive = letter - 64;
    } else {
        letter = CurrentDirectory()[0];
    }
    const char* serial = IsDriveLetter(letter) ? GETSERIALNUM(BYTE(drive)) : nullptr;
    if (serial == nullptr) {
        SetMessage(Msg::NoSerialNumber);
        PrintMessageLine();
        return;
    }
    SetMessage(Msg::SerialInDrive);
    const char name[3] = {letter, ':', 0};
    AppendMessageText(name);
    AppendMessage(Msg::Is);
    AppendMessageText(serial);
    PrintMessageLine();
}
