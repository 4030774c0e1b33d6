/*
 * Checks the string lists as rings of text entries walked by a cursor, then the name and value
 * pairs, the bounded history and the prefix search built on them. The record points at the last
 * entry, whose next is the first, while the first entry's previous is null. Ring checks those
 * links directly; Nexts and Previouses go through the cursor. A step moves before it reads, so
 * after a Rewind Next yields the second entry and Previous the last. Rewinding a history also
 * clears its prefix, so SetPrefix has to follow the lines added.
 */
#include "core/string_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The texts from the first entry on, read through the raw links the way the
// library reads the record; checks every link of the ring on the way.
Texts Ring(const vllib::StringListRecord& list) {
    Texts texts;
    // A null last is the mark of an empty list, so it must be tested before last->next is
    // followed.
    if (!list.last) {
        EXPECT_EQ(list.count, 0);
        return texts;
    }
    const vllib::StringEntry* first = list.last->next;
    EXPECT_EQ(first->previous, nullptr) << "the first entry has no previous";
    const vllib::StringEntry* entry = first;
    do {
        texts.emplace_back(entry->text);
        // The first entry is left out because its previous is null, not the last entry.
        if (entry != first) {
            EXPECT_EQ(entry->previous->next, entry);
        }
        // The size test stops a ring that does not close: with a count of 3 the walk ends after a
        // fourth text, and the count check below fails instead of the loop running forever.
        entry = entry->next;
    } while (entry != first && texts.size() <= list.count);
    EXPECT_EQ(texts.size(), list.count);
    return texts;
}

// Calls step n times and copies each text at once, so the result stays valid when the list is
// changed or destroyed later.
template <class Step>
Texts Steps(vllib::StringListRecord& list, int n, Step step) {
    Texts texts;
    for (int i = 0; i < n; ++i) texts.emplace_back(step(list));
    return texts;
}
Texts Nexts(vllib::StringListRecord& list, int n) { return Steps(list, n, Next); }
Texts Previouses(vllib::StringListRecord& list, int n) { return Steps(list, n, Previous); }

// Owns a list for a test; Destroy releases entries and record.
template <class Kind>
struct Owned {
    Kind* list = CreateStringList<Kind>();
    // The true asks Destroy to release the record as well as its entries, which fits only a record
    // that CreateStringList allocated. A test that destroys the list itself must pass false and
    // recreate it in place, or this would run on a released record.
    ~Owned() { Destroy(*list, true); }
    Kind& operator*() { return *list; }
    Kind* operator->() { return list; }
};

void AppendAll(vllib::StringListRecord& list, const Texts& texts) {
    for (const auto& t : texts) Append(list, t.c_str());
}

// The pairs through the reading idiom of FindValue and the library: Next
// once, then name and value count / 2 times.
std::vector<std::pair<std::string, std::string>> Pairs(StringList& list) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // Moves from the first name to the first value, so the loop starts at the second pair and
    // comes to the first pair last. For x 1, y 2, z 3 this step yields "1", then the pairs are y
    // 2, z 3, x 1.
    Next(list);
    for (int i = list.count / 2; i > 0; --i) {
        // The name is read in a statement of its own, since two Next calls as arguments of one
        // call could run in either order and swap name and value.
        std::string name = Next(list);
        pairs.emplace_back(name, Next(list));
    }
    return pairs;
}

// ---- the ring ----

template <class Kind>
class EveryKind : public ::testing::Test {};
using Kinds = ::testing::Types<StringList, PairList, HistoryList, CompletionList, FileSet>;
TYPED_TEST_SUITE(EveryKind, Kinds);

// Stepping or rewinding an empty list is allowed: the steps yield an empty text, not null, so
// callers need no check of their own.
TYPED_TEST(EveryKind, NewListIsEmptyAndGrowing) {
    Owned<TypeParam> list;
    EXPECT_EQ(list->count, 0);
    EXPECT_TRUE(list->growing);
    EXPECT_FALSE(list->holdsEntries);
    EXPECT_EQ(list->last, nullptr);
    EXPECT_STREQ(Next(*list), "");
    EXPECT_STREQ(Previous(*list), "");
    Rewind(*list);
    EXPECT_STREQ(Next(*list), "");
}

