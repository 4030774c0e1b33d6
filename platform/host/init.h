// Bring-up of the platform's parts, called in this order by PlatformRun.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/driver.h"

struct termios;

namespace vlp {

struct DriveMapping {
    int drive;            // 0 = A
    std::string hostDir;  // absolute host directory
};

// host: the read end of the pipe that becomes readable once a termination
// signal asked the process to end; -1 when there is none.
int TerminationFd();

// host: what a signal that ends the process at once writes to the terminal
// first (leave the alternate screen and keypad mode, show the cursor, give
// back the title) and the terminal modes it sets again, prepared in advance
// by the driver that owns the terminal; disarmed when that driver puts the
// terminal back itself.
void ArmTerminalRestore(int fd, const struct termios* modes, std::string_view sequence);
void DisarmTerminalRestore();

// kernel: the Windows directory holding WIN.INI and SYSTEM.INI (created on first write).
void InitKernel(const std::string& windowsDirectory);
const std::string& WindowsDirectory();

// dos: the drive table (default C: = host "/", then SYSTEM.INI [drives], then the
// --drive options, later ones replacing earlier), the current drive and directory
// from the host's current directory, and the DOS clock: held still at `clock`
// ("YYYY-MM-DDTHH:MM:SS") when given, else the host clock.
void InitDos(const std::vector<DriveMapping>& mappings, const std::optional<std::string>& clock);
void ShutdownDos();  // flushes and closes open DOS files

// user: the desktop on a display driver; `show` is the show command handed to the program.
void InitDesktop(std::unique_ptr<Driver> driver);
void ShutdownDesktop();  // the driver's shutdown with the last screen

}  // namespace vlp
