/*
 * Edits the input line as plain text, with no drawing. Each edit checks its limits before it
 * changes anything, so a refused one leaves text and cursor as they were, and the cursor stays
 * between 0 and the length.
 */
#include "editor/edit_line.h"

#include <algorithm>

EditLine::EditLine(std::string_view text, int cursor)
    : text_(text.substr(0, kCapacity)), cursor_(std::clamp(cursor, 0, int(text_.size()))) {}

EditLine::Change EditLine::Type(char c, bool insert) {
    if (cursor_ >= kCapacity) return Change::Refused;
    if (!insert || cursor_ >= Length()) {
        if (cursor_ < Length())
            text_[std::size_t(cursor_)] = c;
        else
            text_ += c;
        ++cursor_;
        return Change::Typed;
    }
    // Only an insertion before the end of the line gets here; overtyping still works on a full
    // line.
    if (Length() >= kCapacity) return Change::Refused;
    text_.insert(std::size_t(cursor_), 1, c);
    ++cursor_;
    return Change::Shifted;
}

EditLine::Change EditLine::Backspace() {
    if (cursor_ == 0) return Change::Refused;
    --cursor_;
    text_.erase(std::size_t(cursor_), 1);
    return Change::Shifted;
}

EditLine::Change EditLine::Delete() {
    if (cursor_ >= Length()) return Change::Refused;
    text_.erase(std::size_t(cursor_), 1);
    return Change::Shifted;
}

EditLine::Change EditLine::DeleteToEnd() {
    if (cursor_ >= Length()) return Change::Refused;
    text_.erase(std::size_t(cursor_));
    return Change::Shifted;
}

EditLine::Change EditLine::DeleteWordBack() {
    if (cursor_ == 0) return Change::Refused;
    // With "copy a.txt  " and the cursor at 12, the blanks bring start to 10 and the word brings
    // it to 5, which leaves "copy ".
    int start = cursor_;
    while (start > 0 && text_[std::size_t(start - 1)] == ' ') --start;
    while (start > 0 && text_[std::size_t(start - 1)] != ' ') --start;
    text_.erase(std::size_t(start), std::size_t(cursor_ - start));
    cursor_ = start;
    return Change::Shifted;
}

EditLine::Change EditLine::Replace(int start, int count, std::string_view text) {
    // start is clamped first because the limit of count depends on it. Replacing 3 of 250
    // characters by 10 would make 257, so it is refused.
    start = std::clamp(start, 0, Length());
    count = std::clamp(count, 0, Length() - start);
    if (Length() - count + int(text.size()) > kCapacity) return Change::Refused;
    text_.replace(std::size_t(start), std::size_t(count), text);
    cursor_ = start + int(text.size());
    return Change::Shifted;
}
