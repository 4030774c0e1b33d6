// The menu-file reader (RUNMENU) on a file of the input's bytes: it ends
// with a status, every command it lists fits its 256-byte buffer, and the
// menus of the bar before the user's and the last one stay as they were.
#include <cstring>
#include <memory>
#include <string>

#include "common.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

std::string Title(HMENU menu, int position) {
    char buffer[100] = {};
    GetMenuString(menu, UINT(position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto file = fuzz::PlatformUp() / "drive" / "test.mnu";
    fuzz::WriteFile(file, {reinterpret_cast<const char*>(data), size});
    const HMENU bar = LoadMenu(GETDLLINSTANCE(), "VLMENU");
    FUZZ_CHECK(bar != 0);
    const int items = GetMenuItemCount(bar);
    std::string before[3];
    for (int i = 0; i < 3; ++i) before[i] = Title(bar, i);
    const std::string last = Title(bar, items - 1);
    vllib::CommandList* list = nullptr;
    INITMENU(list, bar, 0);
    RUNMENU(list, 0, bar, "c:\\test.mnu");
    for (int i = 0; i < 3; ++i) FUZZ_CHECK(Title(bar, i) == before[i]);
    FUZZ_CHECK(Title(bar, GetMenuItemCount(bar) - 1) == last);
    std::unique_ptr<char[]> buffer(new char[256]);
    for (WORD n = 0; n < 64; ++n) {
        GETEXECSTR(list, n, buffer.get());
        FUZZ_CHECK(std::strlen(buffer.get()) < 256);
    }
    DONEMENU(list, 0, 0);
    DestroyMenu(bar);
    dos::ClearDosError();
    return 0;
}
