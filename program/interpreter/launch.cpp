#include "interpreter/launch.h"

#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "console/screen_buffer.h"
#include "files/dos_names.h"
#include "interpreter/batch.h"
#include "interpreter/command_args.h"
#include "core/context.h"
#include "core/string_list.h"
#include "core/text.h"
#include "interpreter/process_line.h"
#include "interpreter/redirection.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

// DOS keeps a current directory for each drive, so changing it does not change the drive; that
// takes the second call. "d:\work" selects drive 3, counted from A as 0. When the directory change
// fails, the drive stays as it was and the caller is not told.
void ChangeDirectory(const std::string& dir) {
    const OemName oem(dir.c_str());
    if (dos::ChangeDir(oem) == dos::kOk && oem[1] == ':') {
        const char letter = UpperAZ(oem[0]);
        if (letter >= 'A' && letter <= 'Z') dos::SetCurrentDrive(dos::Byte(letter - 'A'));
    }
}

// WIN.INI [Velbrin] BatchWaits=yes: a batch file waits for each program it
// starts. Off by default: a launched program is not waited for.
bool BatchWaits() { return VelbrinSwitch("BatchWaits"); }

// Waits for the program's end, which the interrupt key stops; the program's
// exit status becomes the errorlevel.
void AwaitProgram(HINSTANCE instance, CommandArgs& args) {
    Context& ctx = Ctx();
    for (;;) {
        const int end = GetProgramExitStatus(instance);
        if (end != -1) {
            ctx.errorLevel = std::uint16_t(end < 0 ? 0 : end);
            args.reportsStatus = false;  // the line leaves the errorlevel as the program did
            return;
        }
        if (Interrupted(args)) return;
        ctx.console->WaitMessage();
    }
}

void RunWith(std::int16_t show, bool changeDirectory, CommandArgs& args) {
    if (args.Arg(1) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    Launch(SKIPFIRSTARG(args.typedText.c_str()), show, changeDirectory, args);
}

}  // namespace

void Launch(const char* text, std::int16_t show, bool changeDirectory, CommandArgs& args) {
    Context& ctx = Ctx();
    char word[80] = {};
    char line[334] = {};
    DOWINEXEC(text, word, line);
    char dir[68], name[9], ext[5];
    SplitDosName(word, dir, name, ext);
    AnsiLower(ext);
    if (std::strcmp(ext, ".vlb") == 0) {
        const std::string found = SearchPath(word);
        if (found.empty())
            args.SetStatus(Err::FileNotFound, word);
        else
            // The run commands hand over the text after their own word, so
            // the file's words start at argument 1 there.
            RunBatchFile(found.c_str(), text == args.typedText.c_str() ? 0 : 1, args);
        return;
    }
    // A redirection of a program's line is the program's own standard
    // output: what the launcher says goes where it would go without it.
    Redirection* const redirection = ctx.redirection;
    struct RestoreOutput {
        Context& ctx;
        OutputDevice* output;
        ~RestoreOutput() { ctx.output = output; }
    } restoreOutput{ctx, ctx.output};
    if (redirection != nullptr) ctx.output = &redirection->Previous();
    if (line[0] == 0) {
        args.SetStatus(Err::UnknownCommand, word);
        return;
    }
    std::string command = line;
    dos::Handle input = dos::kNoHandle;
    if (const std::uint8_t status = TakeInputRedirection(command, input)) {
        args.status = status;
        return;
    }
    struct CloseInput {
        dos::Handle handle;
        ~CloseInput() {
            if (handle != dos::kNoHandle) dos::Close(handle);
        }
    } closeInput{input};
    std::string saved;
    if (changeDirectory) {
        std::string where = dir;
        if (where.empty()) {
            const std::string found = SearchPath(word);
            char foundDir[68];
            SplitDosName(found.c_str(), foundDir, name, ext);
            where = foundDir;
        }
        if (where.size() > 1 && where.back() == '\\' && where[where.size() - 2] != ':') where.pop_back();
        saved = CurrentDirectory();
        if (!where.empty()) ChangeDirectory(where);
    }
    // The program started may show itself over the console as it is drawn now.
    Ctx().screen->Present();
    const dos::Handle output = redirection != nullptr ? redirection->ProgramOutput() : dos::kNoHandle;
    const UINT result = WinExecWithStreams(command.c_str(), UINT(show), input, output);
    args.status = result;
    if (changeDirectory) ChangeDirectory(saved);
    if (result > 32) {
        SetMessage(Msg::LaunchSuccessful);
        const HWND window = GETINSTANCEWINDOW(HINSTANCE(result));
        if (window != 0) {
            char title[81] = {};
            GetWindowText(window, title, 81);
            AppendMessageText(" - ");
            AppendMessageText(title);
            AppendMessageText(", TaskID ");
            AppendMessageText(OUTNUMSTR(window));
        }
        PrintMessageLine();
        std::string definition = "lastexec ";
        definition += OUTNUMSTR(window);
        SetPair(*ctx.variables, definition.c_str());
        ClearMessage();
        args.status = 0;
        if (ctx.batchDepth > 0 && BatchWaits()) AwaitProgram(HINSTANCE(result), args);
        return;
    }
    switch (result) {
        case 0: args.SetStatus(Err::InsufficientMemory, ""); break;
        case 2: args.SetStatus(Err::UnknownCommand, word); break;
        // A program the host may not run (no execute permission): named, as
        // for any file the system refuses.
        case 5: args.SetStatus(Err::AccessDenied, word); break;
        case 11:
        case 14: args.SetStatus(Err::InvalidCommandName, word); break;
        // A .pif whose program this host lacks.
        case 31: args.SetStatus(Err::NoHostProgram, word); break;
        default: args.SetStatus(Err::LaunchFailed, ""); break;
    }
}

