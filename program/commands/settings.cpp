// Settings of the running interpreter and its console.
#include <cstring>
#include <string>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "console/screen_buffer.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "core/context.h"
#include "core/string_list.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

void PrintOnOff(Msg label, bool on) {
    SetMessage(label);
    AppendMessage(on ? Msg::On : Msg::Off);
    PrintMessageLine();
}

// break and verify: no argument shows, ON and OFF set, anything else is a usage error.
void OnOffSetting(CommandArgs& args, Msg label, bool current, void (*set)(bool)) {
    if (args.Arg(1) == nullptr) {
        PrintOnOff(label, current);
        return;
    }
    // The word is changed in the argument itself, so "on" and "On" match as well, and whoever
    // reads this argument later sees the uppercase form.
    UpperInPlace(args.args[1]);
    if (std::strcmp(args.args[1], "ON") == 0)
        set(true);
    else if (std::strcmp(args.args[1], "OFF") == 0)
        set(false);
    else
        args.SetStatus(Err::Usage, "");
}

struct NamedColor {
    const char* name;
    Rgb rgb;
};
constexpr NamedColor kColors[] = {
    {"red", {255, 0, 0}},     {"green", {0, 255, 0}},     {"blue", {0, 0, 255}},      {"yellow", {255, 255, 0}},
    {"magenta", {255, 0, 255}}, {"cyan", {100, 0, 200}}, {"white", {255, 255, 255}}, {"black", {0, 0, 0}},
};

// The comparison is exact and the table is in lowercase, so the name must be lowered before the
// call. The result points into the constant table and stays valid; null means an unknown name.
const Rgb* FindColor(const char* name) {
    for (const NamedColor& c : kColors)
        if (std::strcmp(c.name, name) == 0) return &c.rgb;
    return nullptr;
}

void RestoreDefaultMenu() {
    ConsoleWindow& console = *Ctx().console;
    INITMENU(console.UserMenu(), console.Menu(), console.Window());
    const HMENU old = console.Menu();
    const HMENU fresh = LoadMenu(Ctx().library, "VLMENU");
    // Read before the handles change: a menu bar that is switched off stays off, and the fresh
    // menu then only waits in the console until it is switched on.
    const bool shown = GetMenu(console.Window()) != 0;
    console.SetMenuHandle(fresh);
    if (shown) SetMenu(console.Window(), fresh);
    // SetMenu does not free the menu it replaces. The old one is destroyed here, after the window
    // has let go of it, or it would leak with each reset.
    DestroyMenu(old);
    DrawMenuBar(console.Window());
}

}  // namespace

void BreakCommand(CommandArgs& args) {
    // The lambda captures nothing because OnOffSetting takes a plain function pointer, so it
    // reaches the settings through Ctx() again.
    OnOffSetting(args, Msg::BreakIs, Ctx().settings.breakChecking, [](bool on) { Ctx().settings.breakChecking = on; });
}

// Unlike break, this state is not kept in the settings: it is read from and written to DOS
// directly.
void VerifyCommand(CommandArgs& args) { OnOffSetting(args, Msg::VerifyIs, dos::GetVerify(), dos::SetVerify); }

void EchoCommand(CommandArgs& args) {
    Context& ctx = Ctx();
    if (args.Arg(1) == nullptr) {
        PrintOnOff(Msg::EchoIs, ctx.settings.echo);
        return;
    }
    UpperInPlace(args.args[1]);
    if (std::strcmp(args.args[1], "ON") == 0) {
        ctx.settings.echo = true;
    } else if (std::strcmp(args.args[1], "OFF") == 0) {
        ctx.settings.echo = false;
    } else {
        // Any other word makes the whole command a text to print. It comes from the command text,
        // not from the argument uppercased above.
        SetMessageText(SKIPFIRSTARG(args.commandText));
        PrintMessageLine();
    }
}

