// Facts of the machine: date, time, versions, memory and the search path.
#include <algorithm>
#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "interpreter/dispatch.h"
#include "core/context.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

// Blanks, then the number, so that the number fills `width` characters.
void AppendRightAligned(const char* number, std::size_t width) {
    const std::size_t length = std::strlen(number);
    // The test also keeps the unsigned subtraction from wrapping. At width 11, "1,024" gets six
    // blanks, and a number longer than the width is printed whole.
    if (length < width) AppendMessageText(std::string(width - length, ' ').c_str());
    AppendMessageText(number);
}

// date and time: show, or set from three numbers and show again.
template <class Show, class Set>
void ClockCommand(CommandArgs& args, Msg setText, const char* commandWord, Show show, Set set) {
    if (args.Arg(1) == nullptr) {
        show();
        return;
    }
    if (args.Arg(2) == nullptr || args.Arg(3) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    // The numbers are passed on in the order typed; what each one means is decided by the set
    // function of the caller.
    WORD a = 0, b = 0, c = 0;
    TEXT2WORD(a, args.Arg(1));
    TEXT2WORD(b, args.Arg(2));
    TEXT2WORD(c, args.Arg(3));
    set(a, b, c);
    SetMessage(setText);
    PrintMessageText();
    char again[8];
    // DispatchCommand gets a writable copy, as commandWord is constant. "date" and "time" take 5
    // of the 8 bytes with the closing zero; a longer word would need a larger array.
    std::strcpy(again, commandWord);
    DispatchCommand(again, args);
}

void ShowDate() {
    char text[kLineSize] = {};
    GETCURDATE(text);
    SetMessageText(text);
    PrintMessageLine();
}

void ShowTime() {
    char text[kLineSize] = {};
    GETCURTIME(text);
    SetMessageText(text);
    PrintMessageLine();
}

// COMMANUMSTR's grouping for figures beyond 32 bits, such as today's disks.
}  // namespace

void DateCommand(CommandArgs& args) {
    ClockCommand(args, Msg::DateSetTo, "date", ShowDate, [](WORD month, WORD day, WORD year) {
        // Cut to a byte, a month of 257 would turn into 1 and be accepted. Anything above 255 is
        // therefore passed as 0, which is neither a month nor a day.
        dos::SetDate(year, dos::Byte(month > 255 ? 0 : month), dos::Byte(day > 255 ? 0 : day));
    });
}

void TimeCommand(CommandArgs& args) {
    ClockCommand(args, Msg::TimeSetTo, "time", ShowTime, [](WORD hour, WORD minute, WORD second) {
        // Here 0 is a valid value, so it cannot stand for a bad one as it does for the date: 256
        // cut to a byte would mean midnight. 255 is out of range for all three parts.
        dos::SetTime(dos::Byte(hour > 255 ? 255 : hour), dos::Byte(minute > 255 ? 255 : minute),
                     dos::Byte(second > 255 ? 255 : second), 0);
    });
}

void VerCommand(CommandArgs&) {
    const dos::Word dosVersion = dos::Version();
    SetMessage(Msg::DosVersion);
    // The major number is in the low byte and the minor in the high byte: 0x1606 prints as 6.22.
    AppendMessageText(OUTNUMSTR(LOBYTE(dosVersion)));
    AppendMessageText(".");
    AppendMessageText(OUTNUMSTR(HIBYTE(dosVersion)));
    PrintMessageLine();
    // Only the low word holds the Windows version, again with the major number in the low byte, so
    // 0x0A03 prints as 3.10.
    const WORD windows = LOWORD(GetVersion());
    SetMessage(Msg::WindowsVersion);
    AppendMessageText(OUTNUMSTR(LOBYTE(windows)));
    AppendMessageText(".");
    AppendMessageText(OUTNUMSTR(HIBYTE(windows)));
    PrintMessageLine();
    SetMessage(Msg::VelbrinVersion);
    AppendMessageText(kVersionText);
    PrintMessageLine();
}

void MemCommand(CommandArgs&) {
    const DWORD flags = GetWinFlags();
    SetMessage(Msg::WindowsMode);
    // Enhanced mode is tested first and wins if both flags are set; real mode is what remains when
    // neither is.
    AppendMessage((flags & WF_ENHANCED) ? Msg::Enhanced386 : (flags & WF_STANDARD) ? Msg::StandardMode : Msg::RealMode);
    PrintMessageLine();
    if (GetSystemMetrics(SM_DEBUG) != 0) {
        SetMessage(Msg::DebugKernel);
        PrintMessageLine();
    }
    SetMessage(Msg::CpuType);
    const struct {
        DWORD flag;
        const char* text;
    } cpus[] = {{WF_CPU086, "86"}, {WF_CPU186, "186"}, {WF_CPU286, "286"}, {WF_CPU386, "386"}, {WF_CPU486, "486"}};
    for (const auto& cpu : cpus)
        if (flags & cpu.flag) AppendMessageText(cpu.text);
    PrintMessageLine();
    SetMessage(Msg::Coprocessor);
    if (!(flags & WF_80x87)) AppendMessage(Msg::Not);
    AppendMessage(Msg::Installed);
    PrintMessageLine();
    SetMessage(Msg::DisplayResolution);
    AppendMessageText(OUTNUMSTR(GetSystemMetrics(SM_CXSCREEN)));
    AppendMessageText("x");
    AppendMessageText(OUTNUMSTR(GetSystemMetrics(SM_CYSCREEN)));
    PrintMessageLine();
    PrintMessageLine();
    SetMessage(Msg::FreeMemory);
    PrintMessageLine();
    SetMessage(Msg::Ram);
    // Eleven characters hold figures up to 999,999,999 with their commas.
    AppendRightAligned(CommaNumber(GetFreeSpace(0)).c_str(), 11);
    AppendMessage(Msg::Bytes);
    PrintMessageLine();
    // Large disks exceed the 11-character field; their figure then simply runs longer.
    const std::int64_t free = dos::DiskFreeBytes(0);
    SetMessageText("Drive ");
    // The first two characters of the current directory are the drive, such as "C:".
    AppendMessageText(CurrentDirectory().substr(0, 2).c_str());
    AppendMessageText(" ");
    // A negative figure is shown as 0, since the cast to unsigned would turn it into an enormous
    // number.
    AppendRightAligned(CommaNumber(free > 0 ? std::uint64_t(free) : 0).c_str(), 11);
    AppendMessage(Msg::Bytes);
    PrintMessageLine();
}

void PathCommand(CommandArgs&) {
    SetMessage(Msg::PathIs);
    const char* path = dos::GetEnv("PATH");
    // Without a PATH variable the pointer is null, and an empty text is appended in its place.
    AppendMessageText(path ? path : "");
    PrintMessageLine();
}
