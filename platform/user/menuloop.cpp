// The keyboard menu loop: F10, Alt+letter or SC_KEYMENU selects the menu bar
// of a window; the arrows, Enter, Esc and mnemonic letters walk its popups,
// and a chosen item is posted to the window as WM_COMMAND.
#include <algorithm>
#include <cstdlib>

#include "user/menu.h"

namespace vlp {

namespace {

// Runs a message loop of its own while a menu is open and paints that menu over the screen.
// RunMenuLoop and RunSystemMenu reset the desktop's single loop state, fill it and call TrackKeys,
// which reads messages until the menu is left; FinishLoop then clears the state and posts the
// chosen command. The open popups form a stack, the outermost first, and the keys act on the last.
// The bar selection indexes barItems, which lists the bar's item positions without separators.
// DrawMenuPopups paints from the same state, so each change of it marks the desktop dirty.
Desktop& D() { return TheDesktop(); }

using Slot = MenuLoop::Slot;
using OpenPopup = MenuLoop::OpenPopup;
using LoopState = MenuLoop;

LoopState& Loop() { return D().menuLoop; }

// Splits an item's text: "&Open\tCtrl+O" returns "Open" and puts "Ctrl+O" into `keys`. Without a
// tab `keys` becomes empty.
std::string Label(const std::string& text, std::string* keys) {
    const auto tab = text.find('\t');
    if (keys) *keys = tab == std::string::npos ? "" : text.substr(tab + 1);
    return StripAmpersand(text.substr(0, tab));
}

// The mnemonic in upper case, or 0 if there is none; callers must pass their letter through
// UpperAZ before comparing.
char MnemonicOf(const std::string& text) {
    int index = -1;
    const std::string label = StripAmpersand(text.substr(0, text.find('\t')), &index);
    if (index < 0) return 0;
    char c = label[std::size_t(index)];
    return UpperAZ(c);
}

// Works out the bar's place in screen cells from the window's pixel position. It is called again
// before a bar popup opens and at each paint, because the window may have moved in the meantime.
void Geometry() {
    LoopState& g = Loop();
    Desktop& d = D();
    Window* w = d.LiveWindow(g.window);
    if (!w) return;
    const POINT o = d.WindowOrigin(*w);
    const NonClient nc = d.NonClientOf(*w);
    g.barRow = FloorDiv(o.y + nc.frameY + nc.caption, kCellHeight);
    g.innerLeft = FloorDiv(o.x + nc.frameX, kCellWidth);
    g.innerRight = FloorDiv(o.x + w->Width() - nc.frameX, kCellWidth);
}

// Measures a popup and gives each item, separators included, a slot under the same index as the
// item. Must run again when a popup is opened, after the program has had its chance to change the
// items.
void Layout(OpenPopup& p) {
    Menu* m = MenuOf(p.menu);
    p.slots.clear();
    p.columnX.clear();
    p.columnWidth.clear();
    if (!m) return;
    int column = 0, row = 0, rows = 0;
    std::vector<int> widths(1, 0);
    for (const MenuItem& it : m->items) {
        // The test on `row` keeps a break flag on the first item from leaving an empty column.
        if ((it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) && row > 0) {
            ++column;
            row = 0;
            widths.push_back(0);
        }
        std::string keys;
        const std::string label = Label(it.text, &keys);
        // The label, then the key text with a gap of 3, 2 cells for a popup's arrow and a blank at
        // either end: "Open" with "Ctrl+O" needs 4 + 9 + 0 + 2 = 15.
        const int wdt = int(label.size()) + (keys.empty() ? 0 : int(keys.size()) + 3) + (it.popup ? 2 : 0) + 2;
        widths[std::size_t(column)] = std::max(widths[std::size_t(column)], wdt);
        p.slots.push_back(Slot{column, row});
        ++row;
        rows = std::max(rows, row);
    }
    // Cell 0 is the left border, and each column is followed by one cell for a divider or the
    // right border. Widths 15 and 10 put the columns at 1 and 17 and make the popup 28 wide.
    int x = 1;
    for (int wdt : widths) {
        p.columnX.push_back(x);
        p.columnWidth.push_back(std::max(wdt, 4));
        x += std::max(wdt, 4) + 1;
    }
    p.width = x;
    p.height = rows + 2;
    const int cols = D().ScreenColumns(), screenRows = D().ScreenRows();
    // Shifts the popup back onto the screen. The inner max keeps the upper bound from going below
    // 0 when the popup is larger than the screen; it then starts at 0.
    p.col = std::clamp(p.col, 0, std::max(0, cols - p.width));
    p.row = std::clamp(p.row, 0, std::max(0, screenRows - p.height));
}

// Grayed items can be selected in a popup; Choose is what refuses them.
bool Selectable(const MenuItem& it) { return !(it.flags & MF_SEPARATOR); }

void SelectFirst(OpenPopup& p) {
    Menu* m = MenuOf(p.menu);
    // Stays -1 if the menu has no item but separators, and the users of `sel` test for that.
    p.sel = -1;
    if (!m) return;
    for (std::size_t i = 0; i < m->items.size(); ++i)
        if (Selectable(m->items[i])) {
            p.sel = int(i);
            return;
        }
}

// A grayed item of the bar can be neither selected nor opened.
bool BarItemGrayed(std::size_t k) {
    LoopState& g = Loop();
    Menu* bar = MenuOf(g.bar);
    // `k` indexes barItems, not the menu; a bar that no longer exists counts as grayed.
    return !bar || (bar->items[g.barItems[k]].flags & (MF_GRAYED | MF_DISABLED)) != 0;
}

void OpenBarPopup() {
    LoopState& g = Loop();
    g.open.clear();
    Menu* bar = MenuOf(g.bar);
    if (!bar || g.barItems.empty()) return;
    const std::size_t index = g.barItems[std::size_t(g.barSel)];
    const MenuItem& it = bar->items[index];
    if (!it.popup || BarItemGrayed(std::size_t(g.barSel))) return;
    // Sent before Layout, so that the popup is measured with the items as the program leaves them.
    SendMessage(g.window, WM_INITMENUPOPUP, it.popup, MAKELPARAM(WORD(index), 0));
    Geometry();
    const std::vector<int> xs = LayoutMenuBar(MenuBarItems(g.bar), g.innerLeft, g.innerRight);
    OpenPopup p;
    p.menu = it.popup;
    // One cell left of the text, where the highlight of the bar item begins, so the popup's border
    // lines up with it.
    p.col = xs.empty() ? g.innerLeft : xs[std::size_t(g.barSel)] - 1;
    p.row = g.barRow + 1;
    Layout(p);
    SelectFirst(p);
    g.open.push_back(std::move(p));
    D().MarkDirty();
}

void OpenSubPopup() {
    LoopState& g = Loop();
    OpenPopup& top = g.open.back();
    Menu* m = MenuOf(top.menu);
    if (!m || top.sel < 0) return;
    const MenuItem& it = m->items[std::size_t(top.sel)];
    if (!it.popup) return;
    SendMessage(g.window, WM_INITMENUPOPUP, it.popup, MAKELPARAM(WORD(top.sel), 0));
    OpenPopup p;
    p.menu = it.popup;
    const Slot s = top.slots[std::size_t(top.sel)];
    // The popup starts just past the item's column, over the divider or border there: a parent at
    // column 10 with one column of width 15 gives 10 + 1 + 15 = 26, its right border. Layout may
    // still shift it.
    p.col = top.col + top.columnX[std::size_t(s.column)] + top.columnWidth[std::size_t(s.column)];
    p.row = top.row + 1 + s.row;
    Layout(p);
    SelectFirst(p);
    // The push may move the vector's elements, so `top` must not be used after it.
    g.open.push_back(std::move(p));
    D().MarkDirty();
}

void MoveBar(int delta) {
    LoopState& g = Loop();
    if (g.barItems.empty()) return;
    const int n = int(g.barItems.size());
    for (int step = 0; step < n; ++step) {
        // Wraps both ways: with 4 items, a step of -1 from 0 gives (-1 % 4 + 4) % 4 = 3. If every
        // item is grayed, the n steps end where they began.
        g.barSel = ((g.barSel + delta) % n + n) % n;
        if (!BarItemGrayed(std::size_t(g.barSel))) break;
    }
    // Remembered before the clear: a popup opens for the new item only if one was open; otherwise
    // only the highlight moves.
    const bool wasOpen = !g.open.empty();
    g.open.clear();
    if (wasOpen) OpenBarPopup();
    D().MarkDirty();
}

void MoveSel(int delta) {
    LoopState& g = Loop();
    OpenPopup& p = g.open.back();
    Menu* m = MenuOf(p.menu);
    if (!m || m->items.empty()) return;
    const int n = int(m->items.size());
    int i = p.sel;
    for (int step = 0; step < n; ++step) {
        i = ((i + delta) % n + n) % n;
        // Separators are stepped over; if nothing can be selected, the selection stays as it is.
        if (Selectable(m->items[std::size_t(i)])) {
            p.sel = i;
            break;
        }
    }
    D().MarkDirty();
}

// Left and Right in a popup of several columns: the item of the next column
// nearest the selected row (its last item, if the column is shorter). False
// when there is no column that way, so that the arrow moves along the bar.
bool MoveColumn(int delta) {
    LoopState& g = Loop();
    if (g.open.empty()) return false;
    OpenPopup& p = g.open.back();
    Menu* m = MenuOf(p.menu);
    if (!m || p.sel < 0 || std::size_t(p.sel) >= p.slots.size()) return false;
    const Slot at = p.slots[std::size_t(p.sel)];
    const int column = at.column + delta;
    if (column < 0 || std::size_t(column) >= p.columnX.size()) return false;
    int best = -1, bestDistance = 0;
    for (std::size_t i = 0; i < p.slots.size(); ++i) {
        if (p.slots[i].column != column || !Selectable(m->items[i])) continue;
        const int distance = std::abs(p.slots[i].row - at.row);
        // A tie keeps the upper item: from row 2, with a separator there in the next column, row 1
        // wins over row 3.
        if (best < 0 || distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
        }
    }
    if (best < 0) return false;
    p.sel = best;
    D().MarkDirty();
    return true;
}

// Acts on the selected item: opens a popup or returns the command to send (0: none).
UINT Choose() {
    LoopState& g = Loop();
    if (g.open.empty()) {
        OpenBarPopup();
        return 0;
    }
    OpenPopup& p = g.open.back();
    Menu* m = MenuOf(p.menu);
    if (!m || p.sel < 0) return 0;
    const MenuItem& it = m->items[std::size_t(p.sel)];
    if (it.popup) {
        OpenSubPopup();
        return 0;
    }
    // Returns 0, so the loop goes on and the menu stays open.
    if (it.flags & (MF_GRAYED | MF_DISABLED)) return 0;
    return it.id == 0 ? UINT(0) : it.id;
}

bool BarMnemonic(char c) {
    LoopState& g = Loop();
    Menu* bar = MenuOf(g.bar);
    if (!bar) return false;
    // The first item with the letter that is not grayed wins. An item without a popup is still
    // selected and counts as found.
    for (std::size_t k = 0; k < g.barItems.size(); ++k)
        if (MnemonicOf(bar->items[g.barItems[k]].text) == c && !BarItemGrayed(k)) {
            g.barSel = int(k);
            OpenBarPopup();
            return true;
        }
    return false;
}

long TrackKeys();
void FinishLoop(long command, UINT message);

}  // namespace

std::vector<int> LayoutMenuBar(const std::vector<MenuBarItem>& items, int innerLeft, int innerRight) {
    std::vector<int> xs;
    int x = innerLeft + 1;
    for (const MenuBarItem& it : items) {
        // A help item moves to the right end but never left over its neighbours. On a bar from 0
        // to 80, "File" and "Edit" start at 1 and 7, and "Help" at max(13, 80 - 4 - 1) = 75.
        if (it.help) x = std::max(x, innerRight - int(it.text.size()) - 1);
        xs.push_back(x);
        x += int(it.text.size()) + 2;
    }
    return xs;
}

bool MenuLoopActive() { return Loop().active; }

// The mouse in the menu loop: a click on an item chooses it, on a bar item
// opens its popup, and anywhere else ends the loop. Returns the command chosen.
static UINT MenuMouse(WPARAM action, LPARAM where, bool& done) {
    LoopState& g = Loop();
    if (action != WPARAM(InputEvent::MouseAction::Press)) return 0;
    const int col = LOWORD(DWORD(where)), row = HIWORD(DWORD(where));
    // From the innermost popup outwards, because later popups are drawn over earlier ones and must
    // get the click first.
    for (std::size_t k = g.open.size(); k-- > 0;) {
        OpenPopup& p = g.open[k];
        if (col < p.col || col >= p.col + p.width || row < p.row || row >= p.row + p.height) continue;
        Menu* m = MenuOf(p.menu);
        if (!m) return 0;
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            const Slot s = p.slots[i];
            const int x0 = p.col + p.columnX[std::size_t(s.column)];
            if (row != p.row + 1 + s.row || col < x0 || col >= x0 + p.columnWidth[std::size_t(s.column)]) continue;
            if (!Selectable(m->items[i])) return 0;
            // Closes the popups opened from this one, so that Choose, which acts on the last, acts
            // on the clicked item.
            g.open.resize(k + 1);
            g.open.back().sel = int(i);
            D().MarkDirty();
            const UINT command = Choose();
            // A grayed item or one with a popup gives 0, and the menu stays open.
            if (command) done = true;
            return command;
        }
        return 0;
    }
    if (row == g.barRow && col >= g.innerLeft && col < g.innerRight) {
        const std::vector<MenuBarItem> items = MenuBarItems(g.bar);
        const std::vector<int> xs = LayoutMenuBar(items, g.innerLeft, g.innerRight);
        for (std::size_t k = 0; k < items.size() && k < g.barItems.size(); ++k) {
            // The blank on either side of the text belongs to the item: "File" at column 1 takes
            // clicks on columns 0 to 5, just the cells its highlight covers.
            if (col < xs[k] - 1 || col > xs[k] + int(items[k].text.size())) continue;
            if (BarItemGrayed(k)) {
                MessageBeep(0);
            } else if (int(k) == g.barSel && !g.open.empty()) {
                done = true;  // a second click on the open item closes the menu
            } else {
                g.barSel = int(k);
                OpenBarPopup();
            }
            return 0;
        }
        return 0;
    }
    done = true;
    return 0;
}

