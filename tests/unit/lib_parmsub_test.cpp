// Alias parameter substitution.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vllib/vllib.h"

namespace {

// A VariableList laid out as the program keeps it: a ring of name and value
// entries whose first entry is last->next.
class Variables {
public:
    // Each pair becomes two neighbouring entries, name then value, so two pairs give a ring of
    // four and a count of 4.
    explicit Variables(std::vector<std::pair<std::string, std::string>> pairs) {
        for (auto& [name, value] : pairs) {
            Append(name);
            Append(value);
        }
    }
    // Frees through entries_ rather than the ring, which has no null end to stop at and whose
    // cursor a call may have moved.
    ~Variables() {
        for (auto* e : entries_) {
            delete[] e->text;
            delete e;
        }
    }
    vllib::StringListRecord* Record() { return &record_; }

private:
    // Adds at the end of the ring. A lone entry points to itself; a later one must take over the
    // old last entry's link to the first before that link is redirected to it, or the way back to
    // the first is lost.
    void Append(const std::string& text) {
        auto* e = new vllib::StringEntry{new char[text.size() + 1], nullptr, nullptr};
        std::strcpy(e->text, text.c_str());
        if (!record_.last) {
            e->next = e;
        } else {
            e->next = record_.last->next;
            e->previous = record_.last;
            record_.last->next = e;
        }
        record_.last = e;
        // The cursor is left on the newest entry, not the first, so a test can tell whether a
        // lookup moved it.
        record_.cursor = e;
        record_.holdsEntries = true;
        ++record_.count;
        entries_.push_back(e);
    }
    vllib::StringListRecord record_;
    std::vector<vllib::StringEntry*> entries_;
};

// Owns the words of one alias call, entry 0 being the alias name. The words must fit the table, as
// the constructor does not check their number.
class Call {
public:
    explicit Call(std::vector<std::string> words) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            table_[i] = new char[words[i].size() + 1];
            std::strcpy(table_[i], words[i].c_str());
        }
    }
    ~Call() {
        for (char* e : table_) delete[] e;
    }
    const vllib::ArgTable& Table() const { return table_; }

private:
    // The braces null each slot, which marks the entries without a word and lets the destructor
    // delete[] the whole table.
    vllib::ArgTable table_{};
};

struct Case {
    const char* body;
    std::vector<std::string> words;  // entry 0 is the alias name
    WORD ok;
    const char* expanded;  // checked only when ok
};

class ParmSub : public ::testing::TestWithParam<Case> {};

TEST_P(ParmSub, Expands) {
    const Case& c = GetParam();
    // Three of the values hold percent signs, so reading inserted text again would show: with the
    // word q, inner would end as <q> instead of <%1%>.
    Variables vars({{"home", "c:\\users"}, {"twice", "50%%"}, {"inner", "<%1%>"}, {"loop", "%loop%"}});
    Call call(c.words);
    // The body is expanded in place, so the buffer has room for the 255 characters a result may
    // reach and its terminator.
    char text[256];
    std::strcpy(text, c.body);
    WORD ok = PARMSUB(text, call.Table(), vars.Record());
    EXPECT_EQ(ok, c.ok) << c.body;
    if (c.ok) {
        EXPECT_STREQ(text, c.expanded) << c.body;
    }
}

