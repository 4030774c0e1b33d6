// The process around the program: platform options, bring-up in order, the
// call of the program's entry and one orderly way out.
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/init.h"
#include "kernel/tasks.h"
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
               "  Ctrl+A E B F P N               Home, End, Left, Right, Up, Down in the line\n"
               "  Ctrl+U K W D                   clear the line, delete to its end, the word\n"
               "                                 before the cursor, the character under it\n"
               "  Ctrl+L, Ctrl+Z                 draw the screen again, suspend (fg continues)\n"
               "  F10, or Alt and a letter       open the menus\n"
               "  Alt+F4, or the command exit    end the program\n"
               "  Alt+Tab                        go to the next window (help, started programs)\n"
               "  F1                             help\n",
               stdout);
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
        if (arg == "-h") {
            o.help = true;
            continue;
        }
        // No command word begins with a hyphen: "-x" is a mistyped option
        // ("--" before it runs it as a command).
        if (arg.size() >= 2 && arg[0] == '-' && arg[1] != '-') return "unknown option " + std::string(arg);
        if (arg.size() < 2 || arg.substr(0, 2) != "--") break;
        const auto eq = arg.find('=');
        const std::string_view name = arg.substr(0, eq);
        const bool hasValue = eq != std::string_view::npos;
        const std::string value = hasValue ? std::string(arg.substr(eq + 1)) : std::string();
        const auto bad = [&] { return "invalid value for " + std::string(name) + ": '" + value + "'"; };
        static constexpr std::string_view kKnown[] = {"--help", "--version", "--driver", "--screen", "--keys",
                                                      "--clipboard", "--drive", "--windir", "--clock", "--show"};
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
            if (x == std::string::npos || !ParseNumber(std::string_view(value).substr(0, x), 20, 1000, o.columns) ||
                !ParseNumber(std::string_view(value).substr(x + 1), 5, 1000, o.rows))
                return bad();
        } else if (name == "--keys") {
            if (value.empty()) return bad();
            o.keysFile = value;
        } else if (name == "--clipboard") {
            if (value.empty()) return bad();
            o.clipboardFile = AbsoluteDir(value);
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
        }
    }
    for (; i < argc; ++i) o.arguments.emplace_back(argv[i]);
    return std::nullopt;
}

// ---- the way out ----
//
// SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1 and SIGUSR2 end the program the
// way the interrupt key ends a command: the handler only records the signal
// and writes a byte to a pipe. The main thread sees the record in its
// interrupt polls (a running command stops on its normal interrupt path) and
// in its wait for input (the pipe wakes a driver that blocks), and then ends
// in order through Halt, with 128 + the signal as the exit code: the
// programs' sessions are hung up first and what is left of them ended after
// a grace. No other thread touches the program.
//
// The signals that end the process at once (SIGPIPE, SIGALRM, the crash
// signals, and a second request to end) write what the terminal driver
// prepared to put the terminal back (ArmTerminalRestore), as a handler may
// do nothing more.

std::atomic<bool> g_dosUp{false};
std::atomic<bool> g_desktopUp{false};
std::atomic<bool> g_halting{false};
std::atomic<int> g_endSignal{0};
int g_endPipe[2] = {-1, -1};

// The terminal restore, written by the handlers: armed by the tty driver
// while it owns the terminal.
char g_restoreText[1024];
std::atomic<std::size_t> g_restoreLength{0};
int g_restoreFd = -1;
struct termios g_restoreModes {};
std::atomic<bool> g_restoreHasModes{false};

// A command that never polls (a blocking host call) cannot see the request;
// this long after it the process ends anyway.
constexpr unsigned kLastResortSeconds = 10;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                  std::atomic<std::size_t>::is_always_lock_free,
              "the signal handlers need lock-free atomics");

// Async-signal-safe: tcsetattr and write only.
void RestoreTerminalNow() {
    const std::size_t length = g_restoreLength.exchange(0);
    if (length == 0) return;
    const int saved = errno;
    if (g_restoreHasModes.load()) tcsetattr(g_restoreFd, TCSANOW, &g_restoreModes);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = write(g_restoreFd, g_restoreText + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    errno = saved;
}

[[noreturn]] void EndNow(int code) {
    RestoreTerminalNow();
    _exit(code);
}

void OnTerminate(int signal) {
    int none = 0;
    if (!g_endSignal.compare_exchange_strong(none, signal) || g_halting.load()) {
        EndNow(128 + signal);  // a second request, or one while ending: go now
    }
    alarm(kLastResortSeconds);
    const int saved = errno;
    const unsigned char s = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = write(g_endPipe[1], &s, 1);
    errno = saved;
}

// The last resort after a termination request, or an alarm from outside.
void OnAlarm(int) {
    const int requested = g_endSignal.load();
    EndNow(128 + (requested ? requested : SIGALRM));
}

void OnEndingSignal(int signal) { EndNow(128 + signal); }

// The signals that end the program in order.
constexpr int kOrderlyEnds[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2};

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
struct sigaction g_crashPrevious[std::size(kCrashSignals)] {};

// A crash puts the terminal back, then goes on as it would have: to the
// handler there was before (a sanitizer's report), or the default action.
void OnCrash(int signal) {
    RestoreTerminalNow();
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        if (kCrashSignals[i] != signal) continue;
        struct sigaction previous = g_crashPrevious[i];
        if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
        sigaction(signal, &previous, nullptr);
    }
    raise(signal);
}

