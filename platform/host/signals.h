// The process's signals as the platform's parts see them.
#pragma once

#include <string_view>

struct termios;

namespace vlp {

// The read end of the pipe that becomes readable once a termination signal
// asked the process to end; -1 when there is none.
int TerminationFd();

// What a signal that ends the process at once writes to the terminal first
// (leave the alternate screen and keypad mode, show the cursor, give back the
// title) and the terminal modes it sets again, prepared in advance by the
// driver that owns the terminal; disarmed when that driver puts the terminal
// back itself.
void ArmTerminalRestore(int fd, const struct termios* modes, std::string_view sequence);
void DisarmTerminalRestore();

// Takes the signals that end the process, before the display driver starts,
// so that a terminal library finds them taken and leaves them to us. A signal
// the user had ignored (nohup) stays ignored.
void InstallTerminationHandlers();

// A step of the orderly way out (Halt): the start-up adds each part's
// shutdown once the part is up; the steps run last added first.
void AddHaltStep(void (*step)());

}  // namespace vlp
