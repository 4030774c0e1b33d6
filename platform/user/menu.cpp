// Menus and accelerators, loaded from a module's resources.
#include "user/menu.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "kernel/modules.h"

using namespace vlp;

namespace {

// Builds, changes, searches and destroys menus, and turns key messages into commands by way of
// accelerator tables. Menus live in the desktop's handle table, and an item names its popup by
// handle. A search by command reads a sorted index cached for each menu, which holds pointers to
// menus and positions of items. Code that alters items must therefore call MenuChanged afterwards:
// it raises a shared generation count, and an index of an older generation is rebuilt before use.
// TranslateAccelerator goes through the same search to hold back commands of grayed items.
Desktop& D() { return TheDesktop(); }

struct Accel : UserObject {
    Accel() : UserObject(ObjectKind::Accel) {}
    std::vector<vlres::AccelEntry> entries;
};

// Turns a flat list with depths into nested menus. The position `i` is shared by all levels of the
// recursion: a level consumes entries until one is shallower than itself, and its caller goes on
// from there. Depths 0 (a popup), 1, 1, 0 give two items here and two in the popup.
void BuildMenu(std::span<const vlres::MenuEntry> entries, std::size_t& i, int depth, Menu& into) {
    // Sized for its items at once, not grown item by item.
    std::size_t count = 0;
    for (std::size_t j = i; j < entries.size() && entries[j].depth >= depth; ++j) count += entries[j].depth == depth;
    into.items.reserve(into.items.size() + count);
    while (i < entries.size() && entries[i].depth >= depth) {
        const vlres::MenuEntry& e = entries[i];
        if (e.depth > depth) {  // items without a popup above them
            ++i;
            continue;
        }
        ++i;
        if (e.flags & MF_POPUP) {
            auto sub = std::make_unique<Menu>();
            sub->popup = true;
            // The table owns the object after Add, so the popup is filled through this plain
            // pointer; moving the unique_ptr does not move the object.
            Menu* raw = sub.get();
            const HMENU h = D().Handles().Add(std::move(sub));
            BuildMenu(entries, i, depth + 1, *raw);
            // A popup item carries its handle as the id too, as InsertItem also does, so it can be
            // found by that value in a search by command.
            into.items.push_back(MenuItem{UINT(e.flags | MF_POPUP), h, h, TextOf(e.text)});
        } else {
            into.items.push_back(MenuItem{e.flags, e.id, 0, (e.flags & MF_SEPARATOR) ? "" : TextOf(e.text)});
        }
    }
}

// Makes the cached command indexes stale and asks for a repaint; both are needed after a change of
// items.
void MenuChanged() {
    ++D().menuCaches.generation;
    D().MarkDirty();
}

using CommandIndex = MenuCaches::CommandIndex;

// The items of a menu and the popups below it, as IndexCommands counts them.
std::size_t CountItems(HMENU h, int depth) {
    Menu* m = vlp::MenuOf(h);
    if (!m || depth > 32) return 0;
    // Separators are counted although IndexCommands leaves them out, so the sum is an upper bound,
    // good enough for a reserve.
    std::size_t count = m->items.size();
    for (const MenuItem& it : m->items)
        if (it.popup) count += CountItems(it.popup, depth + 1);
    return count;
}

// Appends items in search order: a popup item comes before the items below it, and those before
// its next sibling. FindMenuItem relies on this order to decide which of several equal ids wins.
void IndexCommands(HMENU h, int depth, CommandIndex& index) {
    Menu* m = vlp::MenuOf(h);
    if (!m || depth > 32) return;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (!(it.flags & MF_SEPARATOR)) index.items.push_back(CommandIndex::Item{it.id, m, i});
        if (it.popup) IndexCommands(it.popup, depth + 1, index);
    }
}

