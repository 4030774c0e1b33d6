// Programs on pseudo-terminals. One thread moves the bytes between the
// masters and buffers, without blocking: output waits in a bounded buffer
// (a program that prints without end is held back by the pty, not by
// Velbrin), input waits in a queue until the master takes it. The main
// thread takes output when the wake descriptor is readable.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vlp::term {

struct Started {
    int error = 0;  // errno of a start that failed
    int master = -1;
    pid_t pid = 0;
};

// Starts `file` with `argv` on a new pseudo-terminal of the given size, as a
// session leader with the terminal as its controlling terminal.
// `input` and `output`, when not -1, are descriptors that become its standard
// input and output instead of the terminal (standard error stays on it).
Started StartOnPty(const std::string& file, const std::vector<std::string>& argv,
                   const std::optional<std::string>& cwd, int columns, int rows, int input = -1,
                   int output = -1);
void SetPtySize(int master, int columns, int rows);

class Hub {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static Hub& Get();
    // A hub of its own with the given clock and no thread: its owner runs
    // the turns (Turn) itself. The process's hub is Get().
    explicit Hub(Clock clock);
    ~Hub();
    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;
    // Readable when output, the end of a program's output or a program's end
    // has come; drained by DrainWake.
    int WakeFd() const { return wake_[0]; }
    void DrainWake();
    void WakeMain();

    int Add(int master);  // the hub owns the master from now on; returns its id
    // Queues bytes for the program; false (nothing queued) once its output
    // has ended or while it leaves too much unread.
    bool Write(int id, std::string bytes);
    // Up to `max` bytes of output; `ended` once the master answered end of
    // file (every byte before it has been taken).
    std::string Take(int id, std::size_t max, bool& ended, bool& more);
    // The program was reaped: its output ends once what it left is read, at
    // the master's end of file. A background child may still hold the slave,
    // so none may come: then the end is the master gone quiet, but only
    // after a read that found it empty (every byte written before the reap
    // is in the kernel's hands by then, and a read waits for it).
    void EndAfterDrain(int id);
    // Closes the master (a hang-up for the program), sends SIGHUP to every
    // process of the session and SIGKILL after the grace to those still there.
    void Close(int id, pid_t session, int graceMs);
    // Any kill still waiting for its grace.
    bool KillsPending();
    // Input queued for the program and not yet taken by the master.
    std::size_t Queued(int id);
    // One turn of the thread: waits at most `maxWaitMs` (-1: until there is
    // work) for the masters, then moves what they have.
    void Turn(int maxWaitMs);

private:
    void Run();
    void Poke();
    struct Impl;
    Impl* impl_;
    Clock clock_;
    int wake_[2] = {-1, -1};
};

}  // namespace vlp::term
