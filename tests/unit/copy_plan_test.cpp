// How copy reads its command line: the "+" splitting, the destination, the
// modes the switches give the sources that follow them, and the usage cases.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/copy_plan.h"

namespace {

using Words = std::vector<std::string>;

Words Split(const std::string& line) {
    std::istringstream in(line);
    Words words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(CopyPlusSigns, EveryPlusStandsAlone) {
    const struct {
        const char* line;
        const char* split;
    } cases[] = {
        {"copy a+b+c d", "copy a + b + c d"},
        {"copy a +b d", "copy a + b d"},
        {"copy a+ b d", "copy a + b d"},
        {"copy a++b d", "copy a + + b d"},
        {"copy +a d", "copy + a d"},
        {"copy a + b", "copy a + b"},
        {"copy /a+b c", "copy /a + b c"},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitPlusSigns(Split(c.line), 129), Split(c.split)) << c.line;
}

TEST(CopyPlusSigns, AFullListKeepsTheRestAsTyped) {
    EXPECT_EQ(SplitPlusSigns(Split("copy a+b+c d"), 4), Split("copy a +b+c d"));
    EXPECT_EQ(SplitPlusSigns(Split("copy a+b"), 2), Split("copy a+b"));
    // The command word is never split.
    EXPECT_EQ(SplitPlusSigns(Split("copy+"), 129), Split("copy+"));
}

struct PlanCase {
    const char* line;  // "+" signs already split
    CopyPlan::Usage usage;
    bool concatenate;
    std::vector<CopySource> sources;
    const char* destination;
};

class CopyPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(CopyPlans, ReadTheLine) {
    const PlanCase& c = GetParam();
    const CopyPlan plan = PlanCopy(Split(c.line));
    EXPECT_EQ(plan.usage, c.usage);
    EXPECT_EQ(plan.concatenate, c.concatenate);
    ASSERT_EQ(plan.sources.size(), c.sources.size());
    for (std::size_t i = 0; i < c.sources.size(); ++i) {
        EXPECT_EQ(plan.sources[i].pattern, c.sources[i].pattern) << i;
        EXPECT_EQ(plan.sources[i].textMode, c.sources[i].textMode) << i;
    }
    EXPECT_EQ(plan.destination, c.destination);
}

using U = CopyPlan::Usage;
constexpr bool kText = true, kBinary = false;

INSTANTIATE_TEST_SUITE_P(
    Table, CopyPlans,
    ::testing::Values(
        PlanCase{"copy", U::AtOnce, false, {}, "."},
        PlanCase{"copy a", U::None, false, {{"a", kBinary}}, "."},
        PlanCase{"copy a b", U::None, false, {{"a", kBinary}}, "b"},
        // Arguments after the destination are ignored.
        PlanCase{"copy a b extra", U::None, false, {{"a", kBinary}}, "b"},
        // Switches before and after the source are skipped; /a and /b apply
        // to the sources that follow them, in either case of letters.
        PlanCase{"copy /a a b", U::None, false, {{"a", kText}}, "b"},
        PlanCase{"copy -A a /b b", U::None, false, {{"a", kText}}, "b"},
        PlanCase{"copy /x a b", U::None, false, {{"a", kBinary}}, "b"},
        PlanCase{"copy /ab a b", U::None, false, {{"a", kBinary}}, "b"},
        // A "+" makes every source text until /b, and the destination follows
        // the source after the last "+".
        PlanCase{"copy a + b c", U::None, true, {{"a", kText}, {"b", kText}}, "c"},
        PlanCase{"copy /b a + b c", U::None, true, {{"a", kBinary}, {"b", kBinary}}, "c"},
        PlanCase{"copy a + /b b /a c", U::None, true, {{"a", kText}, {"b", kBinary}}, "c"},
        PlanCase{"copy a + b + c", U::None, true, {{"a", kText}, {"b", kText}, {"c", kText}}, "."},
        // Without "+" the sources are all the words before the destination.
        PlanCase{"copy a /b b c", U::None, false, {{"a", kBinary}}, "b"},
        // Switches at the end with no destination: the sources before them are
        // copied first, then the usage text.
        PlanCase{"copy a /a", U::AfterSources, false, {{"a", kBinary}}, "."},
        PlanCase{"copy /a", U::AfterSources, false, {}, "."},
        PlanCase{"copy a +", U::AfterSources, true, {{"a", kText}}, "."},
        PlanCase{"copy a + /b", U::AfterSources, true, {{"a", kText}}, "."},
        PlanCase{"copy a /b c /a", U::None, false, {{"a", kBinary}}, "c"}));

}  // namespace
