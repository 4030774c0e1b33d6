// Update regions, scrolling of client cells, scroll bars and the caret.
#include <algorithm>
#include <cstdlib>

#include "user/desktop.h"

using namespace vlp;

namespace {

// Keeps each window's pending update region, the cells in its store, its two scroll bars and the
// desktop's one caret in step. Every entry point looks its window up by handle, and a handle that
// is no longer live changes nothing. ScrollWindow moves cells inside the store, shifts the pending
// region and the caret with them, and invalidates the strips it uncovers; UpdateWindow then has
// such regions painted by sending WM_PAINT. Because a sent message runs window code that may
// destroy windows, pointers are looked up again after it.
Desktop& D() { return TheDesktop(); }

// SB_BOTH, like any other value, gives null, so a caller passing on an unchecked bar must test the
// result.
ScrollBar* BarOf(Window& w, std::int16_t bar) {
    if (bar == SB_VERT) return &w.vbar;
    if (bar == SB_HORZ) return &w.hbar;
    return nullptr;
}

// Showing or hiding a bar changes the client area, as the style bit says.
void SetBarStyle(HWND h, std::int16_t bar, bool shown) {
    Desktop& d = D();
    Window* w = d.LiveWindow(h);
    if (!w) return;
    const DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    // A bar already in the wanted state ends here, so setting a range repeatedly sends no further
    // WM_SIZE.
    if (bool(w->style & bit) == shown) return;
    // Taken before the style bit changes, since the client rectangle depends on it and the two are
    // compared below.
    const RECT old = d.ClientRect(*w);
    if (shown)
        w->style |= bit;
    else
        w->style &= ~bit;
    d.ResizeStore(*w);
    d.MarkDirty();
    const RECT now = d.ClientRect(*w);
    if (now.right - now.left != old.right - old.left || now.bottom - now.top != old.bottom - old.top) {
        d.Invalidate(*w, nullptr, true);
        // The handler may destroy the window, so w must not be used after this call.
        d.Send(h, WM_SIZE, w->maximized ? kSizeMaximized : kSizeRestored,
               MAKELPARAM(WORD(now.right - now.left), WORD(now.bottom - now.top)));
    }
}

}  // namespace

void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    Desktop& d = D();
    // Window 0 means every live window in the z-order; each is invalidated whole and rect is
    // ignored.
    if (window == 0) {
        for (HWND h : d.ZOrder())
            if (Window* w = d.LiveWindow(h)) d.Invalidate(*w, nullptr, erase);
        d.MarkDirty();
        return;
    }
    Window* w = d.LiveWindow(window);
    if (!w) return;
    d.Invalidate(*w, rect, erase);
}

void ValidateRect(HWND window, const RECT* rect) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) return;
    d.Validate(*w, rect);
}

void UpdateWindow(HWND window) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w || !w->visible || w->minimized) return;
    // A copy, because the WM_PAINT handler may create or destroy children, or this window itself,
    // while the list is still needed.
    const std::vector<HWND> kids = w->children;
    if (!RectEmpty(w->update)) {
        d.Send(window, WM_PAINT, 0, 0);
        // Clears whatever the handler left of the region, so a handler that validates nothing is
        // not asked to paint the same area again.
        if (Window* again = d.LiveWindow(window)) d.Validate(*again, nullptr);
    }
    // Children are visited even when the parent had nothing to paint.
    for (HWND c : kids) UpdateWindow(c);
}

