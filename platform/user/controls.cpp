// The built-in control classes of dialogs: BUTTON, STATIC, LISTBOX and EDIT.
// Each keeps its state beside its window and draws its whole client area into
// the backing store when it is painted.
#include <algorithm>
#include <cstring>

#include "gdi/gdi.h"
#include "user/controls.h"
#include "vlplatform/resources.h"

namespace vlp {

namespace {

// Implements the window procedures of the dialog controls and registers them together with the
// dialog class. Buttons and static text draw straight from the window's title and style, while the
// list and the edit field hang a state object on the window's extra, made when the first message
// arrives. A message changes that state and then asks for a repaint; WM_PAINT later redraws the
// whole store from it. What the user does reaches the parent as WM_COMMAND through Notify. List
// positions pass through SyncScroll, and the edit field's caret through EditPlaceCaret, which keep
// the view in range.
Desktop& D() { return TheDesktop(); }

constexpr UINT kEmGetSel = WM_USER + 0;

// Null when the window is gone or carries no state of type T, so helpers that get just a handle
// must test the result.
template <class T>
T* DataOf(HWND h) {
    Window* w = D().LiveWindow(h);
    return w ? dynamic_cast<T*>(w->extra.get()) : nullptr;
}

// Creates the state on first use, so no creation message is needed. An extra of another type is
// replaced, and references to it die with it.
template <class T>
T& EnsureData(Window& w) {
    if (!dynamic_cast<T*>(w.extra.get())) w.extra = std::make_unique<T>();
    return *static_cast<T*>(w.extra.get());
}

// The parent gets the control's id in wParam, its handle in the low word of lParam and the code in
// the high word. A window that is no child notifies nobody. Callers set their state first, so that
// a parent asking for the selection in its handler gets the new one.
void Notify(HWND h, UINT code) {
    Desktop& d = D();
    Window* w = d.LiveWindow(h);
    if (!w || !w->IsChild()) return;
    d.Send(w->parent, WM_COMMAND, w->id, MAKELPARAM(h, WORD(code)));
}

// Only marks the window for painting; the cells change when WM_PAINT comes.
void Redraw(HWND h) {
    if (Window* w = D().LiveWindow(h)) D().Invalidate(*w, nullptr, false);
    D().MarkDirty();
}

void Fill(Surface& s, std::uint32_t fg, std::uint32_t bg) {
    for (int y = 0; y < s.Rows(); ++y)
        for (int x = 0; x < s.Columns(); ++x) s.At(x, y) = Cell{U' ', fg, bg};
}

// Paints through BeginPaint/EndPaint so the update area is validated.
template <class F>
LRESULT Paint(HWND h, F draw) {
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    // Looked up after BeginPaint, which can send messages of its own; a window destroyed meanwhile
    // is not drawn.
    if (Window* w = D().LiveWindow(h)) draw(*w);
    EndPaint(h, &ps);
    D().MarkDirty();
    return 0;
}

bool HasFocus(HWND h) { return D().Focus() == h; }

int Columns(const Window& w) { return w.store.Columns(); }

// ---------------------------------------------------------------- BUTTON

LRESULT ButtonProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Desktop& d = D();
    Window* w = d.LiveWindow(h);
    if (!w) return 0;
    switch (message) {
    case WM_PAINT:
        return Paint(h, [&](Window& win) {
            const bool focus = HasFocus(h), disabled = (win.style & WS_DISABLED) != 0;
            const bool def = (win.style & 0x0F) == BS_DEFPUSHBUTTON;
            const std::uint32_t bg = focus ? colors::kButtonFocus : colors::kButton;
            // Disabled wins over focus, and focus over the normal colour.
            const std::uint32_t fg = disabled ? colors::kMenuGray : focus ? 0x000000 : colors::kButtonText;
            Fill(win.store, fg, colors::kDialog);
            // Only whole cells are shown: a button that ends inside a cell
            // keeps its closing bracket in the last whole one.
            const int cols = std::max(1, std::min(Columns(win), win.Width() / kCellWidth));
            const int row = 0;
            if (win.store.Rows() == 0) return;
            for (int x = 0; x < cols; ++x) win.store.At(x, row) = Cell{U' ', fg, bg};
            int mn = -1;
            const std::string label = StripAmpersand(win.title, &mn);
            // A label of 4 in 10 columns starts at 3; one wider than the button starts at 0 and is
            // cut at the right.
            const int start = std::max(0, (cols - int(label.size())) / 2);
            for (int i = 0; i < int(label.size()) && start + i < cols; ++i)
                win.store.At(start + i, row) =
                    Cell{AnsiChar(static_cast<unsigned char>(label[std::size_t(i)])),
                         (i == mn && !disabled && !focus) ? 0xFFFF00 : fg, bg};
            // Written after the label, so on a narrow button the brackets replace its outer
            // characters. Only the character changes; the colours stay.
            if (def && cols >= 2) {
                win.store.At(0, row).ch = U'[';
                win.store.At(cols - 1, row).ch = U']';
            }
        });
    case kWmGetDlgCode:
        return kDlgcButton | ((w->style & 0x0F) == BS_DEFPUSHBUTTON ? kDlgcDefPushButton : kDlgcUndefPushButton);
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !(w->style & WS_DISABLED)) Notify(h, kBnClicked);
        return 0;
    // A click: the press takes the focus, the release over the button presses it.
    case WM_LBUTTONDOWN:
        if (!(w->style & WS_DISABLED)) SetFocus(h);
        return 0;
    case WM_LBUTTONUP: {
        // The coordinates are signed 16-bit values: a release one pixel left of the button arrives
        // as 0xFFFF and must read as -1, not 65535, for the range test to mean what it says.
        const int x = std::int16_t(LOWORD(DWORD(lParam))), y = std::int16_t(HIWORD(DWORD(lParam)));
        if (!(w->style & WS_DISABLED) && x >= 0 && y >= 0 && x < w->Width() && y < w->Height()) Notify(h, kBnClicked);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        Redraw(h);
        return 0;
    case BM_SETSTYLE:
        // Only the low word is the button's own style; the high word, with window flags such as
        // WS_DISABLED, is kept.
        w->style = (w->style & ~0xFFFFu) | (wParam & 0xFFFF);
        Redraw(h);
        return 0;
    default:
        return DefWindowProc(h, message, wParam, lParam);
    }
}

// ---------------------------------------------------------------- STATIC

// Splits text into lines of at most `width` characters, at blanks where possible.
std::vector<std::string> Wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    // A width of 0 would cut nothing from the paragraph, and the loop below would never end.
    width = std::max(1, width);
    std::size_t start = 0;
    // Equality is let in so that empty text gives one empty line and a closing newline gives a
    // last empty one: "a\n" becomes "a" and "".
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        while (int(para.size()) > width) {
            // The search starts at the width itself, as a blank just past the line may be the
            // break: "hello world" at width 5 gives "hello" and "world". A blank at 0 would give
            // an empty line, so it counts as none, and a word too long is cut at the width.
            std::size_t cut = para.rfind(' ', std::size_t(width));
            if (cut == std::string::npos || cut == 0) cut = std::size_t(width);
            lines.push_back(para.substr(0, cut));
            para.erase(0, cut);
            while (!para.empty() && para.front() == ' ') para.erase(0, 1);
        }
        lines.push_back(para);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

LRESULT StaticProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        return Paint(h, [&](Window& win) {
            Fill(win.store, colors::kDialogText, colors::kDialog);
            const DWORD kind = win.style & 0x0F;
            const int cols = Columns(win);
            if (kind == SS_ICON) {
                const char* mark = "[\xA4]";
                DrawText(win.store, 0, 0, mark, 0x000080, colors::kDialog, cols);
                return;
            }
            const std::string text = StripAmpersand(win.title);
            const auto lines = Wrap(text, cols);
            for (int r = 0; r < int(lines.size()) && r < win.store.Rows(); ++r) {
                const std::string& line = lines[std::size_t(r)];
                int x = 0;
                if (kind == SS_CENTER) x = std::max(0, (cols - int(line.size())) / 2);
                if (kind == SS_RIGHT) x = std::max(0, cols - int(line.size()));
                DrawText(win.store, x, r, line, colors::kDialogText, colors::kDialog, cols);
            }
        });
    case kWmGetDlgCode:
        return kDlgcStatic;
    default:
        return DefWindowProc(h, message, wParam, lParam);
    }
}

