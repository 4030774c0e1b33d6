// The modal dialog manager: dialogs built from templates and the keyboard
// interface of dialogs (Tab, Enter, Esc, arrows between buttons, mnemonics).
#include <algorithm>
#include <cstring>

#include "gdi/gdi.h"
#include "kernel/modules.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "vlplatform/resources.h"

namespace vlp {

// Builds dialogs, runs them modally and turns key presses into focus moves and WM_COMMAND
// messages. The state of a dialog is a DialogData hung on its window; DataOf returns null once the
// window is gone or when it is no dialog, and callers use that as their liveness test. BuildDialog
// makes the window, then its controls, then calls the dialog procedure with WM_INITDIALOG. After
// that DialogBoxParam loops in RunModal until EndDialog sets a mark, while a modeless dialog
// relies on the program's own loop calling IsDialogMessage. Both loops offer keys to DialogKey
// before dispatching them.
DialogData* DataOf(HWND h) {
    Window* w = TheDesktop().LiveWindow(h);
    return w ? dynamic_cast<DialogData*>(w->extra.get()) : nullptr;
}

namespace {

Desktop& D() { return TheDesktop(); }


LRESULT DlgCode(HWND h) { return SendMessage(h, kWmGetDlgCode, 0, 0); }

// The control is asked by message, which runs its window procedure, so the cheap tests of
// visibility and style come first.
bool Focusable(HWND h) {
    Window* w = D().LiveWindow(h);
    return w && w->visible && !(w->style & WS_DISABLED) && !(DlgCode(h) & kDlgcStatic);
}

// The controls that Tab visits: those with WS_TABSTOP, or every focusable one
// when none has it.
std::vector<HWND> TabOrder(HWND dialog) {
    // Both lists keep the order of the children. With three focusable controls of which two have
    // WS_TABSTOP, Tab visits those two; with none marked it visits all three.
    std::vector<HWND> out, all;
    Window* w = D().LiveWindow(dialog);
    if (!w) return out;
    for (HWND c : w->children) {
        if (!Focusable(c)) continue;
        all.push_back(c);
        if (D().WindowOf(c)->style & WS_TABSTOP) out.push_back(c);
    }
    return out.empty() ? all : out;
}

HWND FirstTabStop(HWND dialog) {
    auto order = TabOrder(dialog);
    return order.empty() ? 0 : order.front();
}

void FocusControl(HWND control) {
    SetFocus(control);
    // Selects the text from 0 to 0x7FFF, in effect all of it, so that typing replaces it. Only
    // controls that report kDlgcHasSetSel get the message.
    if (DlgCode(control) & kDlgcHasSetSel) SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
}

// Tells the dialog of a press without sending the button anything: the id goes in wParam, the
// button's handle and kBnClicked in lParam. A disabled button only beeps.
void Click(HWND dialog, HWND button) {
    Window* b = D().LiveWindow(button);
    if (!b) return;
    if (b->style & WS_DISABLED) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, b->id, MAKELPARAM(button, WORD(kBnClicked)));
}

HWND DefaultButton(HWND dialog) {
    Desktop& d = D();
    const HWND focus = d.Focus();
    // A focused button takes Enter ahead of the one styled as default.
    if (focus && d.IsDescendant(dialog, focus) && IsControlClass(focus, "BUTTON")) return focus;
    Window* w = d.LiveWindow(dialog);
    if (!w) return 0;
    // The low four bits of the style hold the kind of button, hence the mask before the
    // comparison. A disabled default button is still returned, and Click then beeps.
    for (HWND c : w->children)
        if (IsControlClass(c, "BUTTON") && (d.WindowOf(c)->style & 0x0F) == BS_DEFPUSHBUTTON) return c;
    return 0;
}

// The control a mnemonic letter selects: a button is pressed, a label gives
// the focus to the next control after it.
bool Mnemonic(HWND dialog, char letter, bool firstLetters) {
    Desktop& d = D();
    Window* w = d.LiveWindow(dialog);
    if (!w) return false;
    letter = UpperAZ(letter);
    // A copy, because messages sent during the search may change the list of children; each handle
    // is looked up again before use.
    const auto kids = w->children;
    // Marked letters are tried on every control before first letters are, so a marked N wins over
    // an earlier label that merely starts with N.
    for (int pass = 0; pass < (firstLetters ? 2 : 1); ++pass) {
        for (std::size_t i = 0; i < kids.size(); ++i) {
            Window* c = d.LiveWindow(kids[i]);
            if (!c || !c->visible) continue;
            int index = -1;
            const std::string label = StripAmpersand(c->title, &index);
            if (pass == 1) index = label.empty() ? -1 : 0;
            if (index < 0 || UpperAZ(label[std::size_t(index)]) != letter) continue;
            if (IsControlClass(kids[i], "BUTTON")) {
                // A disabled button does not end the search; a later control with the same letter
                // can still match.
                if (c->style & WS_DISABLED) continue;
                SetFocus(kids[i]);
                Click(dialog, kids[i]);
                return true;
            }
            if (IsControlClass(kids[i], "STATIC")) {
                for (std::size_t j = i + 1; j < kids.size(); ++j)
                    if (Focusable(kids[j])) {
                        FocusControl(kids[j]);
                        return true;
                    }
            }
        }
    }
    return false;
}

}  // namespace

