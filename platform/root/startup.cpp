// The process around the program: platform options, the bring-up of the
// parts in order, the shutdown steps of the way out, and the call of the
// program's entry.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/init.h"
#include "host/signals.h"
#include "kernel/tasks.h"
#include "printers/init.h"
#include "keyboard/codepage.h"
#include "profile/init.h"
#include "user/init.h"
#include "vlplatform/host.h"
#include "vlplatform/resources.h"
#include "vlplatform/text.h"
#include "x11/loader.h"

namespace vlp {
namespace {

// ParseOptions fills this in and PlatformRun reads it once. A field left at its initial value
// means the option was not given, which is why the string options that take a path refuse an empty
// value: an empty one would look the same as an absent one.
struct Options {
    std::string driver;  // empty: by the terminals
    int columns = 80;
    int rows = 25;
    std::string keysFile;
    std::string clipboardFile;
    std::vector<DriveMapping> drives;
    std::string windir;
    std::optional<std::string> clock;
    std::int16_t show = SW_SHOWMAXIMIZED;
    bool help = false;
    bool version = false;
    std::vector<std::string> arguments;  // the program's command line
};

constexpr const char* kVersion = "1.10";


// The option text is kept by hand apart from the parser, so an option added to ParseOptions needs
// its lines here too. It goes out through fputs, so a percent sign in it needs no doubling.
void PrintUsage(const std::string& name) {
    std::printf("Usage: %s [options] [--] [command ...]\n", name.c_str());
    std::fputs("Runs the command line interface; a command after the options runs first.\n\n"
               "Options:\n"
               "  --driver=tty|headless          display driver (default: tty when standard input\n"
               "                                 and output are terminals, else headless)\n"
               "  --screen=COLSxROWS             screen size of the headless driver (default 80x25)\n"
               "  --keys=FILE                    key script of the headless driver (- = standard input)\n"
               "  --clipboard=FILE               headless: write the clipboard's text to FILE\n"
               "  --drive=X:DIR                  map drive X: to the host directory DIR (repeatable)\n"
               "  --windir=DIR                   directory of WIN.INI and SYSTEM.INI (default:\n"
               "                                 $VELBRIN_WINDIR, else $XDG_CONFIG_HOME/velbrin,\n"
               "                                 else ~/.config/velbrin)\n"
               "  --clock=YYYY-MM-DDTHH:MM:SS    start the DOS clock there and hold it still\n"
               "  --show=normal|max|min          how the console window starts (default max)\n"
               "  --help                         show this text and end\n"
               "  --version                      show the version and end\n"
               "  --                             end of the options\n\n"
               "Keys in a terminal:\n"
               "  Ctrl+C, Ctrl+\\ or Break        interrupt the running command (Ctrl+Break)\n"
               "                                 at the prompt: drop the line, start a new one\n"
               "  Ctrl+A E B F P N               Home, End, Left, Right, Up, Down in the line\n"
               "  Ctrl+U K W D                   clear the line, delete to its end, the word\n"
               "                                 before the cursor, the character under it\n"
               "  Ctrl+L, Ctrl+Z                 draw the screen again, suspend (fg continues)\n"
               "  F10, or Alt and a letter       open the menus\n"
               "  Alt+F4, or the command exit    end the program\n"
               "  Alt+Tab, Alt+Esc               go to the next window (help, started programs);\n"
               "                                 an icon left alone comes back\n"
               "  F1                             help\n",
               stdout);
}

// Works on the text of the path alone once the current directory is put in front, so the directory
// need not exist and symbolic links are not followed. "/tmp/x/../y/" becomes "/tmp/y/" and then,
// without its trailing slash, "/tmp/y"; the root "/" keeps its one slash.
std::string AbsoluteDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(dir, ec);
    // When the current directory cannot be had, the path goes on as it was given, possibly still
    // relative.
    if (ec) p = dir;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Takes plain digits only: a sign, a space or an empty string fails. On failure out is left
// untouched, so a default in it survives.
bool ParseNumber(std::string_view s, int low, int high, int& out) {
    // Six digits at the most keep n at 999999 or below, so the sum cannot overflow an int; the
    // range check comes after.
    if (s.empty() || s.size() > 6) return false;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high) return false;
    out = n;
    return true;
}

// Accepts exactly the form YYYY-MM-DDTHH:MM:SS, and only dates that exist.
bool ValidClock(std::string_view s) {
    // The length is tested first, which makes the indexing here and the fixed substr positions
    // below valid.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return false;
    int year, month, day, hour, minute, second;
    if (!ParseNumber(s.substr(0, 4), 1980, 2099, year) || !ParseNumber(s.substr(5, 2), 1, 12, month) ||
        !ParseNumber(s.substr(8, 2), 1, 31, day) || !ParseNumber(s.substr(11, 2), 0, 23, hour) ||
        !ParseNumber(s.substr(14, 2), 0, 59, minute) || !ParseNumber(s.substr(17, 2), 0, 59, second))
        return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Within 1980 to 2099 the only century year is 2000, which is a leap year by the 400 rule.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // For 2023-02-29 the limit is 28 + 0, so the day is refused; for 2024-02-29 it is 28 + 1, and
    // it passes.
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The first variable that is set and usable wins. A relative VELBRIN_WINDIR is resolved against
// the current directory, while a relative XDG_CONFIG_HOME is passed over in favour of HOME.
std::string DefaultWindowsDirectory() {
    if (const char* v = std::getenv("VELBRIN_WINDIR"); v && *v) return AbsoluteDir(v);
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') return AbsoluteDir(std::string(x) + "/velbrin");
    const char* home = std::getenv("HOME");
    return AbsoluteDir(std::string(home && *home ? home : "/") + "/.config/velbrin");
}

// Returns an error text, or nothing when the options are good.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& o) {
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            // Steps over the marker itself, so that the command starts at the word after it, even
            // one that begins with a hyphen.
            ++i;
            break;
        }
        if (arg == "-h") {
            o.help = true;
            continue;
        }
        // No command word begins with a hyphen: "-x" is a mistyped option
        // ("--" before it runs it as a command).
        if (arg.size() >= 2 && arg[0] == '-' && arg[1] != '-') return "unknown option " + std::string(arg);
        // The first word that is no option ends the parsing, with i still on it, so it becomes the
        // first command word. An empty argument and a lone "-" end it too.
        if (arg.size() < 2 || arg.substr(0, 2) != "--") break;
        // Only the first "=" divides name and value: "--keys=a=b" gives the value "a=b". Without
        // one, substr takes the whole argument as the name.
        const auto eq = arg.find('=');
        const std::string_view name = arg.substr(0, eq);
        const bool hasValue = eq != std::string_view::npos;
        const std::string value = hasValue ? std::string(arg.substr(eq + 1)) : std::string();
        const auto bad = [&] { return "invalid value for " + std::string(name) + ": '" + value + "'"; };
        static constexpr std::string_view kKnown[] = {"--help", "--version", "--driver", "--screen", "--keys",
                                                      "--clipboard", "--drive", "--windir", "--clock", "--show"};
        // Looked up before the value is checked, so a mistyped name is reported as unknown and not
        // as lacking a value. A new option must be added to kKnown as well as to the chain below.
        if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown))
            return "unknown option " + std::string(name);
        if (name == "--help" || name == "--version") {
            if (hasValue) return std::string(name) + " takes no value";
            (name == "--help" ? o.help : o.version) = true;
        } else if (!hasValue) {
            return "option " + std::string(name) + " needs a value (" + std::string(name) + "=...)";
        } else if (name == "--driver") {
            if (value != "tty" && value != "headless") return bad();
            o.driver = value;
        } else if (name == "--screen") {
            const auto x = value.find_first_of("xX");
            // "100x40" gives 100 columns and 40 rows. In "80x25x3" the rest after the first x is
            // "25x3", which ParseNumber refuses.
            if (x == std::string::npos || !ParseNumber(std::string_view(value).substr(0, x), 20, 1000, o.columns) ||
                !ParseNumber(std::string_view(value).substr(x + 1), 5, 1000, o.rows))
                return bad();
        } else if (name == "--keys") {
            if (value.empty()) return bad();
            // Kept as typed, not made absolute, because "-" stands for standard input.
            o.keysFile = value;
        } else if (name == "--clipboard") {
            if (value.empty()) return bad();
            o.clipboardFile = AbsoluteDir(value);
        } else if (name == "--drive") {
            const char letter = value.empty() ? '\0' : value[0];
            const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
            if (!isLetter || value.size() < 3 || value[1] != ':') return bad();
            // Setting bit 0x20 lowers the letter, so "C:" and "c:" both give drive 2, counted from
            // A as 0. Repeated options add up in the order given; other options keep their last
            // value.
            o.drives.push_back({(letter | 0x20) - 'a', AbsoluteDir(value.substr(2))});
        } else if (name == "--windir") {
            if (value.empty()) return bad();
            o.windir = AbsoluteDir(value);
        } else if (name == "--clock") {
            if (!ValidClock(value)) return bad();
            o.clock = value;
        } else if (name == "--show") {
            if (value == "normal") o.show = SW_SHOWNORMAL;
            else if (value == "max") o.show = SW_SHOWMAXIMIZED;
            else if (value == "min") o.show = SW_SHOWMINIMIZED;
            else return bad();
        }
    }
    for (; i < argc; ++i) o.arguments.emplace_back(argv[i]);
    return std::nullopt;
}

}  // namespace
}  // namespace vlp

