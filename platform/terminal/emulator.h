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
    std::size_t Capacity() const { return lines_.size(); }
    // 0 is the newest line.
    const std::vector<Cell>& FromNewest(std::size_t i) const;
    bool Pop(std::vector<Cell>& line);  // takes the newest line back

private:
    std::vector<std::vector<Cell>> lines_;
    std::size_t head_ = 0;  // where the next line goes
    std::size_t count_ = 0;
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
    std::string RowText(int row) const;  // UTF-8, trailing blanks removed
    bool ScreenShows(std::string_view utf8) const;
    int CursorColumn() const;
    int CursorRow() const;
    bool CursorVisible() const { return cursorVisible_; }
    bool ApplicationCursor() const { return appCursor_; }
    const std::string& Title() const { return title_; }
    bool TitleChanged() { bool c = titleChanged_; titleChanged_ = false; return c; }
    bool TakeDamage() { bool d = damaged_; damaged_ = false; return d; }
    // Bytes the terminal answers to the program (status reports and the like).
    std::string TakeReplies() { std::string r; r.swap(replies_); return r; }
    const ScrollbackRing& Scrollback() const { return scrollback_; }
    int Bells() const { return bells_; }

private:
    static int OnDamage(int, int, int, int, void*);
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
    bool appCursor_ = false;
    bool damaged_ = true;
    int bells_ = 0;
    ScrollbackRing scrollback_{2000};
};

}  // namespace vlp::term
