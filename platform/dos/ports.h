// The printer ports on the host: where PRN and LPT1-3 write, for redirection
// and for the text printer driver alike.
#pragma once

#include <string>

namespace vlp::dosfs {

// The host file printer port `port` (1 to 3) writes to: WIN.INI [ports]
// "LPTn:", else a spool file per port in the Windows directory.
std::string PortTarget(int port);

}  // namespace vlp::dosfs
