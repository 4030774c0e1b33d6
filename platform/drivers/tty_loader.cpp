// The tty driver lives in a module of its own, loaded only when a terminal is
// wanted: a headless run never maps ncurses.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "drivers/driver.h"
#include "host/datadir.h"

namespace vlp {

std::unique_ptr<Driver> MakeTtyDriver(const DriverOptions& options) {
    // The module lies beside this library.
    const std::string path = BesideBinaryOf(reinterpret_cast<void*>(&MakeTtyDriver), "libvltty.so");
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "torvel: the terminal driver cannot be loaded: %s\n", dlerror());
        return nullptr;
    }
    using Create = Driver* (*)(const DriverOptions*);
    auto create = reinterpret_cast<Create>(dlsym(module, "VlTtyDriverCreate"));
    if (create == nullptr) {
        std::fprintf(stderr, "torvel: %s is no terminal driver\n", path.c_str());
        return nullptr;
    }
    return std::unique_ptr<Driver>(create(&options));
}

}  // namespace vlp
