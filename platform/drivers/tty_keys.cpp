/*
 * Turns terminal input into InputEvents: characters, key codes, pastes and mouse reports.
 * DecodeTtyKey hands a unit to DecodeCharacter or DecodeKeyCode, which look it up in tables and
 * write the event through SetKey; PasteKeys reuses DecodeCharacter for pasted text. The positions
 * in TtyModKeys tie the two binding lists to DecodeKeyCode, since the codes built from them are
 * split back into key and modifier there. MapTerminalKey works afterwards on an event already
 * decoded. TitleForTerminal goes the other way and filters text bound for the terminal.
 */
#include "drivers/tty_keys.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "keyboard/codepage.h"
#include "vlplatform/windows.h"

namespace vlp {

namespace {

struct CharKey {
    std::uint8_t vk;
    bool shift;
};

// The US layout: which key and shift state types each printable ASCII character.
constexpr std::array<CharKey, 128> MakeAsciiTable() {
    // Entries not set below keep vk 0. Those are the control codes and 0x7F, which DecodeCharacter
    // handles before it reads this table.
    std::array<CharKey, 128> t{};
    for (int c = 'a'; c <= 'z'; ++c) t[c] = {std::uint8_t(c - 'a' + 'A'), false};
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = {std::uint8_t(c), true};
    for (int c = '0'; c <= '9'; ++c) t[c] = {std::uint8_t(c), false};
    t[' '] = {VK_SPACE, false};
    const char* shiftedDigits = ")!@#$%^&*(";
    // The position in the string is the digit that types the symbol: ')' at 0 is Shift+0 and '!'
    // at 1 is Shift+1.
    for (int i = 0; i < 10; ++i) t[std::uint8_t(shiftedDigits[i])] = {std::uint8_t('0' + i), true};
    struct P { char plain, shifted; std::uint8_t vk; };
    constexpr P punct[] = {
        {'`', '~', VK_OEM_3},     {'-', '_', VK_OEM_MINUS}, {'=', '+', VK_OEM_PLUS},
        {'[', '{', VK_OEM_4},     {']', '}', VK_OEM_6},     {'\\', '|', VK_OEM_5},
        {';', ':', VK_OEM_1},     {'\'', '"', VK_OEM_7},    {',', '<', VK_OEM_COMMA},
        {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},
    };
    for (const P& p : punct) {
        t[std::uint8_t(p.plain)] = {p.vk, false};
        t[std::uint8_t(p.shifted)] = {p.vk, true};
    }
    return t;
}
constexpr std::array<CharKey, 128> kAscii = MakeAsciiTable();

// cp1252 0x80..0x9F; 0 where the code is unassigned.


struct CodeKey {
    int code;
    std::uint8_t vk;
    // Zero for keys that type no character, such as the arrows.
    std::uint8_t ch;
    std::uint8_t mods;
};

// ncurses key codes with a fixed meaning. Keypad and vt220 names (A1, Find,
// Select ...) are what some terminals send for the editing keys.
constexpr CodeKey kCodeKeys[] = {
    {ttykey::Up, VK_UP, 0, 0},
    {ttykey::Down, VK_DOWN, 0, 0},
    {ttykey::Left, VK_LEFT, 0, 0},
    {ttykey::Right, VK_RIGHT, 0, 0},
    {ttykey::Home, VK_HOME, 0, 0},
    {ttykey::End, VK_END, 0, 0},
    {ttykey::InsertChar, VK_INSERT, 0, 0},
    {ttykey::DeleteChar, VK_DELETE, 0, 0},
    {ttykey::PreviousPage, VK_PRIOR, 0, 0},
    {ttykey::NextPage, VK_NEXT, 0, 0},
    {ttykey::Backspace, VK_BACK, 8, 0},
    {ttykey::Enter, VK_RETURN, 13, 0},
    {ttykey::BackTab, VK_TAB, 9, kModShift},
    {ttykey::Break, VK_CANCEL, 3, kModControl},
    {ttykey::Cancel, VK_CANCEL, 3, kModControl},
    {ttykey::Clear, VK_CLEAR, 0, 0},
    {ttykey::B2, VK_CLEAR, 0, 0},
    {ttykey::A1, VK_HOME, 0, 0},
    {ttykey::A3, VK_PRIOR, 0, 0},
    {ttykey::C1, VK_END, 0, 0},
    {ttykey::C3, VK_NEXT, 0, 0},
    {ttykey::Begin, VK_HOME, 0, 0},
    {ttykey::Find, VK_HOME, 0, 0},
    {ttykey::Select, VK_END, 0, 0},
    {ttykey::Next, VK_NEXT, 0, 0},
    {ttykey::Previous, VK_PRIOR, 0, 0},
    {ttykey::Help, VK_HELP, 0, 0},
    {ttykey::Print, VK_SNAPSHOT, 0, 0},
    {ttykey::ScrollForward, VK_DOWN, 0, kModShift},
    {ttykey::ScrollBackward, VK_UP, 0, kModShift},
    {ttykey::ShiftLeft, VK_LEFT, 0, kModShift},
    {ttykey::ShiftRight, VK_RIGHT, 0, kModShift},
    {ttykey::ShiftHome, VK_HOME, 0, kModShift},
    {ttykey::ShiftBegin, VK_HOME, 0, kModShift},
    {ttykey::ShiftEnd, VK_END, 0, kModShift},
    {ttykey::ShiftInsertChar, VK_INSERT, 0, kModShift},
    {ttykey::ShiftDeleteChar, VK_DELETE, 0, kModShift},
    {ttykey::ShiftPrevious, VK_PRIOR, 0, kModShift},
    {ttykey::ShiftNext, VK_NEXT, 0, kModShift},
};

// Control characters that are keys of their own rather than Ctrl+letter.
constexpr CodeKey kControlChars[] = {
    {0, VK_SPACE, ' ', kModControl},
    {8, VK_BACK, 8, 0},
    {9, VK_TAB, 9, 0},
    {10, VK_RETURN, 13, 0},
    {13, VK_RETURN, 13, 0},
    {27, VK_ESCAPE, 27, 0},
    {28, VK_CANCEL, 3, kModControl},  // Ctrl+\ stands for Ctrl+Break
    {29, VK_OEM_6, 29, kModControl},
    {30, '6', 30, kModControl | kModShift},
    {31, VK_OEM_MINUS, 31, kModControl | kModShift},
    {127, VK_BACK, 8, 0},
};

// Takes the xterm parameter already reduced by one: parameter 6 arrives as 5, bits 0 and 2, and
// gives shift and control.
std::uint8_t ModsFromXterm(int parameterMinusOne) {
    std::uint8_t m = 0;
    if (parameterMinusOne & 1) m |= kModShift;
    if (parameterMinusOne & 2) m |= kModAlt;
    if (parameterMinusOne & 4) m |= kModControl;
    return m;
}

// Resets the whole event first, so nothing of an earlier one survives. Callers that need unicode
// or further modifiers must set them after this call.
void SetKey(InputEvent& out, std::uint8_t vk, std::uint8_t ch, std::uint8_t mods) {
    out = InputEvent{};
    out.kind = InputEvent::Kind::Key;
    out.vk = vk;
    out.ch = ch;
    out.mods = mods;
}

bool DecodeCharacter(int code, InputEvent& out) {
    // This table goes first because 8, 9, 10 and 13 also lie in 1..26 and would otherwise come out
    // as Ctrl+H, Ctrl+I, Ctrl+J and Ctrl+M.
    for (const CodeKey& k : kControlChars) {
        if (k.code == code) {
            SetKey(out, k.vk, k.ch, k.mods);
            return true;
        }
    }
    if (code >= 1 && code <= 26) {
        SetKey(out, std::uint8_t('A' + code - 1), std::uint8_t(code), kModControl);
        return true;
    }
    if (code >= 0x20 && code < 0x7F) {
        // The virtual key names the physical key, while ch keeps the case: 'a' and 'A' share vk
        // 'A' and differ in shift and ch.
        const CharKey& k = kAscii[code];
        SetKey(out, k.vk, std::uint8_t(code), k.shift ? kModShift : 0);
        out.unicode = char32_t(code);
        return true;
    }
    // C1 controls are no keys, although the code page keeps them for round
    // trips; a character cp1252 lacks is typed with its Unicode value alone.
    if (code < 0xA0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    // No virtual key is known here, so vk stays 0. A character without a cp1252 code gets ch 0 as
    // well and still returns true; PasteKeys recognises it by that pair of zeros.
    const int b = UnicodeToCp1252(char32_t(code));
    SetKey(out, 0, std::uint8_t(b >= 0x80 ? b : 0), 0);
    out.unicode = char32_t(code);
    return true;
}

bool DecodeKeyCode(int code, InputEvent& out) {
    for (const CodeKey& k : kCodeKeys) {
        if (k.code == code) {
            SetKey(out, k.vk, k.ch, k.mods);
            return true;
        }
    }
    // Function keys past F12 are the modified F1..F12 (xterm's numbering):
    // shift, control, control+shift, alt, alt+shift, in groups of twelve.
    if (code >= ttykey::F(1) && code <= ttykey::F(63)) {
        // F13 gives n = 12, which is F1 in the shift group. The last accepted code, F63, gives n =
        // 62, group 5 and F3, so the index stays within the six groups.
        int n = code - ttykey::F0 - 1;
        static constexpr std::uint8_t kGroups[] = {
            0, kModShift, kModControl, kModControl | kModShift, kModAlt, kModAlt | kModShift};
        SetKey(out, std::uint8_t(VK_F1 + n % 12), 0, kGroups[n / 12]);
        return true;
    }
    const auto& keys = TtyModKeys();
    if (code >= kTtyModKeyBase && code < kTtyModKeyBase + int(keys.size()) * 16) {
        // Undoes TtyModKeyCode: 0x4004 is key 0 (Left) with mod 4, control. Each key owns 16
        // slots, of which 1..7 carry modifiers; slot 0 and slots 8..15 are refused.
        int key = (code - kTtyModKeyBase) / 16;
        int mod = (code - kTtyModKeyBase) % 16;
        if (mod < 1 || mod > 7) return false;
        SetKey(out, keys[std::size_t(key)].vk, 0, ModsFromXterm(mod));
        return true;
    }
    // The paste and mouse start codes end up here too, since they lie just below kTtyModKeyBase;
    // they are not keys.
    return false;
}

}  // namespace

// An entry's position is the key number inside its codes. Each xtermForm must hold exactly one %d,
// because TtyXtermBindings uses it as a snprintf format. The function keys have no capName and so
// get no capability binding.
const std::vector<TtyModKey>& TtyModKeys() {
    static const std::vector<TtyModKey> keys = {
        {"kLFT", "\x1b[1;%dD", VK_LEFT},   {"kRIT", "\x1b[1;%dC", VK_RIGHT},
        {"kUP", "\x1b[1;%dA", VK_UP},      {"kDN", "\x1b[1;%dB", VK_DOWN},
        {"kHOM", "\x1b[1;%dH", VK_HOME},   {"kEND", "\x1b[1;%dF", VK_END},
        {"kIC", "\x1b[2;%d~", VK_INSERT},  {"kDC", "\x1b[3;%d~", VK_DELETE},
        {"kPRV", "\x1b[5;%d~", VK_PRIOR},  {"kNXT", "\x1b[6;%d~", VK_NEXT},
        {nullptr, "\x1b[1;%dP", VK_F1},    {nullptr, "\x1b[1;%dQ", VK_F2},
        {nullptr, "\x1b[1;%dR", VK_F3},    {nullptr, "\x1b[1;%dS", VK_F4},
        {nullptr, "\x1b[15;%d~", VK_F5},   {nullptr, "\x1b[17;%d~", VK_F6},
        {nullptr, "\x1b[18;%d~", VK_F7},   {nullptr, "\x1b[19;%d~", VK_F8},
        {nullptr, "\x1b[20;%d~", VK_F9},   {nullptr, "\x1b[21;%d~", VK_F10},
        {nullptr, "\x1b[23;%d~", VK_F11},  {nullptr, "\x1b[24;%d~", VK_F12},
    };
    return keys;
}

// Checks no range: the modifier must be 2..8 for DecodeKeyCode to accept the result. Key 1 (Right)
// with modifier 2 (shift) gives 0x4011.
int TtyModKeyCode(int key, int xtermModifier) {
    return kTtyModKeyBase + key * 16 + (xtermModifier - 1);
}

std::vector<TtyKeyBinding> TtyXtermBindings() {
    std::vector<TtyKeyBinding> out;
    const auto& keys = TtyModKeys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (int m = 2; m <= 8; ++m) {
            char buf[32];
            // The longest result, such as ESC [ 15;8~, has seven characters, so the buffer has
            // ample room. Left with modifier 5 becomes ESC [ 1;5D.
            std::snprintf(buf, sizeof buf, keys[k].xtermForm, m);
            out.push_back({buf, TtyModKeyCode(int(k), m)});
        }
    }
    return out;
}

// Here the sequence field holds a capability name such as "kLFT5", not the bytes a key sends. Both
// binding lists give the same key and modifier the same code.
std::vector<TtyKeyBinding> TtyCapabilityBindings() {
    std::vector<TtyKeyBinding> out;
    const auto& keys = TtyModKeys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!keys[k].capName) continue;
        // Modifier 2 (shift) has standard capabilities and key codes of its own.
        for (int m = 3; m <= 8; ++m)
            out.push_back({std::string(keys[k].capName) + char('0' + m), TtyModKeyCode(int(k), m)});
    }
    return out;
}

