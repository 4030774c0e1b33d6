// dir: lists a directory, or with /s a tree, in one of five layouts.
#include <string>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/dir_listing.h"
#include "files/dir_options.h"
#include "interpreter/command_args.h"
#include "core/text.h"
#include "vlplatform/dos.h"

namespace {

// A pattern that names a drive letter the system does not have.
bool NamesMissingDrive(const std::string& pattern) {
    if (pattern.size() < 2 || pattern[1] != ':') return false;
    const char letter = UpperAZ(pattern[0]);
    return letter < 'A' || letter > 'Z' || !dos::DriveExists(dos::Byte(letter - 'A'));
}

}  // namespace

void DirCommand(CommandArgs& args) {
    dirlist::Options options;
    std::string pattern;
    for (int i = 1; i < args.count; ++i) {
        const char* arg = args.Arg(i);
        if (arg == nullptr) continue;
        if (!IsSwitch(arg))
            pattern = arg;  // the last one wins
        else if (!dirlist::ApplySwitch(arg, options))
            args.SetStatus(Err::InvalidParameter, arg);
    }
    if (args.status != 0) return;
    // The label query would answer "*" and the listing would search nothing.
    if (NamesMissingDrive(pattern)) {
        args.SetStatus(Err::InvalidDrive, pattern.substr(0, 2).c_str());
        return;
    }
    dirlist::RunListing(pattern, options, args);
}
