// The printer ports LPT1 to LPT3 on the host: where each writes (WIN.INI
// [ports], else a spool file in the Windows directory) and how it is opened
// and written, for the DOS devices PRN and LPTn and for the print drivers.
// A port's file may be a FIFO or a device: nothing here ever blocks on one.
#pragma once

#include <cstddef>
#include <string>

namespace vlp {

// The host file port `port` (1 to 3) writes to: WIN.INI [ports] "LPTn:" (a
// host path, or a name in the Windows directory), else lptN.spl there.
std::string PortTarget(int port);

// Opens port `port` for appending, made when missing; the descriptor, or -1
// with errno. A FIFO that nobody reads (ENXIO), and a socket, are refused; a
// FIFO or device is opened without blocking and stays so, for WritePort.
int OpenPrinterPort(int port);
// The same for a port's host file named by its path.
int OpenPortFile(const std::string& hostPath);

// Writes `count` bytes to a port's descriptor, waiting while a FIFO or
// device takes nothing, up to `stallMs` at a time (or until a signal asks
// the process to end); `done` tells how many went. 0, or the errno that
// stopped it (EAGAIN for a reader that stopped reading).
constexpr int kPortStallMs = 5000;
int WritePort(int fd, const char* data, std::size_t count, std::size_t& done, int stallMs = kPortStallMs);

}  // namespace vlp
