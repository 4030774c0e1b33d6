// The DOS layer's state, owned by one object: the drive table with the
// current drive and directories, the error state, the searches in progress,
// the open handles, the clock and the environment.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/drive.h"

namespace vlp::dosfs {

// A DOS name after expansion.
struct ParsedName {
    int drive = 0;     // 0 = A
    DosPath path;      // components below the root
    bool trailing = false;  // the text ended in a backslash
    bool fits = true;       // typed and expanded within DOS's limits
};

// The searches in progress. Bounded: when full, the one used longest ago is
// dropped; its FindData then answers "no more files".
class SearchTable {
public:
    std::uint32_t Add(std::unique_ptr<Search> search);
    Search* Get(std::uint32_t id);
    void Release(std::uint32_t id);
    void Clear();

private:
    static constexpr std::size_t kSlots = 256;
    struct Slot {
        std::unique_ptr<Search> search;
        std::uint16_t generation = 0;
        std::uint64_t lastUse = 0;
    };
    std::array<Slot, kSlots> slots_;
    std::uint64_t tick_ = 0;
};

class FileHandleTable {
public:
    static constexpr dos::Handle kFirst = 5;  // 0-4 are the standard handles
    static constexpr std::size_t kMax = 250;
    // kNoHandle when the table is full.
    dos::Handle Add(std::unique_ptr<File> file);
    File* Get(dos::Handle handle);
    std::unique_ptr<File> Take(dos::Handle handle);
    void CloseAll();

private:
    std::vector<std::unique_ptr<File>> files_;
};

// The DOS clock: the host clock plus an offset, or a time held still.
class DosClock {
public:
    // Nanoseconds since the epoch as DOS sees them.
    std::int64_t Now() const;
    void Move(std::int64_t deltaNs);
    void Hold(std::int64_t atNs);

private:
    std::int64_t offsetNs_ = 0;
    std::optional<std::int64_t> heldNs_;
};

class DosEnvironment {
public:
    void Load(char** hostEnvironment);  // PATH translated to DOS form
    const char* Get(std::string_view name) const;
    void Set(const std::string& name, const char* value);
    const std::string& Block();  // "NAME=value\0...\0\0"

private:
    std::vector<std::string> entries_;  // "NAME=value"
    std::string block_;
    bool blockValid_ = false;
};

struct DosState {
    std::array<std::unique_ptr<Drive>, 26> drives;
    std::array<std::string, 26> cwd;  // "" at the root, "WORK\SRC" below
    int current = 2;
    int deepStartDrive = -1;  // the drive made for a start directory too deep for C: and the others
    dos::Word error = 0;
    bool verify = false;
    bool environmentLoaded = false;
    bool placed = false;  // the start drive and directory are set
    SearchTable searches;
    FileHandleTable handles;
    DosClock clock;
    DosEnvironment environment;
    // The lookup window open now (dos::LookupWindow), 0 when none, and how
    // many have been opened.
    std::uint64_t lookupWindow = 0;
    std::uint64_t lookupWindows = 0;

    Drive* DriveAt(int drive) const { return drive >= 0 && drive < 26 ? drives[drive].get() : nullptr; }
    // The drive a name call acts on: none for a name beyond DOS's limits,
    // which every such call then refuses with "path not found".
    Drive* DriveFor(const ParsedName& name) const { return name.fits ? DriveAt(name.drive) : nullptr; }
    ParsedName Parse(const char* name) const { return Kept(name).parsed; }
    // The last names parsed: one file's calls name the same source and
    // destination again (its fit, its identity, its open or create). A
    // parse depends only on the name, the current drive and the current
    // directory of the drive it names, so those are what an answer is kept by.
    struct Parsed {
        std::string name;
        int current = -1;  // -1: holds nothing
        std::string cwd;
        std::string full;  // the expansion the parse was made from
        ParsedName parsed;
    };
    // Parse's answer as kept, without a copy of its components: good until
    // the next parse, so only for a caller that parses nothing more while it
    // holds it.
    const Parsed& Kept(const char* name) const;
    // ExpandName with the drives' host names looked up, for a name that
    // TypedNeedsLookup; `found` says whether a typed host name was found.
    std::string ExpandLooking(std::string_view typed, bool& found) const;

private:
    mutable std::array<Parsed, 4> parsed_;
    // ExpandName against the current drive and directories, into `full`;
    // false when the expansion looked host names up (TypedNeedsLookup),
    // so that it holds only for now and is not kept. `found` says whether
    // a typed host name was found.
    bool Expand(std::string_view typed, std::string& full, bool& found) const;
    // The parse of `typed` from its expansion `full`, into `out`; a typed
    // host name found makes the limits those of the expansion alone.
    void ParseInto(std::string_view typed, const std::string& full, bool found, ParsedName& out) const;
    mutable std::string spareFull_;
    // The directory parts of the latest names expanded (a copy's source and
    // destination), and their expansions.
    struct ParsedDir {
        std::string dir;
        int current = -1;  // -1: holds nothing
        int drive = 0;
        std::string cwd;
        std::string full;
    };
    mutable std::array<ParsedDir, 2> parsedDirs_;
    mutable std::size_t nextParsedDir_ = 0;
    mutable std::size_t nextParsed_ = 0;
};

// The one state; before InitDos it holds the default table (C: = "/", the
// start directory from the host's current directory).
DosState& State();
// The state as made, before any placing: for InitDos, which places the
// drives it makes itself (placing the default table first would walk the
// start directory twice).
DosState& UnplacedState();
// Sets the start drive and directory from the host's current directory.
void PlaceAtHostDirectory(DosState& state);
// The DOS form "X:\DIR\SUB" of a host path, using the drive whose root holds
// it most closely.
std::optional<std::string> DosFormOf(DosState& state, const std::string& hostPath);

// Records `code` in the error state and returns it.
dos::Word Fail(dos::Word code);

// The front door of a DOS call on one name: the name parsed into `name`,
// its drive into `drive`. It fails (as Fail) with kPathNotFound when the
// name reaches no drive, then with `trailing` when it ends in a backslash
// and with `device` when it names a device (NamesDevice); kOk lets either
// pass.
struct NameRules {
    dos::Word trailing = dos::kOk;
    dos::Word device = dos::kOk;
};
dos::Word EnterName(const char* text, ParsedName& name, Drive*& drive, NameRules rules = {});

// Whether a parsed name reaches the device its last component names. As DOS
// reads it, "dir\nul" is the device only when dir is a directory on that
// drive; "f.txt\nul", "nodir\nul" and "q:\nul" without a drive Q: name
// nothing, so they go on to the drive as file names and are not found.
bool NamesDevice(const ParsedName& name);

}  // namespace vlp::dosfs
