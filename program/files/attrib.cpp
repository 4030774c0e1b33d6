// attrib: shows and changes the DOS attributes of the files a pattern matches.
#include <algorithm>
#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace {

bool IsAttributeOrSwitch(const char* arg) { return arg[0] == '+' || arg[0] == '-' || arg[0] == '/'; }

dos::Byte AttributeOfLetter(char letter) {
    switch (UpperAZ(letter)) {
        case 'R': return dos::kReadOnly;
        case 'H': return dos::kHidden;
        case 'S': return dos::kSystem;
        case 'A': return dos::kArchive;
        default: return 0;
    }
}

// Applies the leading +X/-X switches to one name and prints its attribute line.
void HandleName(const char* name, CommandArgs& args) {
    dos::Byte attr = AttributesOf(name) & dos::Byte(~dos::kDirectory);
    bool changes = false;
    // The scan ends at the first argument that is no +/- switch (a /d too).
    for (int i = 1; i < args.count && (args.Arg(i)[0] == '+' || args.Arg(i)[0] == '-'); ++i) {
        const char* sw = args.Arg(i);
        const dos::Byte bit = AttributeOfLetter(sw[1]);
        if (bit == 0) continue;
        changes = true;
        if (sw[0] == '+')
            attr |= bit;
        else
            attr &= dos::Byte(~bit);
    }
    if (changes) {
        char oem[80] = {};
        std::memcpy(oem, name, std::min<std::size_t>(std::strlen(name), 79));
        AnsiToOem(oem, oem);
        const dos::Word error = dos::SetAttr(oem, attr);
        dos::ClearDosError();
        if (error != dos::kOk) {
            // No attribute line: it would show what the file does not have.
            args.SetStatus(error == dos::kFileNotFound || error == dos::kPathNotFound ? Err::FileNotFound : Err::AccessDenied, name);
            return;
        }
    }
    char line[6] = "____ ";
    if (attr & dos::kReadOnly) line[0] = 'R';
    if (attr & dos::kHidden) line[1] = 'H';
    if (attr & dos::kSystem) line[2] = 'S';
    if (attr & dos::kArchive) line[3] = 'A';
    SetMessageText(line);
    AppendMessageText(name);
    PrintMessageLine();
}

}  // namespace

void AttribCommand(CommandArgs& args) {
    int dCount = 0;
    const char* pattern = nullptr;
    for (int i = 1; i < args.count; ++i) {
        const char* arg = args.Arg(i);
        if (EqualNoCase(arg, "/d") || EqualNoCase(arg, "-d")) ++dCount;
        if (pattern == nullptr && !IsAttributeOrSwitch(arg)) pattern = arg;
    }
    if (pattern == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    FileSetReader set(pattern);
    if (set.Count() == 0) {
        std::string full = FullDosName(pattern);
        if (full.empty()) full = pattern;  // too long for DOS: shown as typed
        LowerInPlace(full.data());
        args.SetStatus(set.EmptyStatus(Err::FileNotFound), full.c_str());
        return;
    }
    char name[80] = {};
    while (set.NextToActOn(args, name)) {
        if ((AttributesOf(name) & dos::kDirectory) && dCount % 2 == 0) continue;
        HandleName(name, args);
    }
}
