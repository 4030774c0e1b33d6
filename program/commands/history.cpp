// history: the list of lines typed, shown, loaded from a file or cleared.
#include "commands/commands.h"
#include "console/messages.h"
#include "core/context.h"
#include "core/string_list.h"
#include "core/text.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "vlplatform/dos.h"
#include "vlplatform/text_reader.h"

// Works on the one history list held by the context, with the first argument choosing the action.
// With no argument the list is left alone and only a status goes back to the caller through args.
// A word that fits no branch ends in the usage error, and so does "load" without a file name.
// Loading adds to the lines already there, since nothing is cleared first.
void HistoryCommand(CommandArgs& args) {
    Context& ctx = Ctx();
    HistoryList& history = *ctx.history;
    const char* keyword = args.Arg(1);
    if (keyword == nullptr) {
        args.status = kStatusHistoryDialog;
        return;
    }
    if (EqualNoCase(keyword, "list")) {
        for (const std::string& line : HistoryLines(history)) {
            SetMessageText(line.c_str());
            PrintMessageLine();
        }
        return;
    }
    if (EqualNoCase(keyword, "load") && args.Arg(2) != nullptr) {
        const char* name = args.Arg(2);
        if (!FSTATE(name)) {
            args.SetStatus(Err::FileNotFound, name);
            return;
        }
        const OemName oem(name);
        dos::Handle handle;
        if (dos::Open(oem, dos::OpenMode::Read, handle) != dos::kOk) {
            args.SetStatus(Err::FileNotFound, name);
            return;
        }
        // Lines read before a read error stay in the history.
        DosTextReader reader(handle, DosTextReader::kBlockSize, [&args] { return Interrupted(args); });
        char line[kLineSize];
        std::size_t length = 0;
        // The limit passed is one less than the array, so line[length] is still inside it when the
        // closing zero is written.
        while (reader.ReadLine(line, kLineSize - 1, length)) {
            line[length] = 0;
            AddLine(history, line);
        }
        dos::Close(handle);
        return;
    }
    if (EqualNoCase(keyword, "clear")) {
        // The context keeps pointing to this same list, so it has to be created again before the
        // next line is added.
        Destroy(history, false);
        CreateStringList(history);
        return;
    }
    args.SetStatus(Err::Usage, "");
}