// The wrapped numbers work out as 65537 - 65536 = 1, 65538 - 65536 = 2 and 65665 - 65536 = 129,
// which is refused just as a plain 129 is, while 128 is still accepted and empty here. In %1%2%
// the first marker closes at the second sign, leaving the last one unpaired, so the call fails.
INSTANTIATE_TEST_SUITE_P(
    Markers, ParmSub,
    ::testing::Values(Case{"dir /w", {"d"}, 1, "dir /w"},
                      Case{"100%% sure", {"d"}, 1, "100% sure"},
                      Case{"a%%1%%b", {"d", "X"}, 1, "a%1%b"},
                      Case{"echo %", {"d"}, 0, ""},
                      Case{"echo %1", {"d", "x"}, 0, ""},
                      Case{"x %2% y", {"d", "a"}, 1, "x  y"},
                      Case{"[%0%]", {"Ll"}, 1, "[Ll]"},
                      Case{"copy %1% %2%", {"cp", "a.txt", "b.txt"}, 1, "copy a.txt b.txt"},
                      Case{"[%*%]", {"d", "a", "b", "c"}, 1, "[a b c]"},
                      Case{"[%*%]", {"d"}, 1, "[]"},
                      Case{"[%2*%]", {"d", "a", "b", "c"}, 1, "[b c]"},
                      Case{"[%0*%]", {"d", "a"}, 1, "[d a]"},
                      Case{"%129%", {"d"}, 0, ""},
                      Case{"[%128%]", {"d"}, 1, "[]"},
                      Case{"%129*%", {"d"}, 0, ""},
                      Case{"%ab*%", {"d"}, 0, ""},
                      // Numbers wrap at 65536 as TEXT2WORD reads them.
                      Case{"[%65537%]", {"d", "a"}, 1, "[a]"},
                      Case{"[%65536%]", {"d", "a"}, 1, "[d]"},
                      Case{"[%65538*%]", {"d", "a", "b", "c"}, 1, "[b c]"},
                      Case{"%65665%", {"d"}, 0, ""},
                      Case{"cd %HOME%", {"d"}, 1, "cd c:\\users"},
                      Case{"[%nothere%]", {"d"}, 1, "[]"},
                      // Inserted text is never read for markers again.
                      Case{"%inner%", {"d", "q"}, 1, "<%1%>"},
                      Case{"%twice%", {"d"}, 1, "50%%"},
                      Case{"[%1%] of %2%", {"d", "50%", "x"}, 1, "[50%] of x"},
                      Case{"%1%%2%", {"d", "a%", "b"}, 1, "a%b"},
                      Case{"%1%2%", {"d", "%"}, 0, ""},
                      // A marker whose closing sign lies beyond 30 characters.
                      Case{"%abcdefghijabcdefghijabcdefghijk%", {"d"}, 0, ""},
                      // A value that names its own marker stays as it is.
                      Case{"%loop%", {"d"}, 1, "%loop%"}));

// The full expansion would be 200 + 1 + 200 characters and the tail; what stays is 200, the blank
// and 54 of the second word. The cut still counts as success.
TEST(ParmSubLimits, CutsAt255Characters) {
    Variables vars({});
    std::string big(200, 'b');
    Call call({"d", big});
    char result[256] = "%1% %1% tail";
    EXPECT_EQ(PARMSUB(result, call.Table(), vars.Record()), 1);
    EXPECT_EQ(std::strlen(result), 255u);
    EXPECT_EQ(std::string(result), (big + " " + big).substr(0, 255));
}

// Only numbered markers appear here, so no variable is looked up and the list may be null.
TEST(ParmSubLimits, EntriesPastTheCountAreEmpty) {
    Variables vars({});
    Call call({"d", "a"});
    char result[256] = "[%1%|%2%|%3*%]";
    EXPECT_EQ(PARMSUB(result, call.Table(), nullptr), 1);
    EXPECT_STREQ(result, "[a||]");
}

// Finding b passes the entries of a, so a is found afterwards only if the second search does not
// simply go on from there to the end.
TEST(ParmSubLimits, LookupLeavesTheListAtItsStart) {
    Variables vars({{"a", "1"}, {"b", "2"}});
    Call call({"d"});
    char result[256] = "%b%%a%";
    ASSERT_EQ(PARMSUB(result, call.Table(), vars.Record()), 1);
    EXPECT_STREQ(result, "21");
    EXPECT_EQ(vars.Record()->cursor, vars.Record()->last->next);
}

}  // namespace
