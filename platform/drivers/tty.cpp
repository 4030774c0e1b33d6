// The tty driver: the desktop in a terminal through ncurses (wide-character
// build). Cells are drawn only where they changed since the last present;
// input is decoded by tty_keys.cpp.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <string>
#include <unordered_map>

#include "drivers/driver.h"
#include "drivers/tty_colors.h"
#include "drivers/tty_keys.h"
#include "host/signals.h"
#include "host/whole_io.h"
#include "keyboard/codepage.h"

namespace vlp {

static_assert(ttykey::Break == KEY_BREAK && ttykey::Down == KEY_DOWN && ttykey::Up == KEY_UP &&
              ttykey::Left == KEY_LEFT && ttykey::Right == KEY_RIGHT && ttykey::Home == KEY_HOME &&
              ttykey::Backspace == KEY_BACKSPACE && ttykey::F0 == KEY_F0 &&
              ttykey::DeleteChar == KEY_DC && ttykey::InsertChar == KEY_IC &&
              ttykey::Clear == KEY_CLEAR && ttykey::ScrollForward == KEY_SF &&
              ttykey::ScrollBackward == KEY_SR && ttykey::NextPage == KEY_NPAGE &&
              ttykey::PreviousPage == KEY_PPAGE && ttykey::Enter == KEY_ENTER &&
              ttykey::Print == KEY_PRINT && ttykey::A1 == KEY_A1 && ttykey::A3 == KEY_A3 &&
              ttykey::B2 == KEY_B2 && ttykey::C1 == KEY_C1 && ttykey::C3 == KEY_C3 &&
              ttykey::BackTab == KEY_BTAB && ttykey::Begin == KEY_BEG &&
              ttykey::Cancel == KEY_CANCEL && ttykey::End == KEY_END && ttykey::Find == KEY_FIND &&
              ttykey::Help == KEY_HELP && ttykey::Next == KEY_NEXT &&
              ttykey::Previous == KEY_PREVIOUS && ttykey::ShiftBegin == KEY_SBEG &&
              ttykey::ShiftDeleteChar == KEY_SDC && ttykey::Select == KEY_SELECT &&
              ttykey::ShiftEnd == KEY_SEND && ttykey::ShiftHome == KEY_SHOME &&
              ttykey::ShiftInsertChar == KEY_SIC && ttykey::ShiftLeft == KEY_SLEFT &&
              ttykey::ShiftNext == KEY_SNEXT && ttykey::ShiftPrevious == KEY_SPREVIOUS &&
              ttykey::ShiftRight == KEY_SRIGHT && ttykey::Suspend == KEY_SUSPEND &&
              ttykey::Mouse == KEY_MOUSE && ttykey::Resize == KEY_RESIZE && ttykey::Max == KEY_MAX,
              "ttykey codes must match <curses.h>");
static_assert(kTtyModKeyBase > KEY_MAX + 0x1000, "private key codes clear of ncurses' own");

namespace {

constexpr int kEscDelayMs = 25;
constexpr int kWaitSliceMs = 1000;
constexpr std::size_t kMaxClipboardBytes = 1 << 20;

std::string Base64(std::string_view in) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        unsigned v = unsigned(std::uint8_t(in[i])) << 16 | unsigned(std::uint8_t(in[i + 1])) << 8 |
                     unsigned(std::uint8_t(in[i + 2]));
        out += kDigits[v >> 18];
        out += kDigits[(v >> 12) & 63];
        out += kDigits[(v >> 6) & 63];
        out += kDigits[v & 63];
    }
    if (i < in.size()) {
        unsigned v = unsigned(std::uint8_t(in[i])) << 16;
        if (i + 1 < in.size()) v |= unsigned(std::uint8_t(in[i + 1])) << 8;
        out += kDigits[v >> 18];
        out += kDigits[(v >> 12) & 63];
        out += i + 1 < in.size() ? kDigits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool EnvIs(const char* name, std::initializer_list<const char*> values) {
    const char* v = std::getenv(name);
    if (!v) return false;
    for (const char* w : values)
        if (std::strcmp(v, w) == 0) return true;
    return false;
}

// A terminfo string capability, or nullptr when the terminal lacks it.
const char* StringCap(const char* name) {
    char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return nullptr;
    return s;
}

int Luminance(std::uint32_t rgb) {
    return int((rgb >> 16) & 0xFF) * 3 + int((rgb >> 8) & 0xFF) * 6 + int(rgb & 0xFF);
}

class TtyDriver final : public Driver {
public:
    ~TtyDriver() override {
        Stop();
        if (screen_) delscreen(screen_);
        if (ownedTty_) std::fclose(ownedTty_);
    }

    explicit TtyDriver(int endFd) : endFd_(endFd) {}
    bool Start();

    int Columns() const override { return columns_; }
    int Rows() const override { return rows_; }
    void Present(const Surface& screen, const CaretState& caret) override;
    bool Poll(InputEvent& event) override;
    void Wait(InputEvent& event) override;
    void SetWakeFd(int fd) override { wakeFd_ = fd; }
    void Beep() override {
        if (!down_) ::beep();
    }
    void SetTitle(std::string_view utf8) override;
    void SetClipboard(std::string_view utf8) override;
    void Shutdown(const Surface&) override { Stop(); }
    int FrameIntervalMs() const override { return 30; }

private:
    enum class ColorMode { None, Ansi8, Ansi16, Xterm256, Direct };

    SCREEN* OpenScreen(const char* term);
    void ArmRestore();
    void BindModifiedKeys();
    void DrawCell(int column, int row, const Cell& cell, bool wide);
    int ColorIndex(std::uint32_t rgb);
    void ReadAvailable();
    void HandleInput(int r, wint_t wc);
    void Push(int code, bool isKeyCode, bool alt);
    void NoteResize();
    void Redraw() override { NoteResize(); }
    void Suspend() override;
    void SetPasteMode(bool on);
    void EnableMouse();
    void DisableMouse();
    void ReadMouseReport(bool sgr);
    bool HungUp();
    bool Take(InputEvent& event);
    void Stop();

    SCREEN* screen_ = nullptr;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    std::FILE* ownedTty_ = nullptr;
    int inFd_ = -1;
    int outFd_ = -1;
    int columns_ = 80;
    int rows_ = 25;
    ColorMode colorMode_ = ColorMode::None;
    std::unordered_map<std::uint32_t, int> colorCache_;
    Surface last_;
    bool fullRedraw_ = true;
    bool clearTerminal_ = false;
    int cursorVisibility_ = -1;
    int cursorStyle_ = -1;
    bool titles_ = false;
    bool ascii_ = false;  // the locale's character set is not UTF-8
    bool mouse_ = false;  // the terminal reports the mouse
    bool paste_ = false;            // the terminal marks pasted text
    bool pasting_ = false;          // between the paste markers
    std::vector<int> pasted_;
    std::deque<InputEvent> pending_;
    enum class InputState { Live, HungUp, CloseSent } inputState_ = InputState::Live;
    std::atomic<bool> down_{false};
    int endFd_;
    struct termios shellModes_ {};
    bool haveShellModes_ = false;
    int wakeFd_ = -1;
};

SCREEN* TtyDriver::OpenScreen(const char* term) {
    SCREEN* s = newterm(term, out_, in_);
    if (!s) return nullptr;
    set_term(s);
    return s;
}

bool TtyDriver::Start() {
    // Only the character type: the rest of the platform formats numbers itself.
    // A locale whose character set is not UTF-8 gets the ASCII forms of the
    // desktop's glyphs; the terminal is taken to show what the locale says.
    std::setlocale(LC_CTYPE, "");
    ascii_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0;

    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        in_ = stdin;
        out_ = stdout;
    } else {
        ownedTty_ = std::fopen("/dev/tty", "r+");
        if (!ownedTty_) return false;
        in_ = out_ = ownedTty_;
    }
    inFd_ = fileno(in_);
    outFd_ = fileno(out_);
    haveShellModes_ = tcgetattr(inFd_, &shellModes_) == 0;

    const char* term = std::getenv("TERM");
    if (!term || !*term) {
        std::fprintf(stderr,
                     "torvel: TERM is not set, so the desktop cannot be drawn. Set TERM to your terminal's type "
                     "(for example TERM=xterm-256color) or run with --driver=headless.\n");
        return false;
    }
    // A terminal that announces true colour (COLORTERM, or its entry's Tc or
    // RGB flag) while its terminfo entry has 256 colours gets the entry's
    // direct-colour sibling, when one is installed.
    const bool announced = EnvIs("COLORTERM", {"truecolor", "24bit"});
    auto openDirect = [&] {
        std::string base = term;
        for (const char* suffix : {"-256color", "-88color", "-color"}) {
            std::size_t n = std::strlen(suffix);
            if (base.size() > n && base.compare(base.size() - n, n, suffix) == 0) {
                base.resize(base.size() - n);
                break;
            }
        }
        std::string direct = base + "-direct";
        screen_ = OpenScreen(direct.c_str());
        if (screen_) {
            start_color();
            if (COLORS < (1 << 24)) {
                endwin();
                delscreen(screen_);
                screen_ = nullptr;
            }
        }
    };
    const bool direct = std::strstr(term, "direct") != nullptr;
    if (announced && !direct) openDirect();
    if (!screen_) {
        screen_ = OpenScreen(nullptr);
        if (screen_ && !announced && !direct && (tigetflag("Tc") > 0 || tigetflag("RGB") > 0)) {
            start_color();
            if (COLORS < (1 << 24)) {
                endwin();
                delscreen(screen_);
                screen_ = nullptr;
                openDirect();
                if (!screen_) screen_ = OpenScreen(nullptr);
            }
        }
    }
    if (!screen_) {
        std::fprintf(stderr,
                     "torvel: TERM=%s names a terminal type this system does not know, so the desktop cannot be "
                     "drawn. Set TERM to your terminal's type (for example TERM=xterm-256color) or run with "
                     "--driver=headless.\n",
                     term);
        return false;
    }
    // The desktop is drawn by moving the cursor over the screen; a terminal
    // that cannot (dumb, a printing terminal) would show a blank screen.
    if (!StringCap("cup") || LINES < 2 || COLS < 2) {
        endwin();
        delscreen(screen_);
        screen_ = nullptr;
        std::fprintf(stderr,
                     "torvel: TERM=%s cannot move the cursor, so the desktop cannot be drawn. Set TERM to your "
                     "terminal's type (for example TERM=xterm-256color) or run with --driver=headless.\n",
                     term);
        return false;
    }

    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    set_escdelay(kEscDelayMs);
    wtimeout(stdscr, 0);
    mouse_ = StringCap("kmous") != nullptr;
    BindModifiedKeys();

    // The mouse where the terminal reports it: the left button with its
    // drags, and the wheel. A terminal without it loses nothing else.
    EnableMouse();

    // NO_COLOR (any value but empty) asks for the monochrome scheme.
    const char* noColor = std::getenv("NO_COLOR");
    if (has_colors() && !(noColor && *noColor)) {
        start_color();
        use_default_colors();
        if (COLORS >= (1 << 24)) colorMode_ = ColorMode::Direct;
        else if (COLORS >= 256) colorMode_ = ColorMode::Xterm256;
        else if (COLORS >= 16) colorMode_ = ColorMode::Ansi16;
        else if (COLORS >= 8) colorMode_ = ColorMode::Ansi8;
    }
    columns_ = COLS;
    rows_ = LINES;

    std::string_view t = term;
    titles_ = !(t == "dumb" || t.starts_with("linux") || t.starts_with("vt") || t.starts_with("cons"));
    if (titles_) WriteAll(outFd_, "\x1b[22;0t");  // keep the terminal's own title to restore
    // Bracketed paste where the terminal has it: its entry says so, or it is
    // one of the xterm-like terminals that also take the title sequences.
    paste_ = StringCap("BE") != nullptr || titles_;
    SetPasteMode(true);
    ArmRestore();
    return true;
}

// What endwin and stop do, prepared for a signal that ends the process
// without them: CAN first ends any sequence a signal cut in half.
void TtyDriver::ArmRestore() {
    std::string seq = "\x18";
    for (const char* cap : {"sgr0", "cnorm", "Se", "rmkx"})
        if (const char* s = StringCap(cap)) seq += s;
    // Mouse reports and bracketed paste off, where the terminal has them.
    if (StringCap("kmous")) seq += "\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1006l\x1b[?2004l";
    if (const char* rmcup = StringCap("rmcup")) {
        seq += rmcup;
    } else if (const char* cup = StringCap("cup")) {
        if (const char* s = tiparm(cup, LINES - 1, 0)) seq += s;
        seq += "\r\n";
    }
    if (titles_) seq += "\x1b[23;0t";
    ArmTerminalRestore(outFd_, haveShellModes_ ? &shellModes_ : nullptr, seq);
}

void TtyDriver::BindModifiedKeys() {
    // The terminal's own strings first, then the xterm forms that most
    // terminals send whatever their entry says.
    for (const TtyKeyBinding& b : TtyCapabilityBindings()) {
        if (const char* s = StringCap(b.sequence.c_str())) {
            define_key(s, 0);
            define_key(s, b.code);
        }
    }
    for (const TtyKeyBinding& b : TtyXtermBindings()) {
        define_key(b.sequence.c_str(), 0);
        define_key(b.sequence.c_str(), b.code);
    }
    define_key("\x1b[200~", kTtyPasteBegin);
    define_key("\x1b[201~", kTtyPasteEnd);
    // Mouse reports are read here, not by ncurses: its KEY_MOUSE string goes,
    // and both encodings' starts get codes of our own.
    if (mouse_) {
        if (const char* kmous = StringCap("kmous")) define_key(kmous, 0);
        define_key("\x1b[<", kTtyMouseSgr);
        define_key("\x1b[M", kTtyMouseX10);
    }
}

int TtyDriver::ColorIndex(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    auto it = colorCache_.find(rgb);
    if (it != colorCache_.end()) return it->second;
    int index = 0;
    switch (colorMode_) {
    case ColorMode::Direct:
        // Direct-colour entries keep the lowest numbers for the palette.
        index = rgb < 16 ? 0x010101 : int(rgb);
        break;
    case ColorMode::Xterm256: index = NearestXterm256(rgb); break;
    case ColorMode::Ansi16:
    case ColorMode::Ansi8: index = NearestAnsi16(rgb); break;
    case ColorMode::None: break;
    }
    colorCache_.emplace(rgb, index);
    return index;
}

// A character of two columns, drawn whole where the cell after it is its
// second half (ch 0) and lies on the screen.
bool WideAt(const Surface& screen, int column, int row, int columns) {
    const char32_t ch = screen.At(column, row).ch;
    return ch >= 0x80 && ch <= 0x10FFFF && column + 1 < columns && screen.At(column + 1, row).ch == 0 &&
           wcwidth(wchar_t(ch)) == 2;
}

void TtyDriver::DrawCell(int column, int row, const Cell& cell, bool wide) {
    wchar_t text[3] = {L' ', 0, 0};
    char32_t ch = ascii_ ? AsciiGlyph(cell.ch) : cell.ch;
    if (ch >= 0x20 && !(ch >= 0x7F && ch < 0xA0) && ch <= 0x10FFFF)
        text[0] = wcwidth(wchar_t(ch)) == (wide ? 2 : 1) ? wchar_t(ch) : L'?';
    // A combining character goes with its base, where the base is drawn.
    if (cell.mark && text[0] == wchar_t(ch) && cell.mark <= 0x10FFFF && wcwidth(wchar_t(cell.mark)) == 0)
        text[1] = wchar_t(cell.mark);

    attr_t attrs = A_NORMAL;
    if (cell.style & kCellUnderline) attrs |= A_UNDERLINE;
    if (cell.style & kCellBold) attrs |= A_BOLD;
    if (cell.style & kCellItalic) attrs |= A_ITALIC;
    if (cell.style & kCellDim) attrs |= A_DIM;
    // Strike has no curses attribute: the cell keeps it, the terminal shows none.
    int pair = 0;
    if (colorMode_ == ColorMode::None) {
        if (Luminance(cell.bg) > Luminance(cell.fg)) attrs |= A_REVERSE;
    } else {
        int fg = ColorIndex(cell.fg);
        int bg = ColorIndex(cell.bg);
        if (colorMode_ == ColorMode::Ansi8) {
            if (fg >= 8) attrs |= A_BOLD;
            fg &= 7;
            bg &= 7;
        }
        pair = alloc_pair(fg, bg);
        if (pair < 0) pair = 0;
    }
    cchar_t cc;
    setcchar(&cc, text, attrs, 0, &pair);
    mvwadd_wch(stdscr, row, column, &cc);
}

void TtyDriver::Present(const Surface& screen, const CaretState& caret) {
    if (down_ || inputState_ != InputState::Live) return;
    bool full = fullRedraw_ || last_.Columns() != screen.Columns() || last_.Rows() != screen.Rows();
    if (full) {
        werase(stdscr);
        if (clearTerminal_) clearok(curscr, TRUE);
        clearTerminal_ = false;
    }
    int cols = std::min(screen.Columns(), COLS);
    int rows = std::min(screen.Rows(), LINES);
    // A changed row is drawn whole (curses sends only what differs): a wide
    // character and its second half go together, whichever of them changed.
    for (int r = 0; r < rows; ++r) {
        bool changed = full;
        for (int c = 0; c < cols && !changed; ++c) changed = !(last_.At(c, r) == screen.At(c, r));
        if (!changed) continue;
        for (int c = 0; c < cols;) {
            const bool wide = WideAt(screen, c, r, cols);
            DrawCell(c, r, screen.At(c, r), wide);
            c += wide ? 2 : 1;
        }
    }
    last_ = screen;
    fullRedraw_ = false;

    bool shown = caret.visible && caret.column >= 0 && caret.row >= 0 && caret.column < cols &&
                 caret.row < rows;
    int visibility = shown ? (caret.block ? 2 : 1) : 0;
    if (shown) wmove(stdscr, caret.row, caret.column);
    leaveok(stdscr, shown ? FALSE : TRUE);
    wnoutrefresh(stdscr);
    doupdate();
    if (visibility != cursorVisibility_) {
        curs_set(visibility);
        cursorVisibility_ = visibility;
    }
    // The shape itself, where the terminal can set it: blinking block or underline.
    if (shown && cursorStyle_ != visibility) {
        if (const char* ss = StringCap("Ss")) {
            if (const char* s = tiparm(ss, caret.block ? 1 : 3)) {
                WriteAll(outFd_, s);
            }
        }
        cursorStyle_ = visibility;
    }
}

void TtyDriver::SetTitle(std::string_view utf8) {
    if (down_ || !titles_ || inputState_ != InputState::Live) return;
    const std::string seq = "\x1b]2;" + TitleForTerminal(utf8, 256) + '\x07';
    WriteAll(outFd_, seq);
}

void TtyDriver::SetClipboard(std::string_view utf8) {
    if (down_ || inputState_ != InputState::Live) return;
    if (utf8.size() > kMaxClipboardBytes) utf8 = utf8.substr(0, kMaxClipboardBytes);
    WriteAll(outFd_, "\x1b]52;c;" + Base64(utf8) + "\x07");
}

void TtyDriver::NoteResize() {
    columns_ = COLS;
    rows_ = LINES;
    fullRedraw_ = true;
    clearTerminal_ = true;
    last_ = Surface();
    InputEvent e;
    e.kind = InputEvent::Kind::Resize;
    e.columns = columns_;
    e.rows = rows_;
    pending_.push_back(e);
}

void TtyDriver::SetPasteMode(bool on) {
    if (!paste_) return;
    const char* cap = StringCap(on ? "BE" : "BD");
    WriteAll(outFd_, cap ? cap : on ? "\x1b[?2004h" : "\x1b[?2004l");
}

// Button-event tracking (presses, releases, moves while a button is held)
// in the SGR encoding, which reports every column; a terminal that has no
// SGR encoding answers in the X10 one, and both are decoded.
void TtyDriver::EnableMouse() {
    if (mouse_) WriteAll(outFd_, "\x1b[?1002h\x1b[?1006h");
}

void TtyDriver::DisableMouse() {
    if (mouse_) WriteAll(outFd_, "\x1b[?1006l\x1b[?1002l");
}

// The rest of a mouse report, read byte by byte: it comes in one piece, but
// may straddle a read, so a short wait is allowed for its end.
void TtyDriver::ReadMouseReport(bool sgr) {
    std::string report;
    wtimeout(stdscr, 50);
    while (report.size() < 32 && !TtyMouseReportComplete(sgr, report)) {
        const int c = wgetch(stdscr);
        if (c == ERR || c > 0xFF) break;
        report += char(c);
    }
    wtimeout(stdscr, 0);
    InputEvent e;
    if (!DecodeTtyMouse(sgr, report, e)) return;
    // Moves come in floods: only the last one of a run counts.
    if (e.mouse == InputEvent::MouseAction::Move && !pending_.empty() &&
        pending_.back().kind == InputEvent::Kind::Mouse && pending_.back().mouse == InputEvent::MouseAction::Move)
        pending_.back() = e;
    else
        pending_.push_back(e);
}

// Ctrl+Z: the terminal gets its own screen back while the job is stopped, and
// the desktop is drawn again whole when it continues (the size may have
// changed meanwhile). A process that no shell controls is not stopped by the
// signal, and simply goes on.
void TtyDriver::Suspend() {
    SetPasteMode(false);
    DisableMouse();
    curs_set(1);
    if (cursorStyle_ >= 0)
        if (const char* se = StringCap("Se")) WriteAll(outFd_, se);
    endwin();
    if (titles_) WriteAll(outFd_, "\x1b[23;0t");
    struct sigaction stop{}, old{};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &old);
    sigset_t set, previous;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, &previous);
    kill(0, SIGTSTP);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    sigaction(SIGTSTP, &old, nullptr);
    // Continued.
    if (titles_) WriteAll(outFd_, "\x1b[22;0t");
    reset_prog_mode();
    struct winsize ws{};
    if (ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) resize_term(ws.ws_row, ws.ws_col);
    cursorVisibility_ = cursorStyle_ = -1;
    EnableMouse();
    SetPasteMode(true);
    NoteResize();
}

