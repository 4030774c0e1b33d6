// The interpreter's state for one run of the program. It is created by the
// program's entry (WinMain) and reached through Ctx(); the window procedure, a
// plain callback, finds it the same way.
#pragma once

#include <cstdint>
#include <string>

#include "vlplatform/windows.h"

struct HistoryList;
struct PairList;
class ScreenBuffer;
class ConsoleWindow;
class OutputDevice;
class LineEditor;
class Redirection;

constexpr int kLineSize = 256;  // 255 characters and the NUL
constexpr char kVersionText[] = "1.10";

struct Settings {
    bool echo = false;
    bool beep = true;
    std::uint8_t histMinLen = 3;
    std::uint8_t histLines = 30;
    bool breakChecking = true;
    std::uint8_t titleMode = 0;
    // The prompt template and the capacity of the buffer its expansion lives in.
    std::string promptTemplate = "$p$g";
    std::uint16_t promptCapacity = 70;
    // WIN.INI [Velbrin] InsertMode=yes: each line starts in insert mode.
    bool insertModeAtStart = false;
};

// The names of the Commands popup by command index, as the dispatcher reads
// them from the menu: kept until a menu changes (dispatch.cpp).
struct CommandNames {
    static constexpr int kMost = 255;  // command indexes 0 to 254
    HMENU menu = 0;
    DWORD menuChanges = 0;
    bool read = false;
    int count = 0;  // the names before the first index the menu has none for
    char names[kMost][10] = {};
    std::uint8_t lengths[kMost] = {};
    // By first letter (lowered A to Z): the first index whose name starts
    // with it, and for each index the next one whose name starts as it does;
    // `count` ends both.
    std::uint8_t firstWith[256] = {};
    std::uint8_t nextWith[kMost] = {};
};

struct Context {
    HINSTANCE instance = 0;
    HINSTANCE previousInstance = 0;
    std::int16_t show = SW_SHOWNORMAL;
    HINSTANCE library = 0;  // VLLIB, for its resources

    char pendingLine[kLineSize] = {};
    // The pending line was typed, not recalled unchanged: the history keeps it.
    bool rememberLine = true;
    char messageLine[kLineSize] = {};
    std::uint8_t commandIndex = 0;
    std::uint16_t errorLevel = 0;

    // Nesting of the line being run: batch files within batch files, aliases
    // within aliases.
    int batchDepth = 0;
    bool batchChainStopped = false;  // a call passed the bound: every file of the chain stops
    int aliasDepth = 0;

    Settings settings;
    ScreenBuffer* screen = nullptr;
    ConsoleWindow* console = nullptr;
    OutputDevice* output = nullptr;
    Redirection* redirection = nullptr;  // of the command running, while it has one
    LineEditor* editor = nullptr;
    HistoryList* history = nullptr;
    PairList* aliases = nullptr;
    PairList* variables = nullptr;
    CommandNames commandNames;
};

// The state of this run; valid from the start of WinMain to the end of the process.
Context& Ctx();
void SetContext(Context* context);

// A switch of WIN.INI [Velbrin]: on when it is "yes", "on", "true" or "1",
// in any case.
bool VelbrinSwitch(const char* key);
