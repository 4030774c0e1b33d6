// The program's entry: start-up in its fixed order, the input loop, shutdown.
#include "startup/startup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "console/console_window.h"
#include "console/messages.h"
#include "console/output_device.h"
#include "console/screen_buffer.h"
#include "editor/history.h"
#include "editor/line_editor.h"
#include "files/dos_names.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "core/string_list.h"
#include "core/text.h"
#include "vllib/ids.h"
#include "vllib/vllib.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace {

// The start-up command from the program's arguments, each followed by one
// blank, cut to the line's 255 characters.
void CommandFromArguments(const char* commandLine, char* line) {
    std::string text;
    const char* p = commandLine;
    for (;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (*p == 0) break;
        const char* start = p;
        while (*p != 0 && *p != ' ' && *p != '\t') ++p;
        text.append(start, p);
        text += ' ';
    }
    std::memset(line, 0, kLineSize);
    CopyTruncated(text.c_str(), line, kLineSize);
}

bool HasArguments(const char* commandLine) {
    for (const char* p = commandLine; *p != 0; ++p)
        if (*p != ' ' && *p != '\t') return true;
    return false;
}

// autoexec.vlb runs unasked: one that another user could have written (in a
// directory someone else controls, say) is passed over, and the user told why.
struct StartFileSearch {
    OutputDevice& output;
    std::vector<std::string> refused;  // each named once, though PATH may lead to it again
};

// A text of the string table.
std::string Text(Msg id) {
    char buffer[81];
    LoadText(id, buffer);
    return buffer;
}

bool TrustedStartFile(const std::string& found, void* context) {
    const dos::Trust trust = RunTrust(found);
    if (trust == dos::Trust::Trusted) return true;
    auto& search = *static_cast<StartFileSearch*>(context);
    std::string shown = FullDosName(found.c_str());
    if (shown.empty()) shown = found;
    LowerInPlace(shown.data());
    if (std::find(search.refused.begin(), search.refused.end(), shown) != search.refused.end()) return false;
    search.refused.push_back(shown);
    std::string line = Text(Msg::StartFileNotRun);
    if (trust == dos::Trust::OtherOwner)
        line += shown + Text(Msg::StartFileOtherOwner);
    else
        line += Text(trust == dos::Trust::OthersMayWrite ? Msg::StartFileOthersMayWrite : Msg::StartFileUnchecked) + shown;
    search.output.WriteLine(line.c_str());
    return false;
}

// A start directory too deep for a DOS current directory has become a drive
// of its own: the user is told which, and where it is on the host.
void StartDriveNote(OutputDevice& output) {
    dos::Byte drive = 0;
    char host[512] = {};
    if (!dos::DeepStartDirectory(drive, host, sizeof host)) return;
    OemToAnsi(host, host);
    std::string line = Text(Msg::StartDriveMapped);
    line += char('A' + drive);
    line += ':';
    output.WriteLine(line.c_str());
    output.WriteLine(host);
    output.WriteLine("");
}

// A drive whose host directory is missing answers "not ready" to every
// command; the user learns at once which mapping is wrong.
void MissingDriveNotes(OutputDevice& output) {
    bool any = false;
    for (dos::Byte drive = 0; drive < 26; ++drive) {
        char host[512] = {};
        if (dos::DriveReady(drive) || !dos::DriveHostDirectory(drive, host, sizeof host)) continue;
        OemToAnsi(host, host);
        std::string line = Text(Msg::DriveWord);
        line += char('A' + drive);
        line += Text(Msg::DriveNoDirectory);
        line += host;
        output.WriteLine(line.c_str());
        any = true;
    }
    if (any) output.WriteLine("");
}

void VersionCheck(LineEditor& editor, ConsoleWindow& console) {
    char version[100] = {};
    GETVLVERSION(version);
    if (std::strcmp(version, kVersionText) == 0) {
        editor.RunInputLoop();
        return;
    }
    char text[35] = {}, caption[22] = {};
    LoadString(Ctx().library, UINT(vllib::Msg::VersionMismatch), text, sizeof text);
    LoadString(Ctx().library, UINT(vllib::Msg::ErrorCaption), caption, sizeof caption);
    Ctx().screen->Present();
    MessageBox(console.Window(), text, caption, MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace

int TorvelMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int show) {
    Context ctx;
    SetContext(&ctx);
    ctx.instance = instance;
    ctx.previousInstance = previousInstance;
    ctx.show = std::int16_t(show);
    ctx.library = GETDLLINSTANCE();

    ScreenBuffer screen;
    ConsoleWindow console;
    OutputDevice output;
    ctx.screen = &screen;
    ctx.console = &console;
    ctx.output = &output;
    console.InitConsole();

    // The LineEditor and the interpreter's lists, in this order.
    LineEditor editor;
    ctx.editor = &editor;
    console.SetInputLine(&editor);
    console.SetExitHook(SaveHistoryFile);
    ctx.history = CreateStringList<HistoryList>();
    ctx.aliases = CreateStringList<PairList>();
    ctx.variables = CreateStringList<PairList>();
    // The user's comforts, off unless WIN.INI [Velbrin] asks for them.
    ctx.settings.insertModeAtStart = VelbrinSwitch("InsertMode");
    LoadHistoryFile();

    SHELLEXEC(previousInstance);
    if (HasArguments(commandLine)) {
        CommandFromArguments(commandLine, ctx.pendingLine);
        ExecuteLine();
    } else {
        StartFileSearch search{output, {}};
        std::string found;
        {
            // One look along PATH: the directories the walks share are looked at once.
            const dos::LookupWindow window;
            found = SearchPath("autoexec.vlb", TrustedStartFile, &search);
        }
        if (!found.empty()) {
            std::memset(ctx.pendingLine, 0, kLineSize);
            CopyTruncated(found.c_str(), ctx.pendingLine, 80);
            ExecuteLine();
        }
    }
    screen.Present();
    BringWindowToTop(console.Window());
    console.EnsureWindow();

    static constexpr const char* kBanner[] = {
        "Velbrin Version 1.10", "Command Line Interface for Microsoft Windows", "",
        "Press F1 or enter 'HELP' for help", "",
    };
    for (const char* line : kBanner) output.WriteLine(line);
    MissingDriveNotes(output);
    StartDriveNote(output);

    VersionCheck(editor, console);

    // Shutdown: the editor's state, then the console.
    SaveHistoryFile();
    Destroy(*ctx.history, true);
    Destroy(*ctx.aliases, true);
    Destroy(*ctx.variables, true);
    ctx.history = nullptr;
    ctx.aliases = ctx.variables = nullptr;
    console.ExitConsole();
}
