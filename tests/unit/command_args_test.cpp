// The interpreter's own split: the same table as SPLITARGS, line after line,
// with words whose memory stays from one line to the next.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "interpreter/command_args.h"
#include "core/context.h"
#include "vllib/vllib.h"

namespace {

std::vector<std::string> Words(int count, const vllib::ArgTable& table) {
    std::vector<std::string> words;
    for (int i = 0; i < vllib::kArgEntries; ++i)
        if (i < count)
            words.push_back(table[i] ? table[i] : "<null>");
        else if (table[i])
            words.push_back("<past the count>");
    return words;
}

struct Table {
    BYTE count = 0;
    vllib::ArgTable table{};
    ~Table() {
        for (char*& entry : table) delete[] entry;
    }
};

// Lines of more, fewer, longer and shorter words, quotes, and the table's bound.
std::vector<std::string> Lines() {
    std::string many;
    for (int i = 0; i < 200; ++i) many += "w" + std::to_string(i) + " ";
    return {"if not .xxxx == .xxxxxxxxxx goto le", "goto le", "set n .x.x.x", "a", "",
            "set e .xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "dir/w/p", " ,;\t ", "say `one two` three",
            "x\"\"y a``b", many, "dir   ", "echo \"a  b\" c", "echo `", many, "cd\\dos"};
}

// A CommandArgs clears the message line of the context.
class CommandArgsSplit : public ::testing::Test {
protected:
    void SetUp() override { SetContext(&ctx_); }
    void TearDown() override { SetContext(nullptr); }
    Context ctx_;
};

TEST_F(CommandArgsSplit, GivesSplitargsTableLineAfterLine) {
    CommandArgs args('^');
    Table plain;
    for (const std::string& text : Lines()) {
        std::vector<char> mine(text.begin(), text.end()), theirs(text.begin(), text.end());
        mine.push_back('\0');
        theirs.push_back('\0');
        args.NextLine();
        args.Split(mine.data());
        SPLITARGS(plain.count, plain.table, theirs.data());
        EXPECT_EQ(Words(args.count, args.args), Words(plain.count, plain.table)) << text;
        EXPECT_EQ(args.count, plain.count) << text;
        EXPECT_STREQ(mine.data(), theirs.data()) << text;
    }
}

TEST_F(CommandArgsSplit, InsertedArgumentTakesAWaitingWord) {
    CommandArgs args('^');
    // Words wait past the count: the long ones of the first line.
    char first[] = "one two three four five six";
    args.Split(first);
    char second[] = "cd\\dos x";
    args.Split(second);
    ASSERT_EQ(args.count, 2);
    InsertArgument(2, 0, args);
    EXPECT_EQ(Words(args.count, args.args), (std::vector<std::string>{"cd", "\\dos", "x"}));
    // A longer word in the place of the one taken grows it.
    char third[] = "a b averyveryveryverylongword d";
    args.Split(third);
    EXPECT_EQ(Words(args.count, args.args), (std::vector<std::string>{"a", "b", "averyveryveryverylongword", "d"}));
    char fourth[] = "echo.hello";
    args.Split(fourth);
    InsertArgument(4, 0, args);
    EXPECT_EQ(Words(args.count, args.args), (std::vector<std::string>{"echo", ".hello"}));
}

TEST_F(CommandArgsSplit, WordPutInFromOutsideIsTakenOver) {
    CommandArgs args('^');
    char first[] = "a b";
    args.Split(first);
    args.args[1] = new char[4];  // the old word stays the record's, as a waiting one
    std::strcpy(args.args[1], "xyz");
    char second[] = "one two three";
    args.Split(second);
    EXPECT_EQ(Words(args.count, args.args), (std::vector<std::string>{"one", "two", "three"}));
    args.args[2] = new char[2];
    std::strcpy(args.args[2], "q");
    // The destructor releases it: the sanitizer build sees a leak otherwise.
}

}  // namespace
