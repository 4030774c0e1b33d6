// Composition of the screen: the desktop, then every visible window from the
// bottom of the z-order up, each with the non-client parts the desktop draws
// itself (frame, caption, menu bar, scroll bars) around its client cells,
// then the icons of minimised windows, open menus and the caret.
#include <algorithm>

#include "user/desktop.h"
#include "user/menu.h"

namespace vlp {

namespace {

// Builds the screen from back to front, so that whatever is drawn later simply overwrites what
// lies beneath. Compose lays down the desktop and icons, then calls Composer::DrawWindow for each
// shown window, which draws the frame, caption, menu bar, client cells and scroll bars and then
// recurses into the children with the clip narrowed to the client area. Beside the cells runs
// owners_, one entry per screen cell: the window whose client cell is on top there, or 0. The
// caret is decided last, because it needs the finished owners_.
struct CellRect {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Rectangles that do not meet give one with left >= right or top >= bottom, which contains no
// cell: columns 0 to 10 and 12 to 20 give left 12, right 10.
CellRect Clip(const CellRect& a, const CellRect& b) {
    return CellRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
}

class Composer {
public:
    Composer(Desktop& d, Surface& s, std::vector<HWND>& owners) : d_(d), s_(s), owners_(owners) {}

    // Cells outside the clip or the screen are dropped here, so callers may run past either. The
    // owner becomes 0, which keeps a caret from showing through a frame, bar or caption drawn over
    // its window.
    void Put(const CellRect& clip, int x, int y, char32_t ch, std::uint32_t fg, std::uint32_t bg,
             std::uint8_t style = 0) {
        if (!clip.Contains(x, y) || !s_.Contains(x, y)) return;
        s_.At(x, y) = Cell{ch, fg, bg, style};
        owners_[std::size_t(y) * s_.Columns() + x] = 0;
    }
    // One byte takes one cell. Text left of the clip still advances x, so a partly hidden string
    // keeps its place; maxX is the first column not written.
    void Text(const CellRect& clip, int x, int y, std::string_view t, std::uint32_t fg, std::uint32_t bg,
              int maxX) {
        for (unsigned char c : t) {
            if (x >= maxX) break;
            Put(clip, x, y, AnsiChar(c), fg, bg);
            ++x;
        }
    }

