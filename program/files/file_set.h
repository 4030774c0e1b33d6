// FileSet: the full, lower-case names that one wildcard argument matches,
// taken from DOS once before a command touches any file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "console/messages.h"
#include "core/string_list.h"
#include "vlplatform/dos.h"

struct CommandArgs;

// A set built from a pattern as typed; an unmatched pattern, a reserved device
// name or a bare directory ending in "\" give an empty set, and so does a
// pattern too long for DOS, which TooLong tells (it is never cut to fit).
class FileSetReader {
public:
    explicit FileSetReader(const char* pattern);
    ~FileSetReader();
    FileSetReader(const FileSetReader&) = delete;
    FileSetReader& operator=(const FileSetReader&) = delete;

    std::uint32_t Count() const { return set_->count; }
    bool TooLong() const { return tooLong_; }
    // The error code an empty set is reported with: "Path not Found '" for
    // a pattern too long for DOS, "Access Denied '" when DOS refused the
    // search, as in a directory that cannot be read or behind a link that
    // leaves its drive, else `notFound`.
    Err EmptyStatus(Err notFound) const {
        return tooLong_ ? Err::PathNotFound : refused_ ? Err::AccessDenied : notFound;
    }
    // The next name in order; after the last one, and for ever after, an empty text.
    const char* NextName();
    // The walk the file commands share: the next name into `name`, after the
    // poll of the interrupt key; false once the set is used up or the
    // command's status is no longer 0 (the interrupt key sets it to 15).
    bool NextToActOn(CommandArgs& args, char (&name)[80]);
    // KindOf the name NextName handed out last (`name`): a plain file or a
    // directory as its listing told it, which costs no lookup; anything else
    // is asked of DOS by name.
    std::uint8_t Kind(const char* name) const;

private:
    FileSet* set_;
    std::vector<dos::ListedKind> kinds_;  // of each name, in the set's order
    bool refused_ = false;
    bool tooLong_ = false;
};

// The DOS attributes of a name (ANSI); 0 when the query fails.
std::uint8_t AttributesOf(const char* name);
// Of those only kDirectory and kDevice, which need no stored attribute read:
// for the walks that pass over what holds no data to copy or move.
std::uint8_t KindOf(const char* name);
