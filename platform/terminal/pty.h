// Programs on pseudo-terminals. One thread moves the bytes between the
// masters and buffers, without blocking: output waits in a bounded buffer
// (a program that prints without end is held back by the pty, not by
// Velbrin), input waits in a queue until the master takes it. The main
// thread takes output when the wake descriptor is readable.
#pragma once

#include <sys/types.h>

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
    static Hub& Get();
    // Readable when output, the end of a program's output or a program's end
    // has come; drained by DrainWake.
    int WakeFd() const { return wake_[0]; }
    void DrainWake();
    void WakeMain();

    int Add(int master);  // the hub owns the master from now on; returns its id
    void Write(int id, std::string bytes);
    // Up to `max` bytes of output; `ended` once the master answered end of
    // file (every byte before it has been taken).
    std::string Take(int id, std::size_t max, bool& ended, bool& more);
    // The program was reaped: its output ends once what it left is read. A
    // background child may still hold the slave, so no end of file comes;
    // the end is the master gone quiet (what the kernel still had in hand
    // arrives within microseconds of the read).
    void EndAfterDrain(int id);
    // Closes the master (a hang-up for the program), sends SIGHUP to every
    // process of the session and SIGKILL after the grace to those still there.
    void Close(int id, pid_t session, int graceMs);
    // Any kill still waiting for its grace.
    bool KillsPending();

private:
    Hub();
    void Run();
    void Poke();
    struct Impl;
    Impl* impl_;
    int wake_[2] = {-1, -1};
};

}  // namespace vlp::term
