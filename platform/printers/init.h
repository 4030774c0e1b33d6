// Bring-up of the printers: WIN.INI then lists the printers the host has.
#pragma once

namespace vlp {

void InitPrinters();

}  // namespace vlp
