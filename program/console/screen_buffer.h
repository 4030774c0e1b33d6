// The console's ScreenBuffer: a ring of 80-column lines with a cursor and a
// view origin, drawn into the console window's client area.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vlplatform/windows.h"

struct Rgb {
    BYTE red, green, blue;
    COLORREF ColorRef() const { return RGB(red, green, blue); }
};

class ScreenBuffer {
public:
    static constexpr int kColumns = 80;

    // Cells exist while the console window does; they are made on its creation.
    void Allocate();
    void Release();
    bool HasCells() const { return cells_ != nullptr; }
    void AttachWindow(HWND window) { window_ = window; }

    void WriteText(const char* chars, int count);
    void WriteOneChar(char c) { WriteText(&c, 1); }
    // The line editor's echo of what was typed: a control character that has
    // no meaning here takes a cell and shows as its glyph, so that the line on
    // the screen keeps one cell per character.
    void WriteTyped(const char* chars, int count);
    void SetCursor(int column, int line);
    void PlaceCursor(int column, int line) { SetCursor(column - 1, line - 1); }
    void PlaceCursorAfter(int column, int line, int n);
    int CursorColumn() const { return cursorX_ + 1; }
    int CursorLine() const { return cursorY_ + 1; }
    int CursorX() const { return cursorX_; }
    int CursorY() const { return cursorY_; }
    void ClearScreen();
    void FollowCursor();
    void SetOrigin(int column, int line);
    void SetBackground(Rgb color);
    void SetForeground(Rgb color);
    Rgb Background() const { return background_; }
    int ReadLine(char* buffer, int size);
    int PageLines() const;
    // Changes the number of lines (25 to 999); the old text is lost.
    void SetLines(int lines);
    int Lines() const { return lines_; }

    // Brings the window up to the cells: the lines the ring moved since the
    // last time are scrolled at once and what was written is drawn. Writes
    // only note what they change; this runs before anything that looks at
    // the window or changes how it is drawn (a poll or wait for messages, a
    // paint, a move of the view, the caret, colours, a dialog), so that no
    // screen differs from drawing each write as it is made.
    void Present();

    // Window events.
    void Paint(HDC dc, const RECT& update);
    void Resize(int width, int height);
    void Scroll(bool vertical, WPARAM action, int thumb);
    void UpdateScrollBars();
    void TakeFontMetrics(HDC dc);
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    int Ascent() const { return ascent_; }
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }

    // Logical line y, 80 cells.
    const char* LineCells(int y) const { return CellAddress(0, y); }

private:
    bool typed_ = false;
    char* CellAddress(int x, int y) const { return cells_.get() + std::size_t((y + firstLine_) % lines_) * kColumns + x; }
    void LineAdvance(int& left, int& right);
    void NoteSpan(int left, int right);
    void DrawCells(HDC dc, int x, int y, int count);
    void RecomputeRanges();

    // What the writes since the last Present changed: the cells written, line
    // by line (a line as it was when written, with the ring's moves up to
    // then), and how many lines the ring moved.
    struct Span {
        int line, left, right, scrolls;
    };
    std::vector<Span> spans_;
    int pendingScroll_ = 0;
    bool presenting_ = false;

    HWND window_ = 0;
    std::unique_ptr<char[]> cells_;
    int lines_ = 60;
    int firstLine_ = 0;
    int cursorX_ = 0, cursorY_ = 0;
    int originX_ = 0, originY_ = 0;
    int visibleColumns_ = 0, visibleLines_ = 0;
    int rangeX_ = 0, rangeY_ = 0;
    int cellWidth_ = 8, cellHeight_ = 16, ascent_ = 12;
    Rgb background_{0, 0, 0};
    Rgb foreground_{255, 255, 255};
};
