// Window classes, creation and destruction, placement, text and the queries
// on windows.
#include <algorithm>
#include <cstring>

#include "kernel/kernel.h"
#include "user/desktop.h"
#include "user/foreign.h"
#include "vlplatform/text.h"

using namespace vlp;

namespace {

// Runs windows through their life on the shared Desktop: registers classes, creates, places, shows
// and destroys windows, and answers queries about them. Callers hold handles, which the Desktop
// turns into Window objects; a handle with no live window here may belong to a foreign window of
// the host, and several queries and show requests then go to that side. PlaceWindow carries out a
// move or resize and reports it with WM_SIZE and WM_MOVE. Sending a message runs the window's own
// procedure, which may destroy the window, so a Window pointer has to be looked up again by handle
// before it is used after a send.
Desktop& D() { return TheDesktop(); }

}  // namespace

// Compares the client area before and after the new rectangle is stored, and reports just what
// changed: WM_SIZE for a new client width or height, WM_MOVE for a new client origin. With
// forceSize both are sent even if nothing changed. sizeType is passed on as the WPARAM of WM_SIZE
// and has no other effect here.
void vlp::PlaceWindow(Window& w, const RECT& r, WPARAM sizeType, bool forceSize) {
    Desktop& d = D();
    const HWND h = w.handle;
    // The old geometry has to be read before w.rect is overwritten, since both are worked out from
    // the window itself.
    const RECT oldClient = d.ClientRect(w);
    const POINT oldOrigin = d.ClientOrigin(w);
    w.rect = r;
    d.ResizeStore(w);
    const RECT client = d.ClientRect(w);
    const POINT origin = d.ClientOrigin(w);
    const int cw = client.right - client.left, ch = client.bottom - client.top;
    const bool sized = forceSize || cw != oldClient.right - oldClient.left || ch != oldClient.bottom - oldClient.top;
    d.MarkDirty();
    if (sized) {
        d.Invalidate(w, nullptr, true);
        d.Send(h, WM_SIZE, sizeType, MAKELPARAM(WORD(cw), WORD(ch)));
    }
    // The WM_SIZE handler may have destroyed the window, and w would then dangle; the reference is
    // used again only once the handle proves live.
    Window* again = d.LiveWindow(h);
    if (!again) return;
    // A child is told its client position relative to its parent (its rectangle's corner plus the
    // client offset), a top-level window its client origin on the screen.
    const POINT rel = w.IsChild() ? POINT{std::int16_t(r.left + client.left), std::int16_t(r.top + client.top)} : origin;
    if (origin.x != oldOrigin.x || origin.y != oldOrigin.y || forceSize)
        d.Send(h, WM_MOVE, 0, MAKELPARAM(WORD(rel.x), WORD(rel.y)));
}

namespace {

// Lets callers leave out forceSize, so that an ordinary move sends no message for what stayed the
// same.
void Place(Window& w, const RECT& r, WPARAM sizeType, bool forceSize = false) { PlaceWindow(w, r, sizeType, forceSize); }

}  // namespace

// ---------------------------------------------------------------- classes

ATOM RegisterClass(const WNDCLASS* wc) {
    // The integer-name test comes before the name is dereferenced: such a name is a number in a
    // pointer's place and cannot be read as text.
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName) return 0;
    Desktop& d = D();
    // Each module has classes of its own: the same name may be registered
    // once per module (every program's terminal window class is its own).
    if (d.OwnClass(wc->lpszClassName, wc->hInstance)) return 0;
    return d.AddClass(*wc, false)->atom;
}

