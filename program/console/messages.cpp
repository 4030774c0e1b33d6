#include "console/messages.h"

#include <algorithm>
#include <cstring>

#include "console/console_window.h"
#include "console/output_device.h"
#include "interpreter/command_args.h"
#include "startup/context.h"

namespace {

constexpr int kMessageLimit = kLineSize - 1;

struct ErrorEntry {
    UINT messageId;
    std::uint8_t status;
    bool takesArgument;
};

// By error code 1 to 30.
constexpr ErrorEntry kErrors[31] = {
    {0, 0, false},
    {0, 31, true},    {1, 40, true},    {2, 20, false},   {3, 21, true},    {4, 22, true},
    {5, 23, false},   {163, 15, false}, {6, 60, true},    {7, 90, true},    {8, 70, true},
    {9, 50, true},    {10, 72, true},   {11, 71, true},   {12, 51, true},   {13, 79, true},
    {14, 80, true},   {15, 81, true},   {16, 82, true},   {17, 83, true},   {18, 120, true},
    {19, 110, false}, {20, 100, false}, {21, 41, true},   {22, 10, false},  {23, 200, true},
    {24, 130, false}, {25, 30, false},  {144, 210, true}, {146, 220, true}, {78, 121, true},
};
constexpr std::uint8_t kUsageCode = 27;

// Usage texts by CommandIndex; 0 for a command without one.
UINT UsageText(std::uint8_t index) {
    switch (index) {
        case 0: return 26;
        case 1: return 27;
        case 4: return 28;
        case 7: case 27: return 29;
        case 8: return 149;
        case 9: return 30;
        case 11: case 53: return 31;
        case 12: return 32;
        case 13: case 14: case 20: case 21: return 33;
        case 15: return 34;
        case 16: case 18: return 35;
        case 19: return 36;
        case 22: return 37;
        case 23: case 24: return 38;
        case 25: case 26: return 39;
        case 29: return 77;
        case 31: return 40;
        case 32: case 43: case 44: return 41;
        case 34: return 42;
        case 33: case 35: case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 47: return 43;
        case 48: return 162;
        case 51: return 44;
        case 55: return 45;
        case 57: return 46;
        case 60: return 76;
        case 61: return 47;
        case 62: return 48;
        case 66: return 150;
        case 68: return 75;
        default: return 0;
    }
}

void Print(bool lineEnd) {
    Context& ctx = Ctx();
    OutputDevice& out = *ctx.output;
    if (lineEnd)
        out.WriteLine(ctx.messageLine);
    else
        out.Write(ctx.messageLine);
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

void LoadText(UINT id, char* buffer) {
    buffer[0] = 0;
    LoadString(Ctx().library, id, buffer, 80);
}

void ClearMessage() { Ctx().messageLine[0] = 0; }

void SetMessageText(const char* text) {
    ClearMessage();
    AppendMessageText(text);
}

void AppendMessageText(const char* text) {
    char* line = Ctx().messageLine;
    const std::size_t used = std::strlen(line);
    const std::size_t room = kMessageLimit - used;
    const std::size_t n = std::min(room, std::strlen(text));
    std::memcpy(line + used, text, n);
    line[used + n] = 0;
}

void SetMessage(UINT id) {
    ClearMessage();
    AppendMessage(id);
}

void AppendMessage(UINT id) {
    char text[80];
    LoadText(id, text);
    AppendMessageText(text);
}

std::uint8_t ReportError(std::uint8_t code, const char* argument) {
    Context& ctx = Ctx();
    if (code == kUsageCode) {
        SetMessage(25);
        char name[10] = {};
        GetMenuString(ctx.console->Menu(), UINT(ctx.commandIndex + 100), name, 9, MF_BYCOMMAND);
        AppendMessageText(name);
        if (const UINT usage = UsageText(ctx.commandIndex)) AppendMessage(usage);
        if (ctx.commandIndex == 39) AppendMessage(47);  // Send takes a task id and a string
    } else if (code >= 1 && code <= 30) {
        const ErrorEntry& entry = kErrors[code];
        SetMessage(entry.messageId);
        if (entry.takesArgument) {
            AppendMessageText(argument ? argument : "");
            AppendMessageText("'");
        }
    } else {
        return 0;
    }
    PrintMessageLine();
    return code == kUsageCode ? 30 : kErrors[code].status;
}

void SetStatus(std::uint8_t code, const char* argument, CommandArgs& args) { args.status = ReportError(code, argument); }

void PrintMessageLine() { Print(true); }

void PrintMessageText() { Print(false); }
