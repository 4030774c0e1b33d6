// The process's signals and its one orderly way out: what a termination
// signal asks of the main thread, what the other ending signals do at once,
// the terminal put back on the way, and Halt with the shutdown steps the
// start-up added.
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "host/signals.h"
#include "vlplatform/host.h"

namespace vlp {
namespace {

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

std::atomic<bool> g_halting{false};

// The shutdown steps, run last added first.
constexpr int kMostSteps = 8;
void (*g_haltSteps[kMostSteps])() = {};
int g_haltStepCount = 0;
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

// A write past the file-size limit fails with EFBIG instead of ending the
// process. A handler, not SIG_IGN, so that programs started get the default.
void OnFileSizeLimit(int) {}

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

}  // namespace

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
    struct sigaction sizeAction {};
    sizeAction.sa_handler = OnFileSizeLimit;
    sigemptyset(&sizeAction.sa_mask);
    sizeAction.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &sizeAction, nullptr);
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

void AddHaltStep(void (*step)()) {
    if (g_haltStepCount < kMostSteps) g_haltSteps[g_haltStepCount++] = step;
}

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
    while (g_haltStepCount > 0) g_haltSteps[--g_haltStepCount]();
    std::fflush(nullptr);
    _exit(code);
}