// The two name pointers handed back point into the class's own strings and are not copies, so they
// hold only as long as the class does and its names stay unchanged. A class without a menu gives a
// null menu name.
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc) {
    WindowClass* c = D().FindClass(className, instance);
    if (!c || !wc) return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = c->clsExtra;
    wc->cbWndExtra = c->wndExtra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    wc->lpszMenuName = c->menuName.empty() ? nullptr : c->menuName.c_str();
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

// Changes the class and not just the window, so other windows of the same class see the new value
// too. Returns the old value; 0 can therefore mean a previous value of 0, an index not handled
// here or no such window.
WORD SetClassWord(HWND window, std::int16_t index, WORD value) {
    Window* w = D().LiveWindow(window);
    if (!w || !w->cls) return 0;
    WindowClass& c = *w->cls;
    WORD old = 0;
    switch (index) {
    case GCW_HBRBACKGROUND: old = c.background; c.background = value; break;
    case GCW_HCURSOR: old = c.cursor; c.cursor = value; break;
    case GCW_HICON: old = c.icon; c.icon = value; break;
    case GCW_STYLE: old = c.style; c.style = value; break;
    default: return 0;
    }
    D().MarkDirty();
    return old;
}

namespace {

// The module that owns a class: the one that registered it, or the window
// system for its own classes.
HINSTANCE ModuleOf(const WindowClass& c) { return c.instance ? c.instance : SystemModule(); }

// Window procedures have no 16-bit address on this host; each is given one
// the first time it is asked for: the code selector of its module (the
// module's handle with the bits of a local-table, ring-3 selector) and an
// offset that counts that module's procedures, so the same run of a
// program shows the same addresses.
LONG ProcAddress(WNDPROC proc, HINSTANCE module) {
    // Looks the pair of module and procedure up in the Desktop's table and adds it if new. The
    // first procedure of a module gets offset 0x0010, the second 0x0210, the third 0x0410. For a
    // module handle 0x1230 the selector is 0x1237, so its second procedure shows as 0x12370210. A
    // null procedure gives 0.
    if (!proc) return 0;
    Desktop& d = D();
    auto& offsets = d.procAddresses;
    // The module is part of the key, so one procedure asked for under two modules has an address
    // in each.
    const auto key = std::make_pair(module, reinterpret_cast<std::uintptr_t>(proc));
    auto it = offsets.find(key);
    if (it == offsets.end()) {
        WORD count = 0;
        // The next offset comes from the number of entries the module already has, so entries must
        // stay in the table: taking one out would let a later procedure repeat an offset in use.
        for (const auto& [k, offset] : offsets)
            if (k.first == module) ++count;
        it = offsets.emplace(key, WORD(0x0010 + 0x0200 * count)).first;
    }
    return MAKELONG(it->second, WORD(module | 0x0007));
}

}  // namespace

WORD GetClassWord(HWND window, std::int16_t index) {
    Window* w = D().LiveWindow(window);
    // The foreign lookup is made only when there is no live window here and the index is one a
    // foreign window can answer; other indexes fall through to 0.
    if (ForeignWindowInfo f; !w && index == GCW_HMODULE && DescribeForeign(window, f)) return f.instance;
    if (!w || !w->cls) return 0;
    const WindowClass& c = *w->cls;
    switch (index) {
    case GCW_HBRBACKGROUND: return c.background;
    case GCW_HCURSOR: return c.cursor;
    case GCW_HICON: return c.icon;
    case GCW_HMODULE: return ModuleOf(c);
    case GCW_CBWNDEXTRA: return WORD(c.wndExtra);
    case GCW_CBCLSEXTRA: return WORD(c.clsExtra);
    case GCW_STYLE: return c.style;
    default: return 0;
    }
}

// Answers GCL_WNDPROC alone, and with the class's procedure, even where the window itself has been
// given another one.
LONG GetClassLong(HWND window, std::int16_t index) {
    Window* w = D().LiveWindow(window);
    if (!w || !w->cls || index != GCL_WNDPROC) return 0;
    return ProcAddress(w->cls->proc, ModuleOf(*w->cls));
}

WORD GetWindowWord(HWND window, std::int16_t index) {
    Window* w = D().LiveWindow(window);
    if (ForeignWindowInfo f; !w && index == GWW_HINSTANCE && DescribeForeign(window, f)) return f.instance;
    if (!w) return 0;
    switch (index) {
    case GWW_HINSTANCE: return w->instance;
    // For a top-level window this gives its owner, because GetParent does.
    case GWW_HWNDPARENT: return GetParent(window);
    case GWW_ID: return w->id;
    default: return 0;
    }
}

// Answers for the style, the window procedure and a dialog's user value; of a foreign window only
// the style is known. Any other index gives 0.
LPARAM GetWindowLong(HWND window, std::int16_t index) {
    Window* w = D().LiveWindow(window);
    if (ForeignWindowInfo f; !w && index == GWL_STYLE && DescribeForeign(window, f)) return LPARAM(LONG(f.style));
    if (!w) return 0;
    switch (index) {
    case GWL_STYLE: {
        // The state bits follow the window's state, whatever it was made with.
        DWORD style = w->style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
        if (w->visible) style |= WS_VISIBLE;
        if (w->minimized) style |= WS_MINIMIZE;
        // IsZoomed is false for an icon, so a window minimised while maximised reports WS_MINIMIZE
        // without WS_MAXIMIZE, although its maximized flag is still set.
        if (IsZoomed(window)) style |= WS_MAXIMIZE;
        return LPARAM(LONG(style));
    }
    case GWL_WNDPROC: {
        // A procedure of the window's own (a subclass) belongs to the window's module.
        const bool classProc = w->cls && w->proc == w->cls->proc;
        return LPARAM(ProcAddress(w->proc, classProc ? ModuleOf(*w->cls) : (w->instance ? w->instance : SystemModule())));
    }
    case DWL_USER:
        // The slot is missing for a window that DialogUserSlot does not know, and the answer is
        // then 0.
        if (LPARAM* slot = DialogUserSlot(window)) return *slot;
        return 0;
    default: return 0;
    }
}

// Only DWL_USER can be set, and only where the window has such a slot; any other index changes
// nothing and returns 0. The previous value is read before the write because it is the result.
LPARAM SetWindowLong(HWND window, std::int16_t index, LPARAM value) {
    LPARAM* slot = index == DWL_USER ? DialogUserSlot(window) : nullptr;
    if (!slot) return 0;
    const LPARAM before = *slot;
    *slot = value;
    return before;
}

std::int16_t GetClassName(HWND window, LPSTR buffer, std::int16_t size) {
    Window* w = D().LiveWindow(window);
    // A size of zero or less skips the foreign branch, since the cast to size_t would turn a
    // negative size into a huge one; the line for own windows passes 0 for the same reason.
    if (ForeignWindowInfo f; !w && size > 0 && DescribeForeign(window, f))
        return std::int16_t(CopyTruncated(f.className, buffer, std::size_t(size)));
    if (!w || !w->cls) return 0;
    return std::int16_t(CopyTruncated(w->cls->name, buffer, size > 0 ? std::size_t(size) : 0));
}

// ---------------------------------------------------------------- creation

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, std::int16_t x, std::int16_t y,
                  std::int16_t width, std::int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param) {
    // Builds the Window, registers its handle, links it into its parent or the z-order, then sends
    // WM_NCCREATE, WM_CREATE, and the first WM_SIZE and WM_MOVE before showing it. The handle must
    // be registered and linked first, because the handlers already work with it. Returns 0 if the
    // class or a child's parent is missing, if a handler refuses, or if the window is gone by the
    // end.
    Desktop& d = D();
    WindowClass* cls = d.FindClass(className, instance);
    if (!cls) return 0;
    const bool child = (style & WS_CHILD) != 0;
    Window* parentWindow = d.LiveWindow(parent);
    if (child && !parentWindow) return 0;

    auto owned = std::make_unique<Window>();
    // The reference stays good after the unique_ptr is moved into the handle table, as the move
    // hands over the pointer and leaves the object where it is.
    Window& w = *owned;
    w.cls = cls;
    // The three state bits are held back: a new window starts hidden and in its normal state, and
    // ShowWindow applies them at the end from the caller's style.
    w.style = style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    w.instance = instance;
    w.proc = cls->proc;
    w.task = d.Task();
    if (child) {
        w.parent = parent;
        // A child has no menu, so the menu argument carries its id instead.
        w.id = menu;
    } else {
        // The owner is stored as a top-level window even if a child was passed. DestroyWindow
        // relies on this when it looks for owned windows by comparing owner with the handle being
        // destroyed.
        w.owner = parent ? d.TopLevelOf(parent) : 0;
        w.menu = menu;
        if (!w.menu && !cls->menuName.empty()) w.menu = LoadMenu(instance, cls->menuName.c_str());
    }
    // Default placement: a cascade of windows three quarters of the screen.
    const bool cascaded = !child && x == CW_USEDEFAULT;
    if (cascaded) {
        // Each window placed by default steps two cells right and one down, and the ninth starts
        // over: slot 3 is at column 6, row 3, and slot 8 % 8 is back at 0.
        const int slot = d.defaultPlacements++ % 8;
        x = std::int16_t(slot * 2 * kCellWidth);
        y = std::int16_t(slot * kCellHeight);
    } else if (x == CW_USEDEFAULT) {
        // Reached only by a child, which is not cascaded; y is dropped along with x.
        x = y = 0;
    }
    // A default width sets the height as well, whatever height was passed. On a screen of 80 by 24
    // cells the window becomes 60 by 18.
    if (width == CW_USEDEFAULT) {
        width = std::int16_t(d.ScreenWidth() * 3 / 4);
        height = std::int16_t(d.ScreenHeight() * 3 / 4);
    }
    w.rect = RECT{x, y, std::int16_t(x + std::max<int>(0, width)), std::int16_t(y + std::max<int>(0, height))};
    // The cascade stays within the desktop.
    if (cascaded) w.rect = d.FitOnScreen(w.rect);
    // normalRect is where a restore returns the window to, so it needs a value before the window
    // is first maximised or minimised.
    w.normalRect = w.rect;

    const HWND h = d.Handles().Add(std::move(owned));
    if (!h) return 0;
    // The two lists run in opposite directions: the last child is the topmost, while the last
    // window of the z-order is the lowest.
    if (child)
        parentWindow->children.push_back(h);
    else
        d.ZOrder().push_back(h);  // new windows start below the others until shown
    // The rectangle was set directly and not through PlaceWindow, so the store has to be fitted to
    // it here, before a handler can run.
    d.ResizeStore(w);

    // Carries x, y, width and height after the defaults are filled in, but x and y from before a
    // cascaded window was fitted to the screen. The title is not stored in this method; it reaches
    // the window through lpszName. The structure lives on the stack, so a handler may read it only
    // during the message.
    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = LONG(style);
    cs.lpszName = title;
    cs.lpszClass = className;
    // A zero answer refuses the window. If the handler destroyed the window itself, the
    // DestroyWindow call finds no live window and does nothing.
    if (!d.Send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !d.LiveWindow(h)) {
        DestroyWindow(h);
        return 0;
    }
    // Here the refusal is -1; a 0 from WM_CREATE lets creation go on, unlike a 0 from WM_NCCREATE.
    if (d.Send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !d.LiveWindow(h)) {
        DestroyWindow(h);
        return 0;
    }
    // The rectangle does not change, so the call is forced: otherwise the program would not get
    // its first WM_SIZE and WM_MOVE.
    Place(w, w.rect, kSizeRestored, true);
    if (!d.LiveWindow(h)) return 0;
    // A child is just marked visible, with no WM_SHOWWINDOW and no activation. A top-level window
    // goes through ShowWindow, where WS_MAXIMIZE wins if both state bits were given.
    if (style & WS_VISIBLE) {
        if (child) {
            w.visible = true;
            d.Invalidate(w, nullptr, true);
            d.MarkDirty();
        } else {
            ShowWindow(h, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW);
        }
    }
    return d.LiveWindow(h) ? h : 0;
}