void RunMenuLoop(HWND window, int openIndex, char mnemonic, bool openPopup) {
    LoopState& g = Loop();
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    // Only one menu can be open at a time, as there is a single loop state.
    if (g.active || !w || !MenuOf(w->menu)) return;
    g = LoopState{};
    g.window = window;
    g.bar = w->menu;
    Menu* bar = MenuOf(g.bar);
    for (std::size_t i = 0; i < bar->items.size(); ++i)
        if (!(bar->items[i].flags & MF_SEPARATOR)) g.barItems.push_back(i);
    if (g.barItems.empty()) return;
    SendMessage(window, WM_INITMENU, g.bar, 0);
    // The WM_INITMENU handler may have destroyed the window.
    if (!d.LiveWindow(window)) return;
    g.active = true;
    Geometry();
    if (mnemonic) {
        const char c = UpperAZ(mnemonic);
        if (!BarMnemonic(c)) {
            g = LoopState{};
            MessageBeep(0);
            return;
        }
    } else {
        const int n = int(g.barItems.size());
        g.barSel = -1;
        for (int step = 0; step < n && g.barSel < 0; ++step) {
            // Starts at the wanted item and goes right past grayed ones, wrapping round: of 4
            // items with item 1 wanted but grayed, item 2 is tried next.
            const int k = (std::clamp(openIndex, 0, n - 1) + step) % n;
            if (!BarItemGrayed(std::size_t(k))) g.barSel = k;
        }
        // When a popup was asked for, only the wanted item itself will do; a mere selection of the
        // bar accepts the next one that is not grayed.
        if (g.barSel < 0 || (openPopup && g.barSel != std::clamp(openIndex, 0, n - 1))) {
            g = LoopState{};
            MessageBeep(0);
            return;
        }
        if (openPopup) OpenBarPopup();
    }
    d.MarkDirty();
    FinishLoop(TrackKeys(), WM_COMMAND);
}