// ---------------------------------------------------------------- LISTBOX

struct ListData : WindowExtra {
    std::vector<std::string> items;
    // -1 for no selection. Insertions and deletions shift it, so that the same item stays
    // selected.
    int sel = -1;
    // The item in the first row. It may be moved freely before SyncScroll, which brings it back
    // into range.
    int top = 0;
};

// At least 1 even for a store without rows, so that paging and the sums for the last top position
// still work.
int VisibleRows(const Window& w) { return std::max(1, w.store.Rows()); }

// To be called after a change of the items, the top or the size. The last top leaves the final
// page full: 20 items in 6 rows allow 14, so a top of 17 becomes 14. The scroll bar is then set to
// match and the list redrawn.
void SyncScroll(HWND h) {
    Window* w = D().LiveWindow(h);
    ListData* l = DataOf<ListData>(h);
    if (!w || !l) return;
    const int rows = VisibleRows(*w);
    const int maxTop = std::max(0, int(l->items.size()) - rows);
    l->top = std::clamp(l->top, 0, maxTop);
    if (w->style & WS_VSCROLL || maxTop > 0) {
        if (w->vbar.min != 0 || w->vbar.max != maxTop) SetScrollRange(h, SB_VERT, 0, std::int16_t(maxTop), FALSE);
        SetScrollPos(h, SB_VERT, std::int16_t(l->top), TRUE);
    }
    Redraw(h);
}