// With the cursor on "a", four Next steps give b, c, a, b and four Previous steps c, b, a, c. The
// wrap backwards cannot come from the first entry's previous, which is null; it has to come from
// the record's last.
TYPED_TEST(EveryKind, NextAndPreviousWrapAroundTheRing) {
    Owned<TypeParam> list;
    AppendAll(*list, {"a", "b", "c"});
    EXPECT_EQ(Ring(*list), (Texts{"a", "b", "c"}));
    EXPECT_TRUE(list->holdsEntries);
    EXPECT_EQ(Nexts(*list, 4), (Texts{"b", "c", "a", "b"}));
    Rewind(*list);
    EXPECT_EQ(Previouses(*list, 4), (Texts{"c", "b", "a", "c"}));
    // Every entry from the first on (history list, file sets): Previous once,
    // then Next count times.
    Rewind(*list);
    // Puts the cursor on "c", the last entry, so that the next step forward yields the first.
    Previous(*list);
    EXPECT_EQ(Nexts(*list, list->count), (Texts{"a", "b", "c"}));
}

// A lone entry is its own next, but its previous is null, so going back is the step that needs
// care here.
TYPED_TEST(EveryKind, OneEntryIsYieldedByEveryStep) {
    Owned<TypeParam> list;
    Append(*list, "only");
    EXPECT_EQ(Nexts(*list, 3), (Texts{"only", "only", "only"}));
    EXPECT_EQ(Previouses(*list, 3), (Texts{"only", "only", "only"}));
}

TEST(StringListTest, AppendKeepsItsOwnCopyAndStoresEmptyTexts) {
    Owned<StringList> list;
    char buffer[] = "abc";
    Append(*list, buffer);
    Append(*list, "");
    // Changing the caller's buffer after the call shows that the list holds a copy. The empty text
    // counts as an entry like the others.
    std::strcpy(buffer, "xyz");
    EXPECT_EQ(Ring(*list), (Texts{"abc", ""}));
    EXPECT_NE(list->last->next->text, buffer);
}

TEST(StringListTest, RewindAndAppendResetTheKindsOwnState) {
    Owned<HistoryList> history;
    SetPrefix(*history, "dir");
    Append(*history, "x");
    EXPECT_STREQ(history->prefix, "") << "Append rewinds through the kind";
    // Append has just cleared the prefix, so it is set again to let Rewind be tested by itself.
    SetPrefix(*history, "dir");
    Rewind(*history);
    EXPECT_STREQ(history->prefix, "");

    Owned<CompletionList> completion;
    completion->position = 4;
    Append(*completion, "x");
    EXPECT_EQ(completion->position, 0);
    completion->position = 4;
    Rewind(*completion);
    EXPECT_EQ(completion->position, 0);

    Owned<FileSet> files;
    Append(*files, "c:\\a");
    files->readPosition = 3;
    Rewind(*files);
    EXPECT_EQ(files->readPosition, 3) << "a file set's Rewind leaves the read position";
}

TEST(StringListTest, CompletionReadsNewestFirstThenBack) {
    // After building, the cursor is on the first entry: Previous steps give
    // the entries added last first, Next moves back toward them.
    Owned<CompletionList> list;
    AppendAll(*list, {"a.txt", "b.txt", "c.txt"});
    EXPECT_EQ(Previouses(*list, 3), (Texts{"c.txt", "b.txt", "a.txt"}));
    // The cursor now stands on a.txt, so going forward yields b.txt and then c.txt.
    EXPECT_EQ(Nexts(*list, 2), (Texts{"b.txt", "c.txt"}));
}

// ---- Destroy ----

