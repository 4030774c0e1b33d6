// Answers of plain-name searches kept from one run to the next, in a hidden
// file of the Windows directory (see keptnames.cpp for its rules): each pairs
// a directory's identity and times with a DOS name and the host name that
// claims it (empty for none).
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace vlp::dosfs {

bool FindKeptName(const struct stat& st, const std::string& wanted, std::string& host);
// The other way round: the DOS name a kept answer gives `host`.
bool FindKeptDosName(const struct stat& st, const std::string& host, std::string& dos);
// Kept only when the listing (made at `builtNs`) was well after the
// directory's last change.
void KeepName(const struct stat& st, std::int64_t builtNs, const std::string& wanted, const std::string& host);
// Writes the answers kept for the next run, when there are new ones.
void FlushKeptNames();

}  // namespace vlp::dosfs
