// The current date and time in the program's long form, and the console title.
#include <cstring>
#include <string>

#include "text/textutil.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

using vllib::Msg;

std::string TimeText() {
    dos::Time t = dos::GetTime();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    // The number routines return a library buffer, so each result is copied into text before the
    // next call.
    std::string text = OUTNUMSTR(hour);
    text += ':';
    text += NUMSTR(t.minute);
    text += ':';
    text += NUMSTR(t.second);
    text += t.hour < 12 ? " AM" : " PM";
    return text;
}

std::string DateText() {
    dos::Date d = dos::GetDate();
    // The remainder keeps the id among the seven day names; an offset of 7 would already reach
    // January.
    std::string text = vllib::LoadLibraryString(Msg::DayNames + d.dayOfWeek % 7u);
    text += vllib::LoadLibraryString(Msg::DaySuffix);
    // Month 12 gives 1082 + 11 = 1093, the last name; 1094 is the day suffix, so the range test
    // matters.
    if (d.month >= 1 && d.month <= 12) text += vllib::LoadLibraryString(Msg::MonthNames + (d.month - 1u));
    text += ' ';
    text += OUTNUMSTR(d.day);
    text += ", ";
    text += OUTNUMSTR(d.year);
    return text;
}

}  // namespace

// The longest time, such as "12:59:59 PM", takes 11 characters and the NUL.
void GETCURTIME(char* buffer) { CopyTruncated(TimeText(), buffer, 12); }

void GETCURDATE(char* buffer) { CopyTruncated(DateText(), buffer, 30); }

void SETTITLE(BYTE mode, HWND window) {
    std::string title = "Velbrin";
    if (mode != 0) {
        std::string suffix;
        switch (mode) {
            case 1:
                suffix = CurrentDirectory();
                LowerInPlace(suffix);
                break;
            case 2: suffix = CurrentDirectory(); break;
            case 3: suffix = DateText(); break;
            case 4: suffix = TimeText(); break;
            case 5: suffix = DateText() + " " + TimeText(); break;
            default: break;
        }
        title += " - [" + suffix + "]";
    }
    if (title.size() > 104) title.resize(104);
    SetWindowText(window, title.c_str());
}
