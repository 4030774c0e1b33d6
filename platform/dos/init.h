// Bring-up of the DOS services.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vlp {

struct DriveMapping {
    int drive;            // 0 = A
    std::string hostDir;  // absolute host directory
};

// The drive table (default C: = host "/", then SYSTEM.INI [drives], then the
// --drive options, later ones replacing earlier), the current drive and directory
// from the host's current directory, and the DOS clock: held still at `clock`
// ("YYYY-MM-DDTHH:MM:SS") when given, else the host clock.
void InitDos(const std::vector<DriveMapping>& mappings, const std::optional<std::string>& clock);
void ShutdownDos();  // flushes and closes open DOS files

}  // namespace vlp