void MapTerminalKey(InputEvent& e) {
    // The comparison is exact, so Ctrl+Shift+A or Ctrl+Alt+A passes unchanged. None of the
    // resulting keys matches a letter in the table, so a second pass alters nothing.
    if (e.kind != InputEvent::Kind::Key || e.mods != kModControl) return;
    struct Map { std::uint8_t letter, vk, ch, mods; };
    static constexpr Map kMaps[] = {
        {'A', VK_HOME, 0, 0},      {'E', VK_END, 0, 0},     {'B', VK_LEFT, 0, 0},
        {'F', VK_RIGHT, 0, 0},     {'P', VK_UP, 0, 0},      {'N', VK_DOWN, 0, 0},
        {'U', VK_ESCAPE, 27, 0},   {'D', VK_DELETE, 0, 0},  {'K', VK_DELETE, 0, kModControl},
        {'W', VK_BACK, 127, kModControl}, {'C', VK_CANCEL, 3, kModControl},
    };
    for (const Map& m : kMaps) {
        if (e.vk != m.letter) continue;
        SetKey(e, m.vk, m.ch, m.mods);
        return;
    }
}

std::vector<InputEvent> PasteKeys(const std::vector<int>& characters) {
    std::vector<InputEvent> out;
    bool lineEnd = false;  // a line end waits for the next line's first character
    for (int c : characters) {
        if (c == '\r' || c == '\n') {
            // Only remembered here, and only once something has been typed. "\na\r\n\nb\n" thus
            // becomes a, ^, b: leading and trailing line ends vanish, and a run of them yields one
            // separator.
            lineEnd = !out.empty();
            continue;
        }
        if (c == '\t') c = ' ';
        InputEvent e;
        // Control codes are refused before decoding, because DecodeCharacter would turn them into
        // Ctrl keys or Enter. The test also comes before the separator, so a dropped character
        // never brings in a "^".
        if (c < 0x20 || c == 0x7F || !DecodeCharacter(c, e) || (e.vk == 0 && e.ch == 0)) continue;
        if (lineEnd) {
            InputEvent separator;
            DecodeCharacter('^', separator);
            out.push_back(separator);
            lineEnd = false;
        }
        out.push_back(e);
    }
    return out;
}