void TtyDriver::Push(int code, bool isKeyCode, bool alt) {
    if (isKeyCode && code == KEY_RESIZE) {
        NoteResize();
        return;
    }
    if (isKeyCode && (code == kTtyMouseSgr || code == kTtyMouseX10)) {
        ReadMouseReport(code == kTtyMouseSgr);
        return;
    }
    if (isKeyCode && (code == kTtyPasteBegin || code == kTtyPasteEnd)) {
        pasting_ = code == kTtyPasteBegin;
        if (!pasting_) {
            // The desktop decides what a paste means where it lands.
            InputEvent e;
            e.kind = InputEvent::Kind::Paste;
            for (int c : pasted_)
                if (c >= 0) AppendUtf8(e.text, char32_t(c));
            pending_.push_back(std::move(e));
            pasted_.clear();
        }
        return;
    }
    if (pasting_) {
        if (!isKeyCode) pasted_.push_back(code);
        return;
    }
    InputEvent e;
    if (DecodeTtyKey(code, isKeyCode, alt, e)) pending_.push_back(e);
}

void TtyDriver::HandleInput(int r, wint_t wc) {
    // A lone Esc is the Esc key; Esc with a key right behind it is Alt+key.
    while (r != KEY_CODE_YES && wc == 27) {
        wint_t next = 0;
        int r2 = wget_wch(stdscr, &next);
        if (r2 == ERR) {
            Push(27, false, false);
            return;
        }
        if (r2 != KEY_CODE_YES && next == 27) {
            Push(27, false, false);  // two Esc presses; look again at the second
            continue;
        }
        if (r2 == KEY_CODE_YES && next == KEY_RESIZE) {
            Push(27, false, false);
            NoteResize();
            return;
        }
        Push(int(next), r2 == KEY_CODE_YES, true);
        return;
    }
    Push(int(wc), r == KEY_CODE_YES, false);
}

