// Key decoding of the tty driver: what ncurses hands over (a wide character or
// a key code) becomes a key event with a virtual key, its cp1252 character and
// the modifiers. Kept free of ncurses so that it can be tested on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/driver.h"

namespace vlp {

// The ncurses key codes the decoder knows (the values of <curses.h>; tty.cpp
// checks them against the header).
namespace ttykey {
constexpr int Break = 0401, Down = 0402, Up = 0403, Left = 0404, Right = 0405, Home = 0406,
    Backspace = 0407, F0 = 0410, DeleteChar = 0512, InsertChar = 0513, Clear = 0515,
    ScrollForward = 0520, ScrollBackward = 0521, NextPage = 0522, PreviousPage = 0523,
    Enter = 0527, Print = 0532, A1 = 0534, A3 = 0535, B2 = 0536, C1 = 0537, C3 = 0540,
    BackTab = 0541, Begin = 0542, Cancel = 0543, End = 0550, Find = 0552, Help = 0553,
    Next = 0557, Previous = 0562, ShiftBegin = 0572, ShiftDeleteChar = 0577, Select = 0601,
    ShiftEnd = 0602, ShiftHome = 0607, ShiftInsertChar = 0610, ShiftLeft = 0611,
    ShiftNext = 0614, ShiftPrevious = 0616, ShiftRight = 0622, Suspend = 0627, Mouse = 0631,
    Resize = 0632, Max = 0777;
constexpr int F(int n) { return F0 + n; }
}  // namespace ttykey

// Modified cursor, editing and function keys get codes of our own, bound by
// the driver (define_key) to the terminal's strings, so that decoding does not
// depend on the codes ncurses hands out at run time for extended capabilities.
// Code = kTtyModKeyBase + key * 16 + (xterm modifier parameter - 1), where the
// parameter minus one has bit 0 shift, bit 1 alt, bit 2 control.
constexpr int kTtyModKeyBase = 0x4000;

struct TtyModKey {
    const char* capName;    // terminfo extended name without the digit ("kLFT"), or nullptr
    const char* xtermForm;  // the xterm sequence with %d for the modifier parameter
    std::uint8_t vk;
};
// The keys that have modified variants, indexed by `key` above.
const std::vector<TtyModKey>& TtyModKeys();

int TtyModKeyCode(int key, int xtermModifier);

// A string the driver binds to `code`, from the xterm conventions.
struct TtyKeyBinding {
    std::string sequence;
    int code;
};
std::vector<TtyKeyBinding> TtyXtermBindings();
// Extended terminfo capability names (e.g. "kLFT5") with the code they get.
std::vector<TtyKeyBinding> TtyCapabilityBindings();

// Decodes one input unit: `code` is a Unicode character (isKeyCode false) or an
// ncurses key code; altPrefix when it came right after a lone Esc.
// False for input that makes no key event (unknown codes, characters outside cp1252).
bool DecodeTtyKey(int code, bool isKeyCode, bool altPrefix, InputEvent& out);

// What a terminal user's habits mean to the desktop: the readline keys become
// the editing keys every window knows (Ctrl+A Home, Ctrl+E End, Ctrl+B and
// Ctrl+F Left and Right, Ctrl+P and Ctrl+N Up and Down, Ctrl+U Esc, Ctrl+D
// Delete, Ctrl+K Ctrl+Delete, Ctrl+W Ctrl+Backspace), and Ctrl+C is the
// interrupt key as Ctrl+Break. The desktop applies it to every key of every
// driver (key scripts included, so that both type alike), except for the
// windows that take a terminal's keys as they come.
void MapTerminalKey(InputEvent& event);

// A bracketed paste: the characters between the terminal's paste markers
// become the keys that type them. Line ends do not run the line: the pasted
// lines are joined with the command separator "^" (blank lines and the line
// end at the end left out), and a tab types a blank, so that the whole paste
// waits in the line for Enter. Other control characters are dropped.
std::vector<InputEvent> PasteKeys(const std::vector<int>& characters);

// A window's title as it may go to the terminal: valid UTF-8 only, every C0
// and C1 control (U+0000..U+001F, U+007F..U+009F) left out, whatever code
// page the title came through, so that no title can start a sequence of its
// own; at most `maxBytes` bytes, never a character cut in half.
std::string TitleForTerminal(std::string_view utf8, std::size_t maxBytes);

// Codes of our own for the paste markers ESC [ 200 ~ and ESC [ 201 ~.
constexpr int kTtyPasteBegin = kTtyModKeyBase - 2;
constexpr int kTtyPasteEnd = kTtyModKeyBase - 1;

// Codes of our own for the starts of the terminal's mouse reports: ESC [ <
// (the SGR encoding, mode 1006) and ESC [ M (the X10 encoding, whose
// coordinates end at 223).
constexpr int kTtyMouseSgr = kTtyModKeyBase - 4;
constexpr int kTtyMouseX10 = kTtyModKeyBase - 3;

// The rest of a mouse report after its start: "b;x;yM" or "b;x;ym" in the SGR
// encoding, three bytes (button + 32, column + 33, row + 33) in the X10 one.
// The left button's press, release and drag and the wheel become a mouse
// event at a 0-based cell; false for the other buttons, for moves without a
// button and for a report that is not whole.
bool DecodeTtyMouse(bool sgr, std::string_view report, InputEvent& out);
// Whether `report` so far is a whole report of its encoding (the driver reads
// a report's bytes until it is).
bool TtyMouseReportComplete(bool sgr, std::string_view report);


}  // namespace vlp
