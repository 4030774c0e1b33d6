// The edits of the prompt's line without a console: typing in both modes,
// backspace, delete (one character, to the end, the word before) and the
// replacement completion makes, at the edges of the line and of its capacity.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/edit_line.h"

namespace {

using C = EditLine::Change;

// One row of the table: the line before, the edit, and the result. A refused edit gets a row too,
// with its text and cursor repeated unchanged.
struct EditCase {
    const char* name;
    std::string text;
    int cursor;
    std::function<C(EditLine&)> edit;
    C change;
    std::string after;
    int cursorAfter;
};

// At its capacity the line has no room for an inserted character; one short of it, it has room for
// exactly one.
const std::string kFull(EditLine::kCapacity, 'x');
const std::string kAlmost(EditLine::kCapacity - 1, 'x');

TEST(EditLine, Edits) {
    // The closures copy c and insert, as these are gone by the time a row's edit runs.
    const auto type = [](char c, bool insert) { return [=](EditLine& l) { return l.Type(c, insert); }; };
    const auto backspace = [](EditLine& l) { return l.Backspace(); };
    const auto del = [](EditLine& l) { return l.Delete(); };
    const auto toEnd = [](EditLine& l) { return l.DeleteToEnd(); };
    const auto wordBack = [](EditLine& l) { return l.DeleteWordBack(); };
    // Only the pointer to text is captured, so the text must outlive the table; the string
    // literals below do.
    const auto replace = [](int start, int count, const char* text) {
        return [=](EditLine& l) { return l.Replace(start, count, text); };
    };
    // Typed is expected where a character is written and nothing behind it moves, Shifted where
    // the rest of the line moves or goes away, even for a backspace at the end. Word deletion
    // first skips blanks: from 10 in "echo one  " it passes two blanks and "one" and stops at 5. A
    // replacement leaves the cursor behind the new text: start 4 plus seven characters gives 11.
    // One that would overflow, as two characters for one on a full line, is refused whole, not
    // cut.
    const EditCase cases[] = {
        {"overtype", "abc", 1, type('X', false), C::Typed, "aXc", 2},
        {"overtype at end adds", "abc", 3, type('d', false), C::Typed, "abcd", 4},
        {"insert", "abc", 1, type('X', true), C::Shifted, "aXbc", 2},
        {"insert at end adds", "abc", 3, type('d', true), C::Typed, "abcd", 4},
        {"type into empty", "", 0, type('a', true), C::Typed, "a", 1},
        {"overtype on a full line", kFull, 0, type('y', false), C::Typed, "y" + kFull.substr(1), 1},
        {"insert on a full line", kFull, 0, type('y', true), C::Refused, kFull, 0},
        {"type past the capacity", kFull, EditLine::kCapacity, type('y', false), C::Refused, kFull,
         EditLine::kCapacity},
        {"the last place", kAlmost, EditLine::kCapacity - 1, type('y', true), C::Typed, kAlmost + "y",
         EditLine::kCapacity},
        {"backspace", "abc", 2, backspace, C::Shifted, "ac", 1},
        {"backspace at end", "abc", 3, backspace, C::Shifted, "ab", 2},
        {"backspace at start", "abc", 0, backspace, C::Refused, "abc", 0},
        {"delete", "abc", 1, del, C::Shifted, "ac", 1},
        {"delete at start", "abc", 0, del, C::Shifted, "bc", 0},
        {"delete at end", "abc", 3, del, C::Refused, "abc", 3},
        {"delete to the end", "echo one two", 5, toEnd, C::Shifted, "echo ", 5},
        {"delete to the end at the end", "abc", 3, toEnd, C::Refused, "abc", 3},
        {"delete the word before", "echo one two", 12, wordBack, C::Shifted, "echo one ", 9},
        {"delete the word and the blanks after it", "echo one  ", 10, wordBack, C::Shifted, "echo ", 5},
        {"delete the start of a word", "echo onetwo", 8, wordBack, C::Shifted, "echo two", 5},
        {"delete the first word", "dir", 3, wordBack, C::Shifted, "", 0},
        {"delete a word at the start", "abc", 0, wordBack, C::Refused, "abc", 0},
        {"replace a word", "dir fo x", 4, replace(4, 2, "foo.txt"), C::Shifted, "dir foo.txt x", 11},
        {"replace by less", "dir foo.txt x", 11, replace(4, 7, "f"), C::Shifted, "dir f x", 5},
        {"replace nothing: insert", "dir ", 4, replace(4, 0, "a.b"), C::Shifted, "dir a.b", 7},
        {"replace up to the capacity", kAlmost, 0, replace(0, 0, "y"), C::Shifted, "y" + kAlmost, 1},
        {"replace past the capacity", kFull, 3, replace(0, 1, "yz"), C::Refused, kFull, 3},
        // A range past the end stops at the end.
        {"replace past the end", "ab", 0, replace(1, 9, "Z"), C::Shifted, "aZ", 2},
    };
    // Each row gets a fresh line, so the order of rows does not matter, and EXPECT lets the later
    // rows run after a failure.
    for (const EditCase& c : cases) {
        EditLine line(c.text, c.cursor);
        EXPECT_EQ(c.edit(line), c.change) << c.name;
        EXPECT_EQ(line.Text(), c.after) << c.name;
        EXPECT_EQ(line.Cursor(), c.cursorAfter) << c.name;
        EXPECT_EQ(line.Length(), int(c.after.size())) << c.name;
    }
}

// The constructor takes a cursor outside the text and moves it to the nearer end: 7 in "abc"
// becomes 3, and -1 becomes 0.
TEST(EditLine, StartsWithinItsBounds) {
    const EditLine past("abc", 7);
    EXPECT_EQ(past.Cursor(), 3);
    const EditLine before("abc", -1);
    EXPECT_EQ(before.Cursor(), 0);
    // The text is cut to the capacity, and the cursor is then held to what is left, not to the
    // length passed in.
    const EditLine longer(kFull + "yy", 300);
    EXPECT_EQ(longer.Text(), kFull);
    EXPECT_EQ(longer.Cursor(), EditLine::kCapacity);
}

}  // namespace