TEST(StringListDestroyTest, ReleasesEntriesOnlyWhileHoldsEntriesIsSet) {
    // A new list and a list emptied by RemovePair hold nothing.
    Destroy(*CreateStringList<StringList>(), true);
    StringList* pairs = CreateStringList<StringList>();
    // Removing the only pair must clear holdsEntries along with the links, so that the Destroy
    // below has nothing to release.
    SetPair(*pairs, "a 1");
    ASSERT_TRUE(RemovePair(*pairs, "a"));
    EXPECT_FALSE(pairs->holdsEntries);
    Destroy(*pairs, true);

    // With the flag cleared the entries are left to whoever cleared it.
    FileSet files;
    AppendAll(files, {"x", "y"});
    // Destroy goes by this flag, not by count or last: while it is false the ring stays linked and
    // readable. The record is a local variable, hence the false in both Destroy calls.
    files.holdsEntries = false;
    Destroy(files, false);
    EXPECT_EQ(Ring(files), (Texts{"x", "y"}));
    // Setting the flag again hands the entries back to the list, so the second Destroy releases
    // them and resets the record.
    files.holdsEntries = true;
    Destroy(files, false);
    EXPECT_EQ(files.count, 0);
    EXPECT_EQ(files.last, nullptr);
}

TEST(StringListDestroyTest, HistoryClearRecreatesInPlace) {
    Owned<HistoryList> history;
    // A limit other than the default, a third line that ends growth and a prefix give the
    // recreated list something to reset in each of these fields.
    SetLimit(*history, 2);
    for (const char* line : {"a", "b", "c"}) AddLine(*history, line);
    SetPrefix(*history, "a");
    ASSERT_FALSE(history->growing);

    HistoryList* before = history.list;
    // The false keeps the record's memory, and CreateStringList then sets it up again at the same
    // address. Pointers to the history therefore stay valid, including the one that Owned destroys
    // at the end.
    Destroy(*history, false);
    CreateStringList(*history);
    EXPECT_EQ(history.list, before);
    EXPECT_EQ(history->count, 0);
    EXPECT_TRUE(history->growing);
    EXPECT_FALSE(history->holdsEntries);
    EXPECT_EQ(history->limit, 30);
    EXPECT_STREQ(history->prefix, "");
    AddLine(*history, "d");
    EXPECT_EQ(Ring(*history), (Texts{"d"}));
}

// ---- pairs ----

struct DefinitionCase {
    const char* definition;
    const char* name;
    const char* value;
};

// One definition goes into an empty list, so the ring holds just the name and value that SetPair
// cut from it.
class SetPairSplitTest : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(SetPairSplitTest, StoresLowerCaseNameAndUnchangedValue) {
    const DefinitionCase& c = GetParam();
    Owned<StringList> list;
    // False means that no pair of that name was there to replace.
    EXPECT_FALSE(SetPair(*list, c.definition));
    EXPECT_EQ(Ring(*list), (Texts{c.name, c.value}));
}

// The name ends at the first character that cannot belong to it; then a run of blanks, tabs,
// commas and semicolons is skipped and the rest is the value, trailing blanks included. In "x ,;\t
// y;, " the separators before y go and those after it stay. An '=' ends the name but is not
// skipped, so it opens the value. A leading blank ends the name at once and leaves it empty.
INSTANTIATE_TEST_SUITE_P(
    Definitions, SetPairSplitTest,
    ::testing::Values(
        DefinitionCase{"Path  c:\\dos;c:\\windows ", "path", "c:\\dos;c:\\windows "},
        DefinitionCase{"ll dir /w", "ll", "dir /w"},
        DefinitionCase{"name", "name", ""},
        DefinitionCase{"x ,;\t y;, ", "x", "y;, "},
        DefinitionCase{"a=b c", "a", "=b c"},                   // '=' ends the name
        DefinitionCase{"$Ab_C.x:\\~ v", "$ab_c.x:\\~", "v"},  // path punctuation
        DefinitionCase{"\xC4Q v", "\xC4q", "v"},               // only A to Z are lowered
        DefinitionCase{"  v", "", "v"}));                      // no name at all

