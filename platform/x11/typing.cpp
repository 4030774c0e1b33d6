// Typing into an X window: XTest key presses after the window is active
// (clients such as xterm ignore synthetic events). Characters the keymap
// lacks are bound to spare keycodes all together before any key is typed,
// so that no client reads a key under a mapping that changed since; the
// modifiers the user holds are released first.
#include <xcb/xtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "keyboard/codepage.h"
#include "x11/bridge.h"

namespace vlp::x11 {

namespace {

constexpr xcb_keysym_t kReturn = 0xFF0D, kTab = 0xFF09, kBackSpace = 0xFF08, kEscape = 0xFF1B;
constexpr int kShiftRow = 0, kControlRow = 2;
constexpr useconds_t kRebindPauseUs = 100 * 1000;

// The keycodes this bridge has bound a keysym to.
std::vector<xcb_keycode_t> g_bound;

struct Stroke {
    xcb_keysym_t keysym = 0;
    bool control = false;  // a control character: Ctrl with its letter
};

Stroke StrokeOf(unsigned char ansi) {
    switch (ansi) {
    case '\r':
    case '\n': return {kReturn};
    case '\t': return {kTab};
    case '\b': return {kBackSpace};
    case 0x1B: return {kEscape};
    default: break;
    }
    if (ansi < 0x20) return {xcb_keysym_t('a' + ansi - 1), true};
    const char32_t u = Cp1252ToUnicode(ansi);
    if ((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF)) return {xcb_keysym_t(u)};
    return {xcb_keysym_t(0x01000000 | u)};
}

struct Keymap {
    xcb_keycode_t first = 0;
    int perCode = 0;
    std::vector<xcb_keysym_t> syms;  // perCode for each keycode from first
    int Count() const { return perCode ? int(syms.size()) / perCode : 0; }
    xcb_keysym_t At(int index, int column) const { return syms[std::size_t(index * perCode + column)]; }
};

Keymap ReadKeymap(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    Keymap k;
    k.first = setup->min_keycode;
    auto* reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(setup->max_keycode - setup->min_keycode + 1)),
        nullptr);
    if (!reply) return k;
    k.perCode = reply->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    k.syms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply));
    std::free(reply);
    return k;
}

// Keycode and whether Shift is wanted; keycode 0 when the keymap lacks it.
std::pair<xcb_keycode_t, bool> Find(const Keymap& k, xcb_keysym_t keysym) {
    for (int column = 0; column < std::min(2, k.perCode); ++column)
        for (int i = 0; i < k.Count(); ++i)
            if (k.At(i, column) == keysym) return {xcb_keycode_t(k.first + i), column == 1};
    return {0, false};
}

void Key(xcb_connection_t* c, xcb_keycode_t code, bool press) {
    xcb_test_fake_input(c, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void Sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

}  // namespace

bool TypeText(xcb_window_t window, std::string_view ansi) {
    if (ansi.empty()) return true;
    if (!ActivateWindow(window)) return false;
    xcb_connection_t* c = B().conn;
    Keymap keymap = ReadKeymap(c);
    if (keymap.perCode == 0) return false;

    // The modifier keys: Shift and Control to type with, and every one the
    // user holds down to let go of first.
    xcb_keycode_t shift = 0, control = 0;
    std::vector<xcb_keycode_t> modifiers;
    if (auto* mods = xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr)) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mods);
        const int per = mods->keycodes_per_modifier;
        for (int row = 0; row < 8; ++row)
            for (int i = 0; i < per; ++i) {
                const xcb_keycode_t code = codes[row * per + i];
                if (code == 0) continue;
                modifiers.push_back(code);
                if (row == kShiftRow && !shift) shift = code;
                if (row == kControlRow && !control) control = code;
            }
        std::free(mods);
    }
    if (auto* keys = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr)) {
        for (xcb_keycode_t code : modifiers)
            if (keys->keys[code / 8] & (1 << (code % 8))) Key(c, code, false);
        std::free(keys);
    }

    std::vector<Stroke> strokes;
    for (unsigned char ch : ansi) strokes.push_back(StrokeOf(ch));
    // Keysyms the keymap lacks, each once, and the keycodes that have none.
    std::vector<xcb_keysym_t> missing;
    for (const Stroke& s : strokes)
        if (Find(keymap, s.keysym).first == 0 && std::find(missing.begin(), missing.end(), s.keysym) == missing.end())
            missing.push_back(s.keysym);
    // Keycodes free to bind: those with no keysym, and those this bridge
    // bound before whose keysym this text does not need.
    std::vector<xcb_keycode_t> spare;
    for (int i = keymap.Count() - 1; i >= 0 && !missing.empty(); --i) {
        const xcb_keycode_t code = xcb_keycode_t(keymap.first + i);
        bool empty = true;
        for (int column = 0; column < keymap.perCode; ++column) empty = empty && keymap.At(i, column) == 0;
        const bool ours = std::find(g_bound.begin(), g_bound.end(), code) != g_bound.end();
        bool needed = false;
        for (const Stroke& s : strokes) needed = needed || (keymap.At(i, 0) == s.keysym);
        if (empty || (ours && !needed)) spare.push_back(code);
    }

    std::size_t next = 0;   // the first stroke not typed
    std::size_t bound = 0;  // how many of `missing` have been bound so far
    while (next < strokes.size() && Alive()) {
        // Binds as many missing keysyms as there are spare keycodes, in the
        // order they are first needed, then types up to the first stroke
        // whose keysym is still unbound. The bindings stay: a client looks
        // the keymap up when it reads a key, which may be after this returns.
        if (bound < missing.size() && !spare.empty()) {
            // Keys typed under the last batch's bindings are read first.
            if (bound > 0) usleep(kRebindPauseUs);
            const std::size_t count = std::min(spare.size(), missing.size() - bound);
            for (std::size_t i = 0; i < count; ++i) {
                std::vector<xcb_keysym_t> syms(std::size_t(keymap.perCode), 0);
                syms[0] = missing[bound + i];
                if (keymap.perCode > 1) syms[1] = missing[bound + i];
                xcb_change_keyboard_mapping(c, 1, spare[i], std::uint8_t(keymap.perCode), syms.data());
                const int index = spare[i] - keymap.first;
                for (int column = 0; column < keymap.perCode; ++column)
                    keymap.syms[std::size_t(index * keymap.perCode + column)] = syms[std::size_t(column)];
                if (std::find(g_bound.begin(), g_bound.end(), spare[i]) == g_bound.end()) g_bound.push_back(spare[i]);
            }
            bound += count;
            Sync(c);
        }
        for (; next < strokes.size(); ++next) {
            const Stroke& s = strokes[next];
            const auto [code, shifted] = Find(keymap, s.keysym);
            if (code == 0) break;
            if (s.control && control) Key(c, control, true);
            if (shifted && shift) Key(c, shift, true);
            Key(c, code, true);
            Key(c, code, false);
            if (shifted && shift) Key(c, shift, false);
            if (s.control && control) Key(c, control, false);
            xcb_flush(c);
        }
        Sync(c);
        // A character no keycode can be given is left out.
        if (next < strokes.size() && (spare.empty() || bound >= missing.size())) ++next;
    }
    return Alive();
}

}  // namespace vlp::x11
