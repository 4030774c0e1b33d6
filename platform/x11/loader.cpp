#include "x11/loader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "host/datadir.h"

namespace vlp {

void StartHostDesktop() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == 0) return;
    // The module lies beside this library.
    const std::string path = BesideBinaryOf(reinterpret_cast<void*>(&StartHostDesktop), "libvlx11.so");
    // Without the module or its X libraries the desktop is this one alone.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return;
    using Start = bool (*)();
    auto start = reinterpret_cast<Start>(dlsym(module, "VlX11Start"));
    if (start == nullptr || !start()) dlclose(module);
}

}  // namespace vlp