TEST(PairListTest, SameNameAgainReplacesThePair) {
    Owned<PairList> list;
    EXPECT_FALSE(SetPair(*list, "Path  c:\\dos;c:\\windows "));
    EXPECT_TRUE(SetPair(*list, "PATH  c:\\dos;c:\\windows "));
    EXPECT_EQ(Ring(*list), (Texts{"path", "c:\\dos;c:\\windows "}));
}

// Replacing removes the old pair and appends the new one, so a changed value costs the pair its
// place: a moves from first to last.
TEST(PairListTest, ReplacedPairBecomesTheLastPair) {
    Owned<PairList> list;
    for (const char* d : {"a 1", "b 2", "c 3"}) SetPair(*list, d);
    EXPECT_TRUE(SetPair(*list, "A 9"));
    EXPECT_EQ(Ring(*list), (Texts{"b", "2", "c", "3", "a", "9"}));
}

// A replaced pair moves from wherever it stood; its texts may grow or shrink.
TEST(PairListTest, ReplacingFromEveryPlaceKeepsTheRingWhole) {
    struct Case {
        const char* definition;
        Texts ring;
    };
    const Case cases[] = {
        {"a 1234", {"b", "22", "c", "333", "a", "1234"}},
        {"b", {"a", "1", "c", "333", "b", ""}},
        {"B 22222", {"a", "1", "c", "333", "b", "22222"}},
        {"c 3", {"a", "1", "b", "22", "c", "3"}},
    };
    for (const Case& c : cases) {
        Owned<PairList> list;
        // A fresh list for each case, so that the replaced pair really starts as first, middle or
        // last.
        for (const char* d : {"a 1", "b 22", "c 333"}) SetPair(*list, d);
        EXPECT_TRUE(SetPair(*list, c.definition)) << c.definition;
        EXPECT_EQ(Ring(*list), c.ring) << c.definition;
        EXPECT_EQ(list->count, 6u);
        EXPECT_EQ(list->cursor, list->last->next) << "rewound to the first entry";
        // Appending after the move goes on from the new last pair.
        SetPair(*list, "d 4");
        Texts longer = c.ring;
        longer.insert(longer.end(), {"d", "4"});
        EXPECT_EQ(Ring(*list), longer) << c.definition;
    }
}

TEST(PairListTest, DefinitionMayPointIntoTheList) {
    Owned<PairList> list;
    // The name ends at the first blank, which leaves "a 1" as the value. FindValue returns the
    // stored text itself, so SetPair must take name and value out of its argument before the old
    // pair is released.
    SetPair(*list, "a a 1");
    // The value "a 1" is itself a definition of a; the old pair is removed
    // before the new one is appended.
    EXPECT_TRUE(SetPair(*list, FindValue(*list, "a")));
    EXPECT_EQ(Ring(*list), (Texts{"a", "1"}));
}

// Name and value are cut separately at 254 characters. What is left of the long name is dropped
// and does not run over into the value, which still starts with the first v.
TEST(PairListTest, LongPartsAreCutToTheWorkBuffer) {
    Owned<PairList> list;
    const std::string name(300, 'n');
    const std::string value(300, 'v');
    SetPair(*list, (name + " " + value).c_str());
    EXPECT_EQ(Ring(*list), (Texts{std::string(254, 'n'), std::string(254, 'v')}));
}

TEST(PairListTest, ReadingIdiomVisitsFromTheSecondPair) {
    Owned<PairList> list;
    for (const char* d : {"x 1", "y 2", "z 3"}) SetPair(*list, d);
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(Pairs(*list), (std::vector<P>{{"y", "2"}, {"z", "3"}, {"x", "1"}}));
}

