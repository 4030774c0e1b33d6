// A display driver supplies a surface of character cells, the screen's size
// and the input; the desktop above it owns windows, drawing and messages.
// Every text driver works in cells of 8 x 16 virtual pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vlp {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// Cell styles beside the colours.
constexpr std::uint8_t kCellUnderline = 0x01;  // a mnemonic letter: seen without colours too
// What a program in a terminal window asks for: drawn where the terminal can.
constexpr std::uint8_t kCellBold = 0x02;
constexpr std::uint8_t kCellItalic = 0x04;
constexpr std::uint8_t kCellDim = 0x08;
constexpr std::uint8_t kCellStrike = 0x10;

// One character cell of the screen: a Unicode character, 24-bit colours (0xRRGGBB) and a style.
struct Cell {
    char32_t ch = U' ';
    std::uint32_t fg = 0xC0C0C0;
    std::uint32_t bg = 0x000000;
    std::uint8_t style = 0;
    char32_t mark = 0;  // a combining character drawn over ch, or 0
    bool operator==(const Cell&) const = default;
};

class Surface {
public:
    Surface() = default;
    Surface(int columns, int rows, const Cell& fill = Cell{}) { Resize(columns, rows, fill); }
    // Every cell becomes `fill`: a caller that writes every cell next gives
    // the cells it writes first, so that each is written once.
    void Resize(int columns, int rows, const Cell& fill = Cell{}) {
        columns_ = columns;
        rows_ = rows;
        top_ = 0;
        cells_.assign(std::size_t(columns) * std::size_t(rows), fill);
    }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    Cell& At(int column, int row) { return cells_[RowStart(row) + column]; }
    const Cell& At(int column, int row) const { return cells_[RowStart(row) + column]; }
    // The cells of one row, adjacent: copied or read as a run.
    Cell* Row(int row) { return cells_.data() + RowStart(row); }
    const Cell* Row(int row) const { return cells_.data() + RowStart(row); }
    bool Contains(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }
    // Row r shows what row (r + count) mod Rows() showed, without moving a cell:
    // a scrolling window shifts all its rows this way once per line.
    void RotateRows(int count) {
        if (rows_ > 0) top_ = ((top_ + count) % rows_ + rows_) % rows_;
    }

private:
    // The rows are a ring starting at top_; the cells of one row are adjacent.
    std::size_t RowStart(int row) const {
        const int r = row + top_;
        return std::size_t(r >= rows_ ? r - rows_ : r) * std::size_t(columns_);
    }
    int columns_ = 0;
    int rows_ = 0;
    int top_ = 0;
    std::vector<Cell> cells_;
};

struct CaretState {
    bool visible = false;
    int column = 0;
    int row = 0;
    bool block = false;  // insert shape; otherwise an underline
};

// Modifier bits of a key event, the same values as the accelerator flags.
constexpr std::uint8_t kModShift = 0x04;
constexpr std::uint8_t kModControl = 0x08;
constexpr std::uint8_t kModAlt = 0x10;

struct InputEvent {
    enum class Kind {
        Key,        // vk, ch (cp1252, 0 when the key makes no character), mods
        Resize,     // columns, rows: the screen has a new size
        Command,    // command: a menu command for the active window ({cmd:N} in key scripts)
        Snapshot,   // headless: print the screen now
        Close,      // the user closes the active window (terminal hang-up, end of a key script)
        EndOfInput, // no input will ever come again: end the program
        Hold,       // key script: wait here until the process is asked to end ({hold})
        Terminate,  // the process was asked to end (the termination pipe woke the wait)
        Wake,       // the wake descriptor became readable: programs' output or ends
        WaitFor,    // key script {wait:TEXT} / {wait}: until the active window shows text
        Mouse,      // mouse, x, y (screen cell): the left button or the wheel
        Paste,      // text: what the terminal marked as pasted, UTF-8 as it came
    };
    enum class MouseAction : std::uint8_t { Press, Release, Move, WheelUp, WheelDown };
    Kind kind = Kind::Key;
    std::uint8_t vk = 0;
    std::uint8_t ch = 0;
    std::uint8_t mods = 0;
    // The character typed as Unicode, also one cp1252 lacks (then vk and ch
    // are 0); 0 for a key that types none.
    char32_t unicode = 0;
    int columns = 0;
    int rows = 0;
    std::uint16_t command = 0;
    MouseAction mouse = MouseAction::Press;
    int x = 0, y = 0;
    std::string text;  // WaitFor, Paste
};

class Driver {
public:
    virtual ~Driver() = default;
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    // Shows the composed screen. The desktop calls this only when something
    // changed, and coalesces: at most when input is awaited or a frame interval passed.
    virtual void Present(const Surface& screen, const CaretState& caret) = 0;
    // Takes one input event without waiting; false when there is none.
    virtual bool Poll(InputEvent& event) = 0;
    // Waits for one input event; a driver that can deliver no more answers
    // Close once and then EndOfInput.
    virtual void Wait(InputEvent& event) = 0;
    // True when every Poll from now until the next Wait is known to find
    // nothing (a script with no key a poll may take): the desktop may then
    // count its polls without making them.
    virtual bool PollsIdleUntilWait() const { return false; }
    // Takes one event without waiting while the program waits on a printer
    // (its abort procedure runs): a script types there as at a wait.
    virtual bool PollAtPrinterWait(InputEvent& event) { return Poll(event); }
    // False for a driver that shows nothing between snapshots: the desktop then
    // composes the screen only for snapshots and the end.
    virtual bool ShowsScreen() const { return true; }
    // Prints the snapshot of the screen (headless); others ignore it.
    virtual void Snapshot(const Surface&) {}
    virtual void Beep() {}
    // The terminal's own keys, asked for by the desktop when they are not
    // typed into a window that takes a terminal's keys as they come: Ctrl+L
    // draws the whole terminal again, Ctrl+Z suspends the process as a job.
    virtual void Redraw() {}
    virtual void Suspend() {}
    virtual void SetTitle(std::string_view /*utf8*/) {}
    virtual void SetClipboard(std::string_view /*utf8*/) {}
    // Called once when the process ends, with the last screen.
    virtual void Shutdown(const Surface& /*screen*/) {}
    // Minimum interval between two presents while output streams, in milliseconds.
    virtual int FrameIntervalMs() const { return 0; }
    // A descriptor whose readability also ends a wait, answered as Wake.
    virtual void SetWakeFd(int /*fd*/) {}
};

struct DriverOptions {
    std::string name;       // "tty" or "headless"
    int columns = 80;       // headless screen size
    int rows = 25;
    std::string keysFile;   // headless key script: "" or "-" = standard input
    std::string clipboardFile;  // headless: every text put on the clipboard replaces this file ("": none)
    // Readable once the process is asked to end: a driver that blocks waiting
    // for input also wakes on it and answers Terminate. -1: none.
    int endFd = -1;
};

std::unique_ptr<Driver> MakeHeadlessDriver(const DriverOptions& options);
std::unique_ptr<Driver> MakeTtyDriver(const DriverOptions& options);

// Key-script parsing, shared by the headless driver and its tests.
std::vector<InputEvent> ParseKeyScript(std::string_view script);

}  // namespace vlp
