// DOS attributes and file times of host entries. Read-only follows the
// owner's write permission and whether the current user may write; hidden, system and archive live in the extended
// attribute user.DOSATTRIB in the text form Samba reads ("0x22"), so they
// survive on shared folders.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "vlplatform/dos.h"

namespace vlp::dosfs {

enum class StoredState { Present, Absent, Unsupported };
struct StoredAttr {
    StoredState state = StoredState::Absent;
    dos::Byte bits = 0;
};

StoredAttr ReadStoredAttr(const std::string& hostPath);
// The same through a cache keyed by the entry's identity and change time
// (`st` its stat, just taken): a change of the attribute changes ctime, so
// listing a tree and then asking for each entry's attributes reads each
// attribute once. `nowNs` is the memo's clock (MemoClock) before the read.
StoredAttr ReadStoredAttr(const std::string& hostPath, const struct stat& st, std::int64_t nowNs);
// An entry the program has just made without a stored attribute, `st` its
// stat taken then: it is known to have none without reading.
void StoredAttrMade(const struct stat& st);
// The program's own change of a directory's entries has moved its ctime from
// `before` to that of `now`, not its attribute: a value read before the
// change still answers after it, as the directory's view does (a change by
// another process in the same instant goes unseen likewise).
void StoredAttrKept(const timespec& before, const struct stat& now);
// A listing of `count` entries begins: the cache makes room for them at once
// rather than growing on the way.
void ExpectStoredAttrs(std::size_t count);
// 0, or the errno of the failed write (ENOTSUP where the file system has no
// user extended attributes).
int WriteStoredAttr(const std::string& hostPath, dos::Byte bits, bool directory);

// Whether the current user may write the entry `name` in `dirFd` (AT_FDCWD
// and a path), `st` its stat: without the owner's write bit nobody may (the
// bit attrib sets and clears); with it the owner may, and anyone else as the
// host answers for them (group, others, access lists). A file system
// mounted read-only does not make its files read-only: writes to it fail
// as write-protected.
bool MayWrite(const struct stat& st, int dirFd, const char* name);

// The DOS attribute byte of an entry from its stat, its host name and its
// stored bits; read-only where the owner's write bit is off or `mayWrite`
// is false (MayWrite). Without stored bits a file counts as archive, a
// directory not. A pipe, socket or device node is system and kDevice,
// whatever is stored.
dos::Byte AttributesOf(const struct stat& st, std::string_view hostName, const StoredAttr& stored,
                       bool mayWrite = true);

// Host time <-> DOS packed date and time, in local time; times before 1980 or
// after 2107 are clamped to the ends of that range.
void PackTime(time_t t, dos::Word& time, dos::Word& date);
time_t UnpackTime(dos::Word time, dos::Word date);

}  // namespace vlp::dosfs