LRESULT DialogDefProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Desktop& d = D();
    DialogData* data = DataOf(hwnd);
    // The dialog procedure comes first, and a nonzero answer ends the handling. WM_INITDIALOG is
    // left out because BuildDialog calls the procedure with it directly.
    if (data && data->proc && message != WM_INITDIALOG) {
        const BOOL handled = data->proc(hwnd, message, wParam, lParam);
        if (handled) return handled;
        // The procedure may have destroyed the dialog, so the old pointer must not be used past
        // this point.
        data = DataOf(hwnd);
    }
    switch (message) {
    case WM_ACTIVATE:
        if (!data) return 0;
        if (wParam != kWaInactive) {
            // Focus returns to the control that had it last, if it still lives, else to the first
            // tab stop, else to the dialog itself.
            HWND target = d.LiveWindow(data->savedFocus) ? data->savedFocus : FirstTabStop(hwnd);
            d.SetFocus(target ? target : hwnd);
        } else if (d.Focus() && d.IsDescendant(hwnd, d.Focus()) && d.Focus() != hwnd) {
            // Remembered only when a control inside the dialog has the focus, so that the next
            // activation can restore it.
            data->savedFocus = d.Focus();
        }
        return 0;
    case WM_SETFOCUS:
        if (data) {
            HWND target = d.LiveWindow(data->savedFocus) ? data->savedFocus : FirstTabStop(hwnd);
            if (target) d.SetFocus(target);
        }
        return 0;
    case WM_CLOSE:
        // Closing is only a request: it becomes the Cancel command, and the window stays until
        // something acts on that. The handle in lParam is 0 when there is no Cancel button.
        SendMessage(hwnd, WM_COMMAND, WPARAM(IDCANCEL), MAKELPARAM(GetDlgItem(hwnd, IDCANCEL), WORD(kBnClicked)));
        return 0;
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd, &r);
        static HBRUSH brush = 0;
        std::uint32_t dummy;
        // One brush serves every dialog; it is made again whenever BrushColor no longer accepts
        // the kept handle.
        if (!BrushColor(brush, dummy)) brush = CreateSolidBrush(RGB(192, 192, 192));
        FillRect(HDC(wParam), &r, brush);
        return 1;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// True means the key is used up and must not be dispatched; false lets the caller translate and
