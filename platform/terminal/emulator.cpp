// The emulator around libvterm; see emulator.h for the faults it guards against.
#include "terminal/emulator.h"

#include <dlfcn.h>
#include <vterm.h>

#include <algorithm>
#include <type_traits>

#include "keyboard/codepage.h"

namespace vlp::term {

// ---------------------------------------------------------------- the library

namespace {

// libvterm is opened when the first program window is made: a run that
// makes none does not load it at start.
struct VTermApi {
    decltype(&::vterm_free) vterm_free = nullptr;
    decltype(&::vterm_input_write) vterm_input_write = nullptr;
    decltype(&::vterm_keyboard_key) vterm_keyboard_key = nullptr;
    decltype(&::vterm_keyboard_start_paste) vterm_keyboard_start_paste = nullptr;
    decltype(&::vterm_keyboard_end_paste) vterm_keyboard_end_paste = nullptr;
    decltype(&::vterm_mouse_button) vterm_mouse_button = nullptr;
    decltype(&::vterm_mouse_move) vterm_mouse_move = nullptr;
    decltype(&::vterm_new) vterm_new = nullptr;
    decltype(&::vterm_obtain_screen) vterm_obtain_screen = nullptr;
    decltype(&::vterm_obtain_state) vterm_obtain_state = nullptr;
    decltype(&::vterm_output_set_callback) vterm_output_set_callback = nullptr;
    decltype(&::vterm_screen_convert_color_to_rgb) vterm_screen_convert_color_to_rgb = nullptr;
    decltype(&::vterm_screen_enable_altscreen) vterm_screen_enable_altscreen = nullptr;
    decltype(&::vterm_screen_flush_damage) vterm_screen_flush_damage = nullptr;
    decltype(&::vterm_screen_get_cell) vterm_screen_get_cell = nullptr;
    decltype(&::vterm_screen_reset) vterm_screen_reset = nullptr;
    decltype(&::vterm_screen_set_callbacks) vterm_screen_set_callbacks = nullptr;
    decltype(&::vterm_screen_set_damage_merge) vterm_screen_set_damage_merge = nullptr;
    decltype(&::vterm_set_size) vterm_set_size = nullptr;
    decltype(&::vterm_set_utf8) vterm_set_utf8 = nullptr;
    decltype(&::vterm_state_get_cursorpos) vterm_state_get_cursorpos = nullptr;
    decltype(&::vterm_state_set_default_colors) vterm_state_set_default_colors = nullptr;
};

const VTermApi* LoadVTerm() {
    void* library = dlopen(VL_VTERM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static VTermApi api;
    bool complete = true;
    const auto bind = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(library, name));
        complete = complete && slot != nullptr;
    };
    bind(api.vterm_free, "vterm_free");
    bind(api.vterm_input_write, "vterm_input_write");
    bind(api.vterm_keyboard_key, "vterm_keyboard_key");
    bind(api.vterm_keyboard_start_paste, "vterm_keyboard_start_paste");
    bind(api.vterm_keyboard_end_paste, "vterm_keyboard_end_paste");
    bind(api.vterm_mouse_button, "vterm_mouse_button");
    bind(api.vterm_mouse_move, "vterm_mouse_move");
    bind(api.vterm_new, "vterm_new");
    bind(api.vterm_obtain_screen, "vterm_obtain_screen");
    bind(api.vterm_obtain_state, "vterm_obtain_state");
    bind(api.vterm_output_set_callback, "vterm_output_set_callback");
    bind(api.vterm_screen_convert_color_to_rgb, "vterm_screen_convert_color_to_rgb");
    bind(api.vterm_screen_enable_altscreen, "vterm_screen_enable_altscreen");
    bind(api.vterm_screen_flush_damage, "vterm_screen_flush_damage");
    bind(api.vterm_screen_get_cell, "vterm_screen_get_cell");
    bind(api.vterm_screen_reset, "vterm_screen_reset");
    bind(api.vterm_screen_set_callbacks, "vterm_screen_set_callbacks");
    bind(api.vterm_screen_set_damage_merge, "vterm_screen_set_damage_merge");
    bind(api.vterm_set_size, "vterm_set_size");
    bind(api.vterm_set_utf8, "vterm_set_utf8");
    bind(api.vterm_state_get_cursorpos, "vterm_state_get_cursorpos");
    bind(api.vterm_state_set_default_colors, "vterm_state_set_default_colors");
    return complete ? &api : nullptr;
}

const VTermApi* TheVTerm() {
    // Loaded on the first call only. A failure is remembered too, so later calls return null
    // without trying again.
    static const VTermApi* const api = LoadVTerm();
    return api;
}

// Only an Emulator calls it, and one is made only when Available().
const VTermApi& Api() { return *TheVTerm(); }

}  // namespace