std::string TitleForTerminal(std::string_view utf8, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        // The start is kept so that the original bytes can be compared and copied once NextUtf8
        // has moved i past the character.
        const std::size_t at = i;
        const char32_t c = NextUtf8(utf8, i);
        // A byte that starts no valid character decodes as U+FFFD: dropped
        // too, as a lone 0x9B or 0x9D is a control to an 8-bit terminal.
        const bool valid = !(c == 0xFFFD && utf8.substr(at, i - at) != "\xef\xbf\xbd");
        if (!valid || c < 0x20 || (c >= 0x7F && c <= 0x9F)) continue;
        // Stops instead of skipping, so a shorter character further on cannot slip in after a gap.
        // With maxBytes 4, "abcé" gives "abc", as é needs two bytes.
        if (out.size() + (i - at) > maxBytes) break;
        out.append(utf8.substr(at, i - at));
    }
    return out;
}

bool DecodeTtyKey(int code, bool isKeyCode, bool altPrefix, InputEvent& out) {
    bool ok = isKeyCode ? DecodeKeyCode(code, out) : (code >= 0 && DecodeCharacter(code, out));
    // Alt has to be added after decoding, since SetKey overwrites mods. When decoding fails, out
    // is left as it was.
    if (ok && altPrefix) out.mods |= kModAlt;
    return ok;
}

