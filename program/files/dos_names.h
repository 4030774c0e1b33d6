// DOS name services in the program's ANSI texts: the conversions to and from
// OEM happen here, once.
#pragma once

#include <cstddef>
#include <string>

#include "vlplatform/dos.h"
#include "vlplatform/text.h"

// A name converted to OEM for DOS, not cut to DOS's 79 characters: DOS refuses
// a longer one rather than act on a cut one. Beyond the 255 of a command line
// it is cut, still too long for DOS.
struct OemName {
    explicit OemName(const char* ansi);
    explicit OemName(const std::string& ansi) : OemName(ansi.c_str()) {}
    operator const char*() const { return text; }
    char text[256];
};

// Directory (67, with its trailing "\" or ":"), name (8), extension (4, with its period).
void SplitDosName(const char* path, char* dir, char* name, char* ext);
// The full upper-case name as DOS expands it, at most 79 characters; "" when
// the name as typed or its full form does not fit DOS's limits (79 characters,
// 67 for the directory part), so that no cut name is ever acted on.
std::string FullDosName(const char* name);
// Whether a name, as typed and expanded, fits DOS's limits; the file commands
// act on nothing that does not ("Path not Found '" for the names they are
// given, "Invalid Path '" for the destinations they form). An empty name,
// what MATCHWILDARG gives for a destination it cannot form, does not fit.
bool FitsDos(const char* name);
// True when a name typed from its drive's root ("c:\dir\file") fits DOS's
// limits as typed, which its full form then fits too; false says nothing,
// and FitsDos expands the name to learn.
bool FitsAsTyped(const char* name);
// DOS's limits: a full name, and its directory part with the last "\".
constexpr std::size_t kMaxDosName = 79;
constexpr std::size_t kMaxDosDirectory = 67;
// Searches a file first as given (relative to the current directory), then in each
// directory of PATH; the first that is neither a directory nor a volume label wins.
// Returns its name as found, or "" when there is none.
std::string SearchPath(const char* name);
// The same search, taking only a file that `accept` takes when it is found
// (the name as found is handed to it); the search goes on after one it refuses.
std::string SearchPath(const char* name, bool (*accept)(const std::string& found, void* context), void* context);
// Whether a file may give commands without being asked for (autoexec.vlb at
// start-up): dos::FileTrust of its name.
dos::Trust RunTrust(const std::string& name);
