// What the kernel needs from the DOS layer: the way between DOS names and host paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vlp {

// The host path a DOS name (OEM; relative names against the current DOS drive
// and directory; 8.3 views of long host names resolved) stands for, or nullopt
// when its drive is unmapped or a directory on the way does not exist. The
// last component need not exist.
std::optional<std::string> DosToHostPath(const char* dosName);

// A new descriptor (close-on-exec, 3 or above) on the host file of a DOS
// handle, at the handle's position, after what it buffered was written out;
// -1 when the handle is unknown or has no host file (CON).
int DuplicateHostDescriptor(std::int16_t handle);

// The DOS environment as one block, "NAME=value\0...\0\0" (PATH in DOS form,
// values in OEM), valid until the next dos::SetEnv.
const char* DosEnvironmentBlock();

// The full DOS name ("C:\DIR\NAME.EXT", OEM, long components by their 8.3
// names) of an absolute host path, through the drive whose root holds it most
// closely; nullopt when no drive maps it or a directory on the way is missing.
std::optional<std::string> HostToDosPath(const std::string& hostPath);

}  // namespace vlp