    void DrawWindow(HWND h, const CellRect& clip) {
        Window* w = d_.LiveWindow(h);
        if (!w || !w->visible) return;
        const POINT o = d_.WindowOrigin(*w);
        // The right and bottom edges come from the pixel position of the far edge, not from a
        // rounded size, so windows that touch in pixels touch in cells. With cells 8 pixels wide,
        // x 4 and width 20 give columns 0 to 3.
        const CellRect wr{FloorDiv(o.x, kCellWidth), FloorDiv(o.y, kCellHeight),
                          FloorDiv(o.x + w->Width(), kCellWidth), FloorDiv(o.y + w->Height(), kCellHeight)};
        // The clipped area serves only to leave early. The parts below are laid out from the full
        // rectangle wr, so that corners and titles stay in place when a window is partly hidden.
        const CellRect area = Clip(wr, clip);
        if (area.left >= area.right || area.top >= area.bottom) return;
        const NonClient nc = d_.NonClientOf(*w);
        // A child does not take the active colours itself, even inside the active top-level
        // window.
        const bool active = !w->IsChild() && h == d_.TopLevelOf(d_.Active());
        const int fx = nc.frameX / kCellWidth, fy = nc.frameY / kCellHeight;
        const bool dialogFrame = !(w->style & WS_THICKFRAME);

        // Frame.
        if (fx > 0 || fy > 0) {
            const std::uint32_t fg = active ? 0xFFFFFF : colors::kFrameText;
            const std::uint32_t bg = colors::kFrame;
            for (int y = wr.top; y < wr.bottom; ++y) {
                const bool top = y < wr.top + fy, bottom = y >= wr.bottom - fy;
                for (int x = wr.left; x < wr.right; ++x) {
                    const bool left = x < wr.left + fx, right = x >= wr.right - fx;
                    if (!(top || bottom || left || right)) {
                        // The loop's own ++x follows: with wr.right 10 and fx 1, x becomes 8 and
                        // then 9, the right border column. With fx 0 the row ends there.
                        x = wr.right - fx - 1;  // on to the right edge
                        continue;
                    }
                    char32_t ch = U' ';
                    if (dialogFrame) {
                        ch = (top || bottom) ? U'═' : U'║';
                        if (top && left) ch = U'╔';
                        if (top && right) ch = U'╗';
                        if (bottom && left) ch = U'╚';
                        if (bottom && right) ch = U'╝';
                    } else {
                        ch = (top || bottom) ? U'─' : U'│';
                        if (top && left) ch = U'┌';
                        if (top && right) ch = U'┐';
                        if (bottom && left) ch = U'└';
                        if (bottom && right) ch = U'┘';
                    }
                    Put(clip, x, y, ch, fg, bg);
                }
            }
        }
        const int innerLeft = wr.left + fx, innerRight = wr.right - fx;
        // The next free row inside the frame; the caption and the menu bar each take one and move
        // it down.
        int row = wr.top + fy;

        // Caption: the title centred, the system menu box at the left, the size boxes at the right.
        if (nc.caption) {
            const std::uint32_t bg = active ? colors::kActiveCaption : colors::kInactiveCaption;
            const std::uint32_t fg = active ? colors::kActiveCaptionText : colors::kInactiveCaptionText;
            for (int x = innerLeft; x < innerRight; ++x) Put(clip, x, row, U' ', fg, bg);
            int left = innerLeft, right = innerRight;
            if (w->style & WS_SYSMENU) {
                Text(clip, left, row, "[-]", fg, bg, innerRight);
                left += 3;
            }
            // Either box style brings both marks. Four cells are set aside: a blank, the two marks
            // and a blank.
            if (!w->IsChild() && (w->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) && (w->style & WS_THICKFRAME)) {
                right -= 4;
                Put(clip, right + 1, row, U'▼', fg, bg);
                Put(clip, right + 2, row, w->maximized ? U'↕' : U'▲', fg, bg);
            }
            // The title is centred in what the boxes leave. With inner columns 0 to 20 and both
            // kinds of box, left is 3, right 16 and width 13, so a title of 5 starts at 3 + 4 = 7.
            // A longer one is cut to the width.
            const int width = std::max(0, right - left);
            std::string title = w->title.substr(0, std::size_t(width));
            const int start = left + (width - int(title.size())) / 2;
            Text(clip, start, row, title, fg, bg, right);
            ++row;
        }

        // Menu bar.
        if (nc.menu) {
            for (int x = innerLeft; x < innerRight; ++x) Put(clip, x, row, U' ', colors::kMenuText, colors::kMenu);
            const std::vector<MenuBarItem> items = MenuBarItems(w->menu);
            const std::vector<int> xs = LayoutMenuBar(items, innerLeft, innerRight);
            for (std::size_t k = 0; k < items.size(); ++k) {
                const MenuBarItem& it = items[k];
                const std::uint32_t fg = it.grayed ? colors::kMenuGray : colors::kMenuText;
                for (int i = 0; i < int(it.text.size()); ++i) {
                    // A grayed item shows no mnemonic: it keeps one colour and no underline.
                    const bool mnemonic = i == it.mnemonic && !it.grayed;
                    const std::uint32_t c = mnemonic ? colors::kMenuMnemonic : fg;
                    if (xs[k] + i < innerRight)
                        Put(clip, xs[k] + i, row, AnsiChar(static_cast<unsigned char>(it.text[i])), c, colors::kMenu,
                            mnemonic ? kCellUnderline : 0);
                }
            }
            ++row;
        }

        // Client cells and the bars beside them.
        const RECT cr = d_.ClientRect(*w);
        const POINT co = d_.ClientOrigin(*w);
        const int c0 = FloorDiv(co.x, kCellWidth), r0 = FloorDiv(co.y, kCellHeight);
        // The client rectangle's right and bottom are added to the window's origin. The max keeps
        // a window too small for its frame and bars from giving a client area of negative size.
        const CellRect client{c0, r0, std::max(c0, FloorDiv(o.x + cr.right, kCellWidth)),
                              std::max(r0, FloorDiv(o.y + cr.bottom, kCellHeight))};
        const CellRect cclip = Clip(client, clip);
        // Row by row, the run of cells both on the screen and in the store.
        const int x0 = std::max({cclip.left, 0, c0}), x1 = std::min({cclip.right, s_.Columns(), c0 + w->store.Columns()});
        const int y0 = std::max({cclip.top, 0, r0}), y1 = std::min({cclip.bottom, s_.Rows(), r0 + w->store.Rows()});
        // An empty run must not reach std::copy, where x1 - x0 would be negative.
        for (int y = y0; x0 < x1 && y < y1; ++y) {
            const Cell* from = w->store.Row(y - r0) + (x0 - c0);
            std::copy(from, from + (x1 - x0), s_.Row(y) + x0);
            const auto owner = owners_.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(s_.Columns()));
            // This mark is what lets the caret show here; a child drawn later over the same cells
            // replaces it with its own.
            std::fill(owner + x0, owner + x1, h);
        }
        // The bars lie just outside the client area, so they take the window's clip; cclip would
        // cut them away.
        if (nc.vscroll) Bar(clip, *w, true, client.right, client.top, client.bottom - client.top);
        if (nc.hscroll) Bar(clip, *w, false, client.left, client.bottom, client.right - client.left);
        if (nc.vscroll && nc.hscroll) Put(clip, client.right, client.bottom, U' ', colors::kScrollText, colors::kFrame);

        // Children come after the parent's cells and cannot draw outside its visible client area.
        for (HWND c : w->children) DrawWindow(c, cclip);
    }