// Takes `signal` unless the user had it ignored (nohup): the handler goes in
// with the old disposition read in the same call, and an ignored one is put
// back. The caller holds the signal blocked meanwhile, so none arrives at the
// handler in between; one pending for an ignored signal is dropped when the
// ignoring is put back, as it would have been.
void TakeUnlessIgnored(int signal, const struct sigaction& action) {
    struct sigaction previous {};
    sigaction(signal, &action, &previous);
    if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) sigaction(signal, &previous, nullptr);
}

// Before the display driver starts, so that a terminal library finds the
// signals taken and leaves them to us. A signal the user had ignored (nohup)
// stays ignored.
void InstallTerminationHandlers() {
    sigset_t taken, before;
    sigemptyset(&taken);
    for (int s : {SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGTERM, SIGHUP}) sigaddset(&taken, s);
    pthread_sigmask(SIG_BLOCK, &taken, &before);
    struct sigaction alarmAction {};
    alarmAction.sa_handler = OnAlarm;
    sigemptyset(&alarmAction.sa_mask);
    sigaction(SIGALRM, &alarmAction, nullptr);
    for (int s : {SIGPIPE}) {
        struct sigaction action {};
        action.sa_handler = OnEndingSignal;
        sigfillset(&action.sa_mask);
        TakeUnlessIgnored(s, action);
    }
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        struct sigaction action {};
        action.sa_handler = OnCrash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_NODEFER | SA_ONSTACK;
        sigaction(kCrashSignals[i], &action, &g_crashPrevious[i]);
    }
    if (pipe2(g_endPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Without the pipe no wait could see a request: they end at once.
        g_endPipe[0] = g_endPipe[1] = -1;
        for (int s : kOrderlyEnds) {
            struct sigaction action {};
            action.sa_handler = OnEndingSignal;
            sigfillset(&action.sa_mask);
            TakeUnlessIgnored(s, action);
        }
    } else {
        for (int s : kOrderlyEnds) {
            struct sigaction action {};
            action.sa_handler = OnTerminate;
            sigemptyset(&action.sa_mask);
            for (int other : kOrderlyEnds) sigaddset(&action.sa_mask, other);
            // Host calls in the middle of a copy restart instead of failing.
            action.sa_flags = SA_RESTART;
            TakeUnlessIgnored(s, action);
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace
}  // namespace vlp

int TerminationSignal() { return vlp::g_endSignal.load(); }

namespace vlp {
int TerminationFd() { return g_endPipe[0]; }

void ArmTerminalRestore(int fd, const struct termios* modes, std::string_view sequence) {
    g_restoreLength = 0;
    g_restoreFd = fd;
    if (modes) g_restoreModes = *modes;
    g_restoreHasModes = modes != nullptr;
    const std::size_t n = std::min(sequence.size(), sizeof g_restoreText);
    sequence.copy(g_restoreText, n);
    g_restoreLength = n;
}

void DisarmTerminalRestore() { g_restoreLength = 0; }
}  // namespace vlp

void Halt(int code) {
    using namespace vlp;
    if (const int s = g_endSignal.load()) code = 128 + s;
    if (g_halting.exchange(true)) {
        // Called again from the shutdown itself: end at once.
        std::fflush(nullptr);
        _exit(code);
    }
    // The programs of this session end with it: none is left behind.
    EndAllTasks(1000);
    if (g_desktopUp.exchange(false)) ShutdownDesktop();
    if (g_dosUp.exchange(false)) ShutdownDos();
    std::fflush(nullptr);
    _exit(code);
}

int PlatformRun(int argc, char** argv, const char* programName, WinMainProc winMain) {
    using namespace vlp;
    const std::string name = ToLowerAZ(programName && *programName ? programName : "torvel");
    Options options;
    if (const auto error = ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), error->c_str(), name.c_str());
        return 2;
    }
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
    driverOptions.clipboardFile = options.clipboardFile;
    InstallTerminationHandlers();
    driverOptions.endFd = TerminationFd();
    std::unique_ptr<Driver> driver =
        driverOptions.name == "tty" ? MakeTtyDriver(driverOptions) : MakeHeadlessDriver(driverOptions);
    if (!driver) {
        // The headless driver says itself what it could not read.
        if (driverOptions.name == "tty") std::fprintf(stderr, "%s: the tty display driver could not start\n", name.c_str());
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