bool Emulator::Available() { return TheVTerm() != nullptr; }

// ---------------------------------------------------------------- scrollback

void ScrollbackRing::Push(std::vector<Cell> line) {
    if (lines_.empty()) return;
    lines_[head_] = std::move(line);
    head_ = (head_ + 1) % lines_.size();
    count_ = std::min(count_ + 1, lines_.size());
    ++pushed_;
}

// i = 0 is the newest line. With 5 slots and head_ at 2, that is (2 + 5 - 1 - 0) % 5 = slot 1. The
// caller keeps i below the number of lines held.
const std::vector<Cell>& ScrollbackRing::FromNewest(std::size_t i) const {
    return lines_[(head_ + lines_.size() - 1 - i) % lines_.size()];
}

bool ScrollbackRing::Pop(std::vector<Cell>& line) {
    if (count_ == 0) return false;
    // Steps back to the newest line, adding the size first because the index is unsigned. The
    // freed slot is the next one Push fills.
    head_ = (head_ + lines_.size() - 1) % lines_.size();
    line = std::move(lines_[head_]);
    lines_[head_].clear();
    --count_;
    return true;
}

// ---------------------------------------------------------------- split sequences

namespace {
// The arguments of a control sequence that the library has room for.
constexpr int kMaxArguments = 16;

// Bytes that leave an escape sequence going in the library: intermediates,
// controls other than those that cancel it, DEL, and bytes past ASCII, which
// it passes over there.
bool IsInsideEscape(unsigned char c) {
    return (c >= 0x20 && c <= 0x2F) || c >= 0x7F || (c < 0x20 && c != 0x18 && c != 0x1A && c != 0x1B);
}
}  // namespace

std::size_t IncompleteTail(std::string_view data) {
    enum class S { Ground, Esc, EscInter, Csi, Str, StrEsc } s = S::Ground;
    std::size_t start = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        switch (s) {
        case S::Ground:
            if (c == 0x1B) {
                s = S::Esc;
                start = i;
            } else if (c >= 0xC0 && c < 0xF8) {
                const std::size_t need = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
                std::size_t have = 0;
                while (have < need && i + 1 + have < data.size() &&
                       (static_cast<unsigned char>(data[i + 1 + have]) & 0xC0) == 0x80)
                    ++have;
                if (have < need && i + 1 + have == data.size()) return data.size() - i;
                i += have;
            }
            break;
        case S::Esc:
            if (c == '[') s = S::Csi;
            else if (c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X') s = S::Str;
            else if (c >= 0x20 && c <= 0x2F) s = S::EscInter;
            else if (c == 0x1B) start = i;
            else if (!IsInsideEscape(c)) s = S::Ground;
            break;
        case S::EscInter:
            // The library opens a control sequence at a "[" after intermediates too.
            if (c == '[') s = S::Csi;
            else if (c == 0x1B) {
                s = S::Esc;
                start = i;
            } else if (!IsInsideEscape(c)) {
                s = S::Ground;
            }
            break;
        case S::Csi:
            if (c == 0x1B) {
                s = S::Esc;
                start = i;
            } else if ((c >= 0x40 && c <= 0x7E) || c == 0x18 || c == 0x1A) {
                s = S::Ground;
            }
            break;
        case S::Str:
            if (c == 0x07 || c == 0x18 || c == 0x1A) s = S::Ground;
            else if (c == 0x1B) s = S::StrEsc;
            break;
        case S::StrEsc:
            if (c == '\\') {
                s = S::Ground;
            } else {
                start = i - 1;
                s = S::Esc;
                --i;  // the ESC begins a new sequence: look at this byte again as its second
            }
            break;
        }
    }
    if (s == S::Ground) return 0;
    // A string that never ends is fed as it stands rather than held forever.
    constexpr std::size_t kMaxHeld = 64 * 1024;
    return data.size() - start > kMaxHeld ? 0 : data.size() - start;
}