// Inserts at a position of `menu` (index <= size).
bool InsertItem(Menu& menu, std::size_t index, UINT flags, UINT idOrPopup, LPCSTR text) {
    MenuItem item;
    // These bits tell the call what to do and do not describe the item, so they are not stored.
    item.flags = flags & ~(MF_BYPOSITION | MF_APPEND | MF_DELETE | MF_REMOVE | MF_CHANGE);
    if (flags & MF_POPUP) {
        // Checked before the insertion, so a handle that names no menu leaves `menu` unchanged.
        if (!MenuOf(idOrPopup)) return false;
        item.popup = idOrPopup;
        item.id = idOrPopup;
        MenuOf(idOrPopup)->popup = true;
    } else {
        item.id = idOrPopup;
    }
    if (!(flags & MF_SEPARATOR)) item.text = TextOf(text);
    // A position past the end appends instead of failing.
    index = std::min(index, menu.items.size());
    menu.items.insert(menu.items.begin() + std::ptrdiff_t(index), std::move(item));
    MenuChanged();
    return true;
}

// Destroys the popups first, while the item list that names them still exists. Dropping the cached
// index along with the handle keeps a later menu that gets the same value from meeting an old
// index. The repaint is left to the callers.
void DestroyMenuTree(HMENU h, int guard = 0) {
    Menu* m = MenuOf(h);
    if (!m || guard > 32) return;
    for (const MenuItem& it : m->items)
        if (it.popup) DestroyMenuTree(it.popup, guard + 1);
    D().Handles().Remove(h);
    D().menuCaches.commandIndexes.erase(h);
    ++D().menuCaches.generation;
}

}  // namespace

