// Device contexts, stock objects and text drawing into the backing stores.
// A DC draws in client pixels; a pixel position lands on the cell that holds
// it (x div 8, y div 16).
#include "gdi/gdi.h"

#include <algorithm>
#include <map>

#include "printers/job.h"

using namespace vlp;

namespace {

Desktop& D() { return TheDesktop(); }

// Stock objects are made once per desktop and never deleted.
std::map<std::int16_t, HGDIOBJ>& StockTable() {
    static std::map<std::int16_t, HGDIOBJ> table;
    return table;
}

// Returns the remembered handle only while it still names a stock brush or font; otherwise it
// makes a new object and overwrites the table entry. An index outside the two groups below gives 0
// and leaves the table alone.
HGDIOBJ Stock(std::int16_t which) {
    auto& table = StockTable();
    auto it = table.find(which);
    if (it != table.end()) {
        UserObject* o = D().Handles().Any(it->second);
        if (o && ((o->kind == ObjectKind::Brush && static_cast<Brush*>(o)->stock) ||
                  (o->kind == ObjectKind::Font && static_cast<Font*>(o)->stock)))
            return it->second;
    }
    HGDIOBJ h = 0;
    switch (which) {
    case WHITE_BRUSH: case LTGRAY_BRUSH: case GRAY_BRUSH: case DKGRAY_BRUSH: case BLACK_BRUSH: case NULL_BRUSH: {
        static constexpr COLORREF kColors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                              RGB(64, 64, 64), RGB(0, 0, 0), 0};
        auto b = std::make_unique<Brush>();
        // The index is used directly, so the colour list must keep the numeric order of the brush
        // constants, WHITE_BRUSH (0) to NULL_BRUSH (5). GRAY_BRUSH, 2, picks RGB(128, 128, 128);
        // the last entry is only a filler, as the hollow flag makes BrushColor refuse that brush.
        b->color = kColors[which];
        b->hollow = which == NULL_BRUSH;
        b->stock = true;
        h = D().Handles().Add(std::move(b));
        break;
    }
    // A Font holds no face or size, so these fonts differ only in their handles.
    case OEM_FIXED_FONT: case ANSI_FIXED_FONT: case ANSI_VAR_FONT: case SYSTEM_FONT: case SYSTEM_FIXED_FONT: {
        auto f = std::make_unique<Font>();
        f->stock = true;
        h = D().Handles().Add(std::move(f));
        break;
    }
    default:
        return 0;
    }
    table[which] = h;
    return h;
}

Dc* AnyDcObject(HDC dc) { return D().Handles().Get<Dc>(dc, ObjectKind::Dc); }
// A released DC still has an object behind its handle, so the cached flag is what makes the handle
// dead to callers until MakeDc hands it out again.
Dc* GetDcObject(HDC dc) {
    Dc* c = AnyDcObject(dc);
    return c && !c->cached ? c : nullptr;
}

// Released DCs wait here to be handed out again, as the real system keeps a
// cache of display contexts: so how often windows paint never moves the
// handles that windows are given later (their task ids).
constexpr std::size_t kCachedDcs = 8;
std::vector<HDC>& DcCache() { return D().dcCache; }

// The cells of a pixel rectangle: every cell that the rectangle touches.
RECT CellsOf(const RECT& r) {
    // Left and top round down, right and bottom round up: with cells 8 wide, pixels 4 to 20 become
    // columns 0 to 3 (exclusive), since (20 + 7) div 8 is 3. FloorDiv matters for negative
    // positions: pixel -1 belongs to cell -1, not to cell 0.
    return RECT{std::int16_t(FloorDiv(r.left, kCellWidth)), std::int16_t(FloorDiv(r.top, kCellHeight)),
                std::int16_t(FloorDiv(r.right + kCellWidth - 1, kCellWidth)),
                std::int16_t(FloorDiv(r.bottom + kCellHeight - 1, kCellHeight))};
}

}  // namespace