// A hit and a miss both leave the cursor on the first entry, so a walk through the pairs can start
// right after a lookup. A miss gives an empty text, which looks the same as a name stored with an
// empty value.
TEST(PairListTest, FindValueIgnoresCaseAndLeavesTheCursorOnTheFirst) {
    Owned<PairList> list;
    for (const char* d : {"path c:\\dos", "temp c:\\tmp", "Lastexec notepad"}) SetPair(*list, d);
    EXPECT_STREQ(FindValue(*list, "PATH"), "c:\\dos");
    EXPECT_EQ(list->cursor, list->last->next) << "cursor left on the first entry";
    EXPECT_STREQ(FindValue(*list, "LastExec"), "notepad");
    EXPECT_STREQ(FindValue(*list, "nowhere"), "");
    // The whole name has to match; a leading part of it is not enough.
    EXPECT_STREQ(FindValue(*list, "pat"), "");
    EXPECT_STREQ(FindValue(*list, "c:\\dos"), "") << "values are not names";
    EXPECT_EQ(list->cursor, list->last->next);

    Owned<PairList> empty;
    EXPECT_STREQ(FindValue(*empty, "path"), "");
}

struct RemoveCase {
    const char* name;
    Texts left;
};

class RemovePairOfThreeTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemovePairOfThreeTest, UnlinksThePairAndKeepsTheRing) {
    const RemoveCase& c = GetParam();
    Owned<PairList> list;
    for (const char* d : {"a 1", "b 2", "c 3"}) SetPair(*list, d);
    // Moves the cursor off the first entry, so that the check for a rewind below can fail.
    Next(*list);
    EXPECT_TRUE(RemovePair(*list, c.name));
    EXPECT_EQ(Ring(*list), c.left);
    EXPECT_EQ(list->cursor, list->last->next) << "rewound";
    // The first entry's null previous sends this step to the record's last, so both must be right
    // after the removal. The four Next steps then cover the two pairs left, from the first name
    // on.
    Previous(*list);
    EXPECT_EQ(Nexts(*list, 4), c.left) << "Previous from the first reaches the last";

    // A following SetPair appends after the pair that is now last.
    EXPECT_FALSE(SetPair(*list, "d 4"));
    Texts expected = c.left;
    expected.insert(expected.end(), {"d", "4"});
    EXPECT_EQ(Ring(*list), expected);
    EXPECT_STREQ(FindValue(*list, c.name), "");
}

// Removing the first pair gives the ring a new first entry, whose previous must become null and to
// which the last entry must point; removing the last pair moves the record's last. The middle pair
// needs neither. The capitals show that case is ignored here too.
INSTANTIATE_TEST_SUITE_P(
    FirstMiddleLast, RemovePairOfThreeTest,
    ::testing::Values(RemoveCase{"A", {"b", "2", "c", "3"}},
                      RemoveCase{"b", {"a", "1", "c", "3"}},
                      RemoveCase{"C", {"a", "1", "b", "2"}}));

TEST(PairListTest, RemovingTheOnlyPairEmptiesTheList) {
    Owned<PairList> list;
    SetPair(*list, "a 1");
    // A miss returns false and leaves the pair in place.
    EXPECT_FALSE(RemovePair(*list, "b"));
    EXPECT_EQ(list->count, 2);
    EXPECT_TRUE(RemovePair(*list, "A"));
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(list->last, nullptr);
    EXPECT_FALSE(list->holdsEntries);
    EXPECT_STREQ(Next(*list), "");
    EXPECT_FALSE(RemovePair(*list, "a"));

    // Append adds a single text, not a pair, which leaves the list with an odd count. RemovePair
    // then finds a name with no value after it and must take out that one entry only.
    Append(*list, "new");
    EXPECT_EQ(Ring(*list), (Texts{"new"}));
    EXPECT_TRUE(list->holdsEntries);
    EXPECT_TRUE(RemovePair(*list, "new")) << "a lone entry is matched as a name";
    SetPair(*list, "b 2");
    EXPECT_EQ(Ring(*list), (Texts{"b", "2"}));
}

// "1" is stored, but as a value, and "ab" merely begins with a stored name.
TEST(PairListTest, RemovePairMissesWhatIsNotAName) {
    Owned<PairList> list;
    for (const char* d : {"a 1", "b 2"}) SetPair(*list, d);
    EXPECT_FALSE(RemovePair(*list, "1"));
    EXPECT_FALSE(RemovePair(*list, "ab"));
    EXPECT_EQ(Ring(*list), (Texts{"a", "1", "b", "2"}));
}

