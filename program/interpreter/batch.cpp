// Batch files: one command line per DOS text line, at most 255 characters
// each. A line whose first word begins with ":" is a label; goto
// continues after the label line whose name matches without regard to case.
// The errorlevel is the status of the last line run. The interrupt key stops
// the file. Batch files may call each other up to kMaxDepth deep.
#include "files/dos_names.h"
#include "interpreter/batch.h"

#include <cstring>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "files/text_reader.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "startup/context.h"
#include "startup/text.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

constexpr int kMaxDepth = 16;
int depth = 0;

// False when the file cannot be opened; the interrupt key stops the reading
// with status 15.
bool ReadLines(const char* fullName, std::vector<std::string>& lines, CommandArgs& args) {
    const OemName oem(fullName);
    dos::Handle handle;
    if (dos::Open(oem, dos::OpenMode::Read, handle) != dos::kOk) return false;
    DosTextReader reader(handle, DosTextReader::kBlockSize, [&args] { return Interrupted(args); });
    char line[kLineSize];
    std::size_t length = 0;
    while (reader.ReadLine(line, kLineSize - 1, length)) lines.emplace_back(line, length);
    dos::Close(handle);
    return true;
}

// The label that a line defines, or "" when it is no label line.
std::string LabelOf(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && ISSPACECHAR(line[i])) ++i;
    if (i >= line.size() || line[i] != ':') return {};
    std::size_t end = ++i;
    while (end < line.size() && !ISSPACECHAR(line[end])) ++end;
    return line.substr(i, end - i);
}

}  // namespace

void RunBatchFile(const char* fullName, CommandArgs& args) {
    Context& ctx = Ctx();
    std::vector<std::string> lines;
    if (!ReadLines(fullName, lines, args)) {
        SetStatus(10, fullName, args);
        return;
    }
    if (args.status == kStatusInterrupted) return;
    if (depth >= kMaxDepth) {
        SetStatus(3, "", args);
        return;
    }
    ++depth;
    char savedLine[kLineSize];
    std::memcpy(savedLine, ctx.pendingLine, kLineSize);
    std::size_t next = 0;
    while (next < lines.size()) {
        char line[kLineSize] = {};
        std::strncpy(line, lines[next].c_str(), kLineSize - 1);
        ++next;
        CommandArgs lineArgs('^');
        const std::uint16_t status = ProcessLine(line, lineArgs);
        if (status == kStatusGoto) {
            const std::string label = ctx.pendingLine;
            std::size_t found = lines.size();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (EqualsNoCase(LabelOf(lines[i]).c_str(), label.c_str()) && !label.empty()) {
                    found = i;
                    break;
                }
            }
            if (found == lines.size()) {
                SetStatus(25, label.c_str(), args);
                break;
            }
            next = found + 1;
            continue;
        }
        if (status == kStatusExit || status == kStatusInterrupted) {
            args.status = status;
            break;
        }
        ctx.errorLevel = status;
    }
    std::memcpy(ctx.pendingLine, savedLine, kLineSize);
    --depth;
}

void GotoCommand(CommandArgs& args) {
    if (args.Arg(1) == nullptr) {
        SetStatus(27, "", args);
        return;
    }
    Context& ctx = Ctx();
    std::memset(ctx.pendingLine, 0, kLineSize);
    std::strncpy(ctx.pendingLine, args.Arg(1), kLineSize - 1);
    args.status = kStatusGoto;
}

void PauseCommand(CommandArgs& args) {
    SetMessage(49);
    PrintMessageText();
    Ctx().console->TakeKey();
    PrintMessageLine();
}

void RemCommand(CommandArgs&) {}

void IfCommand(CommandArgs& args) {
    if (args.count <= 3) {
        SetStatus(27, "", args);
        return;
    }
    int k = 1;
    const bool negate = EqualsNoCase(args.Arg(1), "not");
    if (negate) k = 2;
    bool holds = false;
    int commandStart = 0;
    const char* condition = args.Arg(k);
    if (condition != nullptr && EqualsNoCase(condition, "errorlevel")) {
        WORD number = 0;
        if (args.Arg(k + 1)) TEXT2WORD(number, args.Arg(k + 1));
        holds = number == Ctx().errorLevel;
        commandStart = k + 2;
    } else if (condition != nullptr && EqualsNoCase(condition, "exist")) {
        if (args.Arg(k + 1) == nullptr) {
            SetStatus(27, "", args);
            return;
        }
        holds = FSTATE(args.Arg(k + 1)) != 0;
        commandStart = k + 2;
    } else {
        if (args.Arg(k + 1) == nullptr || std::strcmp(args.Arg(k + 1), "==") != 0 || args.count <= 4 ||
            args.Arg(k + 2) == nullptr) {
            SetStatus(27, "", args);
            return;
        }
        holds = EqualsNoCase(args.Arg(k), args.Arg(k + 2));
        commandStart = k + 3;
    }
    if (negate) holds = !holds;
    if (!holds) return;
    std::string command;
    for (int i = commandStart; i < args.count; ++i) {
        command += args.Arg(i);
        command += ' ';
    }
    char text[kLineSize] = {};
    std::strncpy(text, command.c_str(), kLineSize - 1);
    ProcessLine(text, args);
}
