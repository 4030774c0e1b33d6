// The screen of a program's terminal, kept by libvterm, with the guards that
// libvterm 0.1.4 needs: sequences split across reads are carried to the next
// feed, the cursor is clamped after every size change, replies go through an
// output callback, and scrollback lines go into a ring.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/driver.h"

struct VTerm;
struct VTermScreen;

namespace vlp::term {

// A fixed number of the lines that scrolled off the top, oldest dropped
// first; each push costs the same however full the ring is.
class ScrollbackRing {
public:
    explicit ScrollbackRing(std::size_t capacity) : lines_(capacity) {}
    void Push(std::vector<Cell> line);
    std::size_t Size() const { return count_; }
    std::size_t Pushed() const { return pushed_; }  // every line ever pushed
    std::size_t Capacity() const { return lines_.size(); }
    // 0 is the newest line.
    const std::vector<Cell>& FromNewest(std::size_t i) const;
    bool Pop(std::vector<Cell>& line);  // takes the newest line back

private:
    std::vector<std::vector<Cell>> lines_;
    std::size_t head_ = 0;  // where the next line goes
    std::size_t count_ = 0;
    std::size_t pushed_ = 0;
};

// The length of the tail of `data` that is an incomplete UTF-8 sequence or
// escape sequence, to be fed together with what comes next.
std::size_t IncompleteTail(std::string_view data);

class Emulator {
public:
    // A wide character on a screen one column wide breaks the library.
    static constexpr int kMinColumns = 2;
    // Whether the terminal library can be loaded: an Emulator is only made then.
    static bool Available();
    Emulator(int columns, int rows);
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void Feed(std::string_view bytes);
    void Resize(int columns, int rows);  // at least kMinColumns x 1
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // The cell at (column, row): a wide character's second half has ch 0.
    Cell CellAt(int column, int row) const;
    std::string RowText(int row, bool trimmed = true) const;  // UTF-8, trailing blanks removed unless asked
    // What the program wrote on the normal screen: the lines that scrolled
    // off it, then its rows (as they were when the alternate screen came, while
    // that is shown); UTF-8, a
    // line end after each line, trailing blanks and empty lines at the end
    // removed.
    std::string NormalScreenText() const;
    bool AltScreen() const { return altScreen_; }
    bool ScreenShows(std::string_view utf8) const;  // trailing blanks of the text count
    int CursorColumn() const;
    int CursorRow() const;
    bool CursorVisible() const { return cursorVisible_; }
    // Whether the program asked for the application cursor keys, as the
    // library follows the modes.
    bool ApplicationCursor();
    // The bytes of a paste as the program wants them: in the bracketed-paste
    // markers once it turned them on.
    std::string PasteBytes(std::string_view utf8);
    // Whether the program asked for mouse reports (1000, 1002, 1003), and the
    // report of a button (1 left, 4 and 5 the wheel) or a move at a cell of
    // the screen, in the encoding it chose (1006 or the default).
    bool WantsMouse() const { return mouse_; }
    std::string MouseButton(int column, int row, int button, bool pressed);
    std::string MouseMove(int column, int row);
    const std::string& Title() const { return title_; }
    bool TitleChanged() { bool c = titleChanged_; titleChanged_ = false; return c; }
    bool TakeDamage() { bool d = damaged_; damaged_ = false; return d; }
    // Bytes the terminal answers to the program (status reports and the like).
    std::string TakeReplies() { std::string r; r.swap(replies_); return r; }
    const ScrollbackRing& Scrollback() const { return scrollback_; }
    int Bells() const { return bells_; }

private:
    static int OnDamage(int, int, int, int, void*);
    // What the library answers for a key or paste call, kept out of the replies.
    template <typename F> std::string Captured(F call);
    // Whole sequences to the library, with the repetitions it cannot make
    // itself and no more arguments than it holds.
    void Write(std::string_view bytes);
    void Repeat(int count);
    friend struct Callbacks;

    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int columns_, rows_;
    std::string carry_;
    std::string replies_;
    std::string title_;
    bool titleChanged_ = false;
    bool cursorVisible_ = true;
    bool altScreen_ = false;
    std::vector<std::string> normalRows_;  // the normal screen's rows while the alternate one is shown
    bool mouse_ = false;
    bool damaged_ = true;
    int bells_ = 0;
    ScrollbackRing scrollback_{2000};
};

}  // namespace vlp::term
