#include "x11/loader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace vlp {

void StartHostDesktop() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == 0) return;
    // The module lies beside this library.
    Dl_info self{};
    std::string path = "libvlx11.so";
    if (dladdr(reinterpret_cast<void*>(&StartHostDesktop), &self) != 0 && self.dli_fname != nullptr) {
        const std::string library = self.dli_fname;
        const std::size_t slash = library.rfind('/');
        if (slash != std::string::npos) path = library.substr(0, slash + 1) + path;
    }
    // Without the module or its X libraries the desktop is this one alone.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return;
    using Start = bool (*)();
    auto start = reinterpret_cast<Start>(dlsym(module, "VlX11Start"));
    if (start == nullptr || !start()) dlclose(module);
}

}  // namespace vlp