namespace vlp {

HDC MakeDc(HWND window, const RECT& clip, bool paint) {
    // Used for new and reused DCs alike, so nothing a former user selected or coloured leaks into
    // the next one. A field added to Dc needs a reset here too; printer needs none, because FreeDc
    // never caches a printer's DC.
    auto setUp = [&](Dc& dc) {
        dc.window = window;
        dc.clip = clip;
        dc.paint = paint;
        dc.font = HFONT(Stock(SYSTEM_FONT));
        dc.brush = HBRUSH(Stock(WHITE_BRUSH));
        dc.textColor = RGB(0, 0, 0);
        dc.bkColor = RGB(255, 255, 255);
        dc.cached = false;
    };
    auto& cache = DcCache();
    // The DC released last is reused first. An entry whose handle no longer names a cached DC is
    // dropped, and the search goes on.
    while (!cache.empty()) {
        const HDC h = cache.back();
        cache.pop_back();
        if (Dc* c = AnyDcObject(h); c && c->cached) {
            setUp(*c);
            return h;
        }
    }
    auto dc = std::make_unique<Dc>();
    setUp(*dc);
    return D().Handles().Add(std::move(dc));
}

// Keeps up to kCachedDcs released DCs and removes the handle of one beyond that. Freeing a handle
// twice does no harm to the cache: the second time GetDcObject refuses it, so it cannot be queued
// for two owners.
void FreeDc(HDC dc) {
    Dc* c = GetDcObject(dc);
    if (!c || c->printer) return;  // DeleteDC ends a printer's DC
    auto& cache = DcCache();
    if (cache.size() < kCachedDcs) {
        c->cached = true;
        cache.push_back(dc);
        return;
    }
    D().Handles().Remove(dc);
}

Dc* LiveDc(HDC dc) { return GetDcObject(dc); }

// On false cellColor is left unset, so callers must test the result before they use it.
bool BrushColor(HBRUSH brush, std::uint32_t& cellColor) {
    Brush* b = D().Handles().Get<Brush>(brush, ObjectKind::Brush);
    if (!b || b->hollow) return false;
    cellColor = CellColor(b->color);
    return true;
}

}  // namespace vlp

HDC GetDC(HWND window) {
    Desktop& d = D();
    if (window == 0) return MakeDc(0, RECT{0, 0, std::int16_t(d.ScreenWidth()), std::int16_t(d.ScreenHeight())}, false);
    Window* w = d.LiveWindow(window);
    if (!w) return 0;
    // Only the size of the client rectangle is used; the clip starts at 0, 0 because a DC draws in
    // the window's own client pixels.
    RECT c = d.ClientRect(*w);
    return MakeDc(window, RECT{0, 0, std::int16_t(c.right - c.left), std::int16_t(c.bottom - c.top)}, false);
}

std::int16_t ReleaseDC(HWND, HDC dc) {
    if (!GetDcObject(dc)) return 0;
    FreeDc(dc);
    return 1;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* ps) {
    Desktop& d = D();
    PAINTSTRUCT local{};
    if (!ps) ps = &local;
    *ps = PAINTSTRUCT{};
    Window* w = d.LiveWindow(window);
    if (!w) return 0;
    // Both are copied before Validate, so the clip, rcPaint and the erase decision rest on the
    // state the window had on entry.
    const RECT update = w->update;
    const bool erase = w->erase;
    d.Validate(*w, nullptr);
    const HDC dc = MakeDc(window, update, true);
    ps->hdc = dc;
    ps->rcPaint = update;
    ps->fErase = TRUE;
    // The message carries the DC, so it can be sent only once the DC exists. A nonzero answer
    // means that the window erased its own background, and fErase becomes FALSE. The window
    // procedure runs inside Send, so w must not be used after it.
    if (erase && !RectEmpty(update)) ps->fErase = d.Send(window, WM_ERASEBKGND, dc, 0) ? FALSE : TRUE;
    return dc;
}

void EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (ps) FreeDc(ps->hdc);
}

HGDIOBJ GetStockObject(std::int16_t object) { return Stock(object); }

// The object's kind chooses the slot, and the previous handle is returned so that the caller can
// select it back. Objects of other kinds give 0. FillRect paints with the brush it is passed, not
// with the one selected here.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    Dc* c = GetDcObject(dc);
    UserObject* o = D().Handles().Any(object);
    if (!c || !o) return 0;
    if (o->kind == ObjectKind::Font) {
        const HGDIOBJ old = c->font;
        c->font = object;
        return old;
    }
    if (o->kind == ObjectKind::Brush) {
        const HGDIOBJ old = c->brush;
        c->brush = object;
        return old;
    }
    return 0;
}