namespace {

// Sends WM_DESTROY from the top down, a window before its children. The passes of the teardown
// look windows up with WindowOf and not LiveWindow, because the tree is already flagged as
// destroyed.
void SendDestroy(HWND h) {
    Desktop& d = D();
    Window* w = d.WindowOf(h);
    if (!w) return;
    d.Send(h, WM_DESTROY, 0, 0);
    // A copy, since a handler run in the loop may change the list of children.
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) SendDestroy(c);
}

// Sends WM_NCDESTROY from the bottom up, so this is the last message of the two and a parent gets
// it after its children.
void SendNcDestroy(HWND h) {
    Desktop& d = D();
    Window* w = d.WindowOf(h);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) SendNcDestroy(c);
    d.Send(h, WM_NCDESTROY, 0, 0);
}

// Flags the window and everything below it without sending a message, so the whole tree is marked
// before a handler runs.
void MarkDestroyed(HWND h) {
    Desktop& d = D();
    Window* w = d.WindowOf(h);
    if (!w) return;
    w->destroyed = true;
    for (HWND c : w->children) MarkDestroyed(c);
}

// Drops what the Desktop still holds for the tree, children first: a caret in the window, its
// queued messages and at last the handle's object. It must follow the two message passes, which
// still need the objects.
void Release(HWND h) {
    Desktop& d = D();
    Window* w = d.WindowOf(h);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) Release(c);
    if (d.WindowCaret().window == h) d.WindowCaret() = Caret{};
    d.PurgeMessages(h);
    d.Bury(h);
}

}  // namespace

