// How if reads its line: not, the three conditions, where the command starts,
// and the lines that are usage errors.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "interpreter/if_plan.h"

namespace {

// The words of a line, kept for as long as the plan is made from them.
struct Split {
    explicit Split(const std::string& line) {
        std::istringstream in(line);
        for (std::string word; in >> word;) words.push_back(word);
        for (const std::string& w : words) pointers.push_back(w.c_str());
    }
    operator std::span<const char* const>() const { return pointers; }
    std::vector<std::string> words;
    std::vector<const char*> pointers;
};

using T = IfPlan::Test;

struct IfCase {
    const char* line;
    bool negate;
    T test;
    std::uint16_t number;
    const char* left;
    const char* right;
    const char* command;
};

class IfPlans : public ::testing::TestWithParam<IfCase> {};

TEST_P(IfPlans, ReadTheLine) {
    const IfCase& c = GetParam();
    const IfPlan plan = PlanIf(Split(c.line));
    ASSERT_FALSE(plan.usage);
    EXPECT_EQ(plan.negate, c.negate);
    EXPECT_EQ(plan.test, c.test);
    EXPECT_EQ(plan.number, c.number);
    EXPECT_EQ(plan.left, c.left);
    EXPECT_EQ(plan.right, c.right);
    EXPECT_EQ(plan.command, c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IfPlans,
    ::testing::Values(
        IfCase{"if errorlevel 0 echo yes", false, T::Errorlevel, 0, "", "", "echo yes "},
        IfCase{"if ErrorLevel 65535 echo yes", false, T::Errorlevel, 65535, "", "", "echo yes "},
        IfCase{"if NOT errorlevel 2 echo no", true, T::Errorlevel, 2, "", "", "echo no "},
        // A word that is no number reads as 0.
        IfCase{"if errorlevel x echo yes", false, T::Errorlevel, 0, "", "", "echo yes "},
        // The condition alone: an empty command.
        IfCase{"if not errorlevel 1", true, T::Errorlevel, 1, "", "", ""},
        IfCase{"if exist c:\\a.txt echo found", false, T::Exist, 0, "c:\\a.txt", "", "echo found "},
        IfCase{"if not EXIST a type a", true, T::Exist, 0, "a", "", "type a "},
        IfCase{"if not a == b", true, T::Same, 0, "a", "b", ""},
        IfCase{"if ABC == abc echo same", false, T::Same, 0, "ABC", "abc", "echo same "},
        IfCase{"if not \"a\" == b echo x | more", true, T::Same, 0, "\"a\"", "b", "echo x | more "},
        // Another if as the command.
        IfCase{"if a == a if b == b echo both", false, T::Same, 0, "a", "a", "if b == b echo both "},
        // "not" only counts first; as a text it is compared.
        IfCase{"if not not == not echo x", true, T::Same, 0, "not", "not", "echo x "}));

TEST(IfPlan, UsageErrors) {
    for (const char* line : {
             "if",
             "if errorlevel 0",  // a condition without a command
             "if a == b",
             "if not abc = abc echo",
             "if abc = abc echo same",
             "if abc==abc echo same",
             "if not exist",
             "if not a ==",
         })
        EXPECT_TRUE(PlanIf(Split(line)).usage) << line;
}

}  // namespace