// ---- HistoryList ----

TEST(HistoryListTest, BoundedOnceTheLimitIsReached) {
    Owned<HistoryList> history;
    // The third line fills the list and ends its growth; from then on each new line pushes out the
    // oldest, so "d" costs "a".
    SetLimit(*history, 3);
    for (const char* line : {"a", "b", "c", "d"}) AddLine(*history, line);
    EXPECT_EQ(Ring(*history), (Texts{"b", "c", "d"}));
    EXPECT_FALSE(history->growing);

    // AddLine looks at growing first, and a higher limit does not set that flag again.
    SetLimit(*history, 5);  // too late: the list keeps its length
    AddLine(*history, "e");
    EXPECT_EQ(Ring(*history), (Texts{"c", "d", "e"}));
    EXPECT_EQ(LineCount(*history), 3);
}

// The limit is compared after a line goes in, not before. With four lines and a limit of 2, "e" is
// still appended because the list was growing; only then does growth end, and "f" pushes out "a".
TEST(HistoryListTest, LoweredLimitDoesNotShortenButStopsGrowth) {
    Owned<HistoryList> history;
    for (const char* line : {"a", "b", "c", "d"}) AddLine(*history, line);
    SetLimit(*history, 2);
    AddLine(*history, "e");
    EXPECT_EQ(Ring(*history), (Texts{"a", "b", "c", "d", "e"}));
    AddLine(*history, "f");
    EXPECT_EQ(Ring(*history), (Texts{"b", "c", "d", "e", "f"}));
}

