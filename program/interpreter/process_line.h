// Running command lines: separators, quotes, echo and output redirection.
#pragma once

#include <cstdint>

#include "interpreter/command_args.h"
#include "vlplatform/host.h"

// Runs PendingLine as the editor hands it over and returns the line's status.
std::uint8_t ExecuteLine();
// Splits `line` (modified in place) at the separator outside quotes and runs its commands.
std::uint8_t ProcessLine(char* line, CommandArgs& args);
// Lets messages through; status 15 when the interrupt key was pressed, else 0.
void CheckInterrupt(CommandArgs& args);
// The same as a poll inside one long operation (a huge line, a big file):
// true once the interrupt key was pressed.
bool Interrupted(CommandArgs& args);

// The interrupt polls of a loop that does nothing else with the windows
// meanwhile (its output goes to a file or to nul): the polls that would find
// nothing are counted in one go, the others are made as CheckInterrupt does.
class QuietPolls {
public:
    explicit QuietPolls(CommandArgs& args) : args_(args) {}
    ~QuietPolls() { Settle(); }
    QuietPolls(const QuietPolls&) = delete;
    QuietPolls& operator=(const QuietPolls&) = delete;

    // The polls known to find nothing, and taking `count` of them at once
    // (count <= Idle()), as many Check calls would.
    unsigned Idle() const { return ahead_; }
    void TakeIdle(unsigned count) {
        ahead_ -= count;
        counted_ += count;
        args_.status = 0;
    }
    void Check() {  // as CheckInterrupt(args)
        // The interrupt key is seen by a real poll only: in between no message
        // is handled, and the request to end the process is asked every time.
        if (ahead_ > 0 && TerminationSignal() == 0) {
            --ahead_;
            ++counted_;
            args_.status = 0;
        } else {
            Poll();
        }
    }
    bool Interrupted();  // as Interrupted(args)
    // Counts the polls taken so far; due before anything else polls.
    void Settle();

private:
    void Poll();

    CommandArgs& args_;
    unsigned ahead_ = 0;    // polls known to find nothing, not taken yet
    unsigned counted_ = 0;  // of those, the ones taken
};
