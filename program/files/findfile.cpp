// findfile: searches the tree below a pattern's directory for its matches.
#include <string>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/dir_listing.h"
#include "files/dir_options.h"
#include "files/dos_names.h"
#include "files/file_ops.h"
#include "interpreter/command_args.h"
#include "core/text.h"
#include "vlplatform/dos.h"

void FindfileCommand(CommandArgs& args) {
    const char* arg = args.Arg(1);
    if (arg == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    // The split would cut a directory part too long for DOS: refused instead.
    if (!FitsDos(arg)) {
        args.SetStatus(Err::PathNotFound, ExpandedLower(arg).c_str());
        return;
    }
    char dir[68] = {}, name[9] = {}, ext[5] = {};
    SplitDosName(arg, dir, name, ext);
    const std::string pattern = std::string(dir[0] ? dir : "\\") + name + ext;
    if (dir[1] == ':') {
        const char letter = UpperAZ(dir[0]);
        if (letter < 'A' || letter > 'Z' || !dos::DriveExists(dos::Byte(letter - 'A'))) {
            args.SetStatus(Err::InvalidDrive, std::string(dir, 2).c_str());
            return;
        }
    }
    dirlist::Options options;
    options.filter = 0;  // every entry, hidden and system included
    options.layout = dirlist::kSearch;
    options.recursive = true;
    dirlist::RunListing(pattern, options, args);
}