// Works in a fixed order: owned windows, hiding, handing on activation or focus, flagging the
// tree, WM_DESTROY, WM_NCDESTROY, unlinking, release. Returns FALSE for the desktop window or a
// handle that is not live here, foreign ones included.
BOOL DestroyWindow(HWND window) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w || window == d.DesktopWindow()) return FALSE;
    // Windows owned by this one go first.
    if (!w->IsChild()) {
        // A copy, because each nested DestroyWindow takes its window out of the z-order while the
        // loop runs.
        std::vector<HWND> all = d.ZOrder();
        for (HWND h : all)
            if (Window* o = d.LiveWindow(h); o && o->owner == window) DestroyWindow(h);
        // The handlers of the owned windows may have destroyed this one as well; it is gone as
        // asked, so the answer is TRUE.
        w = d.LiveWindow(window);
        if (!w) return TRUE;
    }
    if (w->visible) {
        if (!w->IsChild()) d.KeepScreenBeforeLastWindowGoes(window);
        w->visible = false;
        d.MarkDirty();
        if (w->IsChild()) {
            // The parent has to repaint the area the child covered.
            if (Window* p = d.LiveWindow(w->parent)) d.Invalidate(*p, &w->rect, true);
        }
    }
    if (!w->IsChild())
        d.ActivateNext(window);
    else if (d.Focus() && d.IsDescendant(window, d.Focus()))
        d.SetFocus(w->parent);
    // Catches focus that is still inside the tree after the step above, so that it does not stay
    // on a window about to go.
    if (d.Focus() && d.IsDescendant(window, d.Focus())) d.SetFocus(0);
    MarkDestroyed(window);
    SendDestroy(window);
    SendNcDestroy(window);
    // Handlers ran in between, so the object is looked up afresh before it is unlinked; if it is
    // already gone, nothing is left to do.
    w = d.WindowOf(window);
    if (!w) return TRUE;
    if (w->IsChild()) {
        if (Window* p = d.WindowOf(w->parent)) {
            auto& v = p->children;
            v.erase(std::remove(v.begin(), v.end(), window), v.end());
        }
    } else {
        auto& z = d.ZOrder();
        z.erase(std::remove(z.begin(), z.end(), window), z.end());
    }
    Release(window);
    d.MarkDirty();
    return TRUE;
}

BOOL IsWindow(HWND window) {
    ForeignWindowInfo f;
    // The conditional binds more loosely than ||, so this reads as (live here or foreign) ? TRUE :
    // FALSE.
    return D().LiveWindow(window) || DescribeForeign(window, f) ? TRUE : FALSE;
}

namespace {

// A foreign window's state bit; false for any other handle.
bool ForeignStyle(HWND window, DWORD bit) {
    ForeignWindowInfo f;
    return DescribeForeign(window, f) && (f.style & bit);
}

// Hands a system command or a show request to a foreign window's bridge.
bool ActForeign(HWND window, ForeignAction action) {
    // The bridge and its act function are both optional; without them, or for a handle that is not
    // foreign, the request is dropped and the result is false.
    const ForeignWindows* f = TheForeignWindows();
    return f && f->act && IsForeignHandle(window) && f->act(window, action);
}

}  // namespace

