#include "core/context.h"

namespace {

Context* g_current = nullptr;

}  // namespace

Context& Ctx() { return *g_current; }
void SetContext(Context* context) { g_current = context; }