// Deleting a stock object reports success but keeps it, since its handle is shared by all who ask
// for it. Handles of other kinds, DCs among them, are refused.
BOOL DeleteObject(HGDIOBJ object) {
    UserObject* o = D().Handles().Any(object);
    if (!o) return FALSE;
    if (o->kind == ObjectKind::Brush) {
        if (!static_cast<Brush*>(o)->stock) D().Handles().Remove(object);
        return TRUE;
    }
    if (o->kind == ObjectKind::Font) {
        if (!static_cast<Font*>(o)->stock) D().Handles().Remove(object);
        return TRUE;
    }
    return FALSE;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto b = std::make_unique<Brush>();
    // Only the 24 bits of red, green and blue are kept; SetBkColor and SetTextColor mask in the
    // same way.
    b->color = color & 0xFFFFFF;
    return D().Handles().Add(std::move(b));
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    Dc* c = GetDcObject(dc);
    if (!c) return 0;
    const COLORREF old = c->bkColor;
    c->bkColor = color & 0xFFFFFF;
    return old;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    Dc* c = GetDcObject(dc);
    if (!c) return 0;
    const COLORREF old = c->textColor;
    c->textColor = color & 0xFFFFFF;
    return old;
}

BOOL TextOut(HDC dc, std::int16_t x, std::int16_t y, LPCSTR text, std::int16_t count) {
    Desktop& d = D();
    Dc* c = GetDcObject(dc);
    if (!c) return FALSE;
    if (!text || count <= 0) return TRUE;
    // A printer's DC goes to its job before the window is looked up, as it draws into no backing
    // store.
    if (c->printer) return printers::JobText(*c->printer, x, y, std::string_view(text, std::size_t(count)));
    Window* w = d.LiveWindow(c->window);
    if (!w) return TRUE;
    const RECT clip = CellsOf(c->clip);
    const int row = FloorDiv(y, kCellHeight);
    // Text is one cell high, so a row outside the clip or the store drops the whole call, which
    // still counts as a success.
    if (row < clip.top || row >= clip.bottom || row < 0 || row >= w->store.Rows()) return TRUE;
    const std::uint32_t fg = CellColor(c->textColor), bg = CellColor(c->bkColor);
    const int col = FloorDiv(x, kCellWidth);
    const int right = std::min<int>(clip.right, w->store.Columns());
    const int left = std::max<int>(clip.left, 0);
    // The characters that fall inside the clip, written along the row.
    const int first = std::max(0, left - col), end = std::min<int>(count, right - col);
    // With x = -16, count 10 and a right edge of 5, col is -2, first is 2 and end is 7: characters
    // 2 to 6 land in columns 0 to 4. When nothing is visible first is not below end, and At is
    // never asked for a cell outside the row.
    if (first < end) {
        Cell* out = &w->store.At(col + first, row);
        for (int i = first; i < end; ++i) *out++ = Cell{AnsiChar(static_cast<unsigned char>(text[i])), fg, bg};
    }
    d.MarkDirty();
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm) {
    if (!tm) return FALSE;
    // Only a printer's DC has metrics of its own; any other handle, even an unknown one, gets
    // those of the cell grid.
    if (Dc* c = GetDcObject(dc); c && c->printer) return printers::JobTextMetrics(*c->printer, *tm);
    *tm = TEXTMETRIC{};
    tm->tmHeight = kCellHeight;
    // Ascent and descent must add up to the cell height: 12 + 4 = 16.
    tm->tmAscent = 12;
    tm->tmDescent = kCellHeight - 12;
    tm->tmInternalLeading = 0;
    tm->tmExternalLeading = 0;
    tm->tmAveCharWidth = kCellWidth;
    tm->tmMaxCharWidth = kCellWidth;
    tm->tmWeight = 400;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmPitchAndFamily = 0x30;  // modern family, fixed pitch
    tm->tmCharSet = 0;            // ANSI
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    return TRUE;
}

std::int16_t FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    Desktop& d = D();
    Dc* c = GetDcObject(dc);
    if (!c || !rect) return 0;
    std::uint32_t bg;
    // A hollow or unknown brush paints nothing, yet the call succeeds; 0 is kept for a missing DC
    // or rectangle.
    if (!BrushColor(brush, bg)) return 1;
    Window* w = d.LiveWindow(c->window);
    if (!w) return 1;
    // A cell that is only partly covered is filled whole: pixels 4 to 12 fill columns 0 and 1. The
    // two intersections keep the loops inside both the clip and the store, so At needs no further
    // check.
    RECT cells = Intersect(CellsOf(*rect), CellsOf(c->clip));
    cells = Intersect(cells, RECT{0, 0, std::int16_t(w->store.Columns()), std::int16_t(w->store.Rows())});
    for (int y = cells.top; y < cells.bottom; ++y)
        for (int x = cells.left; x < cells.right; ++x) {
            Cell& cell = w->store.At(x, y);
            cell.ch = U' ';
            cell.bg = bg;
        }
    d.MarkDirty();
    return 1;
}
