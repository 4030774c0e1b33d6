// StringList: the interpreter's lists of owned texts (history, aliases,
// variables, completion candidates, file sets).
//
// A list is an unsorted ring of entries in the order they were added, with a
// cursor that Next and Previous move one step (wrapping at either end) before
// they yield. The record layout is vllib::StringListRecord, because the
// library's parameter substitution walks the VariableList through it; each
// kind below is that record followed by its own fields.
//
// Invariants of the ring:
//   - last is null exactly when the list is empty; otherwise last->next is the
//     first (oldest) entry, and the first entry's previous is null.
//   - every entry's text is a new[] copy owned by the entry.
//   - the cursor points at an entry whenever the list is not empty (Append and
//     RemovePair rewind it); it means nothing while the list is empty.
//
// A yielded text is the entry's own copy (or a static empty text, or the
// HistoryList's prefix buffer) and stays valid only until the list changes:
// copy it before changing the list.
//
// Allocation failure: the lists assume every allocation succeeds. new throws
// std::bad_alloc, which the program does not catch and treats as fatal.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vllib/records.h"

namespace vllib {

// The kind's table of virtual operations; Rewind is its only slot.
struct StringListKind {
    void (*rewind)(StringListRecord& list);
};

}  // namespace vllib

// The plain kind: Rewind puts the cursor on the first entry.
struct StringList : vllib::StringListRecord {
    StringList();
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;
};

// AliasList and VariableList: a plain StringList holding name and value pairs
// as two consecutive entries (names at entries 1, 3, 5 … from the first).
struct PairList : StringList {};

// The command history. Rewind also empties the prefix.
struct HistoryList : vllib::StringListRecord {
    static constexpr int kPrefixSize = 256;  // 255 characters and the NUL

    std::uint8_t limit = 30;
    char prefix[kPrefixSize] = {};

    HistoryList();
    HistoryList(const HistoryList&) = delete;
    HistoryList& operator=(const HistoryList&) = delete;
};

// File-name completion candidates. position: the number of the entry (from 1)
// handed out last; Rewind sets it to 0.
struct CompletionList : vllib::StringListRecord {
    std::uint32_t position = 0;
    // Where the candidates lie (OEM, ending in "\\"), and how long the typed
    // directory part is that each candidate begins with: a candidate's
    // attributes are looked at only when it is offered.
    std::string directory;
    std::uint32_t typed = 0;

    CompletionList();
    CompletionList(const CompletionList&) = delete;
    CompletionList& operator=(const CompletionList&) = delete;
};

// The names one wildcard argument matches. readPosition counts the names
// handed out; Rewind leaves it alone.
struct FileSet : vllib::StringListRecord {
    std::int32_t readPosition = 0;

    FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
};

template <class Kind>
concept StringListKindType = std::derived_from<Kind, vllib::StringListRecord> &&
                             !std::same_as<Kind, vllib::StringListRecord>;

// ---- all kinds ----

// A new, empty list of the kind in growing mode (a HistoryList with limit 30
// and an empty prefix). Release it with Destroy(list, true).
template <StringListKindType Kind>
Kind* CreateStringList() {
    return new Kind;
}

// Makes the record a new, empty list again, in place (history clear). The
// entries must have been released first with Destroy(list, false).
template <StringListKindType Kind>
void CreateStringList(Kind& list) {
    std::destroy_at(&list);
    std::construct_at(&list);
}

// Adds a copy of text as the new last entry; in bounded mode the first entry
// is dropped. Rewinds through the kind.
void Append(vllib::StringListRecord& list, const char* text);

// Move the cursor one entry forward / back (wrapping) and yield its text; an
// empty text, with nothing changed, when the list is empty.
const char* Next(vllib::StringListRecord& list);
const char* Previous(vllib::StringListRecord& list);

// Through the kind: the cursor goes to the first entry, and the kind resets
// its own state.
void Rewind(vllib::StringListRecord& list);

// Releases every entry and its text (only while holdsEntries is set).
void ReleaseEntries(vllib::StringListRecord& list);

// Releases the entries, then the record itself when asked. Takes the list by
// its own kind so that the record is released as what it was created as.
template <StringListKindType Kind>
void Destroy(Kind& list, bool releaseRecord) {
    ReleaseEntries(list);
    if (releaseRecord) delete &list;
}

// ---- pair lists (AliasList, VariableList) ----

// definition: a name (the leading run of path characters), separators, a
// value (the rest, unchanged). Stores the name in lower case and appends the
// pair as the last one; true when a pair of that name was replaced.
bool SetPair(StringList& list, const char* definition);

// The value of the pair whose name equals name (A-Z without regard to case),
// or an empty text. Like the library's variable lookup, it reads the pairs
// from where the cursor rests, so the cursor must be on the first entry, where
// Append, RemovePair, FindValue and Rewind leave it; it leaves it there too.
const char* FindValue(StringList& list, const char* name);

// Removes the pair of that name; true when one was removed.
bool RemovePair(StringList& list, const char* name);

// ---- HistoryList ----

// Appends text unless it is empty; once the count has reached the limit the
// list stops growing for good. Rewinds through the kind.
void AddLine(HistoryList& list, const char* text);
void SetLimit(HistoryList& list, std::uint8_t limit);
std::uint8_t LineCount(const HistoryList& list);  // the count's low 8 bits
void SetPrefix(HistoryList& list, const char* text);  // at most 255 characters

// Step back / forward to the nearest entry that begins with the prefix (case
// matters); the prefix itself when none does.
const char* PreviousMatch(HistoryList& list);
const char* NextMatch(HistoryList& list);

// The lines kept, the oldest first (the history command's list).
std::vector<std::string> HistoryLines(HistoryList& history);