namespace vlp {

Menu* MenuOf(HMENU h) { return D().Handles().Get<Menu>(h, ObjectKind::Menu); }

bool FindMenuItem(HMENU h, UINT item, UINT flags, Menu*& owner, std::size_t& index, int depth) {
    if (depth > 32) return false;
    // A position counts only the items of `h` itself, separators included; popups are not entered.
    if (flags & MF_BYPOSITION) {
        Menu* m = MenuOf(h);
        if (!m || item >= m->items.size()) return false;
        owner = m;
        index = item;
        return true;
    }
    // A current index exists only for a live menu (destroying one erases its
    // index and makes every other one stale), so it answers without a look at
    // the handle table.
    MenuCaches& caches = D().menuCaches;
    auto entry = caches.commandIndexes.find(h);
    if (entry == caches.commandIndexes.end() || entry->second.generation != caches.generation) {
        if (!MenuOf(h)) return false;
        // Reuses the vector of a stale index or creates an empty entry for a menu searched for the
        // first time.
        CommandIndex& commands = caches.commandIndexes[h];
        commands.items.clear();
        commands.items.reserve(CountItems(h, depth));
        IndexCommands(h, depth, commands);
        // In search order, then by id with the first of each id kept.
        const auto byId = [](const CommandIndex::Item& a, const CommandIndex::Item& b) { return a.id < b.id; };
        // The sort must be stable, since unique keeps the first of each run. Ids 5, 3, 5 become 3,
        // 5, 5 with the earlier 5 in front, and then 3, 5, so a duplicate id resolves to the item
        // met first.
        std::stable_sort(commands.items.begin(), commands.items.end(), byId);
        commands.items.erase(std::unique(commands.items.begin(), commands.items.end(),
                                         [](const CommandIndex::Item& a, const CommandIndex::Item& b) { return a.id == b.id; }),
                             commands.items.end());
        commands.generation = caches.generation;
        // Looked up again because `entry` may have been end() and the insertion above may have
        // rehashed the map.
        entry = caches.commandIndexes.find(h);
    }
    const std::vector<CommandIndex::Item>& items = entry->second.items;
    const auto found = std::lower_bound(items.begin(), items.end(), item,
                                        [](const CommandIndex::Item& a, UINT id) { return a.id < id; });
    // lower_bound stops at the first id not below the wanted one, which may be a larger id, hence
    // the comparison.
    if (found == items.end() || found->id != item) return false;
    owner = found->owner;
    index = found->index;
    return true;
}

// Separators are dropped, so a place in the result is not an item position: with a separator at
// position 1, result 1 is item 2. The menu loop keeps the same count in its barItems.
std::vector<MenuBarItem> MenuBarItems(HMENU menu) {
    std::vector<MenuBarItem> out;
    Menu* m = MenuOf(menu);
    if (!m) return out;
    for (const MenuItem& it : m->items) {
        if (it.flags & MF_SEPARATOR) continue;
        MenuBarItem b;
        // Only the part before the tab shows on the bar; without a tab find returns npos and
        // substr takes the whole text.
        std::string text = it.text.substr(0, it.text.find('\t'));
        b.text = StripAmpersand(text, &b.mnemonic);
        b.grayed = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        b.help = (it.flags & MF_HELP) != 0;
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace vlp

// ---------------------------------------------------------------- menus

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const vlres::ModuleResources* res = ModuleResourcesOf(instance);
    if (!res) return 0;
    for (const vlres::MenuTemplate& t : res->menus) {
        if (!ResourceNameMatches(t.name, name)) continue;
        auto bar = std::make_unique<Menu>();
        Menu* raw = bar.get();
        const HMENU h = D().Handles().Add(std::move(bar));
        std::size_t i = 0;
        // Each call builds a new tree with handles of its own, unlike LoadAccelerators, which
        // hands out a loaded table again.
        BuildMenu(t.entries, i, 0, *raw);
        return h;
    }
    return 0;
}

HMENU CreateMenu() { return D().Handles().Add(std::make_unique<Menu>()); }

HMENU CreatePopupMenu() {
    auto m = std::make_unique<Menu>();
    m->popup = true;
    return D().Handles().Add(std::move(m));
}

BOOL DestroyMenu(HMENU menu) {
    if (!MenuOf(menu)) return FALSE;
    Desktop& d = D();
    // Windows that show this menu let go of it first, so that none keeps a handle that no longer
    // names a menu.
    for (HWND h : d.ZOrder())
        if (Window* w = d.LiveWindow(h); w && w->menu == menu) w->menu = 0;
    DestroyMenuTree(menu);
    MenuChanged();
    return TRUE;
}

HMENU GetMenu(HWND window) {
    Window* w = D().LiveWindow(window);
    return w && !w->IsChild() ? w->menu : 0;
}

BOOL SetMenu(HWND window, HMENU menu) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w || w->IsChild() || (menu && !MenuOf(menu))) return FALSE;
    // Measured before and after the change, because the bar takes its rows from the client area.
    // Exchanging one bar for another of equal height therefore sends no WM_SIZE. The menu replaced
    // here is not destroyed and still has its handle.
    const RECT old = d.ClientRect(*w);
    w->menu = menu;
    d.ResizeStore(*w);
    d.MarkDirty();
    const RECT now = d.ClientRect(*w);
    if (now.bottom - now.top != old.bottom - old.top) {
        d.Invalidate(*w, nullptr, true);
        // Sent last: the handler runs program code that may destroy the window, and `w` is not
        // used after it.
        d.Send(window, WM_SIZE, w->maximized ? kSizeMaximized : kSizeRestored,
               MAKELPARAM(WORD(now.right - now.left), WORD(now.bottom - now.top)));
    }
    return TRUE;
}

// The window argument is not used; the whole desktop is marked for repaint.
void DrawMenuBar(HWND) { MenuChanged(); }

HMENU GetSubMenu(HMENU menu, std::int16_t position) {
    Menu* m = MenuOf(menu);
    if (!m || position < 0 || std::size_t(position) >= m->items.size()) return 0;
    return m->items[std::size_t(position)].popup;
}

std::int16_t GetMenuItemCount(HMENU menu) {
    Menu* m = MenuOf(menu);
    return m ? std::int16_t(m->items.size()) : -1;
}

// UINT(-1) stands for a bad position and for a popup item, 0 for a separator.
UINT GetMenuItemID(HMENU menu, std::int16_t position) {
    Menu* m = MenuOf(menu);
    if (!m || position < 0 || std::size_t(position) >= m->items.size()) return UINT(-1);
    const MenuItem& it = m->items[std::size_t(position)];
    if (it.popup) return UINT(-1);
    return (it.flags & MF_SEPARATOR) ? 0 : it.id;
}

// Comparing two readings tells a caller whether a menu was changed or destroyed in between.
DWORD GetMenuChangeCount() { return DWORD(D().menuCaches.generation); }