// Both lists hold three lines and are still growing when the limit drops to 3. The empty line
// stores nothing, yet the limit is compared all the same and stops one of them. "d" then makes
// four lines in the other list, but replaces "a" in the stopped one.
TEST(HistoryListTest, EmptyLineAddsNothingButEndsGrowth) {
    Owned<HistoryList> grown;
    Owned<HistoryList> stopped;
    for (HistoryList* h : {grown.list, stopped.list}) {
        SetLimit(*h, 5);
        for (const char* line : {"a", "b", "c"}) AddLine(*h, line);
        SetLimit(*h, 3);
    }
    AddLine(*stopped, "");
    EXPECT_EQ(Ring(*stopped), (Texts{"a", "b", "c"}));
    EXPECT_FALSE(stopped->growing);

    AddLine(*grown, "d");
    AddLine(*stopped, "d");
    EXPECT_EQ(Ring(*grown), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(Ring(*stopped), (Texts{"b", "c", "d"}));
}

// Here the oldest line is also the only one, so each new line replaces the whole ring and must
// leave an entry that links to itself.
TEST(HistoryListTest, LimitOfOneKeepsTheNewestLine) {
    Owned<HistoryList> history;
    SetLimit(*history, 1);
    for (const char* line : {"a", "b", "c"}) AddLine(*history, line);
    EXPECT_EQ(Ring(*history), (Texts{"c"}));
    EXPECT_EQ(Nexts(*history, 2), (Texts{"c", "c"}));
}

TEST(HistoryListTest, LineCountIsTheLowByteOfTheCount) {
    Owned<HistoryList> history;
    // Append takes no notice of the history limit, which AddLine would apply at 30 lines.
    for (int i = 0; i < 300; ++i) Append(*history, "x");
    EXPECT_EQ(history->count, 300);
    // 300 is 1 * 256 + 44, so the low byte is 44.
    EXPECT_EQ(LineCount(*history), 300 - 256);
}

TEST(HistoryListTest, SetPrefixCopiesAtMost255Characters) {
    Owned<HistoryList> history;
    SetPrefix(*history, std::string(400, 'p').c_str());
    EXPECT_EQ(std::string(history->prefix), std::string(255, 'p'));
    // The source lies inside the prefix buffer itself: from offset 250 of 255 characters, five are
    // left to move to the front. The copy has to work when both overlap.
    SetPrefix(*history, history->prefix + 250);
    EXPECT_STREQ(history->prefix, "ppppp");
}

struct MatchCase {
    const char* prefix;
    const char* steps;  // P: PreviousMatch, N: NextMatch, p/n: plain Previous/Next
    Texts yielded;
};

class HistoryMatchTest : public ::testing::TestWithParam<MatchCase> {};

// Each letter of steps is one call on the same list, so the cursor carries over from step to step.
// A search that finds nothing yields the prefix.
TEST_P(HistoryMatchTest, YieldsMatchingLinesOrThePrefix) {
    const MatchCase& c = GetParam();
    Owned<HistoryList> history;
    for (const char* line : {"dir", "copy a b", "dir /w"}) AddLine(*history, line);
    // Rewind comes before SetPrefix because it clears the prefix. The search therefore starts with
    // the cursor on the oldest line, "dir".
    Rewind(*history);
    SetPrefix(*history, c.prefix);
    Texts yielded;
    for (const char* s = c.steps; *s; ++s) {
        switch (*s) {
            case 'P': yielded.emplace_back(PreviousMatch(*history)); break;
            case 'N': yielded.emplace_back(NextMatch(*history)); break;
            case 'p': yielded.emplace_back(Previous(*history)); break;
            default: yielded.emplace_back(Next(*history)); break;
        }
    }
    EXPECT_EQ(yielded, c.yielded);
}

// For "dir", the first P goes from the oldest line back to "dir /w", the second passes "copy a b"
// and yields "dir", the third wraps round. For "xyz", P takes 3 + 2 steps back, through dir /w,
// copy a b, dir and dir /w to copy a b, so the plain Next after it yields "dir /w". A prefix
// longer than a line does not match it, and an empty one matches them all.
INSTANTIATE_TEST_SUITE_P(
    Recall, HistoryMatchTest,
    ::testing::Values(
        MatchCase{"dir", "PPP", {"dir /w", "dir", "dir /w"}},
        MatchCase{"dir", "PPN", {"dir /w", "dir", "dir /w"}},
        MatchCase{"dir", "PPPN", {"dir /w", "dir", "dir /w", "dir"}},
        MatchCase{"di", "NN", {"dir /w", "dir"}},
        MatchCase{"dir /", "PP", {"dir /w", "dir /w"}},
        MatchCase{"xyz", "PN", {"xyz", "xyz"}},
        MatchCase{"xyz", "Pn", {"xyz", "dir /w"}},  // a miss takes count + 2 steps
        MatchCase{"DIR", "P", {"DIR"}},                  // case matters
        MatchCase{"dir /w and more", "P", {"dir /w and more"}},
        MatchCase{"", "PPPP", {"dir /w", "copy a b", "dir", "dir /w"}},
        MatchCase{"", "PN", {"dir /w", "dir"}}));

// With no lines to search, the answer is the prefix itself, empty or not, never a null pointer.
TEST(HistoryListTest, MatchOnAnEmptyHistory) {
    Owned<HistoryList> history;
    EXPECT_STREQ(PreviousMatch(*history), "");
    EXPECT_STREQ(NextMatch(*history), "");
    SetPrefix(*history, "di");
    EXPECT_STREQ(PreviousMatch(*history), "di");
    EXPECT_STREQ(NextMatch(*history), "di");
}

TEST(HistoryListTest, ListFormReadsOldestToNewest) {
    // history list: one PreviousMatch with the prefix empty, then NextMatch
    // LineCount times.
    Owned<HistoryList> history;
    for (const char* line : {"dir", "copy a b", "dir /w"}) AddLine(*history, line);
    // The empty prefix matches any line, so this moves the cursor to the newest one, and the first
    // NextMatch wraps to the oldest. Without it the listing would start at "copy a b".
    PreviousMatch(*history);
    Texts listed;
    for (int i = LineCount(*history); i > 0; --i) listed.emplace_back(NextMatch(*history));
    EXPECT_EQ(listed, (Texts{"dir", "copy a b", "dir /w"}));
}

}  // namespace
