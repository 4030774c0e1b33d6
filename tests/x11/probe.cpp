// x11probe [platform options] -- TITLE DX DY: a program on the platform that
// places the window whose title begins with TITLE where it reads it, then
// DX, DY pixels further, and writes the three rectangles it reads to
// standard error, as "left top right bottom" lines: before, after the same
// place, after the move.
// x11probe [platform options] -- clip: writes the clipboard's text (ANSI)
// to standard error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vlplatform/host.h"

namespace {

struct Search {
    std::string title;
    HWND found = 0;
};

BOOL Visit(HWND window, LPARAM param) {
    auto* s = reinterpret_cast<Search*>(param);
    char title[80] = {};
    GetWindowText(window, title, sizeof title);
    if (s->found == 0 && std::strncmp(title, s->title.c_str(), s->title.size()) == 0) s->found = window;
    return TRUE;
}

void Print(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    std::fprintf(stderr, "%d %d %d %d\n", r.left, r.top, r.right, r.bottom);
}

int ProbeMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    if (std::strcmp(commandLine, "clip") == 0) {
        if (!OpenClipboard(0)) return 1;
        const HANDLE data = GetClipboardData(CF_TEXT);
        const char* text = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
        if (text) std::fputs(text, stderr);
        if (data) GlobalUnlock(data);
        CloseClipboard();
        return text ? 0 : 1;
    }
    char title[80] = {};
    int dx = 0, dy = 0;
    if (std::sscanf(commandLine, "%79s %d %d", title, &dx, &dy) != 3) return 2;
    Search search{title};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (search.found == 0) return 1;
    RECT r{};
    GetWindowRect(search.found, &r);
    Print(search.found);
    const std::int16_t width = std::int16_t(r.right - r.left), height = std::int16_t(r.bottom - r.top);
    MoveWindow(search.found, r.left, r.top, width, height, TRUE);
    Print(search.found);
    MoveWindow(search.found, std::int16_t(r.left + dx), std::int16_t(r.top + dy), width, height, TRUE);
    Print(search.found);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return PlatformRun(argc, argv, "X11PROBE", ProbeMain); }