bool TtyDriver::HungUp() {
    struct pollfd p{inFd_, POLLIN, 0};
    int n = ::poll(&p, 1, 0);
    if (n <= 0) return false;
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
    if (p.revents & POLLIN) {
        int avail = 0;
        if (ioctl(inFd_, FIONREAD, &avail) == 0 && avail == 0) return true;  // readable at end of file
    }
    return false;
}

void TtyDriver::ReadAvailable() {
    if (down_ || inputState_ != InputState::Live) return;
    for (;;) {
        wint_t wc = 0;
        int r = wget_wch(stdscr, &wc);
        if (r == ERR) {
            if (HungUp()) inputState_ = InputState::HungUp;
            return;
        }
        HandleInput(r, wc);
    }
}

bool TtyDriver::Take(InputEvent& event) {
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
        return true;
    }
    if (inputState_ == InputState::HungUp || (down_ && inputState_ == InputState::Live)) {
        event = InputEvent{};
        event.kind = InputEvent::Kind::Close;
        inputState_ = InputState::CloseSent;
        return true;
    }
    if (inputState_ == InputState::CloseSent) {
        event = InputEvent{};
        event.kind = InputEvent::Kind::EndOfInput;
        return true;
    }
    return false;
}

bool TtyDriver::Poll(InputEvent& event) {
    if (pending_.empty()) ReadAvailable();
    return Take(event);
}