void PromptCommand(CommandArgs& args) {
    const char* text = args.Arg(1);
    if (text == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    Settings& settings = Ctx().settings;
    settings.promptTemplate = text;
    // 68 for each directory code, 2 for each ">" code, 1 for any other character and the end.
    unsigned capacity = 0;
    const std::size_t length = std::strlen(text);
    // The loop runs up to and including the closing zero, which adds the 1 for the end. "$p$g"
    // gives 68 + 2 + 1 = 71. A "$" before any other letter counts as an ordinary character, and a
    // "$" at the very end is compared with the closing zero, so nothing past the text is read.
    for (std::size_t i = 0; i <= length;) {
        if (text[i] == '$' && (text[i + 1] == 'p' || text[i + 1] == 'P')) {
            capacity += 68;
            i += 2;
        } else if (text[i] == '$' && (text[i + 1] == 'g' || text[i + 1] == 'G')) {
            capacity += 2;
            i += 2;
        } else {
            capacity += 1;
            i += 1;
        }
    }
    // The expansion is cut to its buffer; a template of many directory codes gets a
    // buffer as large as a line, never one that the expansion could overrun.
    settings.promptCapacity = std::uint16_t(std::min(capacity, unsigned(kLineSize)));
}

void EsetCommand(CommandArgs& args) {
    Context& ctx = Ctx();
    Settings& settings = ctx.settings;
    ConsoleWindow& console = *ctx.console;
    // A name without a value also comes here, so "eset beep" lists all the settings instead of
    // changing one.
    if (args.count < 3) {
        const struct {
            Msg label;
            long value;
        } numbers[] = {{Msg::HistMinLen, settings.histMinLen}, {Msg::HistLines, settings.histLines}, {Msg::ScrBufLines, ctx.screen->Lines()}};
        for (const auto& n : numbers) {
            SetMessage(n.label);
            AppendMessageText(OUTNUMSTR(n.value));
            PrintMessageLine();
        }
        PrintOnOff(Msg::BeepSetting, settings.beep);
        PrintOnOff(Msg::MenuSetting, console.Window() != 0 && GetMenu(console.Window()) != 0);
        return;
    }
    const char* name = args.Arg(1);
    char value[256] = {};
    CopyTruncated(args.Arg(2), value, sizeof value);
    // The value is read both as a number and as on or off before the name is looked at, and each
    // branch uses the form it needs. A number that stays 0 lies below every range here and is
    // refused.
    WORD number = 0;
    TEXT2WORD(number, value);
    LowerInPlace(value);
    const bool on = std::strcmp(value, "on") == 0;
    const bool isOnOff = on || std::strcmp(value, "off") == 0;
    auto refuse = [&] { args.SetStatus(Err::InvalidParameter, args.Arg(2)); };
    if (EqualNoCase(name, "histminlen")) {
        if (number < 1 || number > 255) return refuse();
        settings.histMinLen = std::uint8_t(number);
    } else if (EqualNoCase(name, "histlines")) {
        // The upper bound of 255 is the most that the 8-bit setting can hold; 256 would be stored
        // as 0.
        if (number < 2 || number > 255) return refuse();
        settings.histLines = std::uint8_t(number);
        // The list in use has a limit of its own, so it is told as well as the setting.
        SetLimit(*ctx.history, std::uint8_t(number));
    } else if (EqualNoCase(name, "scrbuflines")) {
        if (number < 25 || number > 999) return refuse();
        ctx.screen->SetLines(number);
    } else if (EqualNoCase(name, "menu")) {
        if (!isOnOff) return refuse();
        console.EnsureWindow();
        // Passing 0 takes the menu off the window without destroying it, so the handle in the
        // console can be attached again by "on".
        SetMenu(console.Window(), on ? console.Menu() : 0);
    } else if (EqualNoCase(name, "beep")) {
        if (!isOnOff) return refuse();
        settings.beep = on;
    }
}

void ColorCommand(CommandArgs& args) {
    if (args.Arg(1) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    ScreenBuffer& screen = *Ctx().screen;
    LowerInPlace(args.args[1]);
    // An unknown name is no error: the colour simply stays as it was.
    if (const Rgb* text = FindColor(args.args[1])) screen.SetForeground(*text);
    // The word in the middle only has to be there and is not compared. In "color red on blue" the
    // background comes from the third argument.
    if (args.Arg(2) != nullptr && args.Arg(3) != nullptr) {
        if (const Rgb* back = FindColor(args.Arg(3))) screen.SetBackground(*back);
    }
    if (Ctx().console->Window() != 0) InvalidateRect(Ctx().console->Window(), nullptr, TRUE);
}

void TitleCommand(CommandArgs& args) {
    const char* word = args.Arg(1);
    static constexpr const char* kModes[] = {"reset", "cwd", "ucwd", "date", "time", "datetime"};
    if (word != nullptr) {
        // The position in kModes is the stored mode, so "date" gives 3. Reordering the names would
        // change the meaning of titleMode, and a new name needs the bound of 6 raised too.
        for (std::uint8_t mode = 0; mode < 6; ++mode) {
            if (EqualNoCase(word, kModes[mode])) {
                Ctx().settings.titleMode = mode;
                // Only "reset" acts on the window at once; the other words just store their mode
                // here.
                if (mode == 0) SETTITLE(0, Ctx().console->Window());
                return;
            }
        }
    }
    args.SetStatus(Err::Usage, "");
}

void MenuCommand(CommandArgs& args) {
    Context& ctx = Ctx();
    ConsoleWindow& console = *ctx.console;
    console.EnsureWindow();
    const char* arg = args.Arg(1);
    const bool reset = arg != nullptr && std::strcmp(arg, "reset") == 0;
    std::string file;
    if (!reset) {
        std::string name = arg ? arg : "torvel.mnu";
        // "tools" becomes "tools.mnu", while a name with a dot in it is searched for as typed.
        if (name.find('.') == std::string::npos) name += ".mnu";
        file = SearchPath(name.c_str());
    }
    // An empty path means either "reset" or a file that was not found; the code after this block
    // tells the two apart.
    if (!file.empty()) {
        // The file is applied to a fresh default menu, so entries from a menu file loaded earlier
        // do not pile up.
        RestoreDefaultMenu();
        // The lowered copy is for the messages only; RUNMENU gets the path as it was found.
        std::string lower = file;
        LowerInPlace(lower.data());
        if (RUNMENU(console.UserMenu(), console.Window(), console.Menu(), file.c_str()) != 0) {
            args.SetStatus(Err::MenuFileError, lower.c_str());
            // A file that fails may already have changed part of the menu, so the default is put
            // back once more.
            RestoreDefaultMenu();
            return;
        }
        SetMessage(Msg::MenuLoaded);
        AppendMessageText(lower.c_str());
        AppendMessageText("'");
        PrintMessageLine();
        return;
    }
    if (reset) {
        RestoreDefaultMenu();
        SetMessage(Msg::MenuSetToDefault);
        PrintMessageLine();
        return;
    }
    args.SetStatus(Err::FileNotFound, arg ? arg : "torvel.mnu");
}
