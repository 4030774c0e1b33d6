#include "console/screen_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "console/console_window.h"
#include "core/context.h"

namespace {

// Selects the fixed font and the colours for one drawing and puts the font back.
class TextDrawing {
public:
    TextDrawing(HDC dc, Rgb background, Rgb foreground) : dc_(dc) {
        oldFont_ = SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));
        SetBkColor(dc, background.ColorRef());
        SetTextColor(dc, foreground.ColorRef());
    }
    ~TextDrawing() { SelectObject(dc_, oldFont_); }
    TextDrawing(const TextDrawing&) = delete;
    TextDrawing& operator=(const TextDrawing&) = delete;

private:
    HDC dc_;
    HGDIOBJ oldFont_;
};

// Where the run of bytes of 32 and up that starts at run[0] ends, from
// `from` on and at most at `limit`.
int PrintableRun(const unsigned char* run, int from, int limit) {
    int n = from;
    // Eight at a time: a byte below 32 leaves its high bit in (x - 0x20 each) & ~x.
    // A byte of 32 or more beside one below may show too; the loop after sorts it out.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    while (n + 8 <= limit) {
        std::uint64_t x = 0;
        std::memcpy(&x, run + n, sizeof x);
        if ((x - 32 * kOnes) & ~x & (0x80 * kOnes)) break;
        n += 8;
    }
    while (n < limit && run[n] >= 32) ++n;
    return n;
}

}  // namespace

void ScreenBuffer::Allocate() {
    const std::size_t size = std::size_t(kColumns) * lines_;
    cells_ = std::make_unique<char[]>(size);
    std::memset(cells_.get(), ' ', size);
}

void ScreenBuffer::Release() {
    Present();
    cells_.reset();
    cursorX_ = cursorY_ = 0;
    originX_ = originY_ = 0;
}

void ScreenBuffer::WriteText(const char* chars, int count) {
    Ctx().console->EnsureWindow();
    if (!cells_) return;  // the console is closing
    // Only the cells change here; the window is scrolled and drawn by Present,
    // once for all the writes made in between.
    int left = cursorX_;
    int right = cursorX_;
    const bool typed = typed_;
    const auto takesCell = [typed](unsigned char c) { return c >= 32 || (typed && c != 0); };
    const auto* text = reinterpret_cast<const unsigned char*>(chars);
    for (int i = 0; i < count; ++i) {
        const unsigned char c = text[i];
        if (takesCell(c)) {
            // The run of characters that take cells, up to the end of the line, at once.
            const int limit = std::min(count - i, kColumns - cursorX_);
            const unsigned char* run = text + i;
            int n = 1;
            if (typed) {
                while (n < limit && run[n] != 0) ++n;
            } else {
                n = PrintableRun(run, n, limit);
            }
            std::memcpy(CellAddress(cursorX_, cursorY_), chars + i, std::size_t(n));
            i += n - 1;
            cursorX_ += n;
            right = std::max(right, cursorX_);
            if (cursorX_ == kColumns) LineAdvance(left, right);
        } else if (c == 13) {
            LineAdvance(left, right);
        } else if (c == 8) {
            if (cursorX_ > 0) {
                --cursorX_;
                *CellAddress(cursorX_, cursorY_) = ' ';
                left = std::min(left, cursorX_);
            }
        } else if (c == 7) {
            MessageBeep(0);
        } else if (c == 9) {
            // A tab is five blanks, not a jump to a tab stop.
            for (int k = 0; k < 5; ++k) {
                *CellAddress(cursorX_, cursorY_) = ' ';
                ++cursorX_;
                right = std::max(right, cursorX_);
                if (cursorX_ == kColumns) LineAdvance(left, right);
            }
        }
    }
    NoteSpan(left, right);
    FollowCursor();
}

void ScreenBuffer::WriteTyped(const char* chars, int count) {
    typed_ = true;
    WriteText(chars, count);
    typed_ = false;
}

void ScreenBuffer::LineAdvance(int& left, int& right) {
    NoteSpan(left, right);
    left = right = 0;
    cursorX_ = 0;
    if (cursorY_ + 1 < lines_) {
        ++cursorY_;
        return;
    }
    firstLine_ = (firstLine_ + 1) % lines_;
    std::memset(CellAddress(0, cursorY_), ' ', kColumns);
    ++pendingScroll_;
}

