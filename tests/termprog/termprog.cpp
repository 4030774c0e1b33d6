// A program for the terminal-window tests: each argument is one step, done
// in order. Steps that wait print a marker first, so a key script can wait
// for the marker instead of for a time.
//   say:TEXT     prints TEXT and a line end
//   title:TEXT   sets the window title
//   line         prints "LINE>" and reads a line; prints "GOT:<line>"
//   keys         raw mode; prints "KEYS>", reads one key press (all the bytes
//                that come with it) and prints them in hex: "HEX:1b 5b 41"
//   size         prints "SIZE:<columns>x<rows>" of the terminal
//   winch        prints "WINCH>" and waits for a size change, then "SIZE:..."
//                (SIGWINCH is blocked outside this wait, so a change that
//                comes before the wait is kept for it, never lost)
//   full         fills the screen: a frame of '#' with the size in the middle
//   colors       prints a line in red on blue, then resets
//   nohup        ignores hang-ups from here on
//   hold         prints "HOLD>" and waits for ever (a signal ends it)
//   lines:N      prints N numbered lines
//   orphan:FILE  leaves a background child in a process group of its own
//                that holds the terminal (as a job-control shell's job does)
//                and waits; a hang-up makes it write "hup" to FILE and end
//                (after "nohup" it ignores hang-ups, as its parent does)
//   exit:N       ends with status N
//   argv         prints each argument after it, one a line, as "[arg]", and
//                ends (the arguments after it are data, not steps)
//   copy         copies standard input to standard output up to its end
//   err:TEXT     prints TEXT and a line end on standard error
//   alt          switches to the alternate screen (as full-screen programs do)
//   normal       switches back to the normal screen
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

volatile sig_atomic_t g_winch = 0;
void OnWinch(int) { g_winch = 1; }

const char* g_hupFile = nullptr;
void OnHup(int) {
    const int fd = open(g_hupFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        [[maybe_unused]] ssize_t n = write(fd, "hup\n", 4);
        close(fd);
    }
    _exit(0);
}

// What the steps print is held until the program is about to wait (or has
// much to say) and goes out in one write: a line and the marker of the wait
// after it reach the terminal together, so a script that waits for the line
// sees the marker too, however loaded the machine.
std::string g_pending;