// Climbs from the window through its parents: one hidden ancestor makes it invisible, and reaching
// a visible top-level window makes it visible. A child whose parent is no longer live ends the
// loop and counts as invisible. Owners play no part.
BOOL IsWindowVisible(HWND window) {
    Desktop& d = D();
    if (!d.LiveWindow(window)) return ForeignStyle(window, WS_VISIBLE) ? TRUE : FALSE;
    for (Window* w = d.LiveWindow(window); w; w = w->IsChild() ? d.LiveWindow(w->parent) : nullptr) {
        if (!w->visible) return FALSE;
        if (!w->IsChild()) return TRUE;
    }
    return FALSE;
}

BOOL IsIconic(HWND window) {
    Window* w = D().LiveWindow(window);
    if (!w) return ForeignStyle(window, WS_MINIMIZE) ? TRUE : FALSE;
    return w && w->minimized ? TRUE : FALSE;
}

// An icon that was maximised remembers it for its restore, but is not zoomed.
BOOL IsZoomed(HWND window) {
    Window* w = D().LiveWindow(window);
    if (!w) return ForeignStyle(window, WS_MAXIMIZE) ? TRUE : FALSE;
    return w && w->maximized && !w->minimized ? TRUE : FALSE;
}

// ---------------------------------------------------------------- showing

int Desktop::PlaceIcon(HWND h) {
    // Gives a minimised window the lowest free slot and sets its rectangle to that slot's cells,
    // left to right and then upward from the bottom row. A window that already has a slot keeps
    // it. On 80 by 25 cells a row holds 80 / 12 = 6 icons, so slot 7 is at column 12, row 23.
    // Returns the slot, or -1 if there is no window.
    Window* w = WindowOf(h);
    if (!w) return -1;
    if (w->iconSlot < 0) {
        std::vector<bool> used;
        // Marks the slots of the other icons: with 0 and 2 taken the search below stops at 1.
        // Hidden icons count too, so their places stay reserved.
        for (HWND o : zorder_) {
            Window* x = LiveWindow(o);
            if (x && x != w && x->minimized && x->iconSlot >= 0) {
                if (used.size() <= std::size_t(x->iconSlot)) used.resize(x->iconSlot + 1);
                used[x->iconSlot] = true;
            }
        }
        int slot = 0;
        while (std::size_t(slot) < used.size() && used[slot]) ++slot;
        w->iconSlot = slot;
    }
    constexpr int kIconCells = 12;
    // At least one per row, or a screen narrower than 12 cells would make the divisor below zero.
    const int perRow = std::max(1, ScreenColumns() / kIconCells);
    const int col = (w->iconSlot % perRow) * kIconCells;
    const int row = ScreenRows() - 1 - w->iconSlot / perRow;
    // The rectangle is 11 cells wide in a step of 12, which leaves a blank cell between
    // neighbours. It overwrites the window's own rectangle, so the caller must have saved that in
    // normalRect first.
    w->rect = RECT{std::int16_t(col * kCellWidth), std::int16_t(row * kCellHeight),
                   std::int16_t((col + kIconCells - 1) * kCellWidth), std::int16_t((row + 1) * kCellHeight)};
    return w->iconSlot;
}