bool TtyMouseReportComplete(bool sgr, std::string_view report) {
    if (!sgr) return report.size() >= 3;
    return !report.empty() && (report.back() == 'M' || report.back() == 'm');
}

// Both encodings are brought to one button number and a 0-based cell, then classified together.
// out is written only after all checks pass, so a refused report leaves it untouched.
bool DecodeTtyMouse(bool sgr, std::string_view report, InputEvent& out) {
    int button = 0, x = 0, y = 0;
    bool release = false;
    if (sgr) {
        if (!TtyMouseReportComplete(true, report)) return false;
        release = report.back() == 'm';
        report.remove_suffix(1);
        int* fields[3] = {&button, &x, &y};
        std::size_t field = 0;
        bool digits = false;
        for (char c : report) {
            if (c >= '0' && c <= '9') {
                // Tested before the multiplication, so a field ends at 1000009 at most and cannot
                // overflow int.
                if (*fields[field] > 100000) return false;
                *fields[field] = *fields[field] * 10 + (c - '0');
                // Records that the current field has a digit, so an empty field as in "0;;3M" is
                // refused.
                digits = true;
            } else if (c == ';' && digits && field < 2) {
                ++field;
                digits = false;
            } else {
                return false;
            }
        }
        if (field != 2 || !digits || x < 1 || y < 1) return false;
        x -= 1;
        y -= 1;
    } else {
        if (report.size() != 3) return false;
        // The casts make bytes above 0x7F count as 128..255, not as negative values. The bytes 32,
        // 33, 33 mean the left button at cell 0, 0.
        button = std::uint8_t(report[0]) - 32;
        x = std::uint8_t(report[1]) - 33;
        y = std::uint8_t(report[2]) - 33;
        if (button < 0 || x < 0 || y < 0) return false;
        // X10 names no button on a release.
        if ((button & 3) == 3 && !(button & (32 | 64))) {
            // Clearing the low bits makes the release look like button 0, so it reaches the press
            // and release case below.
            release = true;
            button &= ~3;
        }
    }
    using Action = InputEvent::MouseAction;
    // Ctrl+click reports 16 and is reduced to 0, an ordinary press; these modifiers are not passed
    // on in the event.
    const int code = button & ~(4 | 8 | 16);  // shift, alt and control aside
    Action action;
    if (code == 64) action = Action::WheelUp;
    else if (code == 65) action = Action::WheelDown;
    else if (code == 32) action = Action::Move;  // the left button held
    else if (code == 0) action = release ? Action::Release : Action::Press;
    else return false;
    // A wheel step has no release, so an SGR wheel report ending in 'm' is refused.
    if ((action == Action::WheelUp || action == Action::WheelDown) && release) return false;
    out = InputEvent{};
    out.kind = InputEvent::Kind::Mouse;
    out.mouse = action;
    // SGR fields can be far larger than any screen, so the cell is capped at 32767.
    out.x = std::min(x, 0x7FFF);
    out.y = std::min(y, 0x7FFF);
    return true;
}

}  // namespace vlp