void ScreenBuffer::NoteSpan(int left, int right) {
    if (left >= right) return;
    // Cells typed one by one make one span, not one each.
    if (!spans_.empty()) {
        Span& last = spans_.back();
        if (last.line == cursorY_ && last.scrolls == pendingScroll_ && left <= last.right && right >= last.left) {
            last.left = std::min(last.left, left);
            last.right = std::max(last.right, right);
            return;
        }
    }
    // Long output between two Presents: the spans scrolled above the view
    // would be passed over, and are dropped now. The view does not move
    // while spans are pending (SetOrigin presents first).
    if (spans_.size() >= std::size_t(2 * lines_)) {
        std::erase_if(spans_, [this](const Span& s) { return s.line - (pendingScroll_ - s.scrolls) < originY_; });
    }
    spans_.push_back(Span{cursorY_, left, right, pendingScroll_});
}

void ScreenBuffer::Present() {
    if (presenting_ || (pendingScroll_ == 0 && spans_.empty())) return;
    if (!window_) {
        spans_.clear();
        pendingScroll_ = 0;
        return;
    }
    // The paint that the scroll sends draws from the cells as they are; the
    // pending work must not start again from inside it.
    presenting_ = true;
    // One scroll by all the lines the ring moved, and one paint of what it
    // uncovered; then the written spans where their lines now are. A span
    // whose line has left the ring or the top of the view is gone, as it
    // would be had it been drawn and then scrolled away.
    if (pendingScroll_ > 0) {
        // More than the window shows leaves nothing of it to move: all is painted.
        const int lines = std::min(pendingScroll_, std::max(lines_, visibleLines_ + 1));
        ScrollWindow(window_, 0, std::int16_t(-cellHeight_ * lines), nullptr, nullptr);
        UpdateWindow(window_);
    }
    if (!spans_.empty()) {
        HDC dc = GetDC(window_);
        for (const Span& span : spans_) {
            const int y = span.line - (pendingScroll_ - span.scrolls);
            if (y >= originY_) DrawCells(dc, span.left, y, span.right - span.left);
        }
        ReleaseDC(window_, dc);
    }
    spans_.clear();
    pendingScroll_ = 0;
    presenting_ = false;
}

void ScreenBuffer::DrawCells(HDC dc, int x, int y, int count) {
    TextDrawing drawing(dc, background_, foreground_);
    TextOut(dc, std::int16_t((x - originX_) * cellWidth_), std::int16_t((y - originY_) * cellHeight_),
            CellAddress(x, y), std::int16_t(count));
}

void ScreenBuffer::SetCursor(int column, int line) {
    cursorX_ = std::clamp(column, 0, kColumns - 1);
    cursorY_ = std::clamp(line, 0, lines_ - 1);
}

void ScreenBuffer::PlaceCursorAfter(int column, int line, int n) {
    const int p = column + n - 1;
    SetCursor(p % kColumns, line - 1 + p / kColumns);
}

void ScreenBuffer::FollowCursor() {
    // In view already (the origin is always within its range): nothing moves.
    if (cursorX_ >= originX_ && cursorX_ < originX_ + visibleColumns_ && cursorY_ >= originY_ &&
        cursorY_ < originY_ + visibleLines_)
        return;
    SetOrigin(std::max(cursorX_ - visibleColumns_ + 1, std::min(originX_, cursorX_)),
              std::max(cursorY_ - visibleLines_ + 1, std::min(originY_, cursorY_)));
}

void ScreenBuffer::SetOrigin(int column, int line) {
    if (!window_) return;
    column = std::clamp(column, 0, rangeX_);
    line = std::clamp(line, 0, rangeY_);
    if (column == originX_ && line == originY_) return;
    if (!IsWindow(window_)) return;
    Present();
    if (column != originX_) SetScrollPos(window_, SB_HORZ, std::int16_t(column), TRUE);
    if (line != originY_) SetScrollPos(window_, SB_VERT, std::int16_t(line), TRUE);
    ScrollWindow(window_, std::int16_t((originX_ - column) * cellWidth_), std::int16_t((originY_ - line) * cellHeight_),
                 nullptr, nullptr);
    originX_ = column;
    originY_ = line;
    UpdateWindow(window_);
}

void ScreenBuffer::UpdateScrollBars() {
    if (!window_) return;
    Present();
    SetScrollRange(window_, SB_HORZ, 0, std::int16_t(std::max(1, rangeX_)), FALSE);
    SetScrollRange(window_, SB_VERT, 0, std::int16_t(std::max(1, rangeY_)), FALSE);
    SetScrollPos(window_, SB_HORZ, std::int16_t(originX_), TRUE);
    SetScrollPos(window_, SB_VERT, std::int16_t(originY_), TRUE);
}