void RunSystemMenu(HWND window, HMENU popup, int col, int row) {
    LoopState& g = Loop();
    Desktop& d = D();
    if (g.active || !d.LiveWindow(window) || !MenuOf(popup)) return;
    g = LoopState{};
    g.window = window;
    // There is no bar behind this popup: barItems stays empty, so MoveBar does nothing, and Esc on
    // the last popup ends the loop.
    g.system = true;
    g.active = true;
    // The 1 in the high word marks the popup as a system menu.
    SendMessage(window, WM_INITMENUPOPUP, popup, MAKELPARAM(0, 1));
    OpenPopup p;
    p.menu = popup;
    p.col = col;
    p.row = row;
    Layout(p);
    SelectFirst(p);
    g.open.push_back(std::move(p));
    d.MarkDirty();
    FinishLoop(TrackKeys(), WM_SYSCOMMAND);
}

namespace {

// The keys of an open menu until a command is chosen (its id), the menu is
// left (0) or the window closes (kClosed: the loop state is gone already).
constexpr long kClosed = -1;

long TrackKeys() {
    LoopState& g = Loop();
    Desktop& d = D();
    UINT command = 0;
    bool done = false;
    while (!done) {
        MSG msg;
        d.GetMessage(&msg, 0, 0, 0, true, true);
        // A message handled in the last round may have destroyed the window.
        if (!d.LiveWindow(g.window)) break;
        if (msg.message == WM_QUIT) {
            // Put back so that the program's own message loop also sees the quit and ends.
            d.PostQuit(int(msg.wParam));
            break;
        }
        if (msg.message == kWmMenuMouse) {
            command = MenuMouse(msg.wParam, msg.lParam, done);
            d.MarkDirty();
            continue;
        }
        if (msg.message == WM_CLOSE) {
            // Cleared before the dispatch, so the close handler runs with no menu active. The
            // return value then tells FinishLoop to leave the state alone.
            g = LoopState{};
            d.MarkDirty();
            DispatchMessage(&msg);
            return kClosed;
        }
        // Characters posted to the window (a program typing into its menu)
        // act as the keys that make them.
        if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            const BYTE c = BYTE(msg.wParam);
            // Saved before wParam is overwritten. A posted 'f' ends up with wParam 0 and keyChar
            // 'f', reaches the default case below and acts as the mnemonic F.
            msg.keyChar = c;
            msg.wParam = c == 13 ? VK_RETURN : c == 27 ? VK_ESCAPE : 0;
            msg.message = WM_KEYDOWN;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            switch (msg.wParam) {
            case VK_ESCAPE:
                // Each Esc closes one popup. With a bar, the bar's selection remains after the
                // last popup and takes one more Esc; a system menu ends with its outermost popup.
                if (g.open.size() > (g.system ? 1u : 0u))
                    g.open.pop_back();
                else
                    done = true;
                break;
            case VK_F10:
            case VK_MENU:
                done = true;
                break;
            case VK_LEFT:
                // Tries a neighbouring column first, then closes a nested popup, and moves along
                // the bar only from the outermost level.
                if (MoveColumn(-1)) break;
                if (g.open.size() > 1)
                    g.open.pop_back();
                else
                    MoveBar(-1);
                break;
            case VK_RIGHT: {
                bool sub = false;
                if (!g.open.empty()) {
                    OpenPopup& p = g.open.back();
                    Menu* m = MenuOf(p.menu);
                    // An item with a popup opens it before any move to another column is tried.
                    if (m && p.sel >= 0 && m->items[std::size_t(p.sel)].popup) {
                        OpenSubPopup();
                        sub = true;
                    }
                }
                if (!sub && MoveColumn(1)) sub = true;
                // Goes back to the outermost popup, which stays open so that MoveBar opens the
                // next item's popup in its place.
                if (!sub) {
                    while (g.open.size() > 1) g.open.pop_back();
                    MoveBar(1);
                }
                break;
            }
            case VK_UP:
            case VK_DOWN:
                if (g.open.empty())
                    OpenBarPopup();
                else
                    MoveSel(msg.wParam == VK_UP ? -1 : 1);
                break;
            case VK_RETURN:
                command = Choose();
                if (command) done = true;
                break;
            default: {
                BYTE ch = BYTE(UpperAZ(char(msg.keyChar)));
                // Falls back on the virtual key when the message carries no character, so letter
                // keys still work as mnemonics.
                if (ch == 0 && msg.wParam >= 'A' && msg.wParam <= 'Z') ch = BYTE(msg.wParam);
                // Space and control characters are ignored without a beep.
                if (ch > ' ') {
                    bool hit = false;
                    if (!g.open.empty()) {
                        OpenPopup& p = g.open.back();
                        if (Menu* m = MenuOf(p.menu))
                            for (std::size_t i = 0; i < m->items.size(); ++i)
                                if (Selectable(m->items[i]) && MnemonicOf(m->items[i].text) == char(ch)) {
                                    p.sel = int(i);
                                    hit = true;
                                    // Choose may open a popup and so move the elements of g.open;
                                    // `p` is not used after this call.
                                    command = Choose();
                                    if (command) done = true;
                                    break;
                                }
                    } else {
                        hit = BarMnemonic(char(ch));
                    }
                    if (!hit) MessageBeep(0);
                }
                break;
            }
            }
            d.MarkDirty();
            continue;
        }
        // Messages that are not for the menu still reach their windows, so the program keeps
        // running while it is open.
        DispatchMessage(&msg);
    }
    return command;
}

