// The pseudo-terminals of the programs and the thread that serves them.
#include "terminal/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "kernel/tasks.h"

extern char** environ;

namespace vlp::term {

namespace {

void SetSize(int fd, int columns, int rows) {
    struct winsize ws {};
    ws.ws_col = static_cast<unsigned short>(columns < 1 ? 1 : columns);
    ws.ws_row = static_cast<unsigned short>(rows < 1 ? 1 : rows);
    ioctl(fd, TIOCSWINSZ, &ws);
}

// The environment of a program in a terminal window: ours, with TERM saying
// what the window understands.
std::vector<std::string> ProgramEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, "TERM=", 5) == 0 || std::strncmp(*e, "COLUMNS=", 8) == 0 ||
            std::strncmp(*e, "LINES=", 6) == 0 || std::strncmp(*e, "TMUX", 4) == 0)
            continue;
        env.emplace_back(*e);
    }
    env.emplace_back("TERM=xterm-256color");
    return env;
}

// A file the kernel would not start is run by the shell when it reads as
// text, as shells decide it: no NUL byte in its first line. A binary for
// another machine stays refused.
bool LooksLikeScript(const std::string& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char head[80];
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n < 0) return false;
    for (ssize_t i = 0; i < n && head[i] != '\n'; ++i)
        if (head[i] == 0) return false;
    return true;
}

}  // namespace

Started StartOnPty(const std::string& file, const std::vector<std::string>& args,
                   const std::optional<std::string>& cwd, int columns, int rows, int input, int output) {
    Started out;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        out.error = errno;
        return out;
    }
    char slave[128] = {};
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, slave, sizeof slave) != 0) {
        out.error = errno ? errno : EIO;
        ::close(master);
        return out;
    }
    SetSize(master, columns, rows);
    {
        // Characters typed are UTF-8, as the window sends them.
        const int s = open(slave, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (s >= 0) {
            struct termios t {};
            if (tcgetattr(s, &t) == 0) {
                t.c_iflag |= IUTF8;
                tcsetattr(s, TCSANOW, &t);
            }
            ::close(s);
        }
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    // The new session's first terminal opened becomes its controlling
    // terminal; standard input and output are on it unless given (the
    // descriptors given are 3 or above, so no action here overwrites them).
    posix_spawn_file_actions_addopen(&actions, 2, slave, O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions, input >= 0 ? input : 2, 0);
    posix_spawn_file_actions_adddup2(&actions, output >= 0 ? output : 2, 1);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    if (cwd) posix_spawn_file_actions_addchdir_np(&actions, cwd->c_str());
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGCHLD, SIGTSTP, SIGTTIN, SIGTTOU, SIGALRM,
                  SIGWINCH, SIGUSR1, SIGUSR2})
        sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const std::vector<std::string> env = ProgramEnvironment();
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    auto spawn = [&](const std::string& path, const std::vector<std::string>& argv) {
        std::vector<char*> v;
        for (const auto& a : argv) v.push_back(const_cast<char*>(a.c_str()));
        v.push_back(nullptr);
        return posix_spawn(&out.pid, path.c_str(), &actions, &attr, v.data(), envp.data());
    };
    int rc = spawn(file, args);
    if (rc == ENOEXEC && LooksLikeScript(file)) {
        // A script without an interpreter line, as a shell would run it.
        std::vector<std::string> sh{"/bin/sh"};
        sh.insert(sh.end(), args.begin(), args.end());
        sh[1] = file;
        rc = spawn("/bin/sh", sh);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        ::close(master);
        out.error = rc;
        out.pid = 0;
        return out;
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    out.master = master;
    return out;
}

void SetPtySize(int master, int columns, int rows) { SetSize(master, columns, rows); }

// ---------------------------------------------------------------- the hub

namespace {
// A program that prints faster than its window shows waits in its own write
// once this much is buffered.
constexpr std::size_t kOutputLimit = 1 << 20;
constexpr std::size_t kReadChunk = 64 * 1024;
// Keys and pastes held for a program that does not read: beyond this, more
// are refused rather than kept without bound.
constexpr std::size_t kInputLimit = 4 << 20;
// A reaped program whose terminal a background child still holds: its
// output ends once the master has been quiet this long, or at the latest
// this long after the reap, counted while there is room to read (a child
// that prints on must not hold the end for ever). Either only ends it after
// a read that found the master empty.
constexpr auto kDrainQuiet = std::chrono::milliseconds(20);
constexpr auto kDrainLimit = std::chrono::milliseconds(250);

using TimePoint = std::chrono::steady_clock::time_point;

struct Channel {
    int fd = -1;
    std::string out;        // from the program, not yet taken
    std::deque<std::string> in;  // to the program
    std::size_t inOffset = 0;    // of the first piece
    std::size_t inBytes = 0;     // in all pieces, the written part included
    bool eof = false;
    bool draining = false;
    TimePoint quietUntil, drainUntil;
};

struct PendingKill {
    pid_t session;
    TimePoint when;
};

int MsUntil(TimePoint until, TimePoint now) {
    return until <= now ? 0 : int(std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count()) + 1;
}
}  // namespace

