// The mouse: a driver reports the left button and the wheel in screen cells;
// here they become the messages of the window under the pointer. A press in a
// client area is WM_LBUTTONDOWN (WM_LBUTTONDBLCLK for a second press on the
// same cell soon after, in a class that asks for it), and the release goes to
// the window that took the press. Clicks on the menu bar open the menu; on a
// scroll bar they scroll, and its thumb can be dragged; the wheel scrolls.
#include <algorithm>
#include <chrono>

#include "user/desktop.h"
#include "user/menu.h"

namespace vlp {

namespace {

struct CellBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where a window lies on the screen, in cells: the whole window and its client.
struct Layout {
    CellBox window, client;
    NonClient nc;
};

Layout LayoutOf(const Desktop& d, const Window& w) {
    Layout l;
    const POINT o = d.WindowOrigin(w);
    l.window = {FloorDiv(o.x, kCellWidth), FloorDiv(o.y, kCellHeight), FloorDiv(o.x + w.Width(), kCellWidth),
                FloorDiv(o.y + w.Height(), kCellHeight)};
    const RECT cr = d.ClientRect(w);
    const POINT co = d.ClientOrigin(w);
    l.client.left = FloorDiv(co.x, kCellWidth);
    l.client.top = FloorDiv(co.y, kCellHeight);
    l.client.right = std::max(l.client.left, FloorDiv(o.x + cr.right, kCellWidth));
    l.client.bottom = std::max(l.client.top, FloorDiv(o.y + cr.bottom, kCellHeight));
    l.nc = d.NonClientOf(w);
    return l;
}

enum class Part { None, Client, Menu, VScroll, HScroll, Other };

struct Hit {
    HWND window = 0;
    Part part = Part::None;
};

// The innermost window at the cell, children first, the topmost of them first.
Hit HitTest(const Desktop& d, HWND h, int x, int y) {
    const Window* w = d.LiveWindow(h);
    if (!w || !w->visible) return {};
    const Layout l = LayoutOf(d, *w);
    if (!l.window.Contains(x, y)) return {};
    if (l.client.Contains(x, y)) {
        for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
            const Hit inner = HitTest(d, *it, x, y);
            if (inner.window) return inner;
        }
        return {h, Part::Client};
    }
    if (l.nc.vscroll && x == l.client.right && y >= l.client.top && y < l.client.bottom) return {h, Part::VScroll};
    if (l.nc.hscroll && y == l.client.bottom && x >= l.client.left && x < l.client.right) return {h, Part::HScroll};
    if (l.nc.menu && y == l.client.top - 1 && !w->IsChild()) return {h, Part::Menu};
    return {h, Part::Other};
}

struct MouseState {
    HWND pressed = 0;  // the window that took the press, until the release
    HWND dragged = 0;  // the window whose scroll-bar thumb is being dragged
    bool dragVertical = true;
    int lastX = -1, lastY = -1;
    std::chrono::steady_clock::time_point lastPress;
};

MouseState gMouse;

// The client pixel of a screen cell, as the screen shows the client's cells:
// cell (0, 0) of the client lies at the cell that holds its origin.
LPARAM ClientPoint(const Desktop& d, const Window& w, int x, int y) {
    const POINT co = d.ClientOrigin(w);
    const int cx = (x - FloorDiv(co.x, kCellWidth)) * kCellWidth, cy = (y - FloorDiv(co.y, kCellHeight)) * kCellHeight;
    return MAKELPARAM(WORD(std::int16_t(cx)), WORD(std::int16_t(cy)));
}

// The bar's track in cells along its length, the arrows at both ends excluded.
struct Track {
    int first = 0, length = 0;  // cells of the track
};

Track TrackOf(const Layout& l, bool vertical) {
    const int start = vertical ? l.client.top : l.client.left;
    const int length = vertical ? l.client.bottom - l.client.top : l.client.right - l.client.left;
    return {start + 1, std::max(0, length - 2)};
}

int ThumbCell(const ScrollBar& b, const Track& t) {
    const int lo = std::min(b.min, b.max), hi = std::max(b.min, b.max);
    if (t.length < 1 || hi == lo) return -1;
    return t.first + (t.length - 1) * (std::clamp<int>(b.pos, lo, hi) - lo) / (hi - lo);
}

int PositionAt(const ScrollBar& b, const Track& t, int cell) {
    const int lo = std::min(b.min, b.max), hi = std::max(b.min, b.max);
    if (t.length <= 1) return lo;
    const int along = std::clamp(cell - t.first, 0, t.length - 1);
    return lo + ((hi - lo) * along + (t.length - 1) / 2) / (t.length - 1);
}

// A second press on the same cell soon after the first.
bool PressedTwice(int x, int y) {
    const auto now = std::chrono::steady_clock::now();
    const bool twice = x == gMouse.lastX && y == gMouse.lastY && now - gMouse.lastPress < std::chrono::milliseconds(500);
    gMouse.lastX = twice ? -1 : x;
    gMouse.lastY = y;
    gMouse.lastPress = now;
    return twice;
}

// A press on a top-level window's caption or frame: the caption's boxes do
// what they show (the system menu, minimise, maximise or restore), a double
// click on the caption maximises or restores, a drag on the caption moves the
// window and one on a sizing frame sizes it.
void NonClientPress(Desktop& d, const Window& w, const Layout& l, int x, int y) {
    const HWND top = w.handle;
    const int fx = l.nc.frameX / kCellWidth, fy = l.nc.frameY / kCellHeight;
    const int innerLeft = l.window.left + fx, innerRight = l.window.right - fx;
    const bool twice = PressedTwice(x, y);
    if (l.nc.caption && y == l.window.top + fy && x >= innerLeft && x < innerRight) {
        if ((w.style & WS_SYSMENU) && x < innerLeft + 3) {
            d.Post(top, WM_SYSCOMMAND, kScKeyMenu, ' ');
            return;
        }
        const bool boxes = (w.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) && (w.style & WS_THICKFRAME);
        const int minimizeBox = innerRight - 3, maximizeBox = innerRight - 2;
        if (boxes && x == minimizeBox) {
            if (w.style & WS_MINIMIZEBOX) d.Post(top, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return;
        }
        if (boxes && x == maximizeBox) {
            if (w.style & WS_MAXIMIZEBOX) d.Post(top, WM_SYSCOMMAND, w.maximized ? SC_RESTORE : SC_MAXIMIZE, 0);
            return;
        }
        if (twice && (w.style & WS_MAXIMIZEBOX)) {
            d.Post(top, WM_SYSCOMMAND, w.maximized ? SC_RESTORE : SC_MAXIMIZE, 0);
            return;
        }
        BeginMouseTrack(top, 0, x, y);
        return;
    }
    if (!(w.style & WS_THICKFRAME)) return;
    unsigned edges = 0;
    if (x < l.window.left + fx) edges |= 1;
    if (x >= l.window.right - fx) edges |= 2;
    if (y < l.window.top + fy) edges |= 4;
    if (y >= l.window.bottom - fy) edges |= 8;
    if (edges) BeginMouseTrack(top, edges, x, y);
}

}  // namespace

void Desktop::HandleMouse(const InputEvent& e) {
    using Action = InputEvent::MouseAction;
    if (MenuLoopActive()) {
        if (HWND top = TopLevelOf(active_))
            Post(top, kWmMenuMouse, WPARAM(e.mouse), MAKELPARAM(WORD(e.x), WORD(e.y)));
        return;
    }
    if (MouseTracking(e)) return;
    if (gMouse.dragged) {
        Window* w = LiveWindow(gMouse.dragged);
        if (!w) {
            gMouse.dragged = 0;
        } else if (e.mouse == Action::Move || e.mouse == Action::Release) {
            const Layout l = LayoutOf(*this, *w);
            const bool v = gMouse.dragVertical;
            const int pos = PositionAt(v ? w->vbar : w->hbar, TrackOf(l, v), v ? e.y : e.x);
            Post(gMouse.dragged, v ? WM_VSCROLL : WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(WORD(pos), 0));
            if (e.mouse == Action::Release) {
                Post(gMouse.dragged, v ? WM_VSCROLL : WM_HSCROLL, SB_ENDSCROLL, 0);
                gMouse.dragged = 0;
            }
            return;
        }
    }
    if (e.mouse == Action::Move || e.mouse == Action::Release) {
        Window* w = LiveWindow(gMouse.pressed);
        if (w) Post(gMouse.pressed, e.mouse == Action::Move ? kWmMouseMove : WM_LBUTTONUP, 0, ClientPoint(*this, *w, e.x, e.y));
        if (e.mouse == Action::Release) gMouse.pressed = 0;
        return;
    }

    // An icon under the pointer: a press makes it the active one, a second
    // press soon after on the same cell restores it.
    if (e.mouse == Action::Press) {
        for (HWND h : zorder_) {
            const Window* w = LiveWindow(h);
            if (!w || !w->visible || !w->minimized || w->IsChild()) continue;
            const int x0 = FloorDiv(w->rect.left, kCellWidth), x1 = FloorDiv(w->rect.right, kCellWidth);
            if (e.y != FloorDiv(w->rect.top, kCellHeight) || e.x < x0 || e.x >= x1) continue;
            if (w->style & WS_DISABLED) {
                MessageBeep(0);
                return;
            }
            if (PressedTwice(e.x, e.y)) Post(h, WM_SYSCOMMAND, SC_RESTORE, 0);
            else SetActiveWindow(h);
            return;
        }
    }

    // A press or the wheel: the topmost window under the pointer takes it.
    HWND top = 0;
    for (HWND h : zorder_) {
        const Window* w = LiveWindow(h);
        if (w && w->visible && !w->minimized && LayoutOf(*this, *w).window.Contains(e.x, e.y)) {
            top = h;
            break;
        }
    }
    if (!top) return;
    const Window* t = LiveWindow(top);
    if (t->style & WS_DISABLED) {  // a modal box is open over it
        if (e.mouse == Action::Press) MessageBeep(0);
        return;
    }
    const Hit hit = HitTest(*this, top, e.x, e.y);
    Window* w = LiveWindow(hit.window);
    if (!w) return;

    if (e.mouse == Action::WheelUp || e.mouse == Action::WheelDown) {
        // A program's window takes the wheel itself: for its program, or
        // for its scroll-back.
        if (t->cls && (t->cls->style & kCsTerminalKeys) && hit.part == Part::Client) {
            Post(hit.window, kWmTerminalWheel, e.mouse == Action::WheelUp ? 1 : 0, ClientPoint(*this, *w, e.x, e.y));
            return;
        }
        for (HWND h = hit.window; h; h = LiveWindow(h) && LiveWindow(h)->IsChild() ? LiveWindow(h)->parent : 0) {
            const Window* s = LiveWindow(h);
            if (!s || !(s->style & WS_VSCROLL)) continue;
            for (int i = 0; i < 3; ++i) Post(h, WM_VSCROLL, e.mouse == Action::WheelUp ? SB_LINEUP : SB_LINEDOWN, 0);
            Post(h, WM_VSCROLL, SB_ENDSCROLL, 0);
            break;
        }
        return;
    }

    // A press: the window is activated first.
    if (top != TopLevelOf(active_) && hit.part != Part::Menu) Post(top, kWmNcLButtonDown, kHtClient, 0);
    const Layout l = LayoutOf(*this, *w);
    switch (hit.part) {
    case Part::Client: {
        const bool dbl = PressedTwice(e.x, e.y) && w->cls && (w->cls->style & CS_DBLCLKS);
        gMouse.pressed = hit.window;
        Post(hit.window, dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, 0, ClientPoint(*this, *w, e.x, e.y));
        return;
    }
    case Part::Menu: {
        const std::vector<MenuBarItem> items = MenuBarItems(w->menu);
        const std::vector<int> xs = LayoutMenuBar(items, l.window.left + l.nc.frameX / kCellWidth,
                                                  l.window.right - l.nc.frameX / kCellWidth);
        for (std::size_t k = 0; k < items.size(); ++k)
            if (e.x >= xs[k] - 1 && e.x <= xs[k] + int(items[k].text.size())) {
                Post(top, kWmNcLButtonDown, kHtMenu, LPARAM(k));
                return;
            }
        return;
    }
    case Part::VScroll:
    case Part::HScroll: {
        const bool v = hit.part == Part::VScroll;
        const ScrollBar& b = v ? w->vbar : w->hbar;
        const Track track = TrackOf(l, v);
        const int at = v ? e.y : e.x;
        const int thumb = ThumbCell(b, track);
        WPARAM action;
        if (at < track.first) action = SB_LINEUP;
        else if (at >= track.first + track.length) action = SB_LINEDOWN;
        else if (at == thumb) {
            gMouse.dragged = hit.window;
            gMouse.dragVertical = v;
            return;
        } else action = at < thumb ? SB_PAGEUP : SB_PAGEDOWN;
        Post(hit.window, v ? WM_VSCROLL : WM_HSCROLL, action, 0);
        Post(hit.window, v ? WM_VSCROLL : WM_HSCROLL, SB_ENDSCROLL, 0);
        return;
    }
    case Part::Other:
        if (hit.window == top && !w->IsChild()) NonClientPress(*this, *w, l, e.x, e.y);
        return;
    case Part::None:
        return;
    }
}

}  // namespace vlp