std::int16_t GetMenuString(HMENU menu, UINT item, LPSTR buffer, std::int16_t size, UINT flags) {
    Menu* owner = nullptr;
    std::size_t index = 0;
    // Emptied before the search, so a failed lookup leaves an empty string rather than old
    // contents.
    if (buffer && size > 0) buffer[0] = 0;
    if (!FindMenuItem(menu, item, flags, owner, index)) return 0;
    const std::string& text = owner->items[index].text;
    if (!buffer || size <= 0) return 0;
    // One byte is kept for the terminator: with size 5, "&Open" is cut to "&Ope" and 4 is
    // returned.
    const std::size_t n = std::min<std::size_t>(text.size(), std::size_t(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return std::int16_t(n);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    Menu* owner = nullptr;
    std::size_t index = 0;
    if (!FindMenuItem(menu, item, flags, owner, index)) return UINT(-1);
    const MenuItem& it = owner->items[index];
    if (it.popup) {
        Menu* sub = MenuOf(it.popup);
        const UINT count = sub ? UINT(sub->items.size()) : 0;
        // For a popup the high byte holds its item count and the low byte its flags: three items
        // and no flag but MF_POPUP give 0x0310.
        return UINT((count << 8) | ((it.flags | MF_POPUP) & 0xFF));
    }
    return UINT(it.flags & ~MF_HELP & 0xFFFF);
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    Menu* owner = nullptr;
    std::size_t index = 0;
    if (!FindMenuItem(menu, item, flags, owner, index)) return -1;
    MenuItem& it = owner->items[index];
    const UINT mask = MF_GRAYED | MF_DISABLED;
    // Only the two gray bits are returned and replaced; a check mark or other flag stays as it
    // was. A grayed item that gets enabled returns MF_GRAYED, and -1 is kept for an item not
    // found.
    const BOOL previous = BOOL(it.flags & mask);
    it.flags = UINT((it.flags & ~mask) | (flags & mask));
    MenuChanged();
    return previous;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text) {
    Menu* m = MenuOf(menu);
    if (!m) return FALSE;
    return InsertItem(*m, m->items.size(), flags, idOrPopup, text) ? TRUE : FALSE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text) {
    Menu* m = MenuOf(menu);
    if (!m) return FALSE;
    if (flags & MF_BYPOSITION) {
        const std::size_t index = position == UINT(-1) ? m->items.size() : position;
        return InsertItem(*m, index, flags, idOrPopup, text) ? TRUE : FALSE;
    }
    Menu* owner = nullptr;
    std::size_t index = 0;
    // An unknown command appends to `menu` itself. A known one may lie in a popup, and the new
    // item then goes into that popup, in front of the one found.
    if (!FindMenuItem(menu, position, MF_BYCOMMAND, owner, index)) return AppendMenu(menu, flags, idOrPopup, text);
    return InsertItem(*owner, index, flags, idOrPopup, text) ? TRUE : FALSE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    Menu* owner = nullptr;
    std::size_t index = 0;
    if (!FindMenuItem(menu, position, flags, owner, index)) return FALSE;
    // Read before the erase, which destroys the item that holds it.
    const HMENU popup = owner->items[index].popup;
    owner->items.erase(owner->items.begin() + std::ptrdiff_t(index));
    if (popup) DestroyMenuTree(popup);
    MenuChanged();
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    Menu* owner = nullptr;
    std::size_t index = 0;
    if (!FindMenuItem(menu, position, flags, owner, index)) return FALSE;
    // Takes out the item only: a popup below it stays alive under its handle and can be inserted
    // again, while DeleteMenu destroys it.
    owner->items.erase(owner->items.begin() + std::ptrdiff_t(index));
    MenuChanged();
    return TRUE;
}

// ---------------------------------------------------------------- accelerators

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    auto& loaded = D().menuCaches.accelerators;
    const vlres::ModuleResources* res = ModuleResourcesOf(instance);
    if (!res) return 0;
    for (const vlres::AccelTable& t : res->accelerators) {
        if (!ResourceNameMatches(t.name, name)) continue;
        // Keyed by the stored name, not the requested one, so requests that differ only in case
        // share one table.
        const auto key = std::make_pair(instance, std::string(t.name));
        // The cached handle is looked up again, because its object may have left the handle table;
        // then the table is loaded anew.
        if (auto it = loaded.find(key); it != loaded.end() && D().Handles().Get<Accel>(it->second, ObjectKind::Accel))
            return it->second;
        auto a = std::make_unique<Accel>();
        a->entries.assign(t.entries.begin(), t.entries.end());
        const HACCEL h = D().Handles().Add(std::move(a));
        loaded[key] = h;
        return h;
    }
    return 0;
}

std::int16_t TranslateAccelerator(HWND window, HACCEL accelerators, MSG* msg) {
    Desktop& d = D();
    Accel* a = d.Handles().Get<Accel>(accelerators, ObjectKind::Accel);
    if (!a || !msg || !d.LiveWindow(window)) return 0;
    const UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN && m != WM_CHAR && m != WM_SYSCHAR) return 0;
    // Keys typed into another top-level window (the help viewer, a dialog of
    // its own) are not this window's commands.
    if (msg->hwnd && d.LiveWindow(msg->hwnd) && d.TopLevelOf(msg->hwnd) != d.TopLevelOf(window)) return 0;
    const BYTE mods = msg->keyMods & (kModShift | kModControl | kModAlt);
    for (const vlres::AccelEntry& e : a->entries) {
        // A virtual key entry needs exactly its modifiers, so Ctrl+S does not fire on
        // Ctrl+Shift+S. A character entry compares only Alt, by the kind of message, since Shift
        // has already shaped the character.
        const BYTE want = e.flags & (FSHIFT | FCONTROL | FALT);
        bool hit = false;
        if (e.flags & FVIRTKEY)
            hit = (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) && e.key == msg->wParam && want == mods;
        else
            hit = (m == WM_CHAR || m == WM_SYSCHAR) && e.key == msg->wParam &&
                  ((want & FALT) != 0) == (m == WM_SYSCHAR);
        if (!hit) continue;
        // A command of a grayed item, or of an item in a grayed popup, is swallowed.
        Window* w = d.LiveWindow(window);
        if (w && w->menu) {
            // Gives the program the chance to gray or enable items before their state is read
            // below.
            SendMessage(window, WM_INITMENU, w->menu, 0);
            // The handler may have destroyed the window; the key still counts as used.
            if (!(w = d.LiveWindow(window))) return 1;
            // Alt+F4 is also the frame's close key: a grayed File ▸ Exit, or
            // an icon's menu, does not take it from the frame, which closes
            // the window at any time.
            const bool frameClose = m == WM_SYSKEYDOWN && msg->wParam == VK_F4 && mods == kModAlt;
            if (MenuCommandDisabled(w->menu, e.command)) return frameClose ? 0 : 1;
            // A minimized window takes no commands that its menu lists, but an accelerator for a
            // command missing from the menu still goes through.
            if (w->minimized && MenuCommandPresent(w->menu, e.command)) return frameClose ? 0 : 1;
        }
        // The 1 in the high word tells the program that the command came from an accelerator.
        SendMessage(window, WM_COMMAND, e.command, MAKELPARAM(0, 1));
        return 1;
    }
    return 0;
}

namespace vlp {

bool MenuCommandPresent(HMENU menu, UINT command) {
    Menu* owner = nullptr;
    std::size_t index = 0;
    return FindMenuItem(menu, command, MF_BYCOMMAND, owner, index);
}

// Follows the path to the first item with this command; a gray flag on any popup along it is
// enough for true. A command that is not in the menu counts as not disabled.
bool MenuCommandDisabled(HMENU menu, UINT command, int depth) {
    Menu* m = MenuOf(menu);
    if (!m || depth > 32) return false;
    for (const MenuItem& it : m->items) {
        const bool off = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        if (!it.popup && it.id == command && !(it.flags & MF_SEPARATOR)) return off;
        if (it.popup && MenuCommandPresent(it.popup, command)) return off || MenuCommandDisabled(it.popup, command, depth + 1);
    }
    return false;
}

}  // namespace vlp