// Returns whether the window was visible before the call, not whether it worked. A foreign window
// has the request passed to its bridge, where hiding and showing without activation are ignored.
BOOL ShowWindow(HWND window, std::int16_t show) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) {
        const BOOL wasVisible = ForeignStyle(window, WS_VISIBLE) ? TRUE : FALSE;
        switch (show) {
        case SW_SHOWMINIMIZED: case SW_MINIMIZE: case SW_SHOWMINNOACTIVE: ActForeign(window, ForeignAction::Minimize); break;
        case SW_SHOWMAXIMIZED: ActForeign(window, ForeignAction::Maximize); break;
        case SW_RESTORE: case SW_SHOWNORMAL: ActForeign(window, ForeignAction::Restore); break;
        case SW_HIDE: case SW_SHOWNOACTIVATE: case SW_SHOWNA: break;
        default: ActForeign(window, ForeignAction::Activate); break;
        }
        return wasVisible;
    }
    const BOOL wasVisible = w->visible ? TRUE : FALSE;
    const HWND h = window;
    // A child knows only shown and hidden: any command but SW_HIDE shows it, and those for
    // minimising or maximising do no more than that.
    if (w->IsChild()) {
        const bool vis = show != SW_HIDE;
        if (vis != w->visible) {
            d.Send(h, WM_SHOWWINDOW, vis ? 1 : 0, 0);
            if (!(w = d.LiveWindow(h))) return wasVisible;
            w->visible = vis;
            if (vis) d.Invalidate(*w, nullptr, true);
            if (Window* p = d.LiveWindow(w->parent)) d.Invalidate(*p, &w->rect, true);
            // Focus must not stay in a hidden child or below it, so it goes to the parent.
            if (!vis && d.Focus() && d.IsDescendant(h, d.Focus())) d.SetFocus(w->parent);
            d.MarkDirty();
        }
        return wasVisible;
    }

    // Makes the window visible, sending WM_SHOWWINDOW only if it was hidden. It also refreshes the
    // outer w after the send; on false the window is gone and w is null, so the caller must return
    // without using it.
    auto showIt = [&]() -> bool {
        if (!w->visible) {
            d.Send(h, WM_SHOWWINDOW, 1, 0);
            if (!(w = d.LiveWindow(h))) return false;
            w->visible = true;
            d.Invalidate(*w, nullptr, true);
            d.MarkDirty();
        }
        return true;
    };

    switch (show) {
    case SW_HIDE:
        if (w->visible) {
            d.Send(h, WM_SHOWWINDOW, 0, 0);
            if (!(w = d.LiveWindow(h))) return wasVisible;
            w->visible = false;
            d.MarkDirty();
            d.ActivateNext(h);
        }
        return wasVisible;

    case SW_SHOWMAXIMIZED: {
        // An icon's rect is its slot at the bottom of the screen. It is put back to the normal
        // rectangle first, or the next step would save the icon's place as the one to restore to.
        if (w->minimized) {
            w->minimized = false;
            d.NotePaintPending();
            w->iconSlot = -1;
            w->rect = w->normalRect;
        }
        // Skipped if already maximised, since rect is then the maximised one and would overwrite
        // the place to return to.
        if (!w->maximized) w->normalRect = w->rect;
        RECT r;
        d.MaximizeGeometry(*w, r);
        if (!(w = d.LiveWindow(h))) return wasVisible;
        if (!showIt()) return wasVisible;
        d.Activate(h);
        if (!(w = d.LiveWindow(h))) return wasVisible;
        w->maximized = true;
        w->style |= WS_MAXIMIZE;
        Place(*w, r, kSizeMaximized, true);
        return wasVisible;
    }

    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: {
        if (!w->minimized) {
            // If the window is maximised, normalRect already holds its earlier place. The
            // maximized flag is left on, which is how SW_RESTORE later knows to bring back the
            // maximised window.
            if (!w->maximized) w->normalRect = w->rect;
            w->minimized = true;
            w->style |= WS_MINIMIZE;
            if (!showIt()) return wasVisible;
            d.PlaceIcon(h);
            d.MarkDirty();
            // Sent directly with a size of zero, as PlaceIcon sets the rectangle without going
            // through PlaceWindow.
            d.Send(h, WM_SIZE, kSizeMinimized, 0);
            if (!(w = d.LiveWindow(h))) return wasVisible;
        } else if (!showIt()) {
            return wasVisible;
        }
        // SW_SHOWMINIMIZED activates the icon; the other two commands hand activation to another
        // window.
        if (show == SW_SHOWMINIMIZED)
            d.Activate(h);
        else
            d.ActivateNext(h);
        return wasVisible;
    }

    case SW_RESTORE:
    case SW_SHOWNORMAL: {
        const bool change = w->minimized || w->maximized;
        // Must be read before the minimized flag is cleared below, or an icon that had been
        // maximised would look like a window maximised on the screen.
        const bool wasMax = w->maximized && !w->minimized;
        if (w->minimized) {
            w->minimized = false;
            d.NotePaintPending();
            w->iconSlot = -1;
            w->style &= ~WS_MINIMIZE;
        }
        // Restoring an icon that was maximised before brings back the maximised window.
        if (change && w->maximized && !wasMax && show == SW_RESTORE) {
            RECT r;
            d.MaximizeGeometry(*w, r);
            if (!(w = d.LiveWindow(h)) || !showIt()) return wasVisible;
            d.Activate(h);
            if (!(w = d.LiveWindow(h))) return wasVisible;
            Place(*w, r, kSizeMaximized, true);
            return wasVisible;
        }
        // Reached by SW_SHOWNORMAL even for an icon that was maximised: that command drops the
        // maximised state where SW_RESTORE brings it back.
        w->maximized = false;
        w->style &= ~WS_MAXIMIZE;
        if (!showIt()) return wasVisible;
        d.Activate(h);
        if (!(w = d.LiveWindow(h))) return wasVisible;
        // A window that was neither minimised nor maximised keeps its rectangle and gets no
        // WM_SIZE or WM_MOVE from here.
        if (change) Place(*w, w->normalRect, kSizeRestored, true);
        return wasVisible;
    }

    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        // The window is made visible without activation, and its minimised or maximised state is
        // left alone.
        showIt();
        return wasVisible;

    default:  // SW_SHOW and anything unknown
        if (!showIt()) return wasVisible;
        d.Activate(h);
        return wasVisible;
    }
}

void BringWindowToTop(HWND window) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) return;
    if (w->IsChild()) {
        if (Window* p = d.LiveWindow(w->parent)) {
            auto& v = p->children;
            // The end of the list is the top among the children, so the child is taken out and
            // added again there.
            v.erase(std::remove(v.begin(), v.end(), window), v.end());
            v.push_back(window);
            d.MarkDirty();
        }
        return;
    }
    d.Activate(window);
}

HWND SetActiveWindow(HWND window) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) {
        // The host's window system activates a foreign window; this desktop's
        // own active window stays what it was.
        ActForeign(window, ForeignAction::Activate);
        return d.Active();
    }
    return d.Activate(window);
}

HWND GetActiveWindow() { return D().Active(); }

HWND SetFocus(HWND window) {
    Desktop& d = D();
    // Zero is let through and clears the focus; a handle that is not live here leaves the focus as
    // it is and returns its holder.
    if (window != 0 && !d.LiveWindow(window)) return d.Focus();
    return d.SetFocus(window);
}

