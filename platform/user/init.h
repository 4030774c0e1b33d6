// Bring-up of the desktop.
#pragma once

#include <memory>

#include "drivers/driver.h"

namespace vlp {

// The desktop on a display driver.
void InitDesktop(std::unique_ptr<Driver> driver);
void ShutdownDesktop();  // the driver's shutdown with the last screen

}  // namespace vlp
