// Key scripts: every character is typed as a key on a US keyboard, a line
// end is Enter, and braces name other keys, menu commands, snapshots and the
// mouse.
#include <cstring>
#include <optional>

#include "drivers/driver.h"
#include "keyboard/codepage.h"
#include "vlplatform/text.h"
#include "vlplatform/windows.h"

namespace vlp {

namespace {

// ch is the byte the key types, 0 for a key that types none; vk 0 marks a character that no key
// produces, and NamedKey refuses it after a modifier.
InputEvent Key(std::uint8_t vk, std::uint8_t ch, std::uint8_t mods) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.vk = vk;
    e.ch = ch;
    e.mods = mods;
    return e;
}

// The key and shift state that type an ASCII character.
InputEvent AsciiKey(unsigned char c) {
    // Virtual-key codes of letters and digits equal the upper-case ASCII code, so 'a' (97) becomes
    // key 65 with character 97 and no Shift.
    if (c >= 'a' && c <= 'z') return Key(std::uint8_t(c - 32), c, 0);
    if (c >= 'A' && c <= 'Z') return Key(c, c, kModShift);
    if (c >= '0' && c <= '9') return Key(c, c, 0);
    switch (c) {
    case ' ': return Key(VK_SPACE, c, 0);
    case '\t': return Key(VK_TAB, 9, 0);
    case 8: return Key(VK_BACK, 8, 0);
    case 27: return Key(VK_ESCAPE, 27, 0);
    default: break;
    }
    static const char kShiftedDigits[] = ")!@#$%^&*(";
    // The index in the string is the digit that shares the key: '!' is at 1, so it is Shift with
    // key '1'. strchr also matches the closing NUL, so without the test of c a zero byte would be
    // found at index 10 and come out as a key.
    if (const char* p = std::strchr(kShiftedDigits, c); p && c) return Key(std::uint8_t('0' + (p - kShiftedDigits)), c, kModShift);
    struct Punct { char plain, shifted; std::uint8_t vk; };
    static constexpr Punct kPunct[] = {
        {';', ':', VK_OEM_1}, {'=', '+', VK_OEM_PLUS}, {',', '<', VK_OEM_COMMA}, {'-', '_', VK_OEM_MINUS},
        {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2}, {'`', '~', VK_OEM_3}, {'[', '{', VK_OEM_4},
        {'\\', '|', VK_OEM_5}, {']', '}', VK_OEM_6}, {'\'', '"', VK_OEM_7},
    };
    for (const Punct& p : kPunct) {
        if (c == static_cast<unsigned char>(p.plain)) return Key(p.vk, c, 0);
        if (c == static_cast<unsigned char>(p.shifted)) return Key(p.vk, c, kModShift);
    }
    return Key(0, c, 0);  // another control character: a character without a key
}

// ch is what the key types without modifiers; NamedKey changes it for Ctrl and Alt.
struct Named { const char* name; std::uint8_t vk; std::uint8_t ch; };
constexpr Named kNamed[] = {
    {"enter", VK_RETURN, 13}, {"return", VK_RETURN, 13}, {"tab", VK_TAB, 9}, {"esc", VK_ESCAPE, 27},
    {"escape", VK_ESCAPE, 27}, {"bs", VK_BACK, 8}, {"backspace", VK_BACK, 8}, {"space", VK_SPACE, ' '},
    {"up", VK_UP, 0}, {"down", VK_DOWN, 0}, {"left", VK_LEFT, 0}, {"right", VK_RIGHT, 0},
    {"home", VK_HOME, 0}, {"end", VK_END, 0}, {"ins", VK_INSERT, 0}, {"insert", VK_INSERT, 0},
    {"del", VK_DELETE, 0}, {"delete", VK_DELETE, 0}, {"pgup", VK_PRIOR, 0}, {"pgdn", VK_NEXT, 0},
    {"break", VK_CANCEL, 0},
};

// The event a brace name stands for, or nothing when the name is unknown.
std::optional<InputEvent> NamedKey(std::string_view text) {
    // The lowered copy serves for matching only. Offsets found in it are used on the original text
    // too, so the two must stay the same length.
    const std::string name = ToLowerAZ(text);
    if (name == "snap" || name == "hold") {
        InputEvent e;
        e.kind = name == "snap" ? InputEvent::Kind::Snapshot : InputEvent::Kind::Hold;
        return e;
    }
    if (name == "wait" || name.rfind("wait:", 0) == 0) {
        InputEvent e;
        e.kind = InputEvent::Kind::WaitFor;
        // Five is the length of "wait:", so {wait} and {wait:} both leave the text unset, while
        // {wait:Ready} carries "Ready".
        if (name.size() > 5) e.text = std::string(text.substr(5));  // as written, not lowered
        return e;
    }
    // The mouse at a screen cell, column and row counted from 1 as the
    // screen reads: {click:C,R}, {press:C,R}, {move:C,R}, {release:C,R},
    // {wheelup:C,R}, {wheeldown:C,R}.
    static constexpr struct { const char* name; InputEvent::MouseAction action; } kMouse[] = {
        {"click:", InputEvent::MouseAction::Press},     {"press:", InputEvent::MouseAction::Press},
        {"move:", InputEvent::MouseAction::Move},       {"release:", InputEvent::MouseAction::Release},
        {"wheelup:", InputEvent::MouseAction::WheelUp}, {"wheeldown:", InputEvent::MouseAction::WheelDown},
    };
    for (const auto& m : kMouse) {
        const std::size_t n = std::strlen(m.name);
        if (name.compare(0, n, m.name) != 0) continue;
        const std::string at = name.substr(n);
        const std::size_t comma = at.find(',');
        // Both numbers must be there, of one to four digits, with a single comma between them;
        // this also keeps std::stoi from throwing. In "80,25" the comma is at 2 and the size is 5,
        // so the row part measures 3 with its comma, within the limit of 5.
        if (comma == std::string::npos || comma == 0 || comma + 1 >= at.size() || comma > 4 || at.size() - comma > 5 ||
            at.find_first_not_of("0123456789,") != std::string::npos || at.find(',', comma + 1) != std::string::npos)
            return std::nullopt;
        const int column = std::stoi(at.substr(0, comma)), row = std::stoi(at.substr(comma + 1));
        if (column < 1 || row < 1) return std::nullopt;
        InputEvent e;
        e.kind = InputEvent::Kind::Mouse;
        e.mouse = m.action;
        // The event counts cells from 0: {click:1,1} is cell 0,0, which is why a 0 in the script
        // is refused above.
        e.x = column - 1;
        e.y = row - 1;
        return e;
    }
    if (name.rfind("cmd:", 0) == 0) {
        const std::string digits = name.substr(4);
        // Five digits at most keep std::stoul in range; the values 65536 to 99999 that still get
        // through are refused below, before the cast to 16 bits could wrap them.
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const unsigned long n = std::stoul(digits);
        if (n > 0xFFFF) return std::nullopt;
        InputEvent e;
        e.kind = InputEvent::Kind::Command;
        e.command = std::uint16_t(n);
        return e;
    }
    std::uint8_t mods = 0;
    std::string_view rest = name;
    // Modifiers come off the front in whatever order they are written, and a repeated one changes
    // nothing: "ctrl+shift+f5" leaves "f5" with both bits set.
    for (;;) {
        if (rest.rfind("ctrl+", 0) == 0) {
            mods |= kModControl;
            rest.remove_prefix(5);
        } else if (rest.rfind("alt+", 0) == 0) {
            mods |= kModAlt;
            rest.remove_prefix(4);
        } else if (rest.rfind("shift+", 0) == 0) {
            mods |= kModShift;
            rest.remove_prefix(6);
        } else {
            break;
        }
    }
    // Reached by {} and by a modifier with nothing after it, such as {ctrl+}.
    if (rest.empty()) return std::nullopt;
    const bool ctrl = mods & kModControl, alt = mods & kModAlt, shift = mods & kModShift;
    for (const Named& n : kNamed) {
        if (rest != n.name) continue;
        std::uint8_t ch = n.ch;
        if (n.vk == VK_CANCEL && !ctrl) return std::nullopt;  // Break is only typed with Ctrl
        // Ctrl changes the character of some keys: Tab types none, Enter types 10 and Backspace
        // 127. The Alt test must come last, because it clears the character whatever Ctrl made of
        // it.
        if (ctrl && (n.vk == VK_TAB || n.vk == VK_SPACE)) ch = n.vk == VK_SPACE ? ' ' : 0;
        if (ctrl && n.vk == VK_RETURN) ch = 10;
        if (ctrl && n.vk == VK_BACK) ch = 127;
        if (alt) ch = 0;
        return Key(n.vk, ch, mods);
    }
    // One or two digits must follow the f, so a bare "f" goes on to the single-character case
    // below, and {f0} or {f13} is refused.
    if (rest.size() >= 2 && rest[0] == 'f' && rest.find_first_not_of("0123456789", 1) == std::string_view::npos &&
        rest.size() <= 3) {
        const int n = std::stoi(std::string(rest.substr(1)));
        if (n >= 1 && n <= 12) return Key(std::uint8_t(VK_F1 + n - 1), 0, mods);
        return std::nullopt;
    }
    // A single character with at least one modifier: a letter, digit or punctuation key.
    if (rest.size() == 1 && mods != 0) {
        const unsigned char c = static_cast<unsigned char>(rest[0]);
        // The name is lowered by now, so {ctrl+A} and {ctrl+a} are the same key.
        InputEvent e = AsciiKey(c);
        if (e.vk == 0) return std::nullopt;
        // The modifiers are added to those of the character itself: {ctrl+!} is key '1' with Ctrl
        // and Shift.
        e.mods |= mods;
        // Ctrl alone, or with Shift, gives the control code, so c (99) becomes 3; Alt keeps the
        // letter, in upper case with Shift; Ctrl with Alt types nothing.
        if (c >= 'a' && c <= 'z') {
            if (ctrl && alt)
                e.ch = 0;
            else if (ctrl)
                e.ch = std::uint8_t(c - 'a' + 1);
            else if (alt)
                e.ch = shift ? std::uint8_t(c - 32) : c;
            else if (shift)
                e.ch = std::uint8_t(c - 32);
        } else if (ctrl) {
            e.ch = 0;
        } else if (shift && !alt) {
            // shift+ on a digit or punctuation key types that key's shifted character
            for (unsigned char k = 33; k < 127; ++k) {
                // Searches AsciiKey backwards for the shifted character on the same key: {shift+1}
                // stops at '!'. Space has no such partner and keeps its own character.
                const InputEvent other = AsciiKey(k);
                if (other.vk == e.vk && (other.mods & kModShift)) {
                    e.ch = k;
                    break;
                }
            }
        }
        return e;
    }
    return std::nullopt;
}

}  // namespace