HWND GetFocus() { return D().Focus(); }

void SetWindowText(HWND window, LPCSTR text) {
    if (!D().LiveWindow(window)) return;
    // Goes through a message so that the window's own procedure decides what its text is; null
    // becomes an empty string, so a handler gets a readable pointer.
    SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

std::int16_t GetWindowText(HWND window, LPSTR buffer, std::int16_t size) {
    if (!buffer || size <= 0) return 0;
    // Ended at once, so the caller has an empty string if the window is unknown or its handler
    // writes nothing.
    buffer[0] = 0;
    if (ForeignWindowInfo f; !D().LiveWindow(window) && DescribeForeign(window, f))
        return std::int16_t(CopyTruncated(f.title, buffer, std::size_t(size)));
    if (!D().LiveWindow(window)) return 0;
    return std::int16_t(SendMessage(window, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer)));
}

std::int16_t GetWindowTextLength(HWND window) {
    if (ForeignWindowInfo f; !D().LiveWindow(window) && DescribeForeign(window, f))
        return std::int16_t(std::min<std::size_t>(f.title.size(), 0x7FFF));
    if (!D().LiveWindow(window)) return 0;
    return std::int16_t(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

// Gives the client area with its corner at 0,0, so right and bottom are its width and height. An
// icon or an unknown window gives an empty rectangle.
void GetClientRect(HWND window, RECT* rect) {
    if (!rect) return;
    *rect = RECT{};
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (ForeignWindowInfo f; !w && DescribeForeign(window, f)) *rect = f.client;
    if (!w) return;
    if (w->minimized) return;
    RECT c = d.ClientRect(*w);
    *rect = RECT{0, 0, std::int16_t(c.right - c.left), std::int16_t(c.bottom - c.top)};
}

// Gives the whole window in screen coordinates, so a child's corner is counted from the screen and
// not from its parent.
void GetWindowRect(HWND window, RECT* rect) {
    if (!rect) return;
    *rect = RECT{};
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (ForeignWindowInfo f; !w && DescribeForeign(window, f)) *rect = f.rect;
    if (!w) return;
    const POINT o = d.WindowOrigin(*w);
    *rect = RECT{o.x, o.y, std::int16_t(o.x + w->Width()), std::int16_t(o.y + w->Height())};
}

void MoveWindow(HWND window, std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, BOOL repaint) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    // A foreign window is moved by its bridge; a negative width or height counts as 0, as for own
    // windows.
    if (const ForeignWindows* f = TheForeignWindows(); !w && f && f->place && IsForeignHandle(window)) {
        f->place(window, RECT{x, y, std::int16_t(x + std::max<int>(0, width)), std::int16_t(y + std::max<int>(0, height))});
        return;
    }
    if (!w || window == d.DesktopWindow()) return;
    RECT r{x, y, std::int16_t(x + std::max<int>(0, width)), std::int16_t(y + std::max<int>(0, height))};
    if (w->IsChild()) {
        if (Window* p = d.LiveWindow(w->parent)) {
            // Both the area being left and the one being entered are marked in the parent, and
            // this must come before Place overwrites w->rect.
            d.Invalidate(*p, &w->rect, true);
            d.Invalidate(*p, &r, true);
        }
        Place(*w, r, kSizeRestored);
        return;
    }
    // The icon stays in its slot; the new rectangle is kept as the normal one and takes effect
    // when the window returns to its normal state.
    if (w->minimized) {
        w->normalRect = r;
        return;
    }
    // Placing a maximised window explicitly makes it a normal one, with the new rectangle as its
    // place to restore to.
    w->maximized = false;
    w->style &= ~WS_MAXIMIZE;
    w->normalRect = r;
    Place(*w, r, kSizeRestored);
    if ((w = d.LiveWindow(window)) && repaint) d.Invalidate(*w, nullptr, true);
}

HINSTANCE GetWindowInstance(HWND window) {
    Window* w = D().LiveWindow(window);
    if (ForeignWindowInfo f; !w && DescribeForeign(window, f)) return f.instance;
    return w ? w->instance : 0;
}

HWND GetParent(HWND window) {
    Window* w = D().LiveWindow(window);
    if (!w) return 0;
    return w->IsChild() ? w->parent : w->owner;
}

// Returns whether the window was disabled before the call. The style is changed before WM_ENABLE
// is sent, so a handler that asks sees the new state.
BOOL EnableWindow(HWND window, BOOL enable) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) return FALSE;
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // True when nothing would change: enabling an enabled window compares true with !FALSE. No
    // message is sent then.
    if (bool(enable) == !wasDisabled) return wasDisabled;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    // A disabled window must not keep the keyboard, nor may a child inside it.
    if (!enable && d.Focus() && d.IsDescendant(window, d.Focus())) d.SetFocus(0);
    d.Send(window, WM_ENABLE, enable ? 1 : 0, 0);
    if ((w = d.LiveWindow(window))) d.Invalidate(*w, nullptr, false);
    d.MarkDirty();
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
    Window* w = D().LiveWindow(window);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param) {
    if (!proc) return FALSE;
    Desktop& d = D();
    // Works on a copy, since the callback may create, destroy or reorder windows; those destroyed
    // meanwhile are skipped by the live test.
    const std::vector<HWND> all = d.ZOrder();
    for (HWND h : all) {
        if (!d.LiveWindow(h)) continue;
        if (!proc(h, param)) return FALSE;
    }
    // The host's windows follow this desktop's own.
    if (const ForeignWindows* f = TheForeignWindows(); f && f->enumerate) {
        std::vector<HWND> foreign;
        f->enumerate(foreign);
        for (HWND h : foreign)
            if (IsForeignHandle(h) && !proc(h, param)) return FALSE;
    }
    return TRUE;
}