// Scrolls by the least that shows the selection: with 5 rows and top 0, selecting item 7 makes top
// 3, showing 3 to 7.
void EnsureVisible(HWND h) {
    Window* w = D().LiveWindow(h);
    ListData* l = DataOf<ListData>(h);
    if (!w || !l || l->sel < 0) return;
    const int rows = VisibleRows(*w);
    if (l->sel < l->top) l->top = l->sel;
    if (l->sel >= l->top + rows) l->top = l->sel - rows + 1;
    SyncScroll(h);
}

bool LessNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned bytes, so that characters above 127 sort after ASCII letters and
        // not before them.
        const auto x = static_cast<unsigned char>(UpperAZ(a[i])), y = static_cast<unsigned char>(UpperAZ(b[i]));
        if (x != y) return x < y;
    }
    // With equal beginnings the shorter string comes first: "Ab" before "abc".
    return a.size() < b.size();
}

// The index is clamped, so the key handler may pass one beyond either end. The parent hears only
// of a real change, and only with LBS_NOTIFY, but the selection is scrolled into view in either
// case.
void Select(HWND h, int index, bool notify) {
    ListData* l = DataOf<ListData>(h);
    Window* w = D().LiveWindow(h);
    if (!l || !w || l->items.empty()) return;
    index = std::clamp(index, 0, int(l->items.size()) - 1);
    const bool changed = index != l->sel;
    l->sel = index;
    EnsureVisible(h);
    if (changed && notify && (w->style & LBS_NOTIFY)) Notify(h, LBN_SELCHANGE);
}