// Parsing never fails: brace text that names nothing is typed literally, so a misspelt name shows
// up as typed characters. Each branch must move i forward, or the loop would not end.
std::vector<InputEvent> ParseKeyScript(std::string_view script) {
    std::vector<InputEvent> out;
    std::size_t i = 0;
    while (i < script.size()) {
        const unsigned char c = static_cast<unsigned char>(script[i]);
        if (c == '\r' || c == '\n') {
            out.push_back(Key(VK_RETURN, 13, 0));
            // CR LF counts as one Enter, as does either one alone.
            i += (c == '\r' && i + 1 < script.size() && script[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (c == '{') {
            if (i + 1 < script.size() && script[i + 1] == '{') {
                out.push_back(AsciiKey('{'));
                i += 2;
                continue;
            }
            const std::size_t close = script.find('}', i + 1);
            // Despite its name this also stops at another '{', so a name never spans a line or a
            // second brace: in "{a{up}" the first brace and the a are typed, then Up is pressed.
            const std::size_t lineEnd = script.find_first_of("\r\n{", i + 1);
            if (close != std::string_view::npos && (lineEnd == std::string_view::npos || close < lineEnd)) {
                if (auto e = NamedKey(script.substr(i + 1, close - i - 1))) {
                    out.push_back(*e);
                    // A click is a press and a release on the same cell.
                    if (e->kind == InputEvent::Kind::Mouse && ToLowerAZ(script.substr(i + 1, 6)) == "click:") {
                        // NamedKey returns the same Press for click: and press:, so only the
                        // script's own text tells that a release must follow.
                        e->mouse = InputEvent::MouseAction::Release;
                        out.push_back(*e);
                    }
                    i = close + 1;
                    continue;
                }
            }
            out.push_back(AsciiKey('{'));  // not a key name: typed as it stands
            // Only the brace is consumed; the rest is read again as ordinary text, so {foo} gives
            // five keys.
            ++i;
            continue;
        }
        if (c == '}') {
            out.push_back(AsciiKey('}'));
            // A doubled brace and a lone one both type a single '}'.
            i += (i + 1 < script.size() && script[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c < 0x80) {
            out.push_back(AsciiKey(c));
            ++i;
            continue;
        }
        // A program's window types the character itself; others get its
        // cp1252 byte, or '?' for one the code page lacks.
        const char32_t cp = NextUtf8(script, i);
        // NextUtf8 has already moved i past the character. A negative result means there is no
        // such byte: ch is then 0 and only unicode holds the character.
        const int byte = UnicodeToCp1252(cp);
        InputEvent typed = Key(0, std::uint8_t(byte < 0 ? 0 : byte), 0);
        typed.unicode = cp;
        out.push_back(typed);
    }
    return out;
}

}  // namespace vlp
