// The message queue's front door, key translation and the default window
// procedure.
#include <algorithm>
#include <cstring>
#include <utility>

#include "user/desktop.h"
#include "user/foreign.h"

using namespace vlp;

namespace {

// Passes messages between programs and the one shared Desktop, which holds the queue, the windows
// and the modifier state. In a program's loop GetMessage fetches a message, TranslateMessage may
// post a character made from a key, and DispatchMessage sends the message to its window.
// DefWindowProc supplies the standard behaviour, turning system keys and characters into
// WM_SYSCOMMAND and that into menus, sizing or closing. PostMessage, SendMessage and
// SendCharacters check for foreign windows before they turn to the Desktop.
Desktop& D() { return TheDesktop(); }

// The character a key makes on a US keyboard, or 0.
BYTE KeyCharacter(BYTE vk, BYTE mods) {
    const bool shift = mods & kModShift, ctrl = mods & kModControl, alt = mods & kModAlt;
    if (ctrl && alt) return 0;
    switch (vk) {
    case VK_RETURN: return ctrl ? 10 : 13;
    case VK_BACK: return ctrl ? 127 : 8;
    case VK_TAB: return ctrl ? 0 : 9;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    case VK_CANCEL: return ctrl ? 3 : 0;
    default: break;
    }
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl with a letter gives the control codes 1 to 26: Ctrl+C is 'C' - 'A' + 1 = 3.
        if (ctrl) return BYTE(vk - 'A' + 1);
        return shift ? vk : BYTE(vk + 32);
    }
    // This has to stay below the letters and the special keys, which do have Ctrl characters;
    // digits and punctuation have none.
    if (ctrl) return 0;
    // The digit indexes the string of shifted characters, which starts at 0: Shift+2 picks index
    // 2, '@'.
    if (vk >= '0' && vk <= '9') return shift ? BYTE(")!@#$%^&*("[vk - '0']) : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return BYTE('0' + vk - VK_NUMPAD0);
    struct Punct { BYTE vk; char plain, shifted; };
    // The keypad operators have the same character in both columns, so Shift does not change them.
    static constexpr Punct kPunct[] = {
        {VK_OEM_1, ';', ':'}, {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
        {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'}, {VK_OEM_3, '`', '~'}, {VK_OEM_4, '[', '{'},
        {VK_OEM_5, '\\', '|'}, {VK_OEM_6, ']', '}'}, {VK_OEM_7, '\'', '"'}, {VK_MULTIPLY, '*', '*'},
        {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'}, {VK_DIVIDE, '/', '/'},
    };
    for (const Punct& p : kPunct)
        if (p.vk == vk) return BYTE(shift ? p.shifted : p.plain);
    return 0;
}

}  // namespace

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
    MSG local{};
    if (!msg) msg = &local;
    return D().Peek(msg, window, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

UINT PeekMessages(MSG* msg, UINT count, BOOL (*step)(void*), void* context) {
    MSG local{};
    if (!msg) msg = &local;
    return UINT(D().Peeks(msg, int(count), step, context));
}

void SetPeekFlush(void (*flush)()) { D().SetPeekFlush(flush); }

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last) {
    MSG local{};
    if (!msg) msg = &local;
    D().GetMessage(msg, window, first, last, true, true);
    // WM_QUIT alone gives FALSE, which is what ends a program's message loop.
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    BYTE ch = msg->keyChar;
    // A character that came with the key wins; the US table is used only when there is none.
    if (ch == 0) ch = KeyCharacter(BYTE(msg->wParam), msg->keyMods);
    if (ch == 0) return FALSE;
    const UINT message = msg->message == WM_SYSKEYDOWN && (msg->keyMods & kModAlt) ? WM_SYSCHAR : WM_CHAR;
    if (msg->message == WM_SYSKEYDOWN && !(msg->keyMods & kModAlt)) return FALSE;  // F10
    // The character is queued, not sent, so the program meets it in a later turn of its loop, with
    // the modifiers of its key still attached.
    D().Post(msg->hwnd, message, ch, msg->lParam, ch, msg->keyMods);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    Desktop& d = D();
    Window* w = d.LiveWindow(msg->hwnd);
    if (!w) return 0;
    // The handler may destroy the window, so w must not be used after this call; the paint check
    // below looks the handle up again.
    const LRESULT r = d.Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A paint handler that leaves the window invalid would be asked again at once.
    if (msg->message == WM_PAINT)
        if (Window* again = d.LiveWindow(msg->hwnd)) d.Validate(*again, nullptr);
    return r;
}

namespace {

// A foreign window takes the system commands and typed characters; other
// messages mean nothing to it. False for a handle that is no foreign window.
bool ForeignMessage(HWND window, UINT message, WPARAM wParam, LRESULT& result) {
    const ForeignWindows* f = TheForeignWindows();
    if (!f || !IsForeignHandle(window)) return false;
    // Messages a foreign window does not understand still count as taken, with result 0, so the
    // caller does not pass them on to the Desktop.
    result = 0;
    if (message == WM_CHAR && f->type) {
        const char c = char(BYTE(wParam));
        result = f->type(window, std::string_view(&c, 1)) ? 1 : 0;
    } else if (message == WM_SYSCOMMAND && f->act) {
        static constexpr std::pair<WPARAM, ForeignAction> kCommands[] = {
            {SC_CLOSE, ForeignAction::Close},       {SC_MINIMIZE, ForeignAction::Minimize},
            {SC_MAXIMIZE, ForeignAction::Maximize}, {SC_RESTORE, ForeignAction::Restore},
            {SC_MOVE, ForeignAction::Move},         {SC_SIZE, ForeignAction::Size},
        };
        for (const auto& [command, action] : kCommands)
            if ((wParam & 0xFFF0) == command) result = f->act(window, action) ? 1 : 0;
    }
    return true;
}

}  // namespace

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A foreign window gets the message at once, not through the queue, and TRUE is returned even
    // if it refused.
    if (LRESULT r = 0; ForeignMessage(window, message, wParam, r)) return TRUE;
    return D().Post(window, message, wParam, lParam) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT r = 0; ForeignMessage(window, message, wParam, r)) return r;
    Desktop& d = D();
    if (message != WM_CHAR && message != WM_SYSCHAR) return d.Send(window, message, wParam, lParam);
    // A character sent by a program is the character alone: the modifiers
    // of the last key typed are not held for it.
    const BYTE held = d.KeyMods();
    d.SetKeyMods(0);
    const LRESULT r = d.Send(window, message, wParam, lParam);
    // Send has returned by now, so a handler asking GetKeyState during the call saw no modifiers,
    // and the real ones are put back afterwards.
    d.SetKeyMods(held);
    return r;
}

BOOL SendCharacters(HWND window, LPCSTR text, UINT length) {
    if (!text) return FALSE;
    if (const ForeignWindows* f = TheForeignWindows(); f && f->type && IsForeignHandle(window))
        return f->type(window, std::string_view(text, length)) ? TRUE : FALSE;
    // The BYTE cast stops a character above 127 from being sign-extended: 0xE9 arrives as 233.
    for (UINT i = 0; i < length; ++i) D().Send(window, WM_CHAR, BYTE(text[i]), 0);
    return TRUE;
}

void PostQuitMessage(std::int16_t exitCode) { D().PostQuit(exitCode); }

std::int16_t GetKeyState(std::int16_t virtualKey) {
    // Without a desktop no key is reported as down.
    const BYTE mods = HaveDesktop() ? TheDesktop().KeyMods() : 0;
    bool down = false;
    switch (virtualKey) {
    case VK_SHIFT: down = mods & kModShift; break;
    case VK_CONTROL: down = mods & kModControl; break;
    case VK_MENU: down = mods & kModAlt; break;
    default: break;
    }
    // As 16 bits, -128 is 0xFF80: negative and with the top bit set, so both usual tests for a
    // held key work. The low toggle bit stays clear.
    return down ? std::int16_t(-128) : 0;
}

void MessageBeep(UINT) { D().DisplayDriver().Beep(); }

// ---------------------------------------------------------------- default procedure

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Desktop& d = D();
    Window* w = d.LiveWindow(window);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs) w->title = TextOf(cs->lpszName);
        return TRUE;
    }
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_SETTEXT:
        w->title = TextOf(reinterpret_cast<LPCSTR>(lParam));
        // A child gets its client area invalidated, so that a control showing its title is painted
        // again.
        if (w->IsChild()) d.Invalidate(*w, nullptr, true);
        d.MarkDirty();
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0) return 0;
        // wParam counts the terminating zero: with "Notes" and a size of 4, "Not" is copied and 3
        // returned. Size 0 was turned away above, since wParam - 1 would wrap.
        const std::size_t n = std::min<std::size_t>(w->title.size(), std::size_t(wParam - 1));
        std::memcpy(buffer, w->title.data(), n);
        buffer[n] = 0;
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(w->title.size());
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(window, &ps);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        const HBRUSH brush = w->cls ? w->cls->background : 0;
        // Returning 0 tells the caller that the background was not erased.
        if (!brush) return 0;
        RECT r;
        GetClientRect(window, &r);
        FillRect(HDC(wParam), &r, brush);
        return 1;
    }
    case WM_ACTIVATE:
        if (wParam != kWaInactive && !w->minimized) d.SetFocus(window);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are not part of its code, so they are masked off
        // before comparing.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); return 0;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); return 0;
        case SC_MAXIMIZE: ShowWindow(window, SW_SHOWMAXIMIZED); return 0;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); return 0;
        case SC_MOVE:
        case SC_SIZE: TrackMoveSize(d.TopLevelOf(window), (wParam & 0xFFF0) == SC_SIZE); return 0;
        case SC_TASKLIST: ShowTaskList(d.TopLevelOf(window)); return 0;
        case kScKeyMenu: {
            const char letter = char(LOWORD(DWORD(lParam)));
            HWND top = d.TopLevelOf(window);
            if (letter == ' ') {
                OpenSystemMenu(top);
                return 0;
            }
            // A letter is passed with index -1 so that the menu loop finds the item by it; without
            // a letter the loop starts at item 0.
            Window* t = d.LiveWindow(top);
            if (t && t->menu)
                RunMenuLoop(top, letter ? -1 : 0, letter);
            else if (t && letter == 0 && (t->style & WS_SYSMENU))
                OpenSystemMenu(top);  // a window without a menu bar has only its system menu
            return 0;
        }
        default: return 0;
        }
    case kWmNcLButtonDown: {
        // A click on a window activates it; on the menu bar it opens the item.
        const HWND top = d.TopLevelOf(window);
        // Activation comes before the menu opens, because the menu loop runs inside this call.
        if (top != d.TopLevelOf(d.Active())) SetActiveWindow(top);
        if (wParam == kHtMenu)
            if (Window* t = d.LiveWindow(top); t && t->menu) RunMenuLoop(top, int(lParam), 0, true);
        return 0;
    }
    case WM_SYSKEYDOWN: {
        // Bit 29 of lParam tells whether Alt was held with the key.
        const bool alt = (lParam >> 29) & 1;
        if (alt && wParam == VK_F4) {
            PostMessage(d.TopLevelOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (alt && wParam == VK_TAB) {
            // Alt+Tab: the next window takes the place of the active one, which goes to the bottom.
            const HWND top = d.TopLevelOf(window);
            HWND next = 0;
            // The search runs from the top and passes over hidden, disabled and owned windows, so
            // dialogs with an owner are not stops of their own.
            for (HWND h : d.ZOrder()) {
                Window* o = d.LiveWindow(h);
                if (h != top && o && o->visible && !(o->style & WS_DISABLED) && !o->owner) {
                    next = h;
                    break;
                }
            }
            if (next) {
                auto& z = d.ZOrder();
                // With A, B, C from the top and A active, B is next and the order becomes B, C, A.
                // Another Alt+Tab then reaches C, so repeated presses visit all three.
                z.erase(std::remove(z.begin(), z.end(), top), z.end());
                z.push_back(top);
                if (Window* n = d.LiveWindow(next); n && n->minimized) ShowWindow(next, SW_RESTORE);
                SetActiveWindow(next);
            }
        } else if (!alt && wParam == VK_F10) {
            const HWND top = d.TopLevelOf(window);
            if (Window* t = d.LiveWindow(top); t && t->menu) RunMenuLoop(top, 0, 0);
        }
        return 0;
    }
    case WM_SYSCHAR: {
        const HWND top = d.TopLevelOf(window);
        Window* t = d.LiveWindow(top);
        // A letter needs a menu bar and a space needs a system menu; otherwise the key only beeps.
        // The character travels in lParam to the kScKeyMenu case above.
        if (t && ((t->menu && wParam != ' ') || (wParam == ' ' && (t->style & WS_SYSMENU))))
            SendMessage(top, WM_SYSCOMMAND, kScKeyMenu, LPARAM(wParam & 0xFF));
        else
            MessageBeep(0);
        return 0;
    }
    default:
        return 0;
    }
}