void TtyDriver::Wait(InputEvent& event) {
    for (;;) {
        if (pending_.empty()) ReadAvailable();
        if (Take(event)) return;
        // Blocks until input, a signal (a resize interrupts it), a request to
        // end the process, or the slice ends.
        struct pollfd p[3] = {{inFd_, POLLIN, 0}, {endFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (::poll(p, 3, kWaitSliceMs) > 0) {
            if (p[1].revents & POLLIN) {
                event = InputEvent{};
                event.kind = InputEvent::Kind::Terminate;
                return;
            }
            if (p[2].revents & POLLIN) {
                event = InputEvent{};
                event.kind = InputEvent::Kind::Wake;
                return;
            }
        }
    }
}

void TtyDriver::Stop() {
    if (!screen_ || down_.exchange(true)) return;
    SetPasteMode(false);
    DisableMouse();
    curs_set(1);
    if (cursorStyle_ >= 0)
        if (const char* se = StringCap("Se")) WriteAll(outFd_, se);
    // A terminal without a screen of its own for programs (linux, vt100)
    // would keep the desktop's last picture under the shell's prompt.
    if (!StringCap("smcup")) {
        wattrset(stdscr, A_NORMAL);
        werase(stdscr);
        wmove(stdscr, 0, 0);
        clearok(curscr, TRUE);
        wrefresh(stdscr);
    }
    endwin();
    if (titles_) WriteAll(outFd_, "\x1b[23;0t");
    DisarmTerminalRestore();
}

}  // namespace

}  // namespace vlp

// The entry that the platform looks up when it loads this module; the caller
// owns the driver. Null when no terminal can be used.
extern "C" __attribute__((visibility("default"))) vlp::Driver* VlTtyDriverCreate(const vlp::DriverOptions* options) {
    auto driver = std::make_unique<vlp::TtyDriver>(options ? options->endFd : -1);
    if (!driver->Start()) return nullptr;
    return driver.release();
}