LRESULT ListProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Desktop& d = D();
    Window* w = d.LiveWindow(h);
    if (!w) return 0;
    ListData& l = EnsureData<ListData>(*w);
    const auto text = [&](LPARAM p) { return TextOf(reinterpret_cast<LPCSTR>(p)); };
    switch (message) {
    case WM_PAINT:
        return Paint(h, [&](Window& win) {
            Fill(win.store, colors::kListText, colors::kList);
            const int cols = Columns(win);
            const bool focus = HasFocus(h);
            for (int r = 0; r < win.store.Rows(); ++r) {
                const int i = l.top + r;
                if (i >= int(l.items.size())) break;
                const bool sel = i == l.sel;
                // Without the focus the selected row stays marked, in gray.
                const std::uint32_t bg = sel ? (focus ? colors::kListSelect : colors::kMenuGray) : colors::kList;
                const std::uint32_t fg = sel ? colors::kListSelectText : colors::kListText;
                for (int x = 0; x < cols; ++x) win.store.At(x, r) = Cell{U' ', fg, bg};
                DrawText(win.store, 0, r, l.items[std::size_t(i)], fg, bg, cols);
            }
        });
    case kWmGetDlgCode:
        return kDlgcWantArrows | kDlgcWantChars;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Redraw(h);
        return 0;
    // The mouse: a click selects the row under it, a double click also
    // reports it; the bar and the wheel scroll.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(h);
        const int row = l.top + std::int16_t(HIWORD(DWORD(lParam))) / kCellHeight;
        // A click below the last item still takes the focus but leaves the selection alone.
        if (row < 0 || row >= int(l.items.size())) return 0;
        Select(h, row, true);
        if (message == WM_LBUTTONDBLCLK && (w->style & LBS_NOTIFY)) Notify(h, LBN_DBLCLK);
        return 0;
    }
    case WM_VSCROLL: {
        const int rows = VisibleRows(*w);
        // The top is moved here without a check; SyncScroll clamps it afterwards. The thumb's
        // position comes in the low word of lParam.
        switch (wParam) {
        case SB_LINEUP: --l.top; break;
        case SB_LINEDOWN: ++l.top; break;
        case SB_PAGEUP: l.top -= rows; break;
        case SB_PAGEDOWN: l.top += rows; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: l.top = LOWORD(DWORD(lParam)); break;
        default: return 0;
        }
        SyncScroll(h);
        return 0;
    }
    case LB_ADDSTRING: {
        std::string s = text(lParam);
        std::size_t at = l.items.size();
        // A binary search, so the items must already be in LessNoCase order. Strings that compare
        // equal go after those already there.
        if (w->style & LBS_SORT)
            at = std::size_t(std::upper_bound(l.items.begin(), l.items.end(), s, LessNoCase) - l.items.begin());
        l.items.insert(l.items.begin() + std::ptrdiff_t(at), std::move(s));
        // With item 2 selected, an insertion at 1 or at 2 pushes it to 3. No selection, -1, is
        // below any position and stays.
        if (l.sel >= int(at)) ++l.sel;
        SyncScroll(h);
        return LRESULT(at);
    }
    case LB_INSERTSTRING: {
        const int index = std::int16_t(wParam);
        // A negative index appends, as does one equal to the count; one beyond that is refused
        // below.
        std::size_t at = (index < 0 || std::size_t(index) > l.items.size()) ? l.items.size() : std::size_t(index);
        if (index >= 0 && std::size_t(index) > l.items.size()) return LB_ERR;
        l.items.insert(l.items.begin() + std::ptrdiff_t(at), text(lParam));
        if (l.sel >= int(at)) ++l.sel;
        SyncScroll(h);
        return LRESULT(at);
    }
    case LB_DELETESTRING: {
        const int index = std::int16_t(wParam);
        if (index < 0 || std::size_t(index) >= l.items.size()) return LB_ERR;
        l.items.erase(l.items.begin() + index);
        // Deleting the selected item leaves none selected; deleting one above it moves the index
        // up by one. The parent is not notified.
        if (l.sel == index) l.sel = -1;
        else if (l.sel > index) --l.sel;
        SyncScroll(h);
        return LRESULT(l.items.size());
    }
    case LB_RESETCONTENT:
        l.items.clear();
        l.sel = -1;
        l.top = 0;
        SyncScroll(h);
        return 0;
    case LB_SETCURSEL: {
        const int index = std::int16_t(wParam);
        // An index outside the list, -1 included, clears the selection and answers LB_ERR.
        // Selecting by message sends no LBN_SELCHANGE, unlike the mouse and the keys.
        if (index < 0 || std::size_t(index) >= l.items.size()) {
            l.sel = -1;
            Redraw(h);
            return LB_ERR;
        }
        l.sel = index;
        EnsureVisible(h);
        return index;
    }
    case LB_GETCURSEL:
        return l.sel < 0 ? LB_ERR : l.sel;
    case LB_GETTEXT: {
        const int index = std::int16_t(wParam);
        if (index < 0 || std::size_t(index) >= l.items.size()) return LB_ERR;
        const std::string& s = l.items[std::size_t(index)];
        if (auto* out = reinterpret_cast<char*>(lParam)) {
            // The terminator is copied too, so the caller's buffer needs one byte more than
            // LB_GETTEXTLEN answers. A null buffer just gets the length.
            std::memcpy(out, s.c_str(), s.size() + 1);
        }
        return LRESULT(s.size());
    }
    case LB_GETTEXTLEN: {
        const int index = std::int16_t(wParam);
        if (index < 0 || std::size_t(index) >= l.items.size()) return LB_ERR;
        return LRESULT(l.items[std::size_t(index)].size());
    }
    case LB_GETCOUNT:
        return LRESULT(l.items.size());
    case WM_KEYDOWN: {
        // A list that asks for the keys offers each to its parent first;
        // -2 says the parent took it.
        if ((w->style & kLbsWantKeyboardInput) && w->parent &&
            SendMessage(w->parent, kWmVKeyToItem, wParam, MAKELPARAM(h, WORD(l.sel))) == -2)
            return 0;
        // Tested after the parent's turn, so that a parent that asked for the keys gets them from
        // an empty list too.
        if (l.items.empty()) return 0;
        const int rows = VisibleRows(*w);
        const int cur = l.sel < 0 ? -1 : l.sel;
        switch (wParam) {
        case VK_UP: Select(h, cur < 0 ? 0 : cur - 1, true); break;
        case VK_DOWN: Select(h, cur + 1, true); break;
        case VK_HOME: Select(h, 0, true); break;
        case VK_END: Select(h, int(l.items.size()) - 1, true); break;
        // A page moves by one row less than is visible: with 5 rows, item 10 goes to 6, and Page
        // Down takes it to 14.
        case VK_PRIOR: Select(h, cur - rows + 1, true); break;
        case VK_NEXT: Select(h, cur + rows - 1, true); break;
        default: break;
        }
        return 0;
    }
    case WM_CHAR: {
        // A letter selects the next item that begins with it.
        const unsigned char c = static_cast<unsigned char>(wParam);
        if (c <= ' ' || l.items.empty()) return 0;
        const int n = int(l.items.size());
        for (int k = 1; k <= n; ++k) {
            // Starts after the selection and wraps round, trying the selected item last: with 4
            // items and 2 selected the order is 3, 0, 1, 2. Without a selection it begins at 0.
            // Typing a letter again thus steps through its items.
            const int i = (std::max(l.sel, -1) + k) % n;
            const std::string& s = l.items[std::size_t(i)];
            if (!s.empty() && UpperAZ(s[0]) == UpperAZ(char(c))) {
                Select(h, i, true);
                break;
            }
        }
        return 0;
    }
    case WM_SIZE:
        // A taller list has a smaller last top, so the position may have to move back.
        SyncScroll(h);
        return 0;
    default:
        return DefWindowProc(h, message, wParam, lParam);
    }
}

