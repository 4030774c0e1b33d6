// The system menu of a top-level window (Alt+Space) and the keyboard move
// and size modes of SC_MOVE and SC_SIZE.
#include <algorithm>

#include "user/desktop.h"

namespace vlp {

namespace {

// The outline being moved or sized; drawn over everything while it lasts.
struct Outline {
    bool active = false;
    RECT rect{};
};
Outline gOutline;

}  // namespace

void OpenSystemMenu(HWND top) {
    Desktop& d = TheDesktop();
    Window* w = d.liveWindow(top);
    if (!w || !(w->style & WS_SYSMENU)) {
        MessageBeep(0);
        return;
    }
    const bool max = w->maximized, min = w->minimized;
    const HMENU menu = CreatePopupMenu();
    auto add = [&](UINT id, const char* text, bool enabled) {
        AppendMenu(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text);
    };
    add(SC_RESTORE, "&Restore", max || min);
    add(SC_MOVE, "&Move", !max);
    add(SC_SIZE, "&Size", (w->style & WS_THICKFRAME) && !max && !min);
    add(SC_MINIMIZE, "Mi&nimize", (w->style & WS_MINIMIZEBOX) && !min);
    add(SC_MAXIMIZE, "Ma&ximize", (w->style & WS_MAXIMIZEBOX) && !max);
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    add(SC_CLOSE, "&Close\tAlt+F4", true);
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    add(SC_TASKLIST, "S&witch To...\tCtrl+Esc", true);
    // Under the system-menu box; above an icon, which sits at the bottom.
    const POINT o = d.windowOrigin(*w);
    const NonClient nc = d.nonClient(*w);
    const int col = FloorDiv(o.x, kCellWidth);
    const int row = min ? FloorDiv(o.y, kCellHeight) - 11 : FloorDiv(o.y + nc.frameY + nc.caption, kCellHeight);
    RunSystemMenu(top, menu, col, row);
    DestroyMenu(menu);
}

// Arrows move the outline (or, sizing, its right and bottom edges) a cell at
// a time; Enter puts the window there, Esc leaves it where it was.
void TrackMoveSize(HWND top, bool size) {
    Desktop& d = TheDesktop();
    Window* w = d.liveWindow(top);
    if (!w || gOutline.active || w->maximized) return;
    if (size && (w->minimized || !(w->style & WS_THICKFRAME))) return;
    const POINT o = d.windowOrigin(*w);
    const RECT start{o.x, o.y, std::int16_t(o.x + w->width()), std::int16_t(o.y + (w->rect.bottom - w->rect.top))};
    gOutline = Outline{true, start};
    d.markDirty();
    const int minWidth = GetSystemMetrics(SM_CXMINTRACK), minHeight = GetSystemMetrics(SM_CYMINTRACK);
    bool accept = false;
    for (bool done = false; !done;) {
        MSG msg;
        d.getMessage(&msg, 0, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            d.postQuit(int(msg.wParam));
            break;
        }
        if (!d.liveWindow(top)) break;
        if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
            if (msg.message != WM_CHAR && msg.message != WM_SYSCHAR) DispatchMessage(&msg);
            continue;
        }
        int dx = 0, dy = 0;
        switch (msg.wParam) {
        case VK_LEFT: dx = -kCellWidth; break;
        case VK_RIGHT: dx = kCellWidth; break;
        case VK_UP: dy = -kCellHeight; break;
        case VK_DOWN: dy = kCellHeight; break;
        case VK_RETURN: accept = done = true; break;
        case VK_ESCAPE: done = true; break;
        default: MessageBeep(0); break;
        }
        RECT& r = gOutline.rect;
        if (size) {
            r.right = std::int16_t(std::max(r.left + minWidth, r.right + dx));
            r.bottom = std::int16_t(std::max(r.top + minHeight, r.bottom + dy));
        } else {
            r.left = std::int16_t(r.left + dx);
            r.right = std::int16_t(r.right + dx);
            r.top = std::int16_t(r.top + dy);
            r.bottom = std::int16_t(r.bottom + dy);
        }
        d.markDirty();
    }
    const RECT r = gOutline.rect;
    gOutline = Outline{};
    d.markDirty();
    if (accept && d.liveWindow(top))
        MoveWindow(top, r.left, r.top, std::int16_t(r.right - r.left), std::int16_t(r.bottom - r.top), TRUE);
}

void DrawTrackOutline(Surface& s) {
    if (!gOutline.active) return;
    const RECT& r = gOutline.rect;
    const int left = FloorDiv(r.left, kCellWidth), top = FloorDiv(r.top, kCellHeight);
    const int right = FloorDiv(r.right - 1, kCellWidth), bottom = FloorDiv(r.bottom - 1, kCellHeight);
    auto put = [&](int x, int y, char32_t ch) {
        if (s.contains(x, y)) s.at(x, y) = Cell{ch, colors::kActiveCaptionText, colors::kDesktop};
    };
    for (int x = left; x <= right; ++x) {
        put(x, top, U'▒');
        put(x, bottom, U'▒');
    }
    for (int y = top; y <= bottom; ++y) {
        put(left, y, U'▒');
        put(right, y, U'▒');
    }
}

}  // namespace vlp
