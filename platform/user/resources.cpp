// The other resources of a module: strings, icons and cursors; and the rule
// by which resources are named.
#include <algorithm>
#include <cstring>
#include <map>
#include <span>
#include <string>

#include "kernel/modules.h"
#include "user/menu.h"

using namespace vlp;

namespace {

Desktop& D() { return TheDesktop(); }

struct Icon : UserObject {
    Icon() : UserObject(ObjectKind::Icon) {}
    std::string name;
};

struct CursorObject : UserObject {
    CursorObject() : UserObject(ObjectKind::Cursor) {}
};

// Whether a string table rises strictly by id (the library's does), so that
// a lookup may halve it; any other table, and an id not found so, is searched
// whole. The answer for the table asked last is kept: the program asks one
// module again and again.
bool RisingById(std::span<const vlres::StringResource> strings) {
    thread_local const vlres::StringResource* lastData = nullptr;
    thread_local std::size_t lastSize = 0;
    thread_local bool lastRising = false;
    if (strings.data() == lastData && strings.size() == lastSize) return lastRising;
    bool rising = true;
    for (std::size_t i = 1; i < strings.size() && rising; ++i) rising = strings[i - 1].id < strings[i].id;
    lastData = strings.data();
    lastSize = strings.size();
    lastRising = rising;
    return rising;
}

}  // namespace

namespace vlp {

// A resource name: text compared without case, or "#id" for an integer name.
bool ResourceNameMatches(const char* stored, LPCSTR wanted) {
    if (!stored || !wanted) return false;
    if (IS_INTRESOURCE(wanted)) {
        const std::string id = "#" + std::to_string(std::uintptr_t(wanted));
        return EqualNoCase(stored, id);
    }
    return EqualNoCase(stored, wanted);
}

}  // namespace vlp

std::int16_t LoadString(HINSTANCE instance, UINT id, LPSTR buffer, std::int16_t size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    const vlres::ModuleResources* res = ModuleResourcesOf(instance);
    if (!res) return 0;
    const auto copy = [&](const char* text) {
        const std::size_t n = std::min<std::size_t>(std::strlen(text), std::size_t(size - 1));
        std::memcpy(buffer, text, n);
        buffer[n] = 0;
        return std::int16_t(n);
    };
    const std::span<const vlres::StringResource> strings = res->strings;
    if (RisingById(strings)) {
        const auto it = std::lower_bound(strings.begin(), strings.end(), id,
                                         [](const vlres::StringResource& s, UINT wanted) { return s.id < wanted; });
        if (it != strings.end() && it->id == id && it->text) return copy(it->text);
    }
    for (const vlres::StringResource& s : strings)
        if (s.id == id && s.text) return copy(s.text);
    return 0;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    static std::map<std::pair<HINSTANCE, std::string>, HICON> loaded;
    std::string key;
    if (instance == 0) {
        if (!IS_INTRESOURCE(name)) return 0;
        key = "#" + std::to_string(std::uintptr_t(name));
    } else {
        const vlres::ModuleResources* res = ModuleResourcesOf(instance);
        if (!res) return 0;
        for (const vlres::IconResource& i : res->icons)
            if (ResourceNameMatches(i.name, name)) key = i.name;
        if (key.empty()) return 0;
    }
    if (auto it = loaded.find({instance, key});
        it != loaded.end() && D().Handles().Get<Icon>(it->second, ObjectKind::Icon))
        return it->second;
    auto icon = std::make_unique<Icon>();
    icon->name = key;
    const HICON h = D().Handles().Add(std::move(icon));
    loaded[{instance, key}] = h;
    return h;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    static HCURSOR arrow = 0;
    if (instance != 0 || !IS_INTRESOURCE(name)) return 0;
    if (!arrow || !D().Handles().Get<CursorObject>(arrow, ObjectKind::Cursor))
        arrow = D().Handles().Add(std::make_unique<CursorObject>());
    return arrow;
}
