#include "core/string_list.h"

#include <algorithm>
#include <cstring>

#include "core/text.h"
#include "vllib/vllib.h"

using vllib::StringEntry;
using vllib::StringListRecord;

namespace {

// Name and value of a pair each fit a 255-byte work buffer.
constexpr std::size_t kPairPartMax = 254;

const char kEmpty[] = "";

// Every text of an entry gets the room RoomFor its length: the sizes an
// allocator hands out anyway (24 bytes, then steps of 16), so a value that
// grows by a little (a counter of a batch loop) mostly stays in its room.
// Only this file gives entries their texts, and a text is rewritten in its
// block only when its room is no more than the old text's, so a block's room
// is known from the length of the text it holds.
constexpr std::size_t kLeastRoom = 24;

constexpr std::size_t RoomFor(std::size_t length) {
    const std::size_t bytes = length + 1;
    return bytes <= kLeastRoom ? kLeastRoom : (bytes - 8 + 15) / 16 * 16 + 8;
}

char* NewText(std::size_t length) { return new char[RoomFor(length)]; }

StringEntry* First(const StringListRecord& list) {
    return list.last ? list.last->next : nullptr;
}

void ReleaseEntry(StringEntry* entry) {
    delete[] entry->text;
    delete entry;
}

void RewindToFirst(StringListRecord& list) {
    if (list.last) list.cursor = First(list);
}

void RewindHistory(StringListRecord& list) {
    RewindToFirst(list);
    static_cast<HistoryList&>(list).prefix[0] = '\0';
}

void RewindCompletion(StringListRecord& list) {
    RewindToFirst(list);
    static_cast<CompletionList&>(list).position = 0;
}

const vllib::StringListKind kStringListKind{RewindToFirst};
const vllib::StringListKind kHistoryListKind{RewindHistory};
const vllib::StringListKind kCompletionListKind{RewindCompletion};
const vllib::StringListKind kFileSetKind{RewindToFirst};

// Takes the pair name -> value out of the ring. name's previous is null when
// name is the first entry; the first entry keeps a null previous afterwards.
void UnlinkPair(StringListRecord& list, StringEntry* name, StringEntry* value) {
    StringEntry* after = value->next;
    if (after == name) {  // the only pair
        list.last = nullptr;
        list.cursor = nullptr;
        list.holdsEntries = false;
    } else {
        StringEntry* first = First(list);
        if (value == list.last) list.last = name->previous;
        if (name == first) {
            after->previous = nullptr;
            list.last->next = after;
        } else {
            name->previous->next = after;
            if (after != first) after->previous = name->previous;
        }
    }
    ReleaseEntry(name);
    ReleaseEntry(value);
    list.count -= 2;
}

// The pair of that name when it is the only one of the name, as RemovePair
// walks the pairs; null otherwise (and for a lone entry).
StringEntry* SolePair(StringListRecord& list, std::string_view name) {
    if (list.count == 0 || !list.last || list.last->next == list.last) return nullptr;
    StringEntry* found = nullptr;
    StringEntry* entry = First(list);
    // Most names differ at once: their first letters tell them apart.
    const char initial = name.empty() ? 0 : LowerAZ(name[0]);
    for (unsigned pairs = list.count <= 2 ? 1 : list.count / 2; pairs > 0; --pairs) {
        if (LowerAZ(entry->text[0]) == initial && EqualNoCase(entry->text, name)) {
            if (found) return nullptr;
            found = entry;
        }
        entry = entry->next->next;
    }
    return found;
}

// The entry's text becomes a copy of `text` (`length` characters), in the old
// one's room when it fits.
void ReplaceText(StringEntry& entry, const char* text, std::size_t length) {
    if (RoomFor(length) > kLeastRoom && RoomFor(length) > RoomFor(std::strlen(entry.text))) {
        char* copy = NewText(length);
        delete[] entry.text;
        entry.text = copy;
    }
    std::memcpy(entry.text, text, length + 1);
}

// Moves the pair name -> value to the end of a growing ring, as taking it out
// and appending it again would; the texts stay where they are.
void MovePairToEnd(StringListRecord& list, StringEntry* name, StringEntry* value) {
    if (value == list.last) return;
    StringEntry* after = value->next;
    if (name == First(list)) {
        after->previous = nullptr;
        list.last->next = after;
    } else {
        name->previous->next = after;
        after->previous = name->previous;
    }
    StringEntry* first = First(list);
    name->previous = list.last;
    name->next = value;
    value->previous = name;
    value->next = first;
    list.last->next = name;
    list.last = value;
}

// Copies the text that starts at text and runs while keep(c) holds, at most
// kPairPartMax characters, `n` of them; returns where the run ended.
template <class Keep>
const char* CopyRun(char* out, const char* text, Keep keep, std::size_t& n) {
    n = 0;
    for (; *text && keep(*text); ++text) {
        if (n < kPairPartMax) out[n++] = *text;
    }
    out[n] = '\0';
    return text;
}

template <class Step>
const char* Match(HistoryList& list, Step step) {
    const std::size_t prefixLength = std::strlen(list.prefix);
    const char* text = step(list);
    if (prefixLength == 0) return text;
    auto matches = [&](const char* t) { return std::strncmp(t, list.prefix, prefixLength) == 0; };
    for (unsigned steps = 0; !matches(text) && steps < unsigned(list.count) + 1; ++steps) {
        text = step(list);
    }
    return matches(text) ? text : list.prefix;
}

}  // namespace

StringList::StringList() { kind = &kStringListKind; }
HistoryList::HistoryList() { kind = &kHistoryListKind; }
CompletionList::CompletionList() { kind = &kCompletionListKind; }
FileSet::FileSet() { kind = &kFileSetKind; }

