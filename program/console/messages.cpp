/*
 * Composes one message at a time in the shared ctx.messageLine, prints it through the OutputDevice
 * and then empties the line for the next. Texts come from the library's string table by way of a
 * cache, and an append past the line's limit is cut. ReportError goes the whole way, from an error
 * code through kErrors to a printed line and the status it returns. Other callers set first,
 * append next and print last.
 */
#include "console/messages.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "console/console_window.h"
#include "console/output_device.h"
#include "interpreter/command_args.h"
#include "core/context.h"

namespace {

// One byte of the line is kept for the terminating zero.
constexpr int kMessageLimit = kLineSize - 1;

struct ErrorEntry {
    Msg message;
    std::uint8_t status;
    // When set, ReportError adds the caller's argument and a closing quote; an opening quote has
    // to come from the string-table text.
    bool takesArgument;
};

// By error code 1 to kErrorCodeCount.
constexpr ErrorEntry kErrors[vllib::kErrorCodeCount + 1] = {
    {Msg::InvalidParameter, 0, false},  // no code 0
    {Msg::InvalidParameter, 31, true},
    {Msg::InvalidDrive, 40, true},
    {Msg::InsufficientMemory, 20, false},
    {Msg::InvalidCommandName, 21, true},
    {Msg::UnknownCommand, 22, true},
    {Msg::LaunchFailed, 23, false},
    {Msg::InterruptKey, 15, false},
    {Msg::CannotChangeDirectory, 60, true},
    {Msg::AccessDenied, 90, true},
    {Msg::FileNotFound, 70, true},
    {Msg::PathNotFound, 50, true},
    {Msg::CopiedToItself, 72, true},
    {Msg::FileExists, 71, true},
    {Msg::InvalidPath, 51, true},
    {Msg::CannotCreateDirectory, 79, true},
    {Msg::CannotRemoveCurrent, 80, true},
    {Msg::ErrorRemoving, 81, true},
    {Msg::ErrorRenaming, 82, true},
    {Msg::ErrorMoving, 83, true},
    {Msg::InvalidTaskId, 120, true},
    {Msg::InvalidFileSize, 110, false},
    {Msg::CannotExitWindows, 100, false},
    {Msg::InsufficientDiskSpace, 41, true},
    {Msg::NoClosingQuote, 10, false},
    {Msg::LabelNotFound, 200, true},
    {Msg::PrinterFailed, 130, false},
    {Msg::Usage, 30, false},
    {Msg::MenuFileError, 210, true},
    {Msg::InvalidSubstitution, 220, true},
    {Msg::TaskNotFound, 121, true},
    {Msg::NoHostProgram, 24, true},
    {Msg::SharingViolation, 91, true},
    {Msg::WriteProtected, 92, true},
};

void Print(bool lineEnd) {
    Context& ctx = Ctx();
    OutputDevice& out = *ctx.output;
    if (lineEnd)
        out.WriteLine(ctx.messageLine);
    else
        out.Write(ctx.messageLine);
    // File output is buffered, so a failure found here may belong to text written before this
    // message.
    if (out.TakeFailure()) {
        out.BindConsole();
        if (lineEnd) {
            out.WriteLine("Error accessing file");
            // The rest of the command's output is dropped; the redirection is
            // undone as usual when the command ends.
            out.BindNull();
        }
    }
    ClearMessage();
}

}  // namespace

void LoadText(Msg id, char* buffer) {
    // A library's texts do not change while it is loaded: each is read from
    // its resources once, as the progress lines ask for the same ones for
    // every file.
    struct Cached {
        HINSTANCE library = 0;
        bool loaded = false;
        char text[80];
    };
    static Cached cache[256];
    const HINSTANCE library = Ctx().library;
    // Ids of 256 and up have no cache slot and are read from the resources on each call.
    if (UINT(id) >= std::size(cache)) {
        buffer[0] = 0;
        LoadString(library, UINT(id), buffer, 80);
        return;
    }
    Cached& entry = cache[UINT(id)];
    // A different library handle makes the entry stale, so it is loaded again.
    if (!entry.loaded || entry.library != library) {
        // Emptied first, so that an id the library lacks gives an empty text and not the previous
        // library's.
        entry.text[0] = 0;
        LoadString(library, UINT(id), entry.text, sizeof entry.text);
        entry.library = library;
        entry.loaded = true;
    }
    // Copies all 80 bytes whatever the text's length, so the caller's buffer must be that large.
    std::memcpy(buffer, entry.text, sizeof entry.text);
}

void ClearMessage() { Ctx().messageLine[0] = 0; }

// The text must not lie in MessageLine itself, which is emptied before the copy.
void SetMessageText(const char* text) {
    ClearMessage();
    AppendMessageText(text);
}

void AppendMessageText(const char* text) {
    char* line = Ctx().messageLine;
    const std::size_t used = std::strlen(line);
    const std::size_t room = kMessageLimit - used;
    // What does not fit is cut silently: with a limit of 255 and 250 characters used, a text of
    // ten keeps its first five.
    const std::size_t n = std::min(room, std::strlen(text));
    std::memcpy(line + used, text, n);
    line[used + n] = 0;
}

void SetMessage(Msg id) {
    ClearMessage();
    AppendMessage(id);
}

void AppendMessage(Msg id) {
    char text[80];
    LoadText(id, text);
    AppendMessageText(text);
}

std::uint8_t ReportError(Err code, const char* argument) {
    Context& ctx = Ctx();
    const auto n = std::uint8_t(code);
    if (code == Err::Usage) {
        const auto command = Cmd(ctx.commandIndex);
        SetMessage(Msg::Usage);
        // Zeroed, so that a command without a menu item adds an empty name.
        char name[10] = {};
        GetMenuString(ctx.console->Menu(), vllib::CommandId(command), name, 9, MF_BYCOMMAND);
        AppendMessageText(name);
        if (const std::optional<Msg> usage = vllib::CommandUsage(command)) AppendMessage(*usage);
        if (command == Cmd::Send) AppendMessage(Msg::UsageString);  // a task id and a string
    } else if (n >= 1 && n <= vllib::kErrorCodeCount) {
        // For code 10 the line is the FileNotFound text, the argument and a quote, and 70 is
        // returned.
        const ErrorEntry& entry = kErrors[n];
        SetMessage(entry.message);
        if (entry.takesArgument) {
            AppendMessageText(argument ? argument : "");
            AppendMessageText("'");
        }
    } else {
        // A code outside the table prints nothing and leaves MessageLine as it was.
        return 0;
    }
    PrintMessageLine();
    return StatusOf(code);
}

std::uint8_t StatusOf(Err code) {
    const auto n = std::uint8_t(code);
    return n >= 1 && n <= vllib::kErrorCodeCount ? kErrors[n].status : 0;
}

void PrintMessageLine() { Print(true); }

void PrintMessageText() { Print(false); }