struct Hub::Impl {
    std::mutex mutex;
    std::map<int, Channel> channels;
    std::vector<PendingKill> kills;
    int nextId = 1;
    int control[2] = {-1, -1};  // wakes the thread for new work
    std::vector<char> buf = std::vector<char>(kReadChunk);
};

Hub& Hub::Get() {
    // Lives for the process: the thread never ends.
    static Hub* hub = [] {
        Hub* h = new Hub([] { return std::chrono::steady_clock::now(); });
        SetChildWakeFd(h->wake_[1]);
        // The thread takes no signals: they belong to the main thread.
        sigset_t all, saved;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &saved);
        std::thread([h] { h->Run(); }).detach();
        pthread_sigmask(SIG_SETMASK, &saved, nullptr);
        return h;
    }();
    return *hub;
}

Hub::Hub(Clock clock) : impl_(new Impl), clock_(std::move(clock)) {
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0 || pipe2(impl_->control, O_CLOEXEC | O_NONBLOCK) != 0) std::abort();
}

Hub::~Hub() {
    for (auto& [id, c] : impl_->channels)
        if (c.fd >= 0) ::close(c.fd);
    for (int fd : {wake_[0], wake_[1], impl_->control[0], impl_->control[1]}) ::close(fd);
    delete impl_;
}

void Hub::WakeMain() {
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(wake_[1], &c, 1);
}

void Hub::DrainWake() {
    char buf[256];
    while (::read(wake_[0], buf, sizeof buf) > 0) {
    }
}

void Hub::Poke() {
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(impl_->control[1], &c, 1);
}

int Hub::Add(int master) {
    int id;
    {
        std::lock_guard lock(impl_->mutex);
        id = impl_->nextId++;
        impl_->channels[id].fd = master;
    }
    Poke();
    return id;
}

bool Hub::Write(int id, std::string bytes) {
    if (bytes.empty()) return true;
    bool wasIdle;
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->channels.find(id);
        if (it == impl_->channels.end() || it->second.fd < 0 || it->second.eof) return false;
        Channel& c = it->second;
        if (c.inBytes + bytes.size() > kInputLimit) return false;
        auto& in = c.in;
        wasIdle = in.empty();
        c.inBytes += bytes.size();
        // Keys come one by one: they join the last piece (not the one being
        // written), and only the first of a run wakes the thread, which
        // already waits to write while anything is queued.
        if (in.size() > 1 && in.back().size() < 4096) in.back() += bytes;
        else in.push_back(std::move(bytes));
    }
    if (wasIdle) Poke();
    return true;
}

std::size_t Hub::Queued(int id) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->channels.find(id);
    return it == impl_->channels.end() ? 0 : it->second.inBytes - it->second.inOffset;
}

std::string Hub::Take(int id, std::size_t max, bool& ended, bool& more) {
    std::string got;
    bool wasFull = false;
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->channels.find(id);
        if (it == impl_->channels.end()) {
            ended = true;
            more = false;
            return got;
        }
        Channel& c = it->second;
        wasFull = c.out.size() >= kOutputLimit;
        if (c.out.size() <= max) {
            got.swap(c.out);
        } else {
            got = c.out.substr(0, max);
            c.out.erase(0, max);
        }
        more = !c.out.empty();
        ended = c.eof && c.out.empty();
    }
    if (wasFull) Poke();  // the thread reads again
    return got;
}

void Hub::EndAfterDrain(int id) {
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->channels.find(id);
        if (it == impl_->channels.end() || it->second.draining) return;
        const auto now = clock_();
        it->second.draining = true;
        it->second.quietUntil = now + kDrainQuiet;
        it->second.drainUntil = now + kDrainLimit;
    }
    Poke();
}

