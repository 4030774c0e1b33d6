// GDI objects of the text-mode desktop: device contexts that draw into a
// window's backing store of client cells, brushes and fonts.
#pragma once

#include <memory>

#include "user/desktop.h"

namespace vlp {

namespace printers {
struct Job;
}

struct Brush : UserObject {
    Brush() : UserObject(ObjectKind::Brush) {}
    COLORREF color = 0;
    bool hollow = false;
    bool stock = false;
};

struct Font : UserObject {
    Font() : UserObject(ObjectKind::Font) {}
    bool stock = false;
};

struct Dc : UserObject {
    Dc() : UserObject(ObjectKind::Dc) {}
    HWND window = 0;       // 0: the screen
    RECT clip{};           // client pixels
    bool paint = false;    // made by BeginPaint
    HFONT font = 0;
    HBRUSH brush = 0;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    bool cached = false;   // released, waiting in the cache: no GDI call takes it
    // A printer's DC (CreateDC): its job; such a DC is never cached.
    std::shared_ptr<printers::Job> printer;
};

// A DC on the client area of `window`, clipped to `clip` (client pixels).
HDC MakeDc(HWND window, const RECT& clip, bool paint);
void FreeDc(HDC dc);
// The DC object of a handle that no cache holds, or null.
Dc* LiveDc(HDC dc);
// The colour of a brush handle, or false for a hollow or unknown brush.
bool BrushColor(HBRUSH brush, std::uint32_t& cellColor);

}  // namespace vlp
