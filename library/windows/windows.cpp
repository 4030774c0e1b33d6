// The window routines: the beep, arranging icons, finding a window by task id
// or title and the main window of a program instance, and typing a keystroke
// text into a window.
#include <cstdlib>
#include <cstring>
#include <string>

#include "text/textutil.h"
#include "vllib/vllib.h"

namespace {

// The state of one search, handed to the visitor through the enumeration's
// LPARAM, which is as wide as a pointer.
struct InstanceSearch {
    HINSTANCE instance = 0;
    HWND found = 0;
};

// Visits every top-level window; the last one that counts wins.
BOOL FindInstanceWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<InstanceSearch*>(data);
    if (GetWindowInstance(window) == search.instance && GetWindowTextLength(window) > 0 && GetParent(window) == 0)
        search.found = window;
    return TRUE;
}

// One character in lower case, by the ANSI set's rules (titles are no file names).
char LowerAnsi(char c) {
    char text[2] = {c, 0};
    AnsiLower(text);
    return text[0];
}

struct TitleSearch {
    const char* name = nullptr;
    std::size_t length = 0;
    HWND found = 0;
};

// Visits every top-level window; the first whose title begins with the name wins.
BOOL FindTitledWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<TitleSearch*>(data);
    if (search.found) return TRUE;
    char title[79] = {};
    GetWindowText(window, title, sizeof title);
    if (std::strlen(title) < search.length) return TRUE;
    for (std::size_t i = 0; i < search.length; ++i)
        if (LowerAnsi(title[i]) != LowerAnsi(search.name[i])) return TRUE;
    search.found = window;
    return TRUE;
}

bool IsMenuGroup(const char* text) {
    static constexpr char kMenu[] = "menu,";
    for (std::size_t i = 0; i < sizeof kMenu - 1; ++i)
        if (LowerAZ(text[i]) != kMenu[i]) return false;
    return true;
}

// Types `text` from `pos` into `window` up to its "]" or its end; returns the
// position after the "]" (or the end). `error` is set when a menu group was
// left open.
std::size_t SendText(HWND window, const char* text, std::size_t pos, bool& error) {
    const std::size_t end = std::strlen(text);
    while (pos < end && !error) {
        const char c = text[pos];
        if (c == ']') return pos + 1;
        if (c != '[' || text[pos + 1] == '[') {
            // A run of plain characters ("[[" typing one "[") goes at once.
            std::string run;
            while (pos < end && text[pos] != ']' && (text[pos] != '[' || text[pos + 1] == '[')) {
                run += text[pos];
                pos += text[pos] == '[' ? 2 : 1;
            }
            SendCharacters(window, run.data(), UINT(run.size()));
            continue;
        }
        if (!IsMenuGroup(text + pos + 1)) {
            // An unknown group: the bracket and the character after it are dropped.
            pos += text[pos + 1] ? 2 : 1;
            continue;
        }
        PostMessage(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
        pos += 6;
        for (;;) {
            if (pos >= end) {
                error = true;
                break;
            }
            if (text[pos] == ']') {
                ++pos;
                break;
            }
            PostMessage(window, WM_CHAR, BYTE(text[pos]), 1);
            ++pos;
            // A nested text goes to whatever window is active by now.
            if (text[pos] == '[') pos = SendText(GetActiveWindow(), text, pos + 1, error);
        }
    }
    return end;
}

}  // namespace

void BEEP() { MessageBeep(0); }

void ARRANGE() { ArrangeIconicWindows(GetDesktopWindow()); }

HWND GETINSTANCEWINDOW(HINSTANCE instance) {
    InstanceSearch search{instance, 0};
    EnumWindows(FindInstanceWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND GETWINTASK(const char* text) {
    if (ISSTRNUMERIC(text)) {
        // A number no 16-bit handle can be names no window, rather than the
        // window it would wrap around to; leading zeros change no value.
        const char* digits = text;
        while (digits[0] == '0' && digits[1] != '\0') ++digits;
        if (std::strlen(digits) > 5 || std::atol(digits) > 0xFFFF) return 0;
        WORD handle = 0;
        TEXT2WORD(handle, text);
        return handle;
    }
    TitleSearch search{text, std::strlen(text), 0};
    EnumWindows(FindTitledWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BYTE PSENDSTR(HWND window, const char* text) {
    bool error = false;
    SendText(window, text, 0, error);
    return error ? 1 : 0;
}
