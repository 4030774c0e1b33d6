// del and erase: files deleted by pattern, with a question before a whole
// directory goes and, with /p, before each file.
#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "files/file_ops.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/text.h"
#include "vlplatform/dos.h"

namespace {

bool EndsWith(const std::string& text, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// The pattern of one argument: a directory, the root ("\", "c:\") or a
// drive ("d:") stands for all the files in it.
std::string DeletePattern(const char* arg) {
    std::string pattern = arg;
    const bool root = pattern == "\\" || (pattern.size() == 3 && pattern[1] == ':' && pattern[2] == '\\');
    if (!root && !pattern.empty() && pattern.back() == '\\') pattern.pop_back();
    if (pattern.find('*') != std::string::npos) return pattern;
    if (pattern.empty())
        pattern = "\\*.*";
    else if (pattern.back() == '\\' || pattern.back() == ':')
        pattern += "*.*";
    else if (AttributesOf(pattern.c_str()) & dos::kDirectory)
        pattern += "\\*.*";
    return pattern;
}

bool AllWild(const char* part, char wild) {
    for (; *part != 0; ++part)
        if (*part != wild) return false;
    return true;
}

// The question comes for every pattern that DOS reads as all files: "*.*"
// typed, and also the forms that the 8.3 cut makes of it ("*.*.*", "*x.*",
// "????????.???").
bool MeansAllFiles(const std::string& pattern) {
    if (pattern == "*.*" || EndsWith(pattern, "\\*.*") || EndsWith(pattern, ":*.*") || pattern == ".") return true;
    const std::string full = FullDosName(pattern.c_str());
    char name[9] = {}, ext[5] = {};
    SplitDosName(full.c_str(), nullptr, name, ext);
    const bool allNames = name[0] == '*' || (std::strlen(name) == 8 && AllWild(name, '?'));
    const bool allExts = ext[0] == '.' && (ext[1] == '*' || (std::strlen(ext) == 4 && AllWild(ext + 1, '?')));
    return allNames && allExts;
}

// Deletes what one pattern matches; false when the user declined the
// question for all files, which ends the command.
bool DeletePatternFiles(const std::string& pattern, bool prompt, CommandArgs& args) {
    // Before the question: a cut name could read as all files of another directory.
    if (!FitsDos(pattern.c_str())) {
        args.SetStatus(Err::PathNotFound, ExpandedLower(pattern.c_str()).c_str());
        return true;
    }
    if (MeansAllFiles(pattern)) {
        SetMessage(Msg::DeleteAllQuestion);
        if (!AskYes()) return false;
    }
    FileSetReader set(pattern.c_str());
    if (set.Count() == 0) {
        args.SetStatus(set.EmptyStatus(Err::FileNotFound), ExpandedLower(pattern.c_str()).c_str());
        return true;
    }
    std::uint32_t count = 0;
    char name[80] = {};
    while (set.NextToActOn(args, name)) {
        const std::uint8_t attr = AttributesOf(name);
        if (attr & dos::kDirectory) continue;
        if (attr & (dos::kHidden | dos::kSystem)) {
            args.SetStatus(Err::AccessDenied, name);
            break;
        }
        if (prompt) {
            SetMessageText(name);
            AppendMessage(Msg::DeleteQuestion);
            if (!AskYes()) continue;
        }
        args.status = DeleteOneFile(name);
        if (args.status == 0) ++count;
    }
    PrintCountLine(count, Msg::FilesDeleted);
    return true;
}

}  // namespace

std::uint8_t DeleteOneFile(const char* name) {
    PrintProgress(Msg::Deleting, name, nullptr);
    const dos::Word error = dos::Delete(OemName(name).text);
    dos::ClearDosError();
    // A read-only file, one of another user, or one that went away since the
    // set was built: reported, and the caller stops.
    return error == dos::kOk ? 0 : ReportError(RefusalCode(error), name);
}

void DelCommand(CommandArgs& args) {
    int switches = 0;
    bool anyFile = false;
    for (int i = 1; i < args.count; ++i) {
        LowerInPlace(args.args[i]);
        const char* arg = args.Arg(i);
        if (!IsSwitch(arg)) {
            anyFile = true;
        } else if (std::strcmp(arg + 1, "p") == 0) {
            ++switches;
        } else {
            args.SetStatus(Err::InvalidParameter, arg);
        }
    }
    if (!anyFile) {
        // A required argument is missing (a lone switch counts as none).
        if (args.status == 0) args.SetStatus(Err::Usage, "");
        return;
    }
    const bool prompt = switches % 2 == 1;
    for (int i = 1; i < args.count; ++i) {
        if (IsSwitch(args.Arg(i))) continue;
        if (!DeletePatternFiles(DeletePattern(args.Arg(i)), prompt, args)) return;
    }
}