namespace {

// Depth first, each child before its own children, bottom to top as the
// children are kept; false when the visitor asked to stop.
bool VisitChildren(Desktop& d, HWND parent, WNDENUMPROC proc, LPARAM param) {
    Window* p = d.LiveWindow(parent);
    if (!p) return true;
    // A copy for the same reason as in EnumWindows. If the callback destroys the child it was
    // given, the visit below that child finds no window, returns true, and the walk goes on.
    const std::vector<HWND> children = p->children;
    for (HWND h : children) {
        if (!d.LiveWindow(h)) continue;
        if (!proc(h, param)) return false;
        if (!VisitChildren(d, h, proc, param)) return false;
    }
    return true;
}

}  // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    if (!proc || !D().LiveWindow(parent)) return FALSE;
    return VisitChildren(D(), parent, proc, param) ? TRUE : FALSE;
}

HTASK GetWindowTask(HWND window) {
    Window* w = D().LiveWindow(window);
    return w ? w->task : 0;
}

HWND GetDesktopWindow() { return D().DesktopWindow(); }

// Closes the gaps in the row of icons while keeping their order: slots 0, 2 and 5 become 0, 1 and
// 2. Hidden icons are not moved and the others are placed around them. Returns one cell height, or
// 0 if there was nothing to arrange; a parent other than 0 or the desktop window is not served.
UINT ArrangeIconicWindows(HWND parent) {
    Desktop& d = D();
    if (parent != 0 && parent != d.DesktopWindow()) return 0;
    std::vector<HWND> icons;
    for (HWND h : d.ZOrder())
        if (Window* w = d.LiveWindow(h); w && w->minimized && w->visible) icons.push_back(h);
    std::sort(icons.begin(), icons.end(), [&](HWND a, HWND b) { return d.WindowOf(a)->iconSlot < d.WindowOf(b)->iconSlot; });
    // PlaceIcon keeps a slot that is already set, so the slots are cleared before it is asked to
    // choose again.
    for (HWND h : icons) d.WindowOf(h)->iconSlot = -1;
    for (HWND h : icons) d.PlaceIcon(h);
    d.MarkDirty();
    return UINT(icons.empty() ? 0 : kCellHeight);
}

// Metrics are built from the cell size, so frames, captions and scroll bars fill whole character
// cells; the borders, at 1, are the exception. An unknown index gives 0. Before a desktop exists
// the screen counts as 80 by 25 cells.
std::int16_t GetSystemMetrics(std::int16_t index) {
    // Asked many times per window geometry: the screen is looked at only when asked about.
    const auto cx = [] { return HaveDesktop() ? TheDesktop().ScreenWidth() : 80 * kCellWidth; };
    const auto cy = [] { return HaveDesktop() ? TheDesktop().ScreenHeight() : 25 * kCellHeight; };
    switch (index) {
    case SM_CXSCREEN: return std::int16_t(cx());
    case SM_CYSCREEN: return std::int16_t(cy());
    case SM_CXVSCROLL: return kCellWidth;
    case SM_CYHSCROLL: return kCellHeight;
    case SM_CYCAPTION: return kCellHeight;
    case SM_CXBORDER: return 1;
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: return kCellWidth;
    case SM_CYDLGFRAME: return kCellHeight;
    case SM_CYVTHUMB: return kCellHeight;
    case SM_CXHTHUMB: return kCellWidth;
    case SM_CXICON: return 4 * kCellWidth;
    case SM_CYICON: return 2 * kCellHeight;
    case SM_CXCURSOR: return kCellWidth;
    case SM_CYCURSOR: return kCellHeight;
    case SM_CYMENU: return kCellHeight;
    case SM_CXFULLSCREEN: return std::int16_t(cx());
    // One row less than the screen, the height of a caption.
    case SM_CYFULLSCREEN: return std::int16_t(cy() - kCellHeight);
    case SM_CYVSCROLL: return kCellHeight;
    case SM_CXHSCROLL: return kCellWidth;
    case SM_CXMIN: return 12 * kCellWidth;
    case SM_CYMIN: return 3 * kCellHeight;
    case SM_CXSIZE: return 2 * kCellWidth;
    case SM_CYSIZE: return kCellHeight;
    case SM_CXFRAME: return kCellWidth;
    case SM_CYFRAME: return kCellHeight;
    // The smallest size a window may be dragged to, 12 by 3 cells; TrackLimits starts from these
    // two values before the window may change them.
    case SM_CXMINTRACK: return 12 * kCellWidth;
    case SM_CYMINTRACK: return 3 * kCellHeight;
    default: return 0;
    }
}
