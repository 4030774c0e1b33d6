// The process around the program: platform options, bring-up in order, the
// call of the program's entry and one orderly way out.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/init.h"
#include "keyboard/codepage.h"
#include "vlplatform/host.h"
#include "vlplatform/resources.h"
#include "vlplatform/text.h"

namespace vlp {
namespace {

struct Options {
    std::string driver;  // empty: by the terminals
    int columns = 80;
    int rows = 25;
    std::string keysFile;
    std::vector<DriveMapping> drives;
    std::string windir;
    std::optional<std::string> clock;
    std::int16_t show = SW_SHOWMAXIMIZED;
    bool help = false;
    bool version = false;
    std::vector<std::string> arguments;  // the program's command line
};

constexpr const char* kVersion = "1.10";


void PrintUsage(const std::string& name) {
    std::cout << "Usage: " << name << " [options] [--] [command ...]\n"
              << "Runs the command line interface; a command after the options runs first.\n\n"
              << "Options:\n"
              << "  --driver=tty|headless          display driver (default: tty when standard input\n"
              << "                                 and output are terminals, else headless)\n"
              << "  --screen=COLSxROWS             screen size of the headless driver (default 80x25)\n"
              << "  --keys=FILE                    key script of the headless driver (- = standard input)\n"
              << "  --drive=X:DIR                  map drive X: to the host directory DIR (repeatable)\n"
              << "  --windir=DIR                   directory of WIN.INI and SYSTEM.INI (default:\n"
              << "                                 $VELBRIN_WINDIR, else $XDG_CONFIG_HOME/velbrin,\n"
              << "                                 else ~/.config/velbrin)\n"
              << "  --clock=YYYY-MM-DDTHH:MM:SS    start the DOS clock there and hold it still\n"
              << "  --show=normal|max|min          how the console window starts (default max)\n"
              << "  --help                         show this text and end\n"
              << "  --version                      show the version and end\n"
              << "  --                             end of the options\n";
}

std::string AbsoluteDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(dir, ec);
    if (ec) p = dir;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool ParseNumber(std::string_view s, int low, int high, int& out) {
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

bool ValidClock(std::string_view s) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return false;
    int year, month, day, hour, minute, second;
    if (!ParseNumber(s.substr(0, 4), 1980, 2099, year) || !ParseNumber(s.substr(5, 2), 1, 12, month) ||
        !ParseNumber(s.substr(8, 2), 1, 31, day) || !ParseNumber(s.substr(11, 2), 0, 23, hour) ||
        !ParseNumber(s.substr(14, 2), 0, 59, minute) || !ParseNumber(s.substr(17, 2), 0, 59, second))
        return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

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
            ++i;
            break;
        }
        if (arg.size() < 2 || arg.substr(0, 2) != "--") break;
        const auto eq = arg.find('=');
        const std::string_view name = arg.substr(0, eq);
        const bool hasValue = eq != std::string_view::npos;
        const std::string value = hasValue ? std::string(arg.substr(eq + 1)) : std::string();
        const auto bad = [&] { return "invalid value for " + std::string(name) + ": '" + value + "'"; };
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
            if (x == std::string::npos || !ParseNumber(std::string_view(value).substr(0, x), 20, 1000, o.columns) ||
                !ParseNumber(std::string_view(value).substr(x + 1), 5, 1000, o.rows))
                return bad();
        } else if (name == "--keys") {
            if (value.empty()) return bad();
            o.keysFile = value;
        } else if (name == "--drive") {
            const char letter = value.empty() ? '\0' : value[0];
            const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
            if (!isLetter || value.size() < 3 || value[1] != ':') return bad();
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
        } else {
            return "unknown option " + std::string(name);
        }
    }
    for (; i < argc; ++i) o.arguments.emplace_back(argv[i]);
    return std::nullopt;
}

// ---- the way out ----
//
// SIGTERM and SIGHUP end the program the way the interrupt key ends a
// command: the handler only records the signal and writes a byte to a pipe.
// The main thread sees the record in its interrupt polls (a running command
// stops on its normal interrupt path) and in its wait for input (the pipe
// wakes a driver that blocks), and then ends in order through Halt, with
// 128 + the signal as the exit code. No other thread touches the program.

std::atomic<bool> g_dosUp{false};
std::atomic<bool> g_desktopUp{false};
std::atomic<bool> g_halting{false};
std::atomic<int> g_endSignal{0};
int g_endPipe[2] = {-1, -1};