void Append(StringListRecord& list, const char* text) {
    list.holdsEntries = true;
    const std::size_t length = std::strlen(text);
    char* copy = NewText(length);
    std::memcpy(copy, text, length + 1);
    StringEntry* entry;
    try {
        entry = new StringEntry{copy, nullptr, nullptr};
    } catch (...) {
        delete[] copy;
        throw;
    }

    if (!list.last) {
        entry->next = entry;
        list.last = entry;
        list.count = 1;
    } else {
        StringEntry* first = First(list);
        entry->previous = list.last;
        entry->next = first;
        list.last->next = entry;
        list.last = entry;
        if (list.growing) {
            ++list.count;
        } else {
            // Bounded: drop the oldest entry so that the length stays put.
            StringEntry* second = first->next;
            second->previous = nullptr;
            list.last->next = second;
            ReleaseEntry(first);
        }
    }
    Rewind(list);
}

const char* Next(StringListRecord& list) {
    if (list.count == 0 || !list.cursor) return kEmpty;
    list.cursor = list.cursor->next;
    return list.cursor->text;
}

const char* Previous(StringListRecord& list) {
    if (list.count == 0 || !list.cursor) return kEmpty;
    list.cursor = list.cursor->previous ? list.cursor->previous : list.last;
    return list.cursor->text;
}

void Rewind(StringListRecord& list) {
    list.kind->rewind(list);
}

void ReleaseEntries(StringListRecord& list) {
    if (!list.holdsEntries) return;
    // Walk the ring by its links: they, not the count, say where it ends.
    if (StringEntry* last = list.last) {
        StringEntry* entry = last->next;
        while (entry != last) {
            StringEntry* next = entry->next;
            ReleaseEntry(entry);
            entry = next;
        }
        ReleaseEntry(last);
    }
    list.count = 0;
    list.last = nullptr;
    list.cursor = nullptr;
}

bool SetPair(StringList& list, const char* definition) {
    // Both parts are copied before the old pair goes, so a definition that
    // points into the list itself stays readable.
    char name[kPairPartMax + 1];
    char value[kPairPartMax + 1];
    std::size_t nameLength = 0;
    const char* rest = CopyRun(name, definition, [](char c) { return ISPATHCHAR(c) != 0; }, nameLength);
    LowerInPlace(name);
    while (*rest && ISSPACECHAR(*rest)) ++rest;
    // The value is the rest, up to the part's limit.
    const std::size_t valueLength = std::min(std::strlen(rest), kPairPartMax);
    std::memcpy(value, rest, valueLength);
    value[valueLength] = '\0';

    // The only pair of the name goes to the end with its new value: the list
    // ends as removing the pair and appending a new one leaves it.
    if (StringEntry* pair = list.growing ? SolePair(list, std::string_view(name, nameLength)) : nullptr) {
        MovePairToEnd(list, pair, pair->next);
        ReplaceText(*pair, name, nameLength);
        ReplaceText(*pair->next, value, valueLength);
        Rewind(list);
        return true;
    }
    const bool replaced = RemovePair(list, name);
    Append(list, name);
    Append(list, value);
    return replaced;
}

const char* FindValue(StringList& list, const char* name) {
    const char* result = kEmpty;
    Next(list);
    for (unsigned pairs = list.count / 2; pairs > 0; --pairs) {
        if (EqualNoCase(Next(list), name)) {
            result = Next(list);
        } else {
            Next(list);
        }
    }
    Rewind(list);
    return result;
}

bool RemovePair(StringList& list, const char* name) {
    if (list.count == 0 || !list.last) return false;
    if (list.last->next == list.last) {  // a lone entry is no pair; match it as a name
        if (!EqualNoCase(list.last->text, name)) return false;
        ReleaseEntry(list.last);
        list.last = list.cursor = nullptr;
        list.holdsEntries = false;
        list.count = 0;
        Rewind(list);
        return true;
    }
    bool removed = false;
    const std::string_view wanted(name);
    StringEntry* entry = First(list);
    for (unsigned pairs = list.count <= 2 ? 1 : list.count / 2; pairs > 0; --pairs) {
        StringEntry* value = entry->next;
        StringEntry* following = value->next;
        if (EqualNoCase(entry->text, wanted)) {
            UnlinkPair(list, entry, value);
            Rewind(list);
            removed = true;
            if (!list.last) break;
        }
        entry = following;
    }
    return removed;
}

void AddLine(HistoryList& list, const char* text) {
    if (*text) Append(list, text);
    if (list.count >= list.limit) list.growing = false;
    Rewind(list);
}

void SetLimit(HistoryList& list, std::uint8_t limit) {
    list.limit = limit;
}

std::uint8_t LineCount(const HistoryList& list) {
    return std::uint8_t(list.count & 0xFF);
}

void SetPrefix(HistoryList& list, const char* text) {
    std::size_t length = std::strlen(text);
    if (length > HistoryList::kPrefixSize - 1) length = HistoryList::kPrefixSize - 1;
    std::memmove(list.prefix, text, length);
    list.prefix[length] = '\0';
}

const char* PreviousMatch(HistoryList& list) {
    return Match(list, [](HistoryList& l) { return Previous(l); });
}

const char* NextMatch(HistoryList& list) {
    return Match(list, [](HistoryList& l) { return Next(l); });
}

std::vector<std::string> HistoryLines(HistoryList& history) {
    Rewind(history);
    PreviousMatch(history);
    std::vector<std::string> lines;
    const int count = LineCount(history);
    for (int i = 0; i < count; ++i) lines.emplace_back(NextMatch(history));
    Rewind(history);
    return lines;
}
