// Registration of the library's resources with the platform at load time, and
// the exports that hand out the instance and the version.
#include <cstring>
#include <string>

#include "resources/resources.h"
#include "text/textutil.h"
#include "vllib/vllib.h"

namespace {

HINSTANCE g_libraryInstance = 0;

// Runs when the shared library is loaded; the platform it links against is
// loaded first. The tables live as long as the process.
__attribute__((constructor)) void RegisterLibrary() {
    static const vlres::ModuleResources resources{
        vllib::resources::Strings(), vllib::resources::Menus(), vllib::resources::Accelerators(),
        vllib::resources::Dialogs(), vllib::resources::Icons(),
    };
    g_libraryInstance = RegisterModule("VLLIB", &resources);
}

}  // namespace

HINSTANCE GETDLLINSTANCE() { return g_libraryInstance; }

void GETVLVERSION(char* buffer) { std::strcpy(buffer, "1.10"); }

namespace vllib {

std::string LoadLibraryString(Msg id, int size) {
    char buffer[256] = {};
    if (size > 256) size = 256;
    LoadString(GETDLLINSTANCE(), UINT(id), buffer, std::int16_t(size));
    return buffer;
}

}  // namespace vllib