void ScreenBuffer::RecomputeRanges() {
    rangeX_ = std::max(0, kColumns - visibleColumns_);
    rangeY_ = std::max(0, lines_ - visibleLines_);
}

void ScreenBuffer::Paint(HDC dc, const RECT& update) {
    if (!cells_) return;
    const int firstColumn = std::max(0, update.left / cellWidth_ + originX_);
    const int lastColumn = std::min(kColumns, (update.right + cellWidth_ - 1) / cellWidth_ + originX_);
    const int firstLine = std::max(0, update.top / cellHeight_ + originY_);
    const int lastLine = std::min(lines_, (update.bottom + cellHeight_ - 1) / cellHeight_ + originY_);
    if (firstColumn >= lastColumn) return;
    for (int y = firstLine; y < lastLine; ++y) DrawCells(dc, firstColumn, y, lastColumn - firstColumn);
}

void ScreenBuffer::Resize(int width, int height) {
    Present();
    ConsoleWindow& console = *Ctx().console;
    const bool caretShown = console.CaretShown();
    if (caretShown) console.RemoveCaret();
    visibleColumns_ = width / cellWidth_;
    visibleLines_ = height / cellHeight_;
    RecomputeRanges();
    originX_ = std::min(originX_, rangeX_);
    originY_ = std::min(originY_, rangeY_);
    UpdateScrollBars();
    if (caretShown) console.PlaceCaret(console.InsertMode());
}

void ScreenBuffer::Scroll(bool vertical, WPARAM action, int thumb) {
    const int page = vertical ? visibleLines_ : visibleColumns_ / 2;
    const int range = vertical ? rangeY_ : rangeX_;
    int value = vertical ? originY_ : originX_;
    switch (action) {
        case SB_LINEUP: value -= 1; break;
        case SB_LINEDOWN: value += 1; break;
        case SB_PAGEUP: value -= page; break;
        case SB_PAGEDOWN: value += page; break;
        case SB_THUMBPOSITION: value = thumb; break;
        case SB_TOP: value = 0; break;
        case SB_BOTTOM: value = range; break;
        default: break;
    }
    if (vertical)
        SetOrigin(originX_, value);
    else
        SetOrigin(value, originY_);
}

void ScreenBuffer::ClearScreen() {
    Ctx().console->EnsureWindow();
    if (!cells_) return;
    Present();
    std::memset(cells_.get(), ' ', std::size_t(kColumns) * lines_);
    cursorX_ = cursorY_ = 0;
    originX_ = originY_ = 0;
    UpdateScrollBars();
    if (window_) {
        InvalidateRect(window_, nullptr, TRUE);
        UpdateWindow(window_);
    }
}

void ScreenBuffer::SetLines(int lines) {
    Present();
    cells_.reset();
    lines_ = lines;
    Allocate();
    RecomputeRanges();
    ClearScreen();
}

void ScreenBuffer::SetForeground(Rgb color) {
    Present();
    foreground_ = color;
}

void ScreenBuffer::SetBackground(Rgb color) {
    Present();
    if (window_ && IsWindow(window_)) {
        HBRUSH old = SetClassWord(window_, GCW_HBRBACKGROUND, CreateSolidBrush(color.ColorRef()));
        if (old) DeleteObject(old);
    }
    background_ = color;
}

void ScreenBuffer::TakeFontMetrics(HDC dc) {
    HGDIOBJ old = SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    cellWidth_ = tm.tmMaxCharWidth > 0 ? tm.tmMaxCharWidth : 8;
    cellHeight_ = tm.tmHeight + tm.tmExternalLeading > 0 ? tm.tmHeight + tm.tmExternalLeading : 16;
    ascent_ = tm.tmAscent;
}

int ScreenBuffer::PageLines() const {
    if (!window_) return visibleLines_ - 1;
    RECT client{};
    GetClientRect(window_, &client);
    const int first = client.top / cellHeight_ + originY_;
    const int last = (client.bottom + cellHeight_ - 1) / cellHeight_ + originY_;
    return last - first - 1;
}

int ScreenBuffer::ReadLine(char* buffer, int size) {
    ConsoleWindow& console = *Ctx().console;
    int taken = 0;
    char key;
    do {
        key = console.TakeKey();
        if (key == 8) {
            if (taken > 0) {
                WriteOneChar(8);
                --taken;
            }
        } else if (static_cast<unsigned char>(key) >= 32) {
            if (taken < size - 2) {
                buffer[taken++] = key;
                WriteOneChar(key);
            }
        }
    } while (key != 13);
    buffer[taken++] = key;
    buffer[taken++] = 10;
    WriteOneChar(13);
    FollowCursor();
    return taken;
}