// ---------------------------------------------------------------- emulator

namespace {

constexpr std::uint32_t kDefaultFg = 0xC0C0C0;
constexpr std::uint32_t kDefaultBg = 0x000000;

// Gives a colour as 0xRRGGBB. Defaults are answered from the fallback before any conversion; c is
// a copy, so converting it in place leaves the cell alone.
std::uint32_t Rgb(const VTermScreen* screen, VTermColor c, std::uint32_t fallback, bool isFg) {
    if (isFg ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return fallback;
    Api().vterm_screen_convert_color_to_rgb(screen, &c);
    return std::uint32_t(c.rgb.red) << 16 | std::uint32_t(c.rgb.green) << 8 | c.rgb.blue;
}

Cell ToCell(const VTermScreen* screen, const VTermScreenCell& v) {
    Cell out;
    if (v.chars[0] == 0xFFFFFFFFu) out.ch = 0;  // the second half of a wide character
    else out.ch = v.chars[0] ? char32_t(v.chars[0]) : U' ';
    if (out.ch && v.chars[0] && v.chars[1] && v.chars[1] != 0xFFFFFFFFu) out.mark = char32_t(v.chars[1]);
    out.fg = Rgb(screen, v.fg, kDefaultFg, true);
    out.bg = Rgb(screen, v.bg, kDefaultBg, false);
    if (v.attrs.reverse) std::swap(out.fg, out.bg);
    out.style = std::uint8_t((v.attrs.bold ? kCellBold : 0) | (v.attrs.underline ? kCellUnderline : 0) |
                             (v.attrs.italic ? kCellItalic : 0) | (v.attrs.strike ? kCellStrike : 0));
    return out;
}

}  // namespace

struct Callbacks {
    static Emulator& E(void* user) { return *static_cast<Emulator*>(user); }
    static int Damage(VTermRect, void* user) {
        E(user).damaged_ = true;
        return 1;
    }
    static int MoveRect(VTermRect, VTermRect, void* user) {
        E(user).damaged_ = true;
        return 1;
    }
    static int MoveCursor(VTermPos, VTermPos, int visible, void* user) {
        E(user).damaged_ = true;
        return 1;
    }
    static int SetTermProp(VTermProp prop, VTermValue* val, void* user) {
        Emulator& e = E(user);
        if (prop == VTERM_PROP_TITLE && val->string) {
            e.title_ = val->string;
            e.titleChanged_ = true;
        } else if (prop == VTERM_PROP_MOUSE) {
            e.mouse_ = val->number != VTERM_PROP_MOUSE_NONE;
        } else if (prop == VTERM_PROP_CURSORVISIBLE) {
            e.cursorVisible_ = val->boolean != 0;
            e.damaged_ = true;
        } else if (prop == VTERM_PROP_ALTSCREEN) {
            e.altScreen_ = val->boolean != 0;
        }
        return 1;
    }
    static int Bell(void* user) {
        ++E(user).bells_;
        return 1;
    }
    static int PushLine(int cols, const VTermScreenCell* cells, void* user) {
        Emulator& e = E(user);
        std::vector<Cell> line;
        line.reserve(std::size_t(cols));
        for (int i = 0; i < cols; ++i) line.push_back(ToCell(e.screen_, cells[i]));
        e.scrollback_.Push(std::move(line));
        return 1;
    }
    static int PopLine(int cols, VTermScreenCell* cells, void* user) {
        Emulator& e = E(user);
        std::vector<Cell> line;
        if (!e.scrollback_.Pop(line)) return 0;
        for (int i = 0; i < cols; ++i) {
            VTermScreenCell c{};
            c.width = 1;
            c.chars[0] = i < int(line.size()) && line[std::size_t(i)].ch ? std::uint32_t(line[std::size_t(i)].ch) : ' ';
            vterm_color_indexed(&c.fg, 7);
            c.fg.type = VTermColorType(c.fg.type | VTERM_COLOR_DEFAULT_FG);
            vterm_color_indexed(&c.bg, 0);
            c.bg.type = VTermColorType(c.bg.type | VTERM_COLOR_DEFAULT_BG);
            cells[i] = c;
        }
        return 1;
    }
    static void Output(const char* s, size_t len, void* user) { E(user).replies_.append(s, len); }
};

namespace {
// The library keeps this address, so the table must outlive every Emulator. Entries go by
// position; the null one is the resize callback.
const VTermScreenCallbacks kScreenCallbacks = {
    Callbacks::Damage, Callbacks::MoveRect, Callbacks::MoveCursor, Callbacks::SetTermProp,
    Callbacks::Bell,   nullptr,             Callbacks::PushLine,   Callbacks::PopLine,
};
}  // namespace

Emulator::Emulator(int columns, int rows) : columns_(std::max(kMinColumns, columns)), rows_(std::max(1, rows)) {
    // The library takes rows before columns, the reverse of this constructor.
    vt_ = Api().vterm_new(rows_, columns_);
    Api().vterm_set_utf8(vt_, 1);
    // Without this callback, replies longer than the library's own buffer are cut.
    Api().vterm_output_set_callback(vt_, Callbacks::Output, this);
    screen_ = Api().vterm_obtain_screen(vt_);
    VTermColor fg, bg;
    // The same colours as kDefaultFg and kDefaultBg; change them together.
    vterm_color_rgb(&fg, 0xC0, 0xC0, 0xC0);
    vterm_color_rgb(&bg, 0, 0, 0);
    Api().vterm_state_set_default_colors(Api().vterm_obtain_state(vt_), &fg, &bg);
    // The library stores this pointer, so the object must stay at the address where it was made.
    Api().vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
    // Damage is merged and held until a flush, which is why Feed and Resize end their work with
    // one.
    Api().vterm_screen_set_damage_merge(screen_, VTERM_DAMAGE_SCROLL);
    Api().vterm_screen_enable_altscreen(screen_, 1);
    // The reset comes last, when the callbacks are in place and can hear of the starting state.
    Api().vterm_screen_reset(screen_, 1);
}

// The screen and the state belong to the terminal and are freed with it.
Emulator::~Emulator() { Api().vterm_free(vt_); }

void Emulator::Feed(std::string_view bytes) {
    std::string joined;
    if (!carry_.empty()) {
        joined = std::move(carry_);
        joined.append(bytes);
        carry_.clear();
        bytes = joined;
    }
    const std::size_t tail = IncompleteTail(bytes);
    const std::string_view now = bytes.substr(0, bytes.size() - tail);
    std::string_view rest = now;
    // The library shows nothing of the normal screen once the alternate one
    // is on: its rows are kept as text just before the switch.
    while (!altScreen_ && !rest.empty()) {
        std::size_t at = std::string_view::npos;
        for (std::string_view on : {"\x1b[?1049h", "\x1b[?1047h"}) at = std::min(at, rest.find(on));
        if (at == std::string_view::npos) break;
        Write(rest.substr(0, at));
        normalRows_.clear();
        for (int y = 0; y < rows_; ++y) normalRows_.push_back(RowText(y));
        rest.remove_prefix(at);
        const std::size_t end = rest.find('h') + 1;
        Write(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    if (!rest.empty()) Write(rest);
    Api().vterm_screen_flush_damage(screen_);
    carry_.assign(bytes.substr(bytes.size() - tail));
}

// Two control sequences are not handed to the library as they come. Its REP
// (CSI n b) repeats the last character it printed, and loops for ever when
// that character has no width (none printed yet, a lone combining mark, a
// zero-width space): each REP is made here instead, the character left of
// the cursor repeated up to the row's end, which is what a program that
// prints a character and then repeats it gets. And a sequence of more
// arguments than the library has room for overruns its table: it goes with
// its first ones.
void Emulator::Write(std::string_view data) {
    // What the library crashes on is made safe first. Its UTF-8 decoder
    // keeps a lead byte pending across controls, escapes and other bytes, and
    // a C1 control (U+0080 to U+009F) it decodes so, or written in UTF-8,
    // may crash it ("\xC2\x84\x1b[K"). So the library gets only whole UTF-8
    // sequences: a byte that starts none, or a lead without its continuation
    // bytes right after it, becomes U+FFFD, as the library would show it; and
    // a C1 control goes in as its 7-bit form, ESC and the byte 0x40 below,
    // which means the same. The double-height and double-width line marks
    // (ESC # 3, 4 and 6) are dropped: after a resize the library writes past
    // its line table for them, and the window draws every line in single
    // size anyway. Incomplete sequences at the end never get here (Feed
    // holds them back).
    std::string safe;
    const auto plain = [&] {
        for (const char c : data)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return data.find("\x1b#") == std::string_view::npos;
    };
    if (!plain()) {
        safe.reserve(data.size() + 16);
        for (std::size_t k = 0; k < data.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(data[k]);
            if (c == 0x1B && k + 2 < data.size() && data[k + 1] == '#' &&
                (data[k + 2] == '3' || data[k + 2] == '4' || data[k + 2] == '6')) {
                k += 2;
                continue;
            }
            if (c < 0x80) {
                safe += char(c);
                continue;
            }
            const std::size_t need = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
            std::size_t have = 0;
            while (have < need && k + 1 + have < data.size() &&
                   (static_cast<unsigned char>(data[k + 1 + have]) & 0xC0) == 0x80)
                ++have;
            if (need == 0 || have < need) {
                safe += "\xEF\xBF\xBD";
                continue;
            }
            const unsigned char second = static_cast<unsigned char>(data[k + 1]);
            if (c == 0xC2 && second <= 0x9F) {
                safe += '\x1b';
                safe += char(second - 0x40);
            } else {
                safe.append(data.substr(k, need + 1));
            }
            k += need;
        }
        data = safe;
    }
    std::size_t from = 0;  // what is not written yet starts here
    std::size_t i = 0;
    while (i < data.size()) {
        if (data[i] != '\x1b') {
            ++i;
            continue;
        }
        // The library starts a control sequence at the "[" after ESC and any
        // intermediates and controls that follow it.
        std::size_t open = i + 1;
        while (open < data.size() && IsInsideEscape(static_cast<unsigned char>(data[open]))) ++open;
        if (open >= data.size() || data[open] != '[') {
            i = open;
            continue;
        }
        std::size_t j = open + 1;
        const bool privateMarker = j < data.size() && data[j] >= 0x3C && data[j] <= 0x3F;
        bool intermediates = false;
        int count = 0, separators = 0;
        for (; j < data.size(); ++j) {
            const unsigned char c = static_cast<unsigned char>(data[j]);
            if ((c >= 0x40 && c <= 0x7E) || c == 0x1B || c == 0x18 || c == 0x1A) break;
            if (c >= 0x20 && c <= 0x2F) intermediates = true;
            const bool firstDone = separators > 0;
            if (c == ';' || c == ':') ++separators;
            if (c >= '0' && c <= '9' && !firstDone) count = std::min(count * 10 + (c - '0'), 1 << 16);
        }
        if (j >= data.size()) {
            // Unfinished (longer than a read holds back): too many arguments
            // are dropped with the rest of it.
            if (separators >= kMaxArguments) {
                if (i > from) Api().vterm_input_write(vt_, data.data() + from, i - from);
                from = data.size();
            }
            break;
        }
        if (data[j] == 'b' && !privateMarker && !intermediates) {
            if (i > from) Api().vterm_input_write(vt_, data.data() + from, i - from);
            // The ESC left out would have ended an escape the library may be
            // in the middle of: a cancel ends it instead.
            Api().vterm_input_write(vt_, "\x18", 1);
            // Controls inside the sequence act as they come.
            for (std::size_t k = i + 1; k < j; ++k)
                if (static_cast<unsigned char>(data[k]) < 0x20) Api().vterm_input_write(vt_, data.data() + k, 1);
            Repeat(std::max(count, 1));
            from = j + 1;
        } else if (separators >= kMaxArguments) {
            // The library keeps no more arguments than its table holds and
            // writes past it: the sequence goes with its first ones only.
            if (i > from) Api().vterm_input_write(vt_, data.data() + from, i - from);
            std::string cut;
            int seen = 0;
            for (std::size_t k = i; k <= j; ++k) {
                const unsigned char c = static_cast<unsigned char>(data[k]);
                const bool parameter = k > open && k < j && c >= 0x30 && c <= 0x3F;
                if (parameter && (c == ';' || c == ':')) ++seen;
                if (!(parameter && seen >= kMaxArguments)) cut += char(c);
            }
            Api().vterm_input_write(vt_, cut.data(), cut.size());
            from = j + 1;
        }
        i = data[j] == '\x1b' ? j : j + 1;
    }
    if (from < data.size()) Api().vterm_input_write(vt_, data.data() + from, data.size() - from);
}

void Emulator::Repeat(int count) {
    VTermPos pos;
    Api().vterm_state_get_cursorpos(Api().vterm_obtain_state(vt_), &pos);
    if (pos.col <= 0 || pos.col > columns_ || pos.row < 0 || pos.row >= rows_) return;
    int width = 1;
    Cell left = CellAt(pos.col - 1, pos.row);
    if (left.ch == 0 && pos.col >= 2) {  // the second half of a wide character
        left = CellAt(pos.col - 2, pos.row);
        width = 2;
    }
    if (left.ch == 0) return;
    const int times = std::min(count, (columns_ - pos.col) / width);
    std::string text;
    for (int n = 0; n < times; ++n) AppendUtf8(text, left.ch);
    if (!text.empty()) Api().vterm_input_write(vt_, text.data(), text.size());
}

void Emulator::Resize(int columns, int rows) {
    columns = std::max(kMinColumns, columns);
    rows = std::max(1, rows);
    if (columns == columns_ && rows == rows_) return;
    const bool shrunk = rows < rows_ || columns < columns_;
    columns_ = columns;
    rows_ = rows;
    Api().vterm_set_size(vt_, rows, columns);
    Api().vterm_screen_flush_damage(screen_);
    damaged_ = true;
    if (!shrunk) return;
    // The library can leave the cursor and the scrolling region outside a
    // smaller screen, and its next erase or write then goes outside its rows:
    // reset the region (the program sets it again on the size change) and put
    // the cursor back inside. A screen that grew keeps both.
    VTermPos pos;
    Api().vterm_state_get_cursorpos(Api().vterm_obtain_state(vt_), &pos);
    const std::string fix = "\x1b[r\x1b[" + std::to_string(std::clamp(pos.row, 0, rows - 1) + 1) + ";" +
                            std::to_string(std::clamp(pos.col, 0, columns - 1) + 1) + "H";
    Api().vterm_input_write(vt_, fix.data(), fix.size());
}

Cell Emulator::CellAt(int column, int row) const {
    VTermScreenCell v{};
    // A position outside the screen gives a default Cell.
    if (!Api().vterm_screen_get_cell(screen_, VTermPos{row, column}, &v)) return Cell{};
    return ToCell(screen_, v);
}

std::string Emulator::RowText(int row, bool trimmed) const {
    std::string out;
    for (int x = 0; x < columns_; ++x) {
        const Cell c = CellAt(x, row);
        if (c.ch) AppendUtf8(out, c.ch);
        if (c.ch && c.mark) AppendUtf8(out, c.mark);
    }
    while (trimmed && !out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string Emulator::NormalScreenText() const {
    std::string out;
    auto addLine = [&out](std::string line) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line;
        out += '\n';
    };
    // Only the normal screen's lines scroll into the ring.
    for (std::size_t i = scrollback_.Size(); i-- > 0;) {
        std::string line;
        for (const Cell& c : scrollback_.FromNewest(i))
            if (c.ch) AppendUtf8(line, c.ch);
        addLine(std::move(line));
    }
    if (!altScreen_)
        for (int y = 0; y < rows_; ++y) addLine(RowText(y));
    else
        for (const std::string& row : normalRows_) addLine(row);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    if (!out.empty()) out += '\n';
    return out;
}

bool Emulator::ScreenShows(std::string_view utf8) const {
    for (int y = 0; y < rows_; ++y)
        if (RowText(y, false).find(utf8) != std::string::npos) return true;
    return false;
}

template <typename F> std::string Emulator::Captured(F call) {
    const std::size_t before = replies_.size();
    call();
    std::string got = replies_.substr(before);
    replies_.resize(before);
    return got;
}

bool Emulator::ApplicationCursor() {
    // The library keeps the mode to itself; its answer for Up tells it.
    return Captured([&] { Api().vterm_keyboard_key(vt_, VTERM_KEY_UP, VTERM_MOD_NONE); }) == "\x1bOA";
}

// The library reports also when no mode asked for it: the asking is ours.
std::string Emulator::MouseButton(int column, int row, int button, bool pressed) {
    if (!mouse_) return {};
    return Captured([&] {
        Api().vterm_mouse_move(vt_, std::clamp(row, 0, rows_ - 1), std::clamp(column, 0, columns_ - 1), VTERM_MOD_NONE);
        Api().vterm_mouse_button(vt_, button, pressed, VTERM_MOD_NONE);
    });
}

std::string Emulator::MouseMove(int column, int row) {
    if (!mouse_) return {};
    return Captured([&] {
        Api().vterm_mouse_move(vt_, std::clamp(row, 0, rows_ - 1), std::clamp(column, 0, columns_ - 1), VTERM_MOD_NONE);
    });
}

std::string Emulator::PasteBytes(std::string_view utf8) {
    std::string out = Captured([&] { Api().vterm_keyboard_start_paste(vt_); });
    out.append(utf8);
    out += Captured([&] { Api().vterm_keyboard_end_paste(vt_); });
    return out;
}

int Emulator::CursorColumn() const {
    VTermPos pos;
    Api().vterm_state_get_cursorpos(Api().vterm_obtain_state(vt_), &pos);
    // Held within the current size, so a caller can use the result as a column of CellAt.
    return std::clamp(pos.col, 0, columns_ - 1);
}

int Emulator::CursorRow() const {
    VTermPos pos;
    Api().vterm_state_get_cursorpos(Api().vterm_obtain_state(vt_), &pos);
    return std::clamp(pos.row, 0, rows_ - 1);
}

}  // namespace vlp::term
