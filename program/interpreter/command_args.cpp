#include "interpreter/command_args.h"

#include <cstring>

#include "console/messages.h"
#include "vllib/split_words.h"

CommandArgs::CommandArgs(char sep) : separator(sep) { ClearMessage(); }

void CommandArgs::NextLine() {
    aliasAllowed = true;
    commandText = nullptr;
    status = 0;
    reportsStatus = false;
    interrupted = false;
    ClearMessage();
}

CommandArgs::~CommandArgs() {
    for (int i = 0; i < vllib::kArgEntries; ++i) {
        if (args[i] != words_[i]) delete[] args[i];
        delete[] words_[i];
    }
}

namespace {

// A word's room rounded up, so that a word that grows by a letter a line
// (a counter in a loop) seldom needs a new one.
std::uint16_t RoomFor(std::size_t length) { return std::uint16_t((length + 16) & ~std::size_t(15)); }

}  // namespace

void CommandArgs::Split(char* line) {
    const int previous = count;
    // A word put into the table from outside is a heap copy as well: it
    // becomes this record's, with the room its text shows.
    auto adopt = [this](int k) {
        char* const held = args[k];
        if (held == words_[k] || held == nullptr) return;
        delete[] words_[k];
        words_[k] = held;
        rooms_[k] = std::uint16_t(std::strlen(held) + 1);
    };
    int n = vllib::SplitWords(line, [this, previous, &adopt](int k, const char* text, std::size_t length) {
        if (k < previous) adopt(k);
        if (length == 0) {
            args[k] = nullptr;
            return;
        }
        char* word = words_[k];
        if (rooms_[k] <= length) {
            delete[] word;
            rooms_[k] = RoomFor(length);
            word = words_[k] = new char[rooms_[k]];
        }
        std::memcpy(word, text, length);
        word[length] = '\0';
        args[k] = word;
    });
    for (int k = n; k < previous; ++k) {
        adopt(k);
        args[k] = nullptr;
    }
    if (n > 0 && args[n - 1] == nullptr) --n;
    count = std::uint8_t(n);
}

void InsertArgument(int length, int position, CommandArgs& args) {
    char* word = args.args[position];
    if (word == nullptr || args.count >= vllib::kArgEntries) return;
    const std::size_t restLength = std::strlen(word + length);
    // The word waiting past the count moves in after `position`, the words
    // after it one place on.
    const int at = position + 1;
    char* rest = args.words_[args.count];
    std::uint16_t room = args.rooms_[args.count];
    if (room <= restLength) {
        delete[] rest;
        room = RoomFor(restLength);
        rest = new char[room];
    }
    std::memcpy(rest, word + length, restLength + 1);
    for (int i = args.count; i > at; --i) {
        args.args[i] = args.args[i - 1];
        args.words_[i] = args.words_[i - 1];
        args.rooms_[i] = args.rooms_[i - 1];
    }
    args.args[at] = rest;
    args.words_[at] = rest;
    args.rooms_[at] = room;
    ++args.count;
    word[length] = 0;
}

void CommandArgs::SetStatus(Err code, const char* argument) { status = ReportError(code, argument); }
