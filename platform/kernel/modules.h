// The module table inside the platform: who registered which resources.
#pragma once

#include "vlplatform/resources.h"
#include "vlplatform/windows.h"

namespace vlp {

// The resources a module registered with RegisterModule, or nullptr when the
// handle is unknown or the module has none. Valid until process end.
const vlres::ModuleResources* ModuleResourcesOf(HINSTANCE instance);

}  // namespace vlp

// Also reachable unqualified for the user layer.
using vlp::ModuleResourcesOf;
