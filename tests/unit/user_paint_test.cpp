// Drawing: TextOut and FillRect into the backing store, ScrollWindow, the
// paint cycle, scroll bars, the caret, and when the screen is presented.
#include <cstring>
#include <string>
#include <vector>

#include "gdi/gdi.h"
#include "user_fixture.h"

using namespace usertest;

namespace {

class PaintTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        h = CreateWindow("Recorder", "Text", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 30 * 8, 10 * 16, 0, 0, 0, nullptr);
        ShowWindow(h, SW_SHOWNORMAL);
        Pump();
    }
    vlp::Surface& Store() { return vlp::TheDesktop().WindowOf(h)->store; }
    std::string StoreRow(int row) { return Row(Store(), row); }
    void Write(int x, int y, const char* text) {
        const HDC dc = GetDC(h);
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, RGB(0, 0, 128));
        TextOut(dc, std::int16_t(x), std::int16_t(y), text, std::int16_t(std::strlen(text)));
        ReleaseDC(h, dc);
    }
    HWND h = 0;
};

TEST_F(PaintTest, TextOutLandsOnTheCellOfItsPixel) {
    // The client is 30 - 2 frame - 1 bar = 27 cells wide.
    RECT c;
    GetClientRect(h, &c);
    EXPECT_EQ(c.right, 27 * 8);
    Write(16, 32, "Hi \x80");
    EXPECT_EQ(StoreRow(2), "  Hi #");
    EXPECT_EQ(Store().At(5, 2).ch, U'€');
    EXPECT_EQ(Store().At(2, 2).fg, 0xFFFFFFu);
    EXPECT_EQ(Store().At(2, 2).bg, 0x000080u);
    Write(23, 47, "x");  // inside cell (2, 2) as well
    EXPECT_EQ(Store().At(2, 2).ch, U'x');
    Write(25 * 8, 0, "clipped");
    EXPECT_EQ(StoreRow(0).substr(25), "cl");
    Write(-16, 16, "abc");
    EXPECT_EQ(StoreRow(1), "c");
}

TEST_F(PaintTest, ScrollWindowMovesCellsAndInvalidatesTheStrip) {
    Write(0, 0, "line0");
    Write(0, 16, "line1");
    Write(0, 32, "line2");
    ValidateRect(h, nullptr);
    ScrollWindow(h, 0, -16, nullptr, nullptr);
    EXPECT_EQ(StoreRow(0), "line1");
    EXPECT_EQ(StoreRow(1), "line2");
    const vlp::Window* w = vlp::TheDesktop().WindowOf(h);
    RECT c;
    GetClientRect(h, &c);
    // Only the uncovered bottom row is invalid.
    EXPECT_EQ(w->update.top, c.bottom - 16);
    EXPECT_EQ(w->update.bottom, c.bottom);
    ScrollWindow(h, 16, 0, nullptr, nullptr);
    EXPECT_EQ(StoreRow(0).substr(2), "line1");  // the two uncovered cells wait for the paint
    EXPECT_EQ(w->update.left, 0);
}

TEST_F(PaintTest, VerticalScrollsLeaveEveryRowAsAMoveOfTheCellsWould) {
    // Each row labelled, scrolled, then every row compared with the rows moved
    // one by one: uncovered rows keep what they held. Short scrolls of the whole
    // store turn its ring of rows; longer ones and rectangles move the cells.
    struct Case {
        int rows;  // > 0 down, < 0 up
        bool inRect;
    };
    for (const Case& c : {Case{-1, false}, Case{2, false}, Case{-1, false}, Case{-3, false}, Case{6, false},
                          Case{-1, true}, Case{1, true}}) {
        const int n = Store().Rows();
        std::vector<std::string> before;
        for (int y = 0; y < n; ++y) {
            Write(0, 16 * y, ("row" + std::to_string(y) + "/" + std::to_string(c.rows)).c_str());
            before.push_back(StoreRow(y));
        }
        RECT client;
        GetClientRect(h, &client);
        const RECT area{0, 16, client.right, std::int16_t(client.bottom - 16)};
        const int r0 = c.inRect ? 1 : 0, r1 = c.inRect ? n - 1 : n;
        ScrollWindow(h, 0, std::int16_t(16 * c.rows), c.inRect ? &area : nullptr, nullptr);
        for (int y = 0; y < n; ++y) {
            const int from = y - c.rows;
            const bool moved = y >= r0 && y < r1 && from >= r0 && from < r1;
            EXPECT_EQ(StoreRow(y), before[std::size_t(moved ? from : y)]) << "scroll " << c.rows << " row " << y;
        }
        ValidateRect(h, nullptr);
    }
}