void ScrollWindow(HWND window, std::int16_t dx, std::int16_t dy, const RECT* scrollRect, const RECT* clipRect) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) return;
    const RECT client = d.ClientRect(*w);
    const RECT all{0, 0, std::int16_t(client.right - client.left), std::int16_t(client.bottom - client.top)};
    RECT area = scrollRect ? Intersect(*scrollRect, all) : all;
    if (clipRect) area = Intersect(area, *clipRect);
    // Division drops the part of a cell: with cells 16 high, a dy of -20 moves one row up and a dy
    // of -10 moves none.
    const int cdx = dx / kCellWidth, cdy = dy / kCellHeight;
    if (RectEmpty(area) || (cdx == 0 && cdy == 0)) return;
    // The cells of the area, moved by whole cells; what they leave is invalid.
    const int c0 = area.left / kCellWidth, r0 = area.top / kCellHeight;
    // The far edges round up, so a cell only partly inside the area moves too, but never past the
    // store.
    const int c1 = std::min(w->store.Columns(), (area.right + kCellWidth - 1) / kCellWidth);
    const int r1 = std::min(w->store.Rows(), (area.bottom + kCellHeight - 1) / kCellHeight);
    // In place: rows and columns are walked away from the direction of the move.
    Surface& s = w->store;
    // A vertical scroll of the whole store by at most half of it turns the ring
    // of rows; the rows it uncovers are given back what they held before, as a
    // move of the cells would have left them.
    const int n = s.Rows(), shift = std::abs(cdy);
    // The half limit keeps the source rows below inside the store. With 10 rows and cdy = -3, the
    // turn leaves old rows 7 to 9 at 4 to 6, and these are copied back to 7 to 9; a shift of 6
    // would need row -2.
    const bool turn = cdx == 0 && c0 == 0 && c1 == s.Columns() && r0 == 0 && r1 == n && 2 * shift <= n;
    if (turn) {
        s.RotateRows(-cdy);
        for (int j = 0; j < shift; ++j) {
            const int to = cdy < 0 ? n - shift + j : j, from = cdy < 0 ? to - shift : to + shift;
            std::copy(&s.At(0, from), &s.At(0, from) + c1, &s.At(0, to));
        }
    }
    for (int k = r0; k < r1 && !turn; ++k) {
        // Moving down, the last row is written first: with cdy = 1, row 4 takes row 3 before row 3
        // is overwritten. Walking the other way would spread the first row over all the others.
        const int y = cdy > 0 ? r1 - 1 - (k - r0) : k;
        const int sy = y - cdy;
        if (sy < r0 || sy >= r1 || c1 <= c0) continue;
        if (cdx == 0) {
            std::copy(&s.At(c0, sy), &s.At(c0, sy) + (c1 - c0), &s.At(c0, y));
            continue;
        }
        for (int j = c0; j < c1; ++j) {
            // The same care within a row, needed when cdy is 0 and source and target share that
            // row.
            const int x = cdx > 0 ? c1 - 1 - (j - c0) : j;
            const int sx = x - cdx;
            if (sx >= c0 && sx < c1) s.At(x, y) = s.At(sx, sy);
        }
    }
    // The pending update area moves with the contents.
    if (!RectEmpty(w->update) && !scrollRect) {
        // This must precede the strips invalidated below, or they would be shifted as well. The
        // distance is that of the whole cells moved, not dx and dy.
        RECT u = w->update;
        u.left = std::int16_t(u.left + cdx * kCellWidth);
        u.right = std::int16_t(u.right + cdx * kCellWidth);
        u.top = std::int16_t(u.top + cdy * kCellHeight);
        u.bottom = std::int16_t(u.bottom + cdy * kCellHeight);
        w->update = Intersect(u, all);
    }
    const std::int16_t px0 = std::int16_t(c0 * kCellWidth), py0 = std::int16_t(r0 * kCellHeight);
    const std::int16_t px1 = std::int16_t(c1 * kCellWidth), py1 = std::int16_t(r1 * kCellHeight);
    if (cdy < 0) {
        // The uncovered rows: of rows 0 to 9 moved up by 3, the strip covers 7 to 9. A move longer
        // than the area is capped to the area itself.
        RECT strip{px0, std::int16_t(std::max<int>(py0, py1 + cdy * kCellHeight)), px1, py1};
        d.Invalidate(*w, &strip, true);
    } else if (cdy > 0) {
        RECT strip{px0, py0, px1, std::int16_t(std::min<int>(py1, py0 + cdy * kCellHeight))};
        d.Invalidate(*w, &strip, true);
    }
    if (cdx < 0) {
        RECT strip{std::int16_t(std::max<int>(px0, px1 + cdx * kCellWidth)), py0, px1, py1};
        d.Invalidate(*w, &strip, true);
    } else if (cdx > 0) {
        RECT strip{px0, py0, std::int16_t(std::min<int>(px1, px0 + cdx * kCellWidth)), py1};
        d.Invalidate(*w, &strip, true);
    }
    Caret& caret = d.WindowCaret();
    if (caret.window == window) {
        caret.x += cdx * kCellWidth;
        caret.y += cdy * kCellHeight;
    }
    d.MarkDirty();
}

