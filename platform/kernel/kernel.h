// Kernel internals shared between its files.
#pragma once

#include <mutex>
#include <string>

#include "vlplatform/windows.h"

namespace vlp {

// Instance handles: modules and started tasks share one space so that a
// handle from WinExec and one from RegisterModule never collide.
HINSTANCE AllocateInstance();
void ReleaseInstance(HINSTANCE instance);

// The module of the window system itself (USER): the owner of the built-in
// window classes. Its handle lies below those handed out, so registering it
// moves no other module's or program's handle.
HINSTANCE SystemModule();

// The DOS form of a host path where a drive maps it, else the host path.
std::string DosFormOrHost(const std::string& hostPath);

}  // namespace vlp