// dispatch it.
bool DialogKey(HWND dialog, const MSG& msg) {
    Desktop& d = D();
    if (!d.IsDescendant(dialog, msg.hwnd)) return false;
    DialogData* data = DataOf(dialog);
    const HWND focus = d.Focus();
    // With the focus outside the dialog the code is 0, which counts as neither a button nor a
    // control that wants characters.
    const LRESULT code = (focus && d.IsDescendant(dialog, focus)) ? DlgCode(focus) : 0;
    if (msg.message == WM_KEYDOWN) {
        const bool shift = (msg.keyMods & kModShift) != 0;
        switch (msg.wParam) {
        case VK_TAB: {
            if (msg.keyMods & kModControl) return false;
            auto order = TabOrder(dialog);
            if (order.empty()) return true;
            auto it = std::find(order.begin(), order.end(), focus);
            std::size_t i = it == order.end() ? 0 : std::size_t(it - order.begin());
            // Wraps at both ends: of three controls, Tab on index 2 gives (2+1)%3 = 0 and
            // Shift+Tab on 0 gives (0+3-1)%3 = 2. The size is added before the 1 is taken off
            // because the index is unsigned. A focus outside the list starts at the first control,
            // or the last with Shift.
            i = it == order.end() ? (shift ? order.size() - 1 : 0)
                                  : (shift ? (i + order.size() - 1) % order.size() : (i + 1) % order.size());
            FocusControl(order[i]);
            return true;
        }
        case VK_RETURN: {
            if (HWND b = DefaultButton(dialog)) {
                Click(dialog, b);
            } else {
                // Without a default button Enter still sends IDOK, even if no control has that id;
                // only a disabled OK button stops it.
                HWND ok = GetDlgItem(dialog, IDOK);
                if (ok && !IsWindowEnabled(ok)) {
                    MessageBeep(0);
                    return true;
                }
                SendMessage(dialog, WM_COMMAND, WPARAM(IDOK), MAKELPARAM(ok, WORD(kBnClicked)));
            }
            return true;
        }
        case VK_ESCAPE:
            SendMessage(dialog, WM_COMMAND, WPARAM(IDCANCEL), MAKELPARAM(GetDlgItem(dialog, IDCANCEL), WORD(kBnClicked)));
            return true;
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: {
            // Arrows move between controls only from a button; elsewhere the focused control needs
            // them itself.
            if (!(code & kDlgcButton)) return false;
            std::vector<HWND> buttons;
            for (HWND c : d.WindowOf(dialog)->children)
                if (IsControlClass(c, "BUTTON") && Focusable(c)) buttons.push_back(c);
            // All focusable buttons of the dialog form one ring, whatever their groups, and moving
            // along it presses none of them.
            auto it = std::find(buttons.begin(), buttons.end(), focus);
            if (it == buttons.end()) return true;
            std::size_t i = std::size_t(it - buttons.begin());
            const bool back = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
            i = back ? (i + buttons.size() - 1) % buttons.size() : (i + 1) % buttons.size();
            SetFocus(buttons[i]);
            return true;
        }
        default:
            return false;
        }
    }
    if (msg.message == WM_SYSKEYDOWN && (msg.keyMods & kModAlt) && msg.keyChar > ' ') {
        if (Mnemonic(dialog, char(msg.keyChar), data && data->messageBox)) return true;
        return false;
    }
    // The mnemonic was already tried at WM_SYSKEYDOWN, so the character that follows is dropped.
    if (msg.message == WM_SYSCHAR) return true;
    // Where the focused control takes no characters, a plain letter works as a mnemonic without
    // Alt, and one that matches nothing beeps.
    if (msg.message == WM_CHAR && !(code & kDlgcWantChars)) {
        const char c = char(msg.wParam);
        if (c > ' ') {
            if (!Mnemonic(dialog, c, data && data->messageBox)) MessageBeep(0);
            return true;
        }
        if (c == ' ' && (code & kDlgcButton)) return false;
        // A space goes on to the control, where it can press a focused button; control characters
        // such as 13 are swallowed.
        return c != ' ';
    }
    return false;
}

