// except: runs a command line while the files of a list are hidden.
#include <cstring>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "files/except_plan.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "vlplatform/dos.h"
#include "vlplatform/text.h"
#include "vlplatform/windows.h"

namespace {

dos::Word SetAttributes(const std::string& name, dos::Byte attr) {
    const OemName oem(name.c_str());
    const dos::Word error = dos::SetAttr(oem, attr);
    dos::ClearDosError();
    return error;
}

// The files that except itself hid. They are shown again when the guard ends,
// whatever became of the command; files hidden before are never touched.
class HiddenForNow {
public:
    HiddenForNow() = default;
    HiddenForNow(const HiddenForNow&) = delete;
    HiddenForNow& operator=(const HiddenForNow&) = delete;
    ~HiddenForNow() { Restore(); }

    // Hides the files (not the directories, as attrib +h does) that `pattern`
    // matches. On a failure `failed` names the file and the DOS error is returned;
    // what was hidden until then stays recorded for the restore.
    dos::Word Hide(const char* pattern, std::string& failed) {
        FileSetReader set(pattern);
        for (;;) {
            const std::string name = set.NextName();
            if (name.empty()) return dos::kOk;
            const dos::Byte attr = AttributesOf(name.c_str());
            if (attr & (dos::kDirectory | dos::kHidden)) continue;
            if (const dos::Word error = SetAttributes(name, attr | dos::kHidden)) {
                failed = name;
                return error;
            }
            hidden_.push_back(name);
        }
    }

    // Shows the files again, last hidden first. A file that has gone away since
    // needs nothing; the first other failure is returned with its name.
    dos::Word Restore(std::string* failed = nullptr) {
        dos::Word result = dos::kOk;
        while (!hidden_.empty()) {
            const std::string name = std::move(hidden_.back());
            hidden_.pop_back();
            const dos::Byte attr = AttributesOf(name.c_str());
            if (!(attr & dos::kHidden)) continue;  // gone, or shown by the command itself
            const dos::Word error = SetAttributes(name, attr & dos::Byte(~(dos::kHidden | dos::kDirectory)));
            if (error != dos::kOk && error != dos::kFileNotFound && result == dos::kOk) {
                result = error;
                if (failed) *failed = name;
            }
        }
        return result;
    }

private:
    std::vector<std::string> hidden_;
};

}  // namespace

void ExceptCommand(CommandArgs& args) {
    // The command line that runs reuses `args`: the plan keeps its own words.
    std::vector<std::string> words;
    for (int i = 0; i < args.count; ++i) words.emplace_back(args.Arg(i));
    const ExceptPlan plan = PlanExcept(words);
    if (plan.usage) {
        args.SetStatus(Err::Usage, "");
        return;
    }

    HiddenForNow hidden;
    for (const std::string& pattern : plan.patterns) {
        std::string failed;
        // A file that cannot be hidden would be exposed to the command: stop.
        if (hidden.Hide(pattern.c_str(), failed) != dos::kOk) {
            args.SetStatus(Err::AccessDenied, failed.c_str());
            return;
        }
    }

    char line[kLineSize] = {};
    CopyTruncated(plan.command.c_str(), line, kLineSize);
    ProcessLine(line, args);

    std::string failed;
    if (hidden.Restore(&failed) != dos::kOk && args.status == 0) args.SetStatus(Err::AccessDenied, failed.c_str());
}
