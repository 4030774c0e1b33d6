// Bring-up of the profile files: the Windows directory that holds WIN.INI and
// SYSTEM.INI (created on their first write).
#pragma once

#include <string>

namespace vlp {

void InitProfiles(const std::string& windowsDirectory);

}  // namespace vlp