void FinishLoop(long command, UINT message) {
    LoopState& g = Loop();
    if (command == kClosed) return;
    Desktop& d = D();
    // Read before the reset below, which clears it.
    const HWND target = g.window;
    g = LoopState{};
    d.MarkDirty();
    // Posted, not sent, so the program handles the command from its own message loop, after the
    // menu is gone.
    if (command && d.LiveWindow(target)) PostMessage(target, message, WPARAM(command), 0);
}

}  // namespace

void DrawMenuPopups(Surface& s) {
    LoopState& g = Loop();
    if (!g.active) return;
    Desktop& d = D();
    if (!d.LiveWindow(g.window)) return;
    Geometry();
    // Drops cells outside the surface, so the code below need not clip.
    auto put = [&](int x, int y, char32_t ch, std::uint32_t fg, std::uint32_t bg, std::uint8_t style = 0) {
        if (s.Contains(x, y)) s.At(x, y) = Cell{ch, fg, bg, style};
    };
    // The selected bar item.
    const std::vector<MenuBarItem> items = MenuBarItems(g.bar);
    const std::vector<int> xs = LayoutMenuBar(items, g.innerLeft, g.innerRight);
    if (g.barSel >= 0 && std::size_t(g.barSel) < items.size()) {
        const MenuBarItem& it = items[std::size_t(g.barSel)];
        const int x0 = xs[std::size_t(g.barSel)] - 1;
        for (int i = 0; i < int(it.text.size()) + 2; ++i) {
            // A blank before and after the text makes "File" a highlight of 6 cells; cells at or
            // past the bar's inner right edge are left out.
            const char32_t ch = (i == 0 || i > int(it.text.size())) ? U' ' : AnsiChar(static_cast<unsigned char>(it.text[std::size_t(i - 1)]));
            if (x0 + i < g.innerRight) put(x0 + i, g.barRow, ch, colors::kMenuSelectText, colors::kMenuSelect);
        }
    }
    // Outermost first, so that a nested popup covers its parent.
    for (const OpenPopup& p : g.open) {
        Menu* m = MenuOf(p.menu);
        if (!m) continue;
        const std::uint32_t bg = colors::kMenu, fg = colors::kMenuText;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                char32_t ch = U' ';
                const bool top = y == 0, bottom = y == p.height - 1, left = x == 0, right = x == p.width - 1;
                if (top || bottom) ch = U'─';
                if (left || right) ch = U'│';
                // The corners are tested after the edges, since a corner cell has matched both
                // edge tests and must replace their result.
                if (top && left) ch = U'┌';
                if (top && right) ch = U'┐';
                if (bottom && left) ch = U'└';
                if (bottom && right) ch = U'┘';
                put(p.col + x, p.row + y, ch, fg, bg);
            }
        // Dividers stand in the cell before each column but the first, whose left neighbour is the
        // border.
        for (std::size_t k = 1; k < p.columnX.size(); ++k)
            for (int y = 1; y < p.height - 1; ++y) put(p.col + p.columnX[k] - 1, p.row + y, U'│', fg, bg);
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            const MenuItem& it = m->items[i];
            const Slot sl = p.slots[i];
            const int x0 = p.col + p.columnX[std::size_t(sl.column)];
            const int width = p.columnWidth[std::size_t(sl.column)];
            const int y = p.row + 1 + sl.row;
            if (it.flags & MF_SEPARATOR) {
                // Runs one cell past the column on both sides, over the border or divider, so the
                // line has no gaps; the junctions then replace its ends at the outer borders.
                for (int x = -1; x <= width; ++x) put(x0 + x, y, U'─', fg, bg);
                if (sl.column == 0) put(p.col, y, U'├', fg, bg);
                if (std::size_t(sl.column) + 1 == p.columnX.size()) put(p.col + p.width - 1, y, U'┤', fg, bg);
                continue;
            }
            const bool sel = int(i) == p.sel;
            const bool gray = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
            const std::uint32_t ibg = sel ? colors::kMenuSelect : bg;
            const std::uint32_t ifg = sel ? colors::kMenuSelectText : gray ? colors::kMenuGray : fg;
            // Fills the column's whole width, so the highlight also covers the gap between label
            // and key text.
            for (int x = 0; x < width; ++x) put(x0 + x, y, U' ', ifg, ibg);
            // Takes the blank cell kept in front of the label.
            if (it.flags & MF_CHECKED) put(x0, y, U'√', ifg, ibg);
            std::string keys;
            int mn = -1;
            const std::string label = StripAmpersand(it.text.substr(0, it.text.find('\t')), &mn);
            Label(it.text, &keys);
            for (int c = 0; c < int(label.size()); ++c) {
                // The mnemonic gets its own colour only on an item neither selected nor grayed,
                // but its underline stays on a selected one.
                const std::uint32_t cf = (c == mn && !sel && !gray) ? colors::kMenuMnemonic : ifg;
                put(x0 + 1 + c, y, AnsiChar(static_cast<unsigned char>(label[std::size_t(c)])), cf, ibg,
                    c == mn && !gray ? kCellUnderline : 0);
            }
            // Key text is aligned to the right with one blank after it: in a width of 15, "Ctrl+O"
            // takes cells 8 to 13. An item with a popup moves it 2 cells further left to make room
            // for the arrow.
            const int keyEnd = x0 + width - 1 - (it.popup ? 2 : 0);
            for (int c = 0; c < int(keys.size()); ++c)
                put(keyEnd - int(keys.size()) + c, y, AnsiChar(static_cast<unsigned char>(keys[std::size_t(c)])), ifg, ibg);
            if (it.popup) put(x0 + width - 2, y, U'►', ifg, ibg);
        }
    }
}

}  // namespace vlp
