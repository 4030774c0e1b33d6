// The line being typed at the prompt and the cursor in it, without the screen:
// the edits the line editor makes, each of which says how the screen follows.
#pragma once

#include <string>
#include <string_view>

class EditLine {
public:
    // The longest line a command can be.
    static constexpr int kCapacity = 255;

    // What an edit did, for the drawing.
    enum class Change {
        Refused,  // nothing changed
        Typed,    // one character written at the old cursor, the cursor after it
        Shifted,  // the text from the cursor on moved: it is drawn again
    };

    EditLine() = default;
    // The cursor is kept within the text, the text within the capacity.
    EditLine(std::string_view text, int cursor);

    const std::string& Text() const { return text_; }
    int Length() const { return int(text_.size()); }
    int Cursor() const { return cursor_; }

    // Inserting pushes the rest to the right and is refused on a full line;
    // overtyping replaces the character under the cursor. At the end of the
    // line both add the character, up to the capacity.
    Change Type(char c, bool insert);
    // The character before the cursor; refused at the start.
    Change Backspace();
    // The character under the cursor; refused at the end.
    Change Delete();
    // Everything from the cursor on; refused at the end.
    Change DeleteToEnd();
    // The blanks before the cursor and the word before them, as a shell's
    // Ctrl+W does; refused at the start.
    Change DeleteWordBack();
    // `count` characters from `start` give way to `text`; the cursor ends
    // after it. Refused when the line would pass the capacity.
    Change Replace(int start, int count, std::string_view text);

private:
    std::string text_;
    int cursor_ = 0;  // 0 to Length()
};