int RunModal(HWND dialog, HWND owner) {
    Desktop& d = D();
    // Only an owner that was enabled is disabled here and enabled again at the end, so one
    // disabled by someone else stays so.
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    int result = IDCANCEL;
    for (;;) {
        // Looked up anew on each turn, since any message handled may have destroyed the dialog;
        // the result is then IDCANCEL.
        DialogData* data = DataOf(dialog);
        if (!data) break;
        // Tested before waiting, so an EndDialog called during WM_INITDIALOG ends the loop without
        // needing another message.
        if (data->ended) {
            result = data->result;
            break;
        }
        MSG msg;
        d.GetMessage(&msg, 0, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            // The quit was taken off the queue here, so it is posted again for the loop outside
            // this one to see.
            d.PostQuit(int(msg.wParam));
            break;
        }
        if ((msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) && DialogKey(dialog, msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The owner is enabled before the dialog is destroyed, so it can already take input when
    // activation moves on.
    if (disableOwner && d.LiveWindow(owner)) EnableWindow(owner, TRUE);
    if (d.LiveWindow(dialog)) DestroyWindow(dialog);
    if (owner && d.LiveWindow(owner) && !d.Active()) SetActiveWindow(owner);
    return result;
}

HWND CreateDialogWindow(HWND owner, const std::string& caption, DWORD style, int x, int y, int cx, int cy,
                        HINSTANCE instance, DLGPROC proc, bool messageBox) {
    Desktop& d = D();
    // The template gives the client area; the frame and caption go around it.
    Window probe;
    // The probe never becomes a real window; its style alone is set, to learn the frame sizes
    // before creation.
    probe.style = style;
    const NonClient nc = d.NonClientOf(probe);
    const int width = cx + 2 * nc.frameX;
    const int height = cy + 2 * nc.frameY + nc.caption;
    // Moves the dialog so that it fits: on a screen 640 wide, a width of 300 turns x 500 into 340.
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires, so an
    // oversized dialog starts at 0.
    x = std::clamp(x, 0, std::max(0, d.ScreenWidth() - width));
    y = std::clamp(y, 0, std::max(0, d.ScreenHeight() - height));
    // Rounds down to a whole cell. The clamp has made both values non-negative, so this only moves
    // the dialog left or up.
    x -= x % kCellWidth;
    y -= y % kCellHeight;
    // Created hidden whatever the style asks, so that controls and WM_INITDIALOG come before
    // anything is shown.
    const HWND h = CreateWindow(MAKEINTRESOURCE(d.FindClass("#32770")->atom), caption.c_str(), style & ~WS_VISIBLE,
                                std::int16_t(x), std::int16_t(y), std::int16_t(width), std::int16_t(height), owner, 0,
                                instance, nullptr);
    if (!h) return 0;
    auto data = std::make_unique<DialogData>();
    // Set only after CreateWindow has returned, so the dialog procedure sees none of the messages
    // sent during creation.
    data->proc = proc;
    data->messageBox = messageBox;
    d.WindowOf(h)->extra = std::move(data);
    return h;
}

}  // namespace vlp

using namespace vlp;

std::int16_t DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

// The pointer leads into the dialog's own DialogData and must not be kept beyond the life of the
// window.
LPARAM* vlp::DialogUserSlot(HWND dialog) {
    DialogData* data = DataOf(dialog);
    return data ? &data->user : nullptr;
}

namespace {

// A dialog made from its template, its controls made and WM_INITDIALOG
// sent; not shown. 0 when the template is missing or the dialog went away.
HWND BuildDialog(HINSTANCE instance, LPCSTR templateName, HWND& owner, DLGPROC proc, LPARAM param,
                 bool& visible) {
    Desktop& d = D();
    const vlres::ModuleResources* res = ModuleResourcesOf(instance);
    if (!res) return 0;
    const vlres::DialogTemplate* t = nullptr;
    for (const auto& dt : res->dialogs) {
        if (IS_INTRESOURCE(templateName)) {
            // A template asked for by number is stored under a name, so 100 matches "#100".
            if (EqualNoCase(dt.name ? dt.name : "", "#" + std::to_string(std::uintptr_t(templateName)))) t = &dt;
        } else if (templateName && dt.name && EqualNoCase(dt.name, templateName)) {
            t = &dt;
        }
        if (t) break;
    }
    if (!t) return 0;
    visible = (t->style & WS_VISIBLE) != 0;
    // Changes the caller's variable too, so RunModal later disables and reactivates the top-level
    // window rather than a child of it.
    owner = d.TopLevelOf(owner);
    // Dialog units: 4 per cell across, 8 per cell down, so 2 pixels each way.
    int x = t->x * 2, y = t->y * 2;
    // The template's position counts from the owner's client area, or from the screen's corner
    // without a live owner.
    if (Window* o = d.LiveWindow(owner)) {
        const POINT co = d.ClientOrigin(*o);
        x += co.x;
        y += co.y;
    }
    const DWORD style = (t->style | WS_POPUP) & ~WS_CHILD;
    const HWND dialog = CreateDialogWindow(owner, TextOf(t->caption), style, x, y, t->cx * 2, t->cy * 2, instance,
                                           proc, false);
    if (!dialog) return 0;
    for (const vlres::DialogControl& c : t->controls) {
        std::string cls = TextOf(c.className);
        DWORD cstyle = c.style | WS_CHILD;
        // ICON is no window class here: it becomes a STATIC whose low four style bits, the kind,
        // are replaced by SS_ICON.
        if (EqualNoCase(cls, "ICON")) {
            cls = "STATIC";
            cstyle = (cstyle & ~0x0Fu) | SS_ICON;
        }
        // A control of an unknown class is left out, and the dialog is made without it.
        if (!d.FindClass(cls.c_str())) continue;
        CreateWindow(cls.c_str(), c.text ? c.text : "", cstyle, std::int16_t(c.x * 2), std::int16_t(c.y * 2),
                     std::int16_t(c.cx * 2), std::int16_t(c.cy * 2), dialog, HMENU(WORD(c.id)), instance, nullptr);
    }
    const HWND first = FirstTabStop(dialog);
    BOOL setFocus = TRUE;
    // wParam names the control due to get the focus; a FALSE answer declines it.
    if (proc) setFocus = proc(dialog, WM_INITDIALOG, first, param);
    if (!d.LiveWindow(dialog)) return 0;
    if (DialogData* data = DataOf(dialog)) {
        // A focus the procedure set itself wins over its answer. The saved control gets the focus
        // when the dialog is activated.
        if (d.Focus() && d.IsDescendant(dialog, d.Focus()) && d.Focus() != dialog)
            data->savedFocus = d.Focus();
        else if (setFocus)
            data->savedFocus = first;
    }
    return dialog;
}

}  // namespace

std::int16_t DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    bool visible = false;
    const HWND dialog = BuildDialog(instance, templateName, owner, proc, param, visible);
    if (!dialog) return -1;
    // The template's WS_VISIBLE does not matter here, as RunModal shows the dialog anyway. The
    // result is cut to 16 bits.
    return std::int16_t(RunModal(dialog, owner));
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return CreateDialogParam(instance, templateName, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    bool visible = false;
    const HWND dialog = BuildDialog(instance, templateName, owner, proc, param, visible);
    if (!dialog) return 0;
    if (visible) {
        ShowWindow(dialog, SW_SHOW);
        UpdateWindow(dialog);
    }
    return dialog;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    Desktop& d = D();
    // FALSE leaves the message to the caller. TRUE means it was handled or already dispatched
    // here, so dispatching it again would deliver it twice.
    if (!msg || !DataOf(dialog) || !d.IsDescendant(dialog, msg->hwnd)) return FALSE;
    if (msg->message >= WM_KEYDOWN && msg->message <= 0x0108 && DialogKey(dialog, *msg)) return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

void EndDialog(HWND dialog, std::int16_t result) {
    if (DialogData* data = DataOf(dialog)) {
        // Only sets a mark, so the dialog procedure can go on using its window; RunModal destroys
        // it after the current message returns.
        data->ended = true;
        data->result = result;
    }
}

HWND GetDlgItem(HWND dialog, std::int16_t id) {
    Desktop& d = D();
    Window* w = d.LiveWindow(dialog);
    if (!w) return 0;
    // Searches direct children only, and the first match wins among duplicates. The cast lets an
    // id of -1 match a stored 0xFFFF.
    for (HWND c : w->children)
        if (Window* cw = d.LiveWindow(c); cw && cw->id == WORD(id)) return c;
    return 0;
}

LRESULT SendDlgItemMessage(HWND dialog, std::int16_t id, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND c = GetDlgItem(dialog, id);
    // A missing control also gives 0, which callers cannot tell from an answer of 0.
    return c ? SendMessage(c, message, wParam, lParam) : 0;
}

void SetDlgItemText(HWND dialog, std::int16_t id, LPCSTR text) {
    if (HWND c = GetDlgItem(dialog, id)) SetWindowText(c, text);
}

std::int16_t GetDlgItemText(HWND dialog, std::int16_t id, LPSTR buffer, std::int16_t size) {
    // Emptied first, so that a missing control leaves an empty string instead of old contents.
    if (buffer && size > 0) buffer[0] = 0;
    const HWND c = GetDlgItem(dialog, id);
    return c ? GetWindowText(c, buffer, size) : 0;
}
