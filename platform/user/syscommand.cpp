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
    Window* w = d.LiveWindow(top);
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
    const bool copy = w->cls && (w->cls->style & kCsTerminalKeys);
    if (copy) {
        add(kScCopy, "Co&py", true);  // a program's window: its text
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    }
    add(SC_TASKLIST, "S&witch To...\tCtrl+Esc", true);
    // Under the system-menu box; above an icon, which sits at the bottom.
    const POINT o = d.WindowOrigin(*w);
    const NonClient nc = d.NonClientOf(*w);
    const int col = FloorDiv(o.x, kCellWidth);
    const int row = min ? FloorDiv(o.y, kCellHeight) - (copy ? 13 : 11) : FloorDiv(o.y + nc.frameY + nc.caption, kCellHeight);
    RunSystemMenu(top, menu, col, row);
    DestroyMenu(menu);
}

namespace {

enum Edge : unsigned { kEdgeLeft = 1, kEdgeRight = 2, kEdgeTop = 4, kEdgeBottom = 8 };

// The sizes a window may be tracked to: the system's, as the window answers
// WM_GETMINMAXINFO; the largest is the screen with the frame around it.
MINMAXINFO TrackLimits(Window& w) {
    Desktop& d = TheDesktop();
    const NonClient nc = d.NonClientOf(w);
    const HWND top = w.handle;
    MINMAXINFO mmi{};
    mmi.ptMinTrackSize = POINT{std::int16_t(GetSystemMetrics(SM_CXMINTRACK)), std::int16_t(GetSystemMetrics(SM_CYMINTRACK))};
    mmi.ptMaxTrackSize = POINT{std::int16_t(d.ScreenWidth() + 2 * nc.frameX), std::int16_t(d.ScreenHeight() + 2 * nc.frameY)};
    mmi.ptMaxSize = mmi.ptMaxTrackSize;
    SendMessage(top, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

}  // namespace

// Moving, the arrows move the outline a cell at a time. Sizing, the first
// arrow picks the edge that moves (Left the left edge, Up the top one ...)
// and an arrow of the other axis adds that axis's edge, giving a corner;
// after that the arrows move the edges picked, within the window's tracking
// limits. Enter puts the window there, Esc leaves it where it was.
void TrackMoveSize(HWND top, bool size) {
    Desktop& d = TheDesktop();
    Window* w = d.LiveWindow(top);
    if (!w || gOutline.active || w->maximized) return;
    if (size && (w->minimized || !(w->style & WS_THICKFRAME))) return;
    const POINT o = d.WindowOrigin(*w);
    const RECT start{o.x, o.y, std::int16_t(o.x + w->Width()), std::int16_t(o.y + (w->rect.bottom - w->rect.top))};
    const MINMAXINFO limits = size ? TrackLimits(*w) : MINMAXINFO{};
    if (!d.LiveWindow(top)) return;
    gOutline = Outline{true, start};
    d.MarkDirty();
    unsigned edges = 0;
    bool accept = false;
    for (bool done = false; !done;) {
        MSG msg;
        d.GetMessage(&msg, 0, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            d.PostQuit(int(msg.wParam));
            break;
        }
        if (!d.LiveWindow(top)) break;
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
            if (dx && !(edges & (kEdgeLeft | kEdgeRight))) {
                edges |= dx < 0 ? kEdgeLeft : kEdgeRight;
                dx = 0;
            }
            if (dy && !(edges & (kEdgeTop | kEdgeBottom))) {
                edges |= dy < 0 ? kEdgeTop : kEdgeBottom;
                dy = 0;
            }
            const int minW = limits.ptMinTrackSize.x, maxW = std::max<int>(minW, limits.ptMaxTrackSize.x);
            const int minH = limits.ptMinTrackSize.y, maxH = std::max<int>(minH, limits.ptMaxTrackSize.y);
            if (edges & kEdgeLeft) r.left = std::int16_t(std::clamp(r.left + dx, r.right - maxW, r.right - minW));
            if (edges & kEdgeRight) r.right = std::int16_t(std::clamp(r.right + dx, r.left + minW, r.left + maxW));
            if (edges & kEdgeTop) r.top = std::int16_t(std::clamp(r.top + dy, r.bottom - maxH, r.bottom - minH));
            if (edges & kEdgeBottom) r.bottom = std::int16_t(std::clamp(r.bottom + dy, r.top + minH, r.top + maxH));
        } else {
            r.left = std::int16_t(r.left + dx);
            r.right = std::int16_t(r.right + dx);
            r.top = std::int16_t(r.top + dy);
            r.bottom = std::int16_t(r.bottom + dy);
        }
        d.MarkDirty();
    }
    const RECT r = gOutline.rect;
    gOutline = Outline{};
    d.MarkDirty();
    if (accept && d.LiveWindow(top))
        MoveWindow(top, r.left, r.top, std::int16_t(r.right - r.left), std::int16_t(r.bottom - r.top), TRUE);
}

namespace {

// A drag of the mouse on a caption (edges 0: a move) or a sizing frame.
struct MouseTrack {
    HWND top = 0;
    unsigned edges = 0;
    int x = 0, y = 0;  // the cell of the press
    RECT start{};
    MINMAXINFO limits{};
};
MouseTrack gMouseTrack;

RECT TrackedRect(const MouseTrack& t, int x, int y) {
    const int dx = (x - t.x) * kCellWidth, dy = (y - t.y) * kCellHeight;
    RECT r = t.start;
    if (t.edges == 0) {
        r.left = std::int16_t(r.left + dx);
        r.right = std::int16_t(r.right + dx);
        r.top = std::int16_t(r.top + dy);
        r.bottom = std::int16_t(r.bottom + dy);
        return r;
    }
    const int minW = t.limits.ptMinTrackSize.x, maxW = std::max<int>(minW, t.limits.ptMaxTrackSize.x);
    const int minH = t.limits.ptMinTrackSize.y, maxH = std::max<int>(minH, t.limits.ptMaxTrackSize.y);
    if (t.edges & kEdgeLeft) r.left = std::int16_t(std::clamp(r.left + dx, r.right - maxW, r.right - minW));
    if (t.edges & kEdgeRight) r.right = std::int16_t(std::clamp(r.right + dx, r.left + minW, r.left + maxW));
    if (t.edges & kEdgeTop) r.top = std::int16_t(std::clamp(r.top + dy, r.bottom - maxH, r.bottom - minH));
    if (t.edges & kEdgeBottom) r.bottom = std::int16_t(std::clamp(r.bottom + dy, r.top + minH, r.top + maxH));
    return r;
}

}  // namespace

void BeginMouseTrack(HWND top, unsigned edges, int x, int y) {
    Desktop& d = TheDesktop();
    Window* w = d.LiveWindow(top);
    if (!w || gOutline.active || w->maximized || w->minimized) return;
    if (edges != 0 && !(w->style & WS_THICKFRAME)) return;
    const POINT o = d.WindowOrigin(*w);
    MouseTrack t;
    t.top = top;
    t.edges = edges;
    t.x = x;
    t.y = y;
    t.start = RECT{o.x, o.y, std::int16_t(o.x + w->Width()), std::int16_t(o.y + (w->rect.bottom - w->rect.top))};
    if (edges != 0) t.limits = TrackLimits(*w);
    if (!d.LiveWindow(top)) return;
    gMouseTrack = t;
    gOutline = Outline{true, t.start};
    d.MarkDirty();
}

bool MouseTracking(const InputEvent& e) {
    MouseTrack& t = gMouseTrack;
    if (!t.top) return false;
    Desktop& d = TheDesktop();
    if (!d.LiveWindow(t.top)) {
        t = MouseTrack{};
        gOutline = Outline{};
        d.MarkDirty();
        return false;
    }
    using Action = InputEvent::MouseAction;
    if (e.mouse == Action::WheelUp || e.mouse == Action::WheelDown) return true;
    const RECT r = TrackedRect(t, e.x, e.y);
    if (e.mouse == Action::Move) {
        gOutline.rect = r;
        d.MarkDirty();
        return true;
    }
    // A release puts the window where the outline is; a press (a release
    // lost on the way) ends the drag where it was.
    const HWND top = t.top;
    const bool moved = e.mouse == Action::Release && (r.left != t.start.left || r.top != t.start.top ||
                                                     r.right != t.start.right || r.bottom != t.start.bottom);
    t = MouseTrack{};
    gOutline = Outline{};
    d.MarkDirty();
    if (moved) MoveWindow(top, r.left, r.top, std::int16_t(r.right - r.left), std::int16_t(r.bottom - r.top), TRUE);
    return e.mouse == Action::Release;
}

void DrawTrackOutline(Surface& s) {
    if (!gOutline.active) return;
    const RECT& r = gOutline.rect;
    const int left = FloorDiv(r.left, kCellWidth), top = FloorDiv(r.top, kCellHeight);
    const int right = FloorDiv(r.right - 1, kCellWidth), bottom = FloorDiv(r.bottom - 1, kCellHeight);
    auto put = [&](int x, int y, char32_t ch) {
        if (s.Contains(x, y)) s.At(x, y) = Cell{ch, colors::kActiveCaptionText, colors::kDesktop};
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