TEST_F(PaintTest, BeginPaintErasesWithTheClassBrushAndValidates) {
    Write(0, 0, "old");
    RECT r{0, 0, 16, 16};
    InvalidateRect(h, &r, TRUE);
    Log().clear();
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(h, &ps);
    EXPECT_NE(dc, 0);
    EXPECT_EQ(MessagesOf(h), (std::vector<UINT>{WM_ERASEBKGND}));
    EXPECT_FALSE(ps.fErase);  // the default procedure erased it
    EXPECT_EQ(ps.rcPaint.right, 16);
    EXPECT_EQ(StoreRow(0), "  d");  // the brush filled the two cells of the update area
    EXPECT_EQ(Store().At(0, 0).bg, 0x000000u);
    EndPaint(h, &ps);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, h, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(PaintTest, ComposedScreenShowsClientCellsInsideTheFrame) {
    Write(0, 0, "Hello");
    const vlp::Surface& s = Composed();
    // Frame row 0, caption row 1, client from row 2; frame column 0.
    EXPECT_EQ(Row(s, 2).substr(1, 5), "Hello");
    EXPECT_NE(Row(s, 1).find("Text"), std::string::npos);
    EXPECT_EQ(s.At(0, 0).ch, U'┌');
    EXPECT_EQ(s.At(28, 2).ch, U'▲');  // vertical bar beside the client
    EXPECT_EQ(s.At(28, 3).ch, U'█');  // its thumb at position 0
    EXPECT_EQ(s.At(40, 20).bg, vlp::colors::kDesktop);
}

TEST_F(PaintTest, ScrollBarsKeepRangeAndPosition) {
    SetScrollRange(h, SB_VERT, 0, 34, FALSE);
    EXPECT_EQ(SetScrollPos(h, SB_VERT, 40, TRUE), 0);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 34);  // clamped into the range
    std::int16_t lo = -1, hi = -1;
    GetScrollRange(h, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 34);
    const vlp::Surface& s = Composed();
    int thumbRow = -1;
    for (int y = 0; y < 12; ++y)
        if (s.At(28, y).ch == U'█') thumbRow = y;
    EXPECT_EQ(thumbRow, 2 + 7 - 2);  // 7 client rows: the last track cell above the down arrow
    // An empty range takes the bar away, and the client grows.
    Log().clear();
    SetScrollRange(h, SB_VERT, 0, 0, TRUE);
    EXPECT_EQ(MessagesOf(h), (std::vector<UINT>{WM_SIZE}));
    RECT c;
    GetClientRect(h, &c);
    EXPECT_EQ(c.right, 28 * 8);
}

TEST_F(PaintTest, CaretShowsOnItsCellUnlessCovered) {
    CreateCaret(h, 0, 8, 2);
    SetCaretPos(3 * 8, 1 * 16 + 12);  // on the baseline of cell (3, 1)
    Composed();
    EXPECT_FALSE(vlp::TheDesktop().ScreenCaret().visible);  // created hidden
    ShowCaret(h);
    Composed();
    vlp::CaretState caret = vlp::TheDesktop().ScreenCaret();
    EXPECT_TRUE(caret.visible);
    EXPECT_EQ(caret.column, 1 + 3);
    EXPECT_EQ(caret.row, 2 + 1);
    EXPECT_FALSE(caret.block);
    CreateCaret(h, 0, 8, -5);
    SetCaretPos(0, 12);
    ShowCaret(h);
    Composed();
    EXPECT_TRUE(vlp::TheDesktop().ScreenCaret().block);
    const HWND cover = CreateWindow("Recorder", "Cover", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, 0, 0, 0, nullptr);
    ShowWindow(cover, SW_SHOWNOACTIVATE);
    BringWindowToTop(cover);
    Composed();
    EXPECT_FALSE(vlp::TheDesktop().ScreenCaret().visible);
}

TEST_F(PaintTest, OutputIsPresentedOnlyWhenTheProgramWaits) {
    const int before = fake->presents;
    for (int i = 0; i < 50; ++i) Write(0, 0, "busy");
    EXPECT_EQ(fake->presents, before);
    fake->events.push_back(KeyEvent('A', 'a'));
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(fake->presents, before + 1);
    EXPECT_EQ(Row(fake->last, 2).substr(1, 4), "busy");
}

TEST_F(PaintTest, StockFontMetrics) {
    const HDC dc = GetDC(h);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));
    EXPECT_NE(old, 0);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent, 12);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_EQ(tm.tmMaxCharWidth, 8);
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    EXPECT_EQ(SelectObject(dc, old), GetStockObject(ANSI_FIXED_FONT));
    ReleaseDC(h, dc);
    EXPECT_TRUE(DeleteObject(GetStockObject(ANSI_FIXED_FONT)));  // ignored for stock objects
    EXPECT_NE(GetStockObject(ANSI_FIXED_FONT), 0);
}

TEST_F(PaintTest, ClipboardTextReachesTheDriverAsUtf8) {
    const HGLOBAL mem = GlobalAlloc(GHND, 8);
    char* p = static_cast<char*>(GlobalLock(mem));
    std::strcpy(p, "caf\xE9");
    GlobalUnlock(mem);
    EXPECT_FALSE(SetClipboardData(CF_TEXT, mem));  // not open
    ASSERT_TRUE(OpenClipboard(h));
    EXPECT_FALSE(OpenClipboard(h));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, mem), mem);
    EXPECT_EQ(GetClipboardData(CF_TEXT), mem);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(fake->clipboard, "caf\xC3\xA9");
}

}  // namespace
