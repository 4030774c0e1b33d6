// The foreign windows' table and their handles.
#include "user/foreign.h"

#include "user/desktop.h"

namespace vlp {

namespace {

// Keeps the bridge's table and gives foreign windows handles from the desktop's own handle table;
// a description comes back only when the table has a describe function and the handle is of the
// foreign kind.
const ForeignWindows* g_foreign = nullptr;

struct ForeignHandle : UserObject {
    ForeignHandle() : UserObject(ObjectKind::Foreign) {}
};

}  // namespace

void SetForeignWindows(const ForeignWindows* table) { g_foreign = table; }
const ForeignWindows* TheForeignWindows() { return g_foreign; }

HWND ReserveForeignHandle() { return TheDesktop().Handles().Add(std::make_unique<ForeignHandle>()); }

void ReleaseForeignHandle(HWND handle) {
    // The kind check keeps this from removing a window or menu.
    if (IsForeignHandle(handle)) TheDesktop().Handles().Remove(handle);
}

bool IsForeignHandle(HWND handle) {
    return handle != 0 && HaveDesktop() && TheDesktop().Handles().Get<ForeignHandle>(handle, ObjectKind::Foreign);
}

bool DescribeForeign(HWND handle, ForeignWindowInfo& out) {
    return g_foreign && g_foreign->describe && IsForeignHandle(handle) && g_foreign->describe(handle, out);
}

}  // namespace vlp