    void Bar(const CellRect& clip, const Window& w, bool vertical, int x, int y, int length) {
        if (length <= 0) return;
        const ScrollBar& b = vertical ? w.vbar : w.hbar;
        const std::uint32_t fg = colors::kScrollText, bg = colors::kScroll;
        auto at = [&](int i, char32_t ch, std::uint32_t f) {
            if (vertical)
                Put(clip, x, y + i, ch, f, bg);
            else
                Put(clip, x + i, y, ch, f, bg);
        };
        for (int i = 0; i < length; ++i) at(i, U'░', fg);
        // A bar of one cell has no room for two arrows and stays plain track.
        if (length >= 2) {
            at(0, vertical ? U'▲' : U'◄', 0xFFFFFF);
            at(length - 1, vertical ? U'▼' : U'►', 0xFFFFFF);
        }
        const int track = length - 2;
        // Equal limits would divide by zero below, so such a bar has no thumb. Reversed limits are
        // put in order and the position is clamped between them.
        if (track >= 1 && b.max != b.min) {
            const int lo = std::min(b.min, b.max), hi = std::max(b.min, b.max);
            const int pos = std::clamp<int>(b.pos, lo, hi) - lo;
            // The thumb moves over track - 1 steps, so both ends are reached exactly. With length
            // 12 and range 0 to 100, track is 10: position 50 gives 9 * 50 / 100 = 4, cell 5;
            // position 100 gives cell 10, just before the arrow.
            const int thumb = (track - 1) * pos / (hi - lo);
            at(1 + thumb, U'█', 0xFFFFFF);
        }
    }

    void Icons(const CellRect& clip) {
        // From the bottom of the z-order up, so that of two icons that overlap the higher one is
        // seen.
        for (auto it = d_.ZOrder().rbegin(); it != d_.ZOrder().rend(); ++it) {
            Window* w = d_.LiveWindow(*it);
            if (!w || !w->visible || !w->minimized) continue;
            const int x0 = w->rect.left / kCellWidth, y = w->rect.top / kCellHeight;
            const int x1 = w->rect.right / kCellWidth;
            const bool active = *it == d_.Active();
            const std::uint32_t bg = active ? colors::kActiveCaption : colors::kIcon;
            const std::uint32_t fg = active ? colors::kActiveCaptionText : colors::kFrameText;
            for (int x = x0; x < x1; ++x) Put(clip, x, y, U' ', fg, bg);
            Put(clip, x0, y, U'■', fg, bg);
            Text(clip, x0 + 2, y, w->title, fg, bg, x1);
        }
    }

private:
    Desktop& d_;
    Surface& s_;
    std::vector<HWND>& owners_;
};

}  // namespace

void Desktop::Compose() {
    // The desktop's cells first, everywhere: a screen not yet made, or
    // made for another size, is made with them.
    const Cell desktop{U' ', 0xFFFFFF, colors::kDesktop};
    if (screen_.Columns() != screenColumns_ || screen_.Rows() != screenRows_) {
        screen_.Resize(screenColumns_, screenRows_, desktop);
    } else {
        for (int y = 0; y < screen_.Rows(); ++y) std::fill_n(screen_.Row(y), screen_.Columns(), desktop);
    }
    // Cleared for each composition: desktop cells belong to no window, and owners left from the
    // last one would put the caret over windows that have moved.
    owners_.assign(std::size_t(screenColumns_) * std::size_t(screenRows_), 0);
    Composer c(*this, screen_, owners_);
    const CellRect all{0, 0, screen_.Columns(), screen_.Rows()};
    c.Icons(all);  // icons lie on the desktop, under the windows
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
        Window* w = LiveWindow(*it);
        if (w && w->visible && !w->minimized) c.DrawWindow(*it, all);
    }
    DrawMenuPopups(screen_);
    DrawTrackOutline(screen_);

    // The caret shows where its window's client cell is not covered.
    caretState_ = CaretState{};
    if (caret_.window && caret_.hideCount == 0) {
        Window* w = LiveWindow(caret_.window);
        // While a menu loop runs the caret is withheld altogether, whichever cell it lies in.
        if (w && IsWindowVisible(caret_.window) && !w->minimized && !MenuLoopActive()) {
            const POINT co = ClientOrigin(*w);
            const int col = FloorDiv(co.x + caret_.x, kCellWidth);
            const int row = FloorDiv(co.y + caret_.y, kCellHeight);
            // This one test covers clipping, overlapping windows and children, since the cell
            // bears the caret window's handle only if its client cell was the last drawn there.
            if (screen_.Contains(col, row) && owners_[std::size_t(row) * screen_.Columns() + col] == caret_.window) {
                caretState_.visible = true;
                caretState_.column = col;
                caretState_.row = row;
                // With cells 16 pixels high, a caret of height 9 is a block and one of height 8 is
                // not.
                caretState_.block = caret_.height < 0 || caret_.height > kCellHeight / 2;
            }
        }
    }
}

}  // namespace vlp