int PlatformRun(int argc, char** argv, const char* programName, WinMainProc winMain) {
    using namespace vlp;
    const std::string name = ToLowerAZ(programName && *programName ? programName : "torvel");
    Options options;
    // The whole option list is checked before help or version is honoured, so "--help" followed by
    // a bad option still ends with status 2.
    if (const auto error = ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), error->c_str(), name.c_str());
        return 2;
    }
    // Help and version return before anything is brought up, so they need no shutdown; help wins
    // when both are given.
    if (options.help) {
        PrintUsage(name);
        std::fflush(stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", name.c_str(), kVersion);
        std::fflush(stdout);
        return 0;
    }

    InitProfiles(options.windir.empty() ? DefaultWindowsDirectory() : options.windir);
    InitPrinters();
    InitDos(options.drives, options.clock);
    AddHaltStep(ShutdownDos);

    DriverOptions driverOptions;
    driverOptions.name = options.driver;
    if (driverOptions.name.empty())
        driverOptions.name = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) ? "tty" : "headless";
    driverOptions.columns = options.columns;
    driverOptions.rows = options.rows;
    driverOptions.keysFile = options.keysFile;
    driverOptions.clipboardFile = options.clipboardFile;
    // The handlers are installed before the descriptor is asked for, and the driver gets that
    // descriptor when it is made.
    InstallTerminationHandlers();
    driverOptions.endFd = TerminationFd();
    std::unique_ptr<Driver> driver =
        driverOptions.name == "tty" ? MakeTtyDriver(driverOptions) : MakeHeadlessDriver(driverOptions);
    if (!driver) {
        // The headless driver says itself what it could not read.
        if (driverOptions.name == "tty") std::fprintf(stderr, "%s: the tty display driver could not start\n", name.c_str());
        // Nothing below tests driver again, so the code relies on Halt not returning.
        Halt(1);
    }
    InitDesktop(std::move(driver));
    AddHaltStep(ShutdownDesktop);
    StartHostDesktop();
    // The programs of this session end with it: none is left behind.
    AddHaltStep([] { EndAllTasks(1000); });

    const HINSTANCE instance = RegisterModule(programName, nullptr);
    std::string joined;
    for (const auto& a : options.arguments) {
        // The words are joined with single spaces and no quoting, so an argument "a b" reaches the
        // program as two words.
        if (!joined.empty()) joined += ' ';
        joined += Utf8ToCp1252(a);
    }
    std::vector<char> commandLine(joined.begin(), joined.end());
    // A vector of characters has no terminator of its own, and winMain gets only a pointer, so the
    // zero is added by hand.
    commandLine.push_back('\0');
    const int result = winMain(instance, 0, commandLine.data(), options.show);
    // The program's result leaves through Halt and not by a return, since the shutdown steps were
    // registered with AddHaltStep.
    Halt(result);
}