// A command that never polls (a blocking host call) cannot see the request;
// this long after it the process ends anyway.
constexpr unsigned kLastResortSeconds = 10;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handlers need lock-free atomics");

void OnTerminate(int signal) {
    int none = 0;
    if (!g_endSignal.compare_exchange_strong(none, signal) || g_halting.load()) {
        _exit(128 + signal);  // a second request, or one while ending: go now
    }
    alarm(kLastResortSeconds);
    const int saved = errno;
    const unsigned char s = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = write(g_endPipe[1], &s, 1);
    errno = saved;
}

void OnLastResort(int) { _exit(128 + g_endSignal.load()); }

// Before the display driver starts, so that a terminal library finds the
// signals taken and leaves them to us. A signal the user had ignored (nohup)
// stays ignored.
void InstallTerminationHandlers() {
    if (pipe2(g_endPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_endPipe[0] = g_endPipe[1] = -1;
        return;
    }
    struct sigaction alarmAction {};
    alarmAction.sa_handler = OnLastResort;
    sigemptyset(&alarmAction.sa_mask);
    sigaction(SIGALRM, &alarmAction, nullptr);
    for (int s : {SIGTERM, SIGHUP}) {
        struct sigaction current {};
        sigaction(s, nullptr, &current);
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnTerminate;
        sigemptyset(&action.sa_mask);
        sigaddset(&action.sa_mask, SIGTERM);
        sigaddset(&action.sa_mask, SIGHUP);
        // Host calls in the middle of a copy restart instead of failing.
        action.sa_flags = SA_RESTART;
        sigaction(s, &action, nullptr);
    }
}

}  // namespace
}  // namespace vlp

int TerminationSignal() { return vlp::g_endSignal.load(); }

namespace vlp {
int TerminationFd() { return g_endPipe[0]; }
}  // namespace vlp

void Halt(int code) {
    using namespace vlp;
    if (const int s = g_endSignal.load()) code = 128 + s;
    if (g_halting.exchange(true)) {
        // Called again from the shutdown itself: end at once.
        std::fflush(nullptr);
        _exit(code);
    }
    if (g_desktopUp.exchange(false)) ShutdownDesktop();
    if (g_dosUp.exchange(false)) ShutdownDos();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    _exit(code);
}

int PlatformRun(int argc, char** argv, const char* programName, WinMainProc winMain) {
    using namespace vlp;
    const std::string name = ToLowerAZ(programName && *programName ? programName : "torvel");
    Options options;
    if (const auto error = ParseOptions(argc, argv, options)) {
        std::cerr << name << ": " << *error << "\n" << "Try '" << name << " --help'.\n";
        return 2;
    }
    if (options.help) {
        PrintUsage(name);
        std::cout.flush();
        return 0;
    }
    if (options.version) {
        std::cout << name << " " << kVersion << "\n";
        std::cout.flush();
        return 0;
    }

    InitKernel(options.windir.empty() ? DefaultWindowsDirectory() : options.windir);
    InitDos(options.drives, options.clock);
    g_dosUp = true;

    DriverOptions driverOptions;
    driverOptions.name = options.driver;
    if (driverOptions.name.empty())
        driverOptions.name = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) ? "tty" : "headless";
    driverOptions.columns = options.columns;
    driverOptions.rows = options.rows;
    driverOptions.keysFile = options.keysFile;
    InstallTerminationHandlers();
    driverOptions.endFd = TerminationFd();
    std::unique_ptr<Driver> driver =
        driverOptions.name == "tty" ? MakeTtyDriver(driverOptions) : MakeHeadlessDriver(driverOptions);
    if (!driver) {
        std::cerr << name << ": the " << driverOptions.name << " display driver could not start\n";
        Halt(1);
    }
    InitDesktop(std::move(driver));
    g_desktopUp = true;

    const HINSTANCE instance = RegisterModule(programName, nullptr);
    std::string joined;
    for (const auto& a : options.arguments) {
        if (!joined.empty()) joined += ' ';
        joined += Utf8ToCp1252(a);
    }
    std::vector<char> commandLine(joined.begin(), joined.end());
    commandLine.push_back('\0');
    const int result = winMain(instance, 0, commandLine.data(), options.show);
    Halt(result);
}
