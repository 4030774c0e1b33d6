// dir's switches, its attribute filter, its sort orders and the kilobyte form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/dir_listing.h"
#include "files/dir_options.h"
#include "core/text.h"

namespace {

using namespace dirlist;

// One row: the switches in the order typed and the options they must leave. The filter is 0x39
// until an /a or /h changes it, and a sort or layout of 0 means that no switch has set one.
struct SwitchCase {
    std::vector<const char*> switches;
    bool valid;
    std::uint16_t filter, sort, layout;
    bool recursive;
};

class DirSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(DirSwitches, SetTheOptions) {
    const SwitchCase& c = GetParam();
    Options o;
    bool valid = true;
    // ApplySwitch stands left of the && so that it runs for each switch even after one was
    // refused; the other way round, the first refusal would skip the rest.
    for (const char* s : c.switches) valid = ApplySwitch(s, o) && valid;
    EXPECT_EQ(valid, c.valid);
    // The options after a refused switch are not compared, so the zeros in the invalid rows state
    // no expectation.
    if (!c.valid) return;
    EXPECT_EQ(o.filter, c.filter);
    EXPECT_EQ(o.sort, c.sort);
    EXPECT_EQ(o.layout, c.layout);
    EXPECT_EQ(o.recursive, c.recursive);
}

// The filter values are sums of attribute bits: /ahsdar gives 0x02 + 0x04 + 0x10 + 0x20 + 0x01 =
// 0x37. The excluding form starts from 0x3F and takes bits away, so /a-d gives 0x3F - 0x10 = 0x2F
// and /a:-h gives 0x3D.
INSTANTIATE_TEST_SUITE_P(
    Table, DirSwitches,
    ::testing::Values(
        SwitchCase{{}, true, 0x39, 0, 0, false},
        SwitchCase{{"/S", "-p"}, true, 0x39, 0, kPause, true},
        // Column switches exclude each other; /1 clears them all.
        SwitchCase{{"/w", "/4"}, true, 0x39, 0, kFourColumns, false},
        SwitchCase{{"/4", "/2"}, true, 0x39, 0, kTwoColumns, false},
        SwitchCase{{"/2", "/W"}, true, 0x39, 0, kWide, false},
        SwitchCase{{"/w", "/b", "/1"}, true, 0x39, 0, kBare, false},
        // /t drops earlier layout switches, later ones add.
        SwitchCase{{"/p", "/u", "/w", "/t", "/n"}, true, 0x39, 0, kTotalsOnly | kNoAttributes, false},
        SwitchCase{{"/h"}, true, 0x3F, 0, 0, false},
        // /a starts from nothing; "-" turns the filter excluding.
        SwitchCase{{"/h", "/a"}, true, 0, 0, 0, false},
        SwitchCase{{"/a:"}, true, 0, 0, 0, false},
        SwitchCase{{"/aH"}, true, 0x02, 0, 0, false},
        SwitchCase{{"/ahsdar"}, true, 0x37, 0, 0, false},
        SwitchCase{{"/a-d"}, true, 0x2F, 0, 0, false},
        SwitchCase{{"/a:-h"}, true, 0x3D, 0, 0, false},
        SwitchCase{{"/ad-d"}, true, 0x3F, 0, 0, false},
        // Sort letters; only the first counts; several /o add up.
        SwitchCase{{"/on"}, true, 0x39, kSortName, 0, false},
        SwitchCase{{"/o:-n"}, true, 0x39, kSortNameDown, 0, false},
        SwitchCase{{"/oExtra"}, true, 0x39, kSortExt, 0, false},
        SwitchCase{{"/o-e"}, true, 0x39, kSortExtDown, 0, false},
        SwitchCase{{"/od"}, true, 0x39, kSortDate, 0, false},
        SwitchCase{{"/o-d"}, true, 0x39, kSortDateDown, 0, false},
        SwitchCase{{"/os"}, true, 0x39, kSortSize, 0, false},
        SwitchCase{{"/o-s"}, true, 0x39, kSortSizeDown, 0, false},
        SwitchCase{{"/og"}, true, 0x39, kSortDirsFirst, 0, false},
        SwitchCase{{"/o-g"}, true, 0x39, kSortDirsLast, 0, false},
        SwitchCase{{"/ou"}, true, 0x39, kSortNone, 0, false},
        SwitchCase{{"/on", "/os"}, true, 0x39, kSortName + kSortSize, 0, false},
        // Invalid ones.
        SwitchCase{{"/x"}, false, 0, 0, 0, false}, SwitchCase{{"/"}, false, 0, 0, 0, false},
        SwitchCase{{"/sx"}, false, 0, 0, 0, false}, SwitchCase{{"/o"}, false, 0, 0, 0, false},
        SwitchCase{{"/o:"}, false, 0, 0, 0, false}, SwitchCase{{"/o-"}, false, 0, 0, 0, false},
        SwitchCase{{"/ox"}, false, 0, 0, 0, false}, SwitchCase{{"/o-u"}, false, 0, 0, 0, false},
        SwitchCase{{"/ak"}, false, 0, 0, 0, false}, SwitchCase{{"/a-"}, false, 0, 0, 0, false},
        SwitchCase{{"/ah-"}, false, 0, 0, 0, false}, SwitchCase{{"/a-x"}, false, 0, 0, 0, false}));

// Bit 0x08 chooses the mode. Without it an entry needs every attribute in the filter: 0x06 refuses
// 0x02 but passes 0x26, and 0x00 asks for nothing. With it an entry may have no attribute whose
// bit is clear in the filter: 0x39 lacks 0x02 and 0x04, so 0x22 and 0x24 fail, while 0x3F lacks
// none and passes 0x26.
TEST(DirFilter, RequiringAndExcludingModes) {
    struct Case {
        std::uint16_t filter;
        std::uint8_t attr;
        bool passes;
    };
    const Case cases[] = {
        {0x39, 0x20, true},  {0x39, 0x21, true},  {0x39, 0x10, true},  {0x39, 0x22, false},
        {0x39, 0x24, false}, {0x3F, 0x26, true},  {0x00, 0x00, true},  {0x00, 0x37, true},
        {0x02, 0x22, true},  {0x02, 0x20, false}, {0x06, 0x02, false}, {0x06, 0x26, true},
        {0x2F, 0x10, false}, {0x2F, 0x27, true},  {0x3D, 0x22, false}, {0x3D, 0x10, true},
    };
    // The attribute is cast to int for the message because a std::uint8_t would print as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(Passes(c.filter, c.attr), c.passes) << std::hex << c.filter << " " << int(c.attr);
}

Entry Make(const char* name, std::uint8_t attr, std::uint32_t time, std::uint32_t size) {
    Entry e{};
    e.attr = attr;
    e.time = time;
    e.size = size;
    // The entry starts zeroed and the copy stops one byte short of the field, so even a name that
    // fills it stays terminated.
    std::strncpy(e.name, name, sizeof e.name - 1);
    return e;
}

// SortEntries reorders pointers into the caller's vector, which must not grow meanwhile; the names
// are copied out as strings for comparing.
std::vector<std::string> Sorted(const std::vector<Entry>& entries, std::uint16_t sort) {
    std::vector<const Entry*> order;
    for (const Entry& e : entries) order.push_back(&e);
    SortEntries(order, sort);
    std::vector<std::string> names;
    for (const Entry* e : order) names.push_back(e->name);
    return names;
}

// Dates compare as unsigned values: read as signed, LATE.TXT would be negative and come first
// instead of last. D and B.TXT share the date half, 0x1861, and differ only in the time half. The
// two directories tie on date and on size, and the expected lists fix the order of such ties, so
// another sorting algorithm, even a stable one, can fail here.
TEST(DirSort, OrdersAndGrouping) {
    // In DOS order, as find-first gives them.
    const std::vector<Entry> entries = {
        Make("A.ZIP", 0x20, 0x18A15000, 100), Make("ADIR", 0x10, 0x182F4BC0, 0),
        Make("B.TXT", 0x20, 0x18615000, 300), Make("C.DOC", 0x20, 0x17989BC0, 200),
        Make("D", 0x20, 0x18614F60, 50),      Make("ZDIR", 0x10, 0x182F4BC0, 0),
        Make("LATE.TXT", 0x20, 0xC8210000, 70),  // 2080: the packed value's top bit is set
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(Sorted(entries, kSortDefault), (V{"ADIR", "ZDIR", "A.ZIP", "B.TXT", "C.DOC", "D", "LATE.TXT"}));
    // A.ZIP comes before ADIR because the dot sorts below the letters.
    EXPECT_EQ(Sorted(entries, kSortName), (V{"A.ZIP", "ADIR", "B.TXT", "C.DOC", "D", "LATE.TXT", "ZDIR"}));
    EXPECT_EQ(Sorted(entries, kSortNameDown), (V{"ZDIR", "LATE.TXT", "D", "C.DOC", "B.TXT", "ADIR", "A.ZIP"}));
    // Ties fall where Hoare's partitioning leaves them: ZDIR before ADIR.
    EXPECT_EQ(Sorted(entries, kSortDate), (V{"C.DOC", "ZDIR", "ADIR", "D", "B.TXT", "A.ZIP", "LATE.TXT"}));
    EXPECT_EQ(Sorted(entries, kSortSizeDown), (V{"B.TXT", "C.DOC", "A.ZIP", "LATE.TXT", "D", "ADIR", "ZDIR"}));
    // Orders without a key keep DOS order, then group the directories.
    EXPECT_EQ(Sorted(entries, kSortNone), (V{"A.ZIP", "ADIR", "B.TXT", "C.DOC", "D", "ZDIR", "LATE.TXT"}));
    EXPECT_EQ(Sorted(entries, kSortDirsFirst), (V{"ADIR", "ZDIR", "A.ZIP", "B.TXT", "C.DOC", "D", "LATE.TXT"}));
    EXPECT_EQ(Sorted(entries, kSortDirsLast), (V{"A.ZIP", "B.TXT", "C.DOC", "D", "LATE.TXT", "ADIR", "ZDIR"}));
    // Two /o switches add up to a value that is no sort key of its own, and it must act like
    // kSortNone.
    EXPECT_EQ(Sorted(entries, kSortName + kSortSize), Sorted(entries, kSortNone));
}

TEST(DirSort, ExtensionsAsReturnExtGivesThem) {
    // By name B.TXT would come before C.DOC; by extension DOC comes before TXT, so the result
    // shows which key was used.
    const std::vector<Entry> entries = {Make("B.TXT", 0x20, 0, 0), Make("A.B", 0x20, 0, 0), Make("C.DOC", 0x20, 0, 0)};
    EXPECT_EQ(Sorted(entries, kSortExt), (std::vector<std::string>{"A.B", "C.DOC", "B.TXT"}));
    EXPECT_EQ(Sorted(entries, kSortExtDown), (std::vector<std::string>{"B.TXT", "C.DOC", "A.B"}));
}

// Only 13 different sizes occur among 100000 entries, thousands of each, a load on which a
// careless quicksort turns quadratic or recurses too deep. The second sort starts from the
// ascending result, so it also covers input in exactly the reverse order.
TEST(DirSort, LargeListingsWithManyEqualKeysEndSorted) {
    std::vector<Entry> entries;
    for (std::uint32_t i = 0; i < 100000; ++i)
        entries.push_back(Make(("F" + std::to_string(i)).c_str(), 0x20, 0, (i * 7919u) % 13u));
    // The pointers are taken only once the vector is full, since growing it would move the
    // entries.
    std::vector<const Entry*> order;
    for (const Entry& e : entries) order.push_back(&e);
    SortEntries(order, kSortSize);
    ASSERT_EQ(order.size(), entries.size());
    // ASSERT stops at the first pair out of order instead of reporting thousands. Only
    // neighbouring sizes are compared, so the order among equal sizes is left open here.
    for (std::size_t i = 1; i < order.size(); ++i) ASSERT_LE(order[i - 1]->size, order[i]->size) << i;
    SortEntries(order, kSortSizeDown);
    for (std::size_t i = 1; i < order.size(); ++i) ASSERT_GE(order[i - 1]->size, order[i]->size) << i;
}

// The short form counts in thousands, not 1024s, and cuts the fraction off: 12345 gives 12K and
// 1500000 gives 1M. Anything below 1000, even 0, shows as 1K. The last row is the largest 32-bit
// size.
TEST(DirNumbers, KilobyteFormAndCommas) {
    const std::pair<std::uint32_t, const char*> kilo[] = {
        {0, "1K"},       {999, "1K"},      {1000, "1K"},           {1234, "1K"},          {12345, "12K"},
        {999999, "999K"}, {1000000, "1M"}, {1500000, "1M"},        {999999999, "999M"},   {1000000000, "1G"},
        {4294967295u, "4G"},
    };
    for (const auto& [size, text] : kilo) EXPECT_EQ(KilobyteForm(size), text) << size;
    EXPECT_EQ(CommaNumber(0), "0");
    EXPECT_EQ(CommaNumber(1234), "1,234");
    EXPECT_EQ(CommaNumber(2147483647), "2,147,483,647");
    // This value needs more than 32 bits, so the parameter must stay a 64-bit one.
    EXPECT_EQ(CommaNumber(84274720768ull), "84,274,720,768");
}

}  // namespace