// ---------------------------------------------------------------- scroll bars

std::int16_t SetScrollPos(HWND window, std::int16_t bar, std::int16_t pos, BOOL) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) return 0;
    ScrollBar* b = BarOf(*w, bar);
    if (!b) return 0;
    const std::int16_t old = b->pos;
    // A range may run backwards, and std::clamp needs its bounds in order: with min 10 and max 0,
    // a position of 12 becomes 10.
    b->pos = std::clamp(pos, std::min(b->min, b->max), std::max(b->min, b->max));
    d.MarkDirty();
    return old;
}

std::int16_t GetScrollPos(HWND window, std::int16_t bar) {
    Window* w = D().LiveWindow(window);
    if (!w) return 0;
    ScrollBar* b = BarOf(*w, bar);
    return b ? b->pos : 0;
}

void SetScrollRange(HWND window, std::int16_t bar, std::int16_t minPos, std::int16_t maxPos, BOOL) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) return;
    const std::int16_t bars[2] = {SB_HORZ, SB_VERT};
    for (std::int16_t which : bars) {
        if (bar != which && bar != SB_BOTH) continue;
        ScrollBar* b = BarOf(*w, which);
        // Range and position are stored before the bar is shown or hidden, so a WM_SIZE handler
        // already reads the new values.
        b->min = minPos;
        b->max = maxPos;
        b->pos = std::clamp(b->pos, std::min(minPos, maxPos), std::max(minPos, maxPos));
        // An empty range hides the bar, a real one shows it.
        SetBarStyle(window, which, minPos != maxPos);
        if (!(w = d.LiveWindow(window))) return;
    }
    d.MarkDirty();
}

void GetScrollRange(HWND window, std::int16_t bar, std::int16_t* minPos, std::int16_t* maxPos) {
    Window* w = D().LiveWindow(window);
    ScrollBar* b = w ? BarOf(*w, bar) : nullptr;
    if (minPos) *minPos = b ? b->min : 0;
    if (maxPos) *maxPos = b ? b->max : 0;
}

// ---------------------------------------------------------------- caret

void CreateCaret(HWND window, HGDIOBJ, std::int16_t width, std::int16_t height) {
    Desktop& d = D();
    if (!d.LiveWindow(window)) return;
    Caret& c = d.WindowCaret();
    // There is one caret for the desktop, so creating one replaces any other, whichever window
    // held it.
    c = Caret{};
    c.window = window;
    c.width = width;
    c.height = height;
    c.hideCount = 1;  // a new caret is hidden until ShowCaret
    d.MarkDirty();
}

void DestroyCaret() {
    Desktop& d = D();
    d.WindowCaret() = Caret{};
    d.MarkDirty();
}

void SetCaretPos(std::int16_t x, std::int16_t y) {
    Desktop& d = D();
    Caret& c = d.WindowCaret();
    if (!c.window) return;
    c.x = x;
    c.y = y;
    d.MarkDirty();
}

void ShowCaret(HWND window) {
    Desktop& d = D();
    Caret& c = d.WindowCaret();
    if (!c.window || (window != 0 && window != c.window)) return;
    // Hides are counted but extra shows are not: a new caret hidden once more stands at 2 and
    // needs two calls, while a call at 0 leaves it at 0.
    if (c.hideCount > 0) --c.hideCount;
    d.MarkDirty();
}

void HideCaret(HWND window) {
    Desktop& d = D();
    Caret& c = d.WindowCaret();
    // Window 0 stands for whichever window holds the caret; any other window is ignored.
    if (!c.window || (window != 0 && window != c.window)) return;
    ++c.hideCount;
    d.MarkDirty();
}
