// How except reads its line: the parenthesised list of files, the command
// after it, and the lines that are usage errors.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/except_plan.h"

namespace {

using Words = std::vector<std::string>;

Words Split(const std::string& line) {
    std::istringstream in(line);
    Words words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(ExceptPlan, ListAndCommand) {
    const struct {
        const char* line;
        Words patterns;
        const char* command;
    } cases[] = {
        {"except (a.txt) dir", {"a.txt"}, "dir "},
        {"except (a.txt *.bak) dir /w", {"a.txt", "*.bak"}, "dir /w "},
        {"except ( a.txt b ) dir", {"a.txt", "b"}, "dir "},
        // An empty list hides nothing but still runs the command.
        {"except () dir", {}, "dir "},
        {"except ( ) dir", {}, "dir "},
        // Only the first ")" at a word's end closes the list.
        {"except (a) except (b) dir", {"a"}, "except (b) dir "},
        {"except (a)b c) dir", {"a)b", "c"}, "dir "},
        {"except (c:\\x\\*.*) copy a b > nul", {"c:\\x\\*.*"}, "copy a b > nul "},
    };
    for (const auto& c : cases) {
        const ExceptPlan plan = PlanExcept(Split(c.line));
        EXPECT_FALSE(plan.usage) << c.line;
        EXPECT_EQ(plan.patterns, c.patterns) << c.line;
        EXPECT_EQ(plan.command, c.command) << c.line;
    }
}

TEST(ExceptPlan, UsageErrors) {
    for (const char* line : {
             "except",
             "except a.txt dir",     // no "("
             "except (a.txt dir",    // no ")"
             "except (a.txt)",       // nothing after the list
             "except (a.txt b.txt)",
             "except a) dir",
         }) {
        const ExceptPlan plan = PlanExcept(Split(line));
        EXPECT_TRUE(plan.usage) << line;
        EXPECT_TRUE(plan.patterns.empty()) << line;
    }
    // An empty word after the command word is no list either.
    EXPECT_TRUE(PlanExcept({"except", "", "(a)", "dir"}).usage);
}

}  // namespace
