/*
 * Keeps the one pointer that Ctx() dereferences, so SetContext must run first, and reads WIN.INI
 * switches, where a missing key means off.
 */
#include "core/context.h"

#include <string>


namespace {

Context* g_current = nullptr;

}  // namespace

Context& Ctx() { return *g_current; }
void SetContext(Context* context) { g_current = context; }

bool VelbrinSwitch(const char* key) {
    char value[16] = {};
    GetProfileString("Velbrin", key, "", value, sizeof value);
    AnsiLower(value);
    const std::string v = value;
    return v == "yes" || v == "on" || v == "true" || v == "1";
}