void Flush() {
    std::size_t done = 0;
    while (done < g_pending.size()) {
        const ssize_t n = write(1, g_pending.data() + done, g_pending.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    g_pending.clear();
}

void Out(const std::string& s) {
    g_pending += s;
    if (g_pending.size() >= 16384) Flush();
}

void Size(int& cols, int& rows) {
    struct winsize ws {};
    ioctl(0, TIOCGWINSZ, &ws);
    cols = ws.ws_col;
    rows = ws.ws_row;
}

std::string SizeText() {
    int c, r;
    Size(c, r);
    return "SIZE:" + std::to_string(c) + "x" + std::to_string(r);
}

}  // namespace

int Run(int argc, char** argv) {
    signal(SIGWINCH, OnWinch);
    sigset_t winch, waiting;
    sigemptyset(&winch);
    sigaddset(&winch, SIGWINCH);
    sigprocmask(SIG_BLOCK, &winch, &waiting);
    sigdelset(&waiting, SIGWINCH);
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        const auto colon = step.find(':');
        const std::string word = step.substr(0, colon);
        const std::string arg = colon == std::string::npos ? "" : step.substr(colon + 1);
        if (word == "say") {
            Out(arg + "\r\n");
        } else if (word == "title") {
            Out("\x1b]2;" + arg + "\x07");
        } else if (word == "line") {
            Out("LINE>");
            Flush();
            char buf[256] = {};
            if (!std::fgets(buf, sizeof buf, stdin)) return 99;
            buf[std::strcspn(buf, "\r\n")] = 0;
            Out(std::string("GOT:") + buf + "\r\n");
        } else if (word == "keys") {
            struct termios saved {}, raw {};
            tcgetattr(0, &saved);
            raw = saved;
            cfmakeraw(&raw);
            tcsetattr(0, TCSANOW, &raw);
            Out("KEYS>");
            Flush();
            unsigned char buf[64];
            const ssize_t n = read(0, buf, sizeof buf);
            tcsetattr(0, TCSANOW, &saved);
            std::string hex = "HEX:";
            for (ssize_t k = 0; k < n; ++k) {
                char b[4];
                std::snprintf(b, sizeof b, "%02x", buf[k]);
                hex += (k ? " " : "") + std::string(b);
            }
            Out(hex + "\r\n");
        } else if (word == "size") {
            Out(SizeText() + "\r\n");
        } else if (word == "winch") {
            Out("WINCH>");
            Flush();
            while (!g_winch) sigsuspend(&waiting);
            g_winch = 0;
            Out("\r\n" + SizeText() + "\r\n");
        } else if (word == "full") {
            int c, r;
            Size(c, r);
            std::string s = "\x1b[2J";
            for (int y = 1; y <= r; ++y) {
                s += "\x1b[" + std::to_string(y) + ";1H";
                for (int x = 1; x <= c; ++x) s += (y == 1 || y == r || x == 1 || x == c) ? '#' : ' ';
            }
            const std::string mid = SizeText();
            s += "\x1b[" + std::to_string(r / 2 + 1) + ";" + std::to_string(c / 2 - int(mid.size()) / 2 + 1) + "H" + mid;
            s += "\x1b[2;2H";
            Out(s);
        } else if (word == "colors") {
            Out("\x1b[31;44mred on blue\x1b[0m\r\n");
        } else if (word == "nohup") {
            signal(SIGHUP, SIG_IGN);
        } else if (word == "hold") {
            Out("HOLD>");
            Flush();
            for (;;) pause();
        } else if (word == "lines") {
            const int n = std::atoi(arg.c_str());
            for (int k = 1; k <= n; ++k) Out("line " + std::to_string(k) + "\r\n");
        } else if (word == "orphan") {
            Flush();
            // The parent goes on only once the child is ready for a hang-up,
            // which may come as soon as the parent has ended.
            int ready[2];
            if (pipe(ready) != 0) return 97;
            const pid_t child = fork();
            if (child == 0) {
                setpgid(0, 0);
                struct sigaction old {};
                sigaction(SIGHUP, nullptr, &old);
                if (old.sa_handler != SIG_IGN) {
                    g_hupFile = argv[i] + 7;
                    signal(SIGHUP, OnHup);
                }
                close(ready[0]);
                [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
                close(ready[1]);
                for (;;) pause();
            }
            close(ready[1]);
            char byte = 0;
            if (child > 0) {
                while (read(ready[0], &byte, 1) < 0 && errno == EINTR) {
                }
            }
            close(ready[0]);
            if (child < 0) return 98;
        } else if (step == "argv") {
            for (int k = i + 1; k < argc; ++k) Out(std::string("[") + argv[k] + "]\r\n");
            return 0;
        } else if (step == "copy") {
            Flush();
            char buf[4096];
            for (;;) {
                const ssize_t n = read(0, buf, sizeof buf);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                Out(std::string(buf, std::size_t(n)));
            }
        } else if (word == "err") {
            Flush();
            const std::string text = arg + "\r\n";
            [[maybe_unused]] ssize_t n = write(2, text.data(), text.size());
        } else if (step == "alt") {
            Out("\x1b[?1049h\x1b[H\x1b[2J");
        } else if (step == "normal") {
            Out("\x1b[?1049l");
        } else if (word == "exit") {
            return std::atoi(arg.c_str());
        } else {
            Out("unknown step " + step + "\r\n");
            return 2;
        }
    }
    return 0;
}

int main(int argc, char** argv) {
    const int status = Run(argc, argv);
    Flush();
    return status;
}
