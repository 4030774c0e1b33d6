// Key encoding: control characters for Ctrl+letter, ESC before Alt+key, and
// the usual xterm sequences for the cursor and function keys, with the
// modifier parameter (1 + Shift 1 + Alt 2 + Ctrl 4) when a modifier is held.
#include "terminal/keys.h"

#include "drivers/driver.h"
#include "keyboard/codepage.h"
#include "vlplatform/windows.h"

namespace vlp::term {

namespace {

int ModParam(std::uint8_t mods) {
    return 1 + ((mods & kModShift) ? 1 : 0) + ((mods & kModAlt) ? 2 : 0) + ((mods & kModControl) ? 4 : 0);
}

// ESC [ 1 ; m X or, plain, SS3 X / CSI X.
std::string Letter(char final, std::uint8_t mods, bool ss3) {
    const int m = ModParam(mods);
    if (m > 1) return "\x1b[1;" + std::to_string(m) + final;
    return std::string(ss3 ? "\x1bO" : "\x1b[") + final;
}

std::string Tilde(int code, std::uint8_t mods) {
    const int m = ModParam(mods);
    if (m > 1) return "\x1b[" + std::to_string(code) + ";" + std::to_string(m) + "~";
    return "\x1b[" + std::to_string(code) + "~";
}

std::string Character(std::uint8_t ch, std::uint8_t mods) {
    const bool alt = mods & kModAlt, ctrl = mods & kModControl, shift = mods & kModShift;
    std::string body;
    if (ch == 9 && shift) return "\x1b[Z";
    if (ch == 8) body = ctrl ? "\x08" : "\x7f";  // the Backspace key sends DEL
    else if (ch == 13) body = "\r";
    else if (ctrl && ch >= 'a' && ch <= 'z') body = std::string(1, char(ch - 'a' + 1));
    else if (ctrl && ch >= '@' && ch <= '_') body = std::string(1, char(ch - '@'));
    else if (ctrl && ch == ' ') body = std::string(1, '\0');
    else if (ch < 0x80) body = std::string(1, char(ch));
    else body = Cp1252ToUtf8(std::string(1, char(ch)));
    return alt ? "\x1b" + body : body;
}

}  // namespace

std::string EncodeKey(std::uint8_t vk, std::uint8_t ch, std::uint8_t mods, bool app) {
    if (vk == 0) return Character(ch, mods);
    switch (vk) {
    case VK_UP: return Letter('A', mods, app);
    case VK_DOWN: return Letter('B', mods, app);
    case VK_RIGHT: return Letter('C', mods, app);
    case VK_LEFT: return Letter('D', mods, app);
    case VK_HOME: return Letter('H', mods, app);
    case VK_END: return Letter('F', mods, app);
    case VK_INSERT: return Tilde(2, mods);
    case VK_DELETE: return Tilde(3, mods);
    case VK_PRIOR: return Tilde(5, mods);
    case VK_NEXT: return Tilde(6, mods);
    default: break;
    }
    if (vk >= VK_F1 && vk <= VK_F1 + 3) return Letter(char('P' + (vk - VK_F1)), mods, true);
    static const int kTildeF[] = {15, 17, 18, 19, 20, 21, 23, 24};
    if (vk >= VK_F1 + 4 && vk <= VK_F1 + 11) return Tilde(kTildeF[vk - VK_F1 - 4], mods);
    // Alt with a key whose character the driver left out (Alt+Ctrl+letter).
    if ((mods & kModAlt) && (mods & kModControl) && vk >= 'A' && vk <= 'Z')
        return "\x1b" + std::string(1, char(vk - 'A' + 1));
    return {};
}

}  // namespace vlp::term