// ---------------------------------------------------------------- EDIT

struct EditData : WindowExtra {
    int limit = 30000;
    int anchor = 0, caret = 0;  // the selection runs between them
    // Index of the character in the first column.
    int scroll = 0;
};

// Scrolls by the least that keeps the caret in view: with 10 columns and scroll 0, a caret at 10
// makes scroll 1 and stands in the last column. Without the focus nothing moves, and WM_SETFOCUS
// makes up for it.
void EditPlaceCaret(HWND h) {
    Window* w = D().LiveWindow(h);
    EditData* e = DataOf<EditData>(h);
    if (!w || !e || !HasFocus(h)) return;
    const int cols = std::max(1, Columns(*w));
    if (e->caret < e->scroll) e->scroll = e->caret;
    if (e->caret >= e->scroll + cols) e->scroll = e->caret - cols + 1;
    SetCaretPos(std::int16_t((e->caret - e->scroll) * kCellWidth), 12);
}

// The caret goes first, since it may change the scroll position that the repaint uses; the parent
// is told last, when the state is complete.
void EditChanged(HWND h) {
    EditPlaceCaret(h);
    Redraw(h);
    Notify(h, EN_CHANGE);
}

LRESULT EditProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Desktop& d = D();
    Window* w = d.LiveWindow(h);
    if (!w) return 0;
    EditData& e = EnsureData<EditData>(*w);
    // The text is the window's own title, not a copy. It can therefore change outside this
    // procedure, which is why both ends of the selection are clamped to its length on every
    // message.
    std::string& text = w->title;
    const int len = int(text.size());
    e.anchor = std::clamp(e.anchor, 0, len);
    e.caret = std::clamp(e.caret, 0, len);
    const int s0 = std::min(e.anchor, e.caret), s1 = std::max(e.anchor, e.caret);
    // Uses the bounds taken when the message arrived, so it can run just once per message. In
    // "abcd" with 1 to 3 selected, "X" gives "aXd" and the caret at 2; with nothing selected it
    // inserts at the caret.
    auto replaceSelection = [&](const std::string& with) {
        text.replace(std::size_t(s0), std::size_t(s1 - s0), with);
        e.caret = e.anchor = s0 + int(with.size());
    };
    switch (message) {
    case WM_PAINT:
        return Paint(h, [&](Window& win) {
            Fill(win.store, colors::kListText, colors::kList);
            const int cols = Columns(win);
            const bool focus = HasFocus(h);
            for (int x = 0; x < cols; ++x) {
                const int i = e.scroll + x;
                if (i >= int(text.size())) break;
                const bool sel = focus && i >= s0 && i < s1;
                win.store.At(x, 0) = Cell{AnsiChar(static_cast<unsigned char>(text[std::size_t(i)])),
                                          sel ? colors::kListSelectText : colors::kListText,
                                          sel ? colors::kListSelect : colors::kList};
            }
        });
    case kWmGetDlgCode:
        return kDlgcWantArrows | kDlgcWantChars | kDlgcHasSetSel;
    case WM_LBUTTONDOWN:
        SetFocus(h);
        return 0;
    case WM_SETFOCUS:
        CreateCaret(h, 0, kCellWidth, 2);
        EditPlaceCaret(h);
        ShowCaret(h);
        Redraw(h);
        return 0;
    case WM_KILLFOCUS:
        // The caret is destroyed only if it still belongs to this window; another may have made
        // its own meanwhile.
        if (d.WindowCaret().window == h) DestroyCaret();
        Redraw(h);
        return 0;
    case WM_SETTEXT:
        text = TextOf(reinterpret_cast<LPCSTR>(lParam));
        if (int(text.size()) > e.limit) text.resize(std::size_t(e.limit));
        e.anchor = e.caret = 0;
        e.scroll = 0;
        EditChanged(h);
        return TRUE;
    case EM_LIMITTEXT:
        // Zero restores the default. Text already longer than the new limit is not cut here; the
        // limit acts on typing and on WM_SETTEXT.
        e.limit = wParam == 0 ? 30000 : int(wParam);
        return 0;
    case EM_SETSEL: {
        int a = std::int16_t(LOWORD(DWORD(lParam))), b = std::int16_t(HIWORD(DWORD(lParam)));
        // A negative start or end means the end of the text: in a text of 5, (0, -1) selects all
        // of it, and (-1, -1) puts the caret at 5 with nothing selected.
        if (a < 0) a = len;
        if (b < 0 || b > len) b = len;
        e.anchor = std::min(a, len);
        e.caret = b;
        EditPlaceCaret(h);
        Redraw(h);
        return 0;
    }
    case kEmGetSel:
        return MAKELPARAM(WORD(s0), WORD(s1));
    case WM_CHAR: {
        const unsigned char c = static_cast<unsigned char>(wParam);
        if (c == 8) {
            if (s0 != s1)
                replaceSelection("");
            else if (e.caret > 0) {
                text.erase(std::size_t(e.caret - 1), 1);
                e.caret = e.anchor = e.caret - 1;
            } else {
                // Backspace at the very start changes nothing, so no EN_CHANGE is sent.
                return 0;
            }
            EditChanged(h);
            return 0;
        }
        if (c < 32 || c == 127) return 0;  // Ctrl+Backspace (Ctrl+W) types nothing here
        // The selection is subtracted because typing replaces it: with a limit of 5, a full field
        // with 2 characters selected counts as 3 and takes the key.
        if (len - (s1 - s0) >= e.limit) {
            MessageBeep(0);
            return 0;
        }
        replaceSelection(std::string(1, char(c)));
        EditChanged(h);
        return 0;
    }
    case WM_KEYDOWN: {
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        int to = e.caret;
        switch (wParam) {
        // An arrow without Shift first collapses a selection to its edge on that side, instead of
        // moving the caret by one.
        case VK_LEFT: to = (s0 != s1 && !shift) ? s0 : std::max(0, e.caret - 1); break;
        case VK_RIGHT: to = (s0 != s1 && !shift) ? s1 : std::min(len, e.caret + 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = len; break;
        case VK_DELETE:
            if (s0 != s1)
                replaceSelection("");
            else if (e.caret < len)
                text.erase(std::size_t(e.caret), 1);
            else
                return 0;
            EditChanged(h);
            return 0;
        default: return 0;
        }
        e.caret = to;
        // With Shift the anchor stays, so the selection grows or shrinks from there; without it
        // both ends meet and the selection is gone.
        if (!shift) e.anchor = to;
        EditPlaceCaret(h);
        Redraw(h);
        return 0;
    }
    default:
        return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

void RegisterControlClasses(Desktop& d) {
    struct Entry { const char* name; WNDPROC proc; };
    const Entry entries[] = {
        {"BUTTON", ButtonProc}, {"STATIC", StaticProc}, {"LISTBOX", ListProc}, {"EDIT", EditProc},
        {"#32770", DialogDefProc},
    };
    for (const Entry& e : entries) {
        WNDCLASS wc{};
        wc.lpszClassName = e.name;
        wc.lpfnWndProc = e.proc;
        // Of these classes only the list asks for double clicks, which ListProc reports as
        // LBN_DBLCLK.
        if (e.proc == ListProc) wc.style = CS_DBLCLKS;
        d.AddClass(wc, true);
    }
}

// False for a window that is gone or has no class.
bool IsControlClass(HWND h, const char* name) {
    Window* w = D().LiveWindow(h);
    return w && w->cls && EqualNoCase(w->cls->name, name);
}

std::vector<std::string> WrapText(const std::string& text, int width) { return Wrap(text, width); }

}  // namespace vlp