void CdxCommand(CommandArgs& args) { RunWith(SW_SHOWNORMAL, true, args); }
void RunmaxCommand(CommandArgs& args) { RunWith(SW_SHOWMAXIMIZED, false, args); }
void RunminCommand(CommandArgs& args) { RunWith(SW_MINIMIZE, false, args); }

void AssocCommand(CommandArgs& args) {
    const char* ext = args.Arg(1);
    const char* program = args.Arg(2);
    if (ext != nullptr && std::strlen(ext) >= 1 && std::strlen(ext) <= 3) {
        char present[50] = {};
        GetProfileString("Extensions", ext, "", present, sizeof present);
        bool go = present[0] == 0;
        if (!go) {
            SetMessageText(ext);
            AppendMessage(Msg::IsAssociatedAs);
            AppendMessageText(present);
            AppendMessageText("'");
            AppendMessage(program ? Msg::ChangeQuestion : Msg::DeleteQuestion);
            PrintMessageText();
            const char key = Ctx().console->TakeAnswerKey();
            go = key == 'y' || key == 'Y';
            if (go) PrintMessageLine();
        }
        if (!go) return;
        const std::string value = program != nullptr ? std::string(program) + " ^." + ext : std::string();
        if (!WriteProfileString("Extensions", ext, program != nullptr ? value.c_str() : nullptr)) {
            // An extension that would break WIN.INI's lines is refused; any
            // other failure is WIN.INI that could not be written, for the
            // reason the write left in the DOS error state.
            const bool badKey = std::strchr(ext, '=') != nullptr || ext[0] == '[' || ext[0] == ';';
            const dos::Word reason = dos::DosError();
            dos::ClearDosError();
            if (badKey)
                args.SetStatus(Err::InvalidParameter, ext);
            else if (reason == dos::kDiskFull)
                args.SetStatus(Err::InsufficientDiskSpace, "win.ini");
            else if (reason == dos::kSharingViolation)
                args.SetStatus(Err::SharingViolation, "win.ini");
            else
                args.SetStatus(Err::AccessDenied, "win.ini");
            return;
        }
        if (program != nullptr) {
            SetMessage(Msg::AddedQuote);
            AppendMessageText(ext);
            AppendMessageText("=");
            AppendMessageText(value.c_str());
            AppendMessageText("'");
        } else {
            SetMessage(Msg::DeletedQuote);
            AppendMessageText(ext);
            AppendMessageText("'");
        }
        PrintMessageLine();
        return;
    }
    if (ext != nullptr && EqualNoCase(ext, "list")) {
        char keys[150] = {};
        GetProfileString("Extensions", nullptr, "", keys, sizeof keys);
        for (const char* key = keys; *key != 0; key += std::strlen(key) + 1) {
            char value[50] = {};
            GetProfileString("Extensions", key, "", value, sizeof value);
            SetMessageText(key);
            AppendMessageText("=");
            AppendMessageText(value);
            PrintMessageLine();
        }
        return;
    }
    args.SetStatus(Err::Usage, "");
}