void Hub::Close(int id, pid_t session, int graceMs) {
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->channels.find(id);
        if (it != impl_->channels.end()) {
            if (it->second.fd >= 0) ::close(it->second.fd);
            impl_->channels.erase(it);
        }
        // As a terminal closing hangs up its session: the program, and what
        // it left running in the background, when it ended before.
        if (session > 0 && SignalSession(session, SIGHUP) > 0) {
            SignalSession(session, SIGCONT);
            impl_->kills.push_back({session, clock_() + std::chrono::milliseconds(graceMs)});
        }
    }
    Poke();
}

bool Hub::KillsPending() {
    std::lock_guard lock(impl_->mutex);
    return !impl_->kills.empty();
}

void Hub::Run() {
    for (;;) Turn(-1);
}

void Hub::Turn(int maxWaitMs) {
    std::vector<pollfd> fds;
    std::vector<int> ids;
    std::vector<bool> last;  // the read that may end a drained channel's output
    fds.push_back({impl_->control[0], POLLIN, 0});
    ids.push_back(0);
    last.push_back(false);
    int timeout = maxWaitMs;
    auto wantWithin = [&timeout](int ms) {
        if (timeout < 0 || ms < timeout) timeout = ms;
    };
    {
        std::lock_guard lock(impl_->mutex);
        const auto now = clock_();
        for (auto& [id, c] : impl_->channels) {
            if (c.fd < 0 || c.eof) continue;
            const bool room = c.out.size() < kOutputLimit;
            bool lastRead = false;
            if (c.draining) {
                if (!room) {
                    // No room to read: the clocks wait with the reader.
                    c.quietUntil = std::max(c.quietUntil, now + kDrainQuiet);
                    c.drainUntil = std::max(c.drainUntil, now + kDrainQuiet);
                } else if (now >= c.quietUntil || now >= c.drainUntil) {
                    lastRead = true;  // read now, whatever poll says
                    wantWithin(0);
                } else {
                    wantWithin(MsUntil(std::min(c.quietUntil, c.drainUntil), now));
                }
            }
            short events = 0;
            if (room) events |= POLLIN;
            if (!c.in.empty()) events |= POLLOUT;
            if (!events) continue;
            fds.push_back({c.fd, events, 0});
            ids.push_back(id);
            last.push_back(lastRead);
        }
        for (auto it = impl_->kills.begin(); it != impl_->kills.end();) {
            if (!SessionAlive(it->session)) {
                it = impl_->kills.erase(it);
                continue;
            }
            if (now >= it->when) {
                SignalSession(it->session, SIGKILL);
                it = impl_->kills.erase(it);
                continue;
            }
            wantWithin(MsUntil(it->when, now));
            ++it;
        }
        // A hung-up session's end shows in /proc only; look again soon.
        if (!impl_->kills.empty()) wantWithin(50);
    }
    if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;
    if (fds[0].revents & POLLIN) {
        char drain[256];
        while (::read(impl_->control[0], drain, sizeof drain) > 0) {
        }
    }
    bool woke = false;
    std::vector<char>& buf = impl_->buf;
    std::lock_guard lock(impl_->mutex);
    for (std::size_t i = 1; i < fds.size(); ++i) {
        auto it = impl_->channels.find(ids[i]);
        if (it == impl_->channels.end() || it->second.fd != fds[i].fd) continue;
        Channel& c = it->second;
        if (fds[i].revents & POLLOUT) {
            while (!c.in.empty()) {
                const std::string& piece = c.in.front();
                const ssize_t n = ::write(c.fd, piece.data() + c.inOffset, piece.size() - c.inOffset);
                if (n <= 0) break;
                c.inOffset += std::size_t(n);
                if (c.inOffset == piece.size()) {
                    c.inBytes -= piece.size();
                    c.in.pop_front();
                    c.inOffset = 0;
                }
            }
        }
        if (!last[i] && !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        // Read until the master is empty or the buffer full; EIO comes only
        // once every byte the program wrote has been read.
        bool emptied = false;
        while (c.out.size() < kOutputLimit) {
            const ssize_t n = ::read(c.fd, buf.data(), buf.size());
            if (n > 0) {
                c.out.append(buf.data(), std::size_t(n));
                if (c.draining) c.quietUntil = clock_() + kDrainQuiet;
                woke = true;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n == 0 || (n < 0 && errno != EAGAIN)) {
                c.eof = true;
                woke = true;
            } else {
                emptied = true;
            }
            break;
        }
        // The clocks have run out and a read found nothing more: a background
        // child holds the terminal, and what the program left has been taken.
        if (last[i] && emptied) {
            c.eof = true;
            woke = true;
        }
        if (c.eof) {
            c.in.clear();
            c.inBytes = c.inOffset = 0;
        }
    }
    if (woke) WakeMain();
}

}  // namespace vlp::term
