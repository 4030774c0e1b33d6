// The front door of the DOS services: drives, directories, names, searches,
// attributes, and the operations on names.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "dos/hostpath.h"
#include "dos/names.h"
#include "dos/state.h"
#include "keyboard/codepage.h"
#include "vlplatform/dos.h"
#include "vlplatform/text.h"

namespace vlp::dosfs {

namespace {

// The form kept in cwd and measured against kMaxCurrentDir: no drive and no leading backslash, so
// {A, B} gives A\B and the root gives an empty string.
std::string Joined(const DosPath& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i) out += '\\';
        out += path[i];
    }
    return out;
}

}  // namespace

DosState& UnplacedState() {
    static DosState* state = [] {
        auto* s = new DosState;  // lives to process end: handles are flushed by ShutdownDos
        // Drives are indexed from 0 for A, so this makes the host's root drive C.
        s->drives[2] = MakeHostDirectoryDrive("/", "");
        // DOS closes what a program leaves open when it ends; buffered data must reach the files.
        std::atexit([] { UnplacedState().handles.CloseAll(); });
        return s;
    }();
    return *state;
}

DosState& State() {
    DosState& s = UnplacedState();
    // The start directory is chosen at the first real use, so drives set up through UnplacedState
    // before that take part in the choice.
    if (!s.placed) PlaceAtHostDirectory(s);
    return s;
}

// Records the code and hands it back, so that a service can fail in one return statement. Success
// does not clear the last error by itself; services that want that set kOk explicitly.
dos::Word Fail(dos::Word code) {
    State().error = code;
    return code;
}

// The common entry of the services that take a name. On kOk `drive` is not null. A rule left at
// zero switches its test off, and a trailing backslash is tested before a device name, so its code
// wins when both apply.
dos::Word EnterName(const char* text, ParsedName& name, Drive*& drive, NameRules rules) {
    DosState& s = State();
    name = s.Parse(text);
    drive = s.DriveFor(name);
    if (!drive) return Fail(dos::kPathNotFound);
    if (rules.trailing && name.trailing) return Fail(rules.trailing);
    if (rules.device && NamesDevice(name)) return Fail(rules.device);
    return dos::kOk;
}

namespace {

// Names asked for in turn mostly differ near their end (f00001.txt, f00002.txt):
// compared from there, a different one is told after a byte or few.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

const DosState::Parsed& DosState::Kept(const char* name) const {
    // A null name is treated as the empty one.
    const std::string_view typed = name ? name : "";
    for (const Parsed& kept : parsed_)
        if (kept.current == current && SameText(kept.name, typed) && kept.cwd == cwd[kept.parsed.drive]) return kept;
    // Slots are reused in turn, so the returned reference holds only until later calls come round
    // to the same slot.
    Parsed& slot = parsed_[nextParsed_++ % parsed_.size()];
    // Made in the spare buffer, which then trades places with the slot's: no
    // allocation once both have grown, and a name that points into the slot
    // (a kept expansion typed back) is read whole before anything changes.
    bool found = false;
    const bool keep = Expand(typed, spareFull_, found);
    // While the slot is being refilled it matches no current drive, so a half-made parse cannot be
    // found.
    slot.current = -1;
    slot.full.swap(spareFull_);
    ParseInto(typed, slot.full, found, slot.parsed);
    slot.name.assign(typed);
    slot.cwd = cwd[slot.parsed.drive];
    // A parse that looked host names up is good for this call only.
    slot.current = keep ? current : -1;
    return slot;
}

std::string DosState::ExpandLooking(std::string_view typed, bool& found) const {
    found = false;
    const HostNameLookup lookup = [this, &found](std::string_view dir, std::string_view component, std::string& dos) {
        Drive* drive = DriveAt(dir[0] - 'A');
        if (!drive) return false;
        DosPath path;
        for (std::size_t start = 3; start < dir.size();) {
            std::size_t end = dir.find('\\', start);
            if (end == std::string_view::npos) end = dir.size();
            path.emplace_back(dir.substr(start, end - start));
            start = end + 1;
        }
        // Typed names are in code page 437 and host names in UTF-8, so the component is converted
        // before the drive is asked.
        auto name = drive->DosNameOfHost(path, Cp437ToUtf8(component));
        if (!name) return false;
        dos = std::move(*name);
        // ParseInto uses this to lift the limit on the typed length, as the long name was replaced
        // by a short one.
        found = true;
        return true;
    };
    return ExpandName(typed, current, [this](int d) { return cwd[d]; }, &lookup);
}

// Returns whether the expansion may be kept. One that looked up host names depends on what the
// directories hold at that moment, so it returns false.
bool DosState::Expand(std::string_view typed, std::string& full, bool& found) const {
    found = false;
    if (TypedNeedsLookup(typed)) {
        full = ExpandLooking(typed, found);
        return false;
    }
    // Names of one directory differ in their last component: the directory
    // part's expansion is kept, by what it was made from, and the component
    // put after it. "." and ".." change the directory, so they take the
    // whole expansion.
    std::size_t cut = typed.size();
    while (cut > 0 && typed[cut - 1] != '\\' && typed[cut - 1] != '/') --cut;
    const std::string_view last = typed.substr(cut);
    // A name without a separator, such as F1.TXT or C:F1.TXT, has no directory part to keep and is
    // expanded whole.
    if (cut == 0 || last.empty() || last == "." || last == "..") {
        full = ExpandName(typed, current, [this](int d) { return cwd[d]; });
        return true;
    }
    const std::string_view dir = typed.substr(0, cut);
    const ParsedDir* dirFound = nullptr;
    for (const ParsedDir& d : parsedDirs_)
        if (d.current == current && SameText(d.dir, dir) && d.cwd == cwd[d.drive]) dirFound = &d;
    if (!dirFound) {
        ParsedDir& kept = parsedDirs_[nextParsedDir_++ % parsedDirs_.size()];
        kept.current = -1;
        kept.full = ExpandName(dir, current, [this](int d) { return cwd[d]; });
        // Taken from the expansion, since the typed part may name no drive; the directory
        // remembered below must be that drive's.
        kept.drive = kept.full[0] - 'A';
        kept.dir.assign(dir);
        kept.cwd = cwd[kept.drive];
        kept.current = current;
        dirFound = &kept;
    }
    // The directory's expansion ends in "\\", at the root as below it.
    full.assign(dirFound->full);
    AppendTypedComponent(full, last);
    return true;
}

void DosState::ParseInto(std::string_view typed, const std::string& full, bool found, ParsedName& out) const {
    out.drive = full[0] - 'A';
    // The expansion must fit in any case. The typed text must be short enough as well, unless a
    // host name was looked up in it.
    out.fits = (found || typed.size() <= kMaxFullName) && FitsDos(full);
    std::string_view rest = std::string_view(full).substr(3);
    out.trailing = !rest.empty() && rest.back() == '\\';
    // The output may be a reused slot, so the old components go first while the vector keeps its
    // storage.
    out.path.clear();
    out.path.reserve(std::size_t(std::count(rest.begin(), rest.end(), '\\')) + 1);
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find('\\', start);
        if (end == std::string_view::npos) end = rest.size();
        if (end > start) out.path.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
}

void PlaceAtHostDirectory(DosState& state) {
    // Set before any work, so that a call to State() from further down would not start the placing
    // again.
    state.placed = true;
    state.deepStartDrive = -1;
    char buffer[PATH_MAX];
    // Without a readable host directory the current drive and directory stay as they are.
    if (!getcwd(buffer, sizeof buffer)) return;
    std::string cwd = buffer;
    int best = -1;
    std::size_t bestLength = 0;
    for (int d = 0; d < 26; ++d) {
        Drive* drive = state.DriveAt(d);
        if (!drive || !drive->Ready()) continue;
        std::string root = drive->HostRoot();
        // The separator after the root is checked, so /home/u2 is not taken to be below /home/u.
        bool below = root == "/" || cwd == root || (cwd.size() > root.size() && cwd.compare(0, root.size(), root) == 0 && cwd[root.size()] == '/');
        // The longest root wins: with drives at / and /home/u, a start in /home/u/src lands on the
        // second. Between equal roots the lower letter stays.
        if (below && (best < 0 || root.size() > bestLength)) {
            best = d;
            bestLength = root.size();
        }
    }
    if (best < 0) return;
    auto path = state.drives[best]->DosPathOf(cwd);
    // If the drive has no DOS form for the directory, the start is the drive's root.
    DosPath dir = path.value_or(DosPath{});
    if (Joined(dir).size() > kMaxCurrentDir) {
        // Too deep for a DOS current directory: the start directory becomes a
        // drive of its own, as a [drives] mapping would make it, and the user
        // starts there rather than somewhere above it.
        for (int d = 3; d < 26; ++d) {
            // The search starts at D, and a letter in use is never replaced.
            if (state.drives[d]) continue;
            state.drives[d] = MakeHostDirectoryDrive(cwd, "");
            state.current = d;
            // The start directory is the root of the new drive, so the current directory there is
            // empty.
            state.cwd[d].clear();
            state.deepStartDrive = d;
            return;
        }
        // No letter is free: the nearest ancestor that fits.
        while (!dir.empty() && Joined(dir).size() > kMaxCurrentDir) dir.pop_back();
    }
    state.current = best;
    state.cwd[best] = Joined(dir);
}

std::optional<std::string> DosFormOf(DosState& state, const std::string& hostPath) {
    int best = -1;
    std::size_t bestDepth = 0;
    std::optional<DosPath> bestPath;
    for (int d = 0; d < 26; ++d) {
        Drive* drive = state.DriveAt(d);
        if (!drive) continue;
        auto path = drive->DosPathOf(hostPath);
        if (!path) continue;
        const std::string root = drive->HostRoot();
        // Depth is the number of separators in the root: 0 for /, 2 for /home/u.
        std::size_t depth = root == "/" ? 0 : std::size_t(std::count(root.begin(), root.end(), '/'));
        // The drive with the deepest root gives the name, as its path leaves out the most. Equal
        // depths are settled by the shorter DOS path, then by the lower letter.
        if (best < 0 || depth > bestDepth || (depth == bestDepth && path->size() < bestPath->size())) {
            best = d;
            bestDepth = depth;
            bestPath = std::move(path);
        }
    }
    if (best < 0) return std::nullopt;
    return std::string(1, char('A' + best)) + ":\\" + Joined(*bestPath);
}

// ---- searches ----

std::uint32_t SearchTable::Add(std::unique_ptr<Search> search) {
    std::size_t pick = 0;
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (!slots_[i].search) {
            pick = i;
            break;
        }
        // With no free slot, the search unused for longest gives way; its id then finds nothing,
        // and FindNext reports kNoMoreFiles.
        if (slots_[i].lastUse < slots_[pick].lastUse) pick = i;
    }
    Slot& slot = slots_[pick];
    slot.search = std::move(search);
    slot.generation = std::uint16_t(slot.generation + 1 ? slot.generation + 1 : 1);
    slot.lastUse = ++tick_;
    // The slot number plus one sits in the low half and the generation in the high half: slot 0 in
    // generation 3 gives 0x00030001. The low half is not 0, so an id never equals the 0 that
    // FindData uses for no search.
    return std::uint32_t(pick + 1) | (std::uint32_t(slot.generation) << 16);
}

Search* SearchTable::Get(std::uint32_t id) {
    // For id 0 the subtraction wraps to a huge index, which the bound below rejects.
    std::size_t index = (id & 0xFFFF) - 1;
    if (index >= kSlots) return nullptr;
    Slot& slot = slots_[index];
    // A slot refilled since the id was given out has another generation, so an old id does not
    // reach the new search.
    if (!slot.search || slot.generation != (id >> 16)) return nullptr;
    slot.lastUse = ++tick_;
    return slot.search.get();
}

void SearchTable::Release(std::uint32_t id) {
    // Get checks the id first, so releasing an old one leaves the slot's present search alone.
    if (Get(id)) slots_[(id & 0xFFFF) - 1].search.reset();
}

void SearchTable::Clear() {
    for (Slot& slot : slots_) slot.search.reset();
}

}  // namespace vlp::dosfs

namespace vlp {

std::optional<std::string> DosToHostPath(const char* dosName) {
    dosfs::DosState& s = dosfs::State();
    dosfs::ParsedName p = s.Parse(dosName);
    dosfs::Drive* drive = s.DriveFor(p);
    if (!drive) return std::nullopt;
    return drive->HostPath(p.path);
}

std::optional<std::string> HostToDosPath(const std::string& hostPath) {
    std::string absolute = hostPath;
    if (absolute.empty()) return std::nullopt;
    if (absolute[0] != '/') {
        char buffer[PATH_MAX];
        if (!getcwd(buffer, sizeof buffer)) return std::nullopt;
        // A relative path is taken from the host's current directory, not from the DOS one.
        absolute = std::string(buffer) + "/" + absolute;
    }
    return dosfs::DosFormOf(dosfs::State(), absolute);
}

const char* DosEnvironmentBlock() {
    dosfs::DosState& s = dosfs::State();
    // The process environment is read at the first call only; later calls return the block held in
    // the state.
    if (!s.environmentLoaded) {
        s.environment.Load(environ);
        s.environmentLoaded = true;
    }
    return s.environment.Block().data();
}

}  // namespace vlp

namespace dos {

using vlp::dosfs::EnterName;
using vlp::dosfs::Fail;
using vlp::dosfs::ParsedName;
using vlp::dosfs::State;

Word DosError() { return State().error; }
void ClearDosError() { State().error = kOk; }
void SetDosError(Word code) { State().error = code; }

Byte CurrentDrive() { return Byte(State().current); }

Word SetCurrentDrive(Byte drive) {
    auto& s = State();
    if (!s.DriveAt(drive)) return Fail(kInvalidDrive);
    s.current = drive;
    return kOk;
}

bool DriveExists(Byte drive) { return State().DriveAt(drive) != nullptr; }

bool DeepStartDirectory(Byte& drive, char* hostPath, std::size_t size) {
    auto& s = State();
    // With no drive added for a deep start the number is -1, for which DriveAt has to give null.
    auto* d = s.DriveAt(s.deepStartDrive);
    if (!d) return false;
    drive = Byte(s.deepStartDrive);
    CopyTruncated(vlp::Utf8ToCp437(d->HostRoot()), hostPath, size);
    return true;
}

bool DriveHostDirectory(Byte drive, char* hostPath, std::size_t size) {
    auto* d = State().DriveAt(drive);
    if (!d) return false;
    CopyTruncated(vlp::Utf8ToCp437(d->HostRoot()), hostPath, size);
    return true;
}

bool DriveReady(Byte drive) {
    auto* d = State().DriveAt(drive);
    return d && d->Ready();
}

Word GetCurrentDir(Byte drive, char* buffer) {
    auto& s = State();
    // Here 0 means the current drive and 1 means A, while SetCurrentDrive and DriveExists count
    // from 0 for A.
    int index = drive == 0 ? s.current : drive - 1;
    auto* d = s.DriveAt(index);
    if (!d) return Fail(kInvalidDrive);
    if (!d->Ready()) return Fail(kDriveNotReady);
    CopyTruncated(s.cwd[index], buffer, 65);
    return kOk;
}

Word ChangeDir(const char* path) {
    auto& s = State();
    ParsedName p;
    vlp::dosfs::Drive* d;
    // Every check comes before the assignment at the end, so a failed call leaves the directory as
    // it was. Only the named drive's directory changes: D:\X given on C does not switch to D.
    if (Word e = EnterName(path, p, d, {.device = kPathNotFound})) return e;
    if (Word e = d->CheckDirectory(p.path)) return Fail(e);
    std::string dir = vlp::dosfs::Joined(p.path);
    if (dir.size() > vlp::dosfs::kMaxCurrentDir) return Fail(kPathNotFound);
    s.cwd[p.drive] = dir;
    return kOk;
}

Word MakeDir(const char* path) {
    ParsedName p;
    vlp::dosfs::Drive* d;
    if (Word e = EnterName(path, p, d, {.device = kAccessDenied})) return e;
    // A directory too deep to be made current could not be used either.
    if (vlp::dosfs::Joined(p.path).size() > vlp::dosfs::kMaxCurrentDir) return Fail(kPathNotFound);
    if (Word e = d->MakeDir(p.path)) return Fail(e);
    return kOk;
}

Word RemoveDir(const char* path) {
    auto& s = State();
    ParsedName p;
    vlp::dosfs::Drive* d;
    if (Word e = EnterName(path, p, d, {.device = kPathNotFound})) return e;
    if (p.path.empty() || vlp::dosfs::Joined(p.path) == s.cwd[p.drive]) {
        // The root and the drive's current directory cannot be removed, but a drive that is not
        // ready reports that first.
        if (!d->Ready()) return Fail(kDriveNotReady);
        return Fail(kCurrentDirectory);
    }
    if (Word e = d->RemoveDir(p.path)) return Fail(e);
    return kOk;
}

void FullPath(const char* name, char* result) {
    auto& s = State();
    std::string_view typed = name ? name : "";
    // Longer input is cut to 79 characters before it is expanded, and no error is recorded;
    // ExpandPath is the call that refuses a name that does not fit.
    typed = typed.substr(0, 79);
    bool found = false;
    std::string full = vlp::dosfs::TypedNeedsLookup(typed)
                           ? s.ExpandLooking(typed, found)
                           : vlp::dosfs::ExpandName(typed, s.current, [&s](int d) { return s.cwd[d]; });
    CopyTruncated(full, result, 80);
}

Word ExpandPath(const char* name, char* result) {
    // Parse's own test of fit on its own expansion (a name that fits is not
    // cut by FullPath): a destination checked here is then parsed once for
    // its identity and its create.
    const vlp::dosfs::DosState::Parsed& kept = State().Kept(name);
    if (!kept.parsed.fits) {
        if (result) result[0] = '\0';
        return Fail(kPathNotFound);
    }
    CopyTruncated(kept.full, result, 80);
    return kOk;
}

void SplitPath(const char* path, char* dir, char* name, char* ext) {
    vlp::dosfs::SplitName parts = vlp::dosfs::Split(path ? path : "");
    // No sizes are passed in, so the caller's buffers must hold at least 68, 9 and 5 bytes.
    CopyTruncated(parts.dir, dir, 68);
    CopyTruncated(parts.name, name, 9);
    CopyTruncated(parts.ext, ext, 5);
}

Word FindFirst(const char* pattern, Byte attr, FindData& data) {
    auto& s = State();
    if (data.search) s.searches.Release(data.search);  // the record starts afresh
    data.search = 0;
    ParsedName p;
    vlp::dosfs::Drive* d;
    if (Word e = EnterName(pattern, p, d)) return e;
    std::string name;
    // The last component is the pattern and the rest the directory: C:\DIR\A.TXT searches DIR for
    // A.TXT. With a trailing backslash or at the root, the pattern stays empty.
    if (!p.trailing && !p.path.empty()) {
        name = std::move(p.path.back());
        p.path.pop_back();
    }
    std::unique_ptr<vlp::dosfs::Search> search;
    if (Word e = d->StartSearch(p.path, name, attr, search)) return Fail(e);
    // The first match is fetched before the search is registered, so a search that finds nothing
    // takes no slot and leaves data.search at 0.
    if (Word e = search->Next(data)) return Fail(e);
    data.search = s.searches.Add(std::move(search));
    s.error = kOk;
    return kOk;
}

Word FindNext(FindData& data) {
    auto& s = State();
    vlp::dosfs::Search* search = data.search ? s.searches.Get(data.search) : nullptr;
    if (!search) return Fail(kNoMoreFiles);
    if (Word e = search->Next(data)) {
        // A finished search gives its slot back at once; with the id at 0, further calls answer
        // kNoMoreFiles without asking the drive. Success, unlike in FindFirst, leaves the last
        // error as it was.
        s.searches.Release(data.search);
        data.search = 0;
        return Fail(e);
    }
    return kOk;
}

Word FindNames(const char* pattern, void (*each)(const char* name, ListedKind kind, void* context), void* context) {
    auto& s = State();
    ParsedName p;
    vlp::dosfs::Drive* d;
    if (Word e = EnterName(pattern, p, d)) return e;
    std::string name;
    if (!p.trailing && !p.path.empty()) {
        name = std::move(p.path.back());
        p.path.pop_back();
    }
    std::vector<vlp::dosfs::Drive::Name> names;
    if (Word e = d->ListNames(p.path, name, names)) return Fail(e);
    if (names.empty()) return Fail(kNoMoreFiles);
    // The list is complete before the first callback, so changes the callback makes to the
    // directory do not disturb the walk. The name pointer is good only during the call, as the
    // list is local.
    for (const auto& n : names) each(n.dos.c_str(), n.kind, context);
    s.error = kOk;
    return kOk;
}

bool FindHostName(const FindData& data, char* buffer, std::size_t size) {
    // This works only while the search is live: once FindNext has failed or FindClose was called,
    // the result is false. Asking also counts as a use, which delays the slot's reuse.
    vlp::dosfs::Search* search = data.search ? State().searches.Get(data.search) : nullptr;
    const std::string_view host = search ? search->HostName() : std::string_view();
    if (host.empty() || size == 0) return false;
    std::string ansi = vlp::Utf8ToCp1252(host);
    // Control characters and 0x7F become question marks, so a line feed in a host name cannot
    // break the line it is shown on.
    for (char& c : ansi)
        if (std::uint8_t(c) < 0x20 || c == 0x7F) c = '?';
    CopyTruncated(ansi, buffer, size);
    return true;
}

void FindClose(FindData& data) {
    if (data.search) State().searches.Release(data.search);
    // With the id at 0, a second close does nothing.
    data.search = 0;
}

namespace {

Word AttrOf(const char* path, Byte& attr, bool stored) {
    auto& s = State();
    ParsedName p;
    vlp::dosfs::Drive* d;
    if (Word e = EnterName(path, p, d)) return e;
    // A device name is answered here with no attribute bits, and the drive is not asked.
    if (vlp::dosfs::NamesDevice(p)) {
        attr = 0;
    } else if (Word e = d->GetAttr(p.path, attr, stored)) {
        return Fail(e);
    }
    s.error = kOk;
    return kOk;
}

}  // namespace

Word GetAttr(const char* path, Byte& attr) { return AttrOf(path, attr, true); }

Word GetKind(const char* path, Byte& attr) {
    const Word e = AttrOf(path, attr, false);
    // Only the bits that tell the kind are left, which is why AttrOf is called with `stored` off.
    if (e == kOk) attr &= kDirectory | kDevice;
    return e;
}

Word SetAttr(const char* path, Byte attr) {
    auto& s = State();
    ParsedName p;
    vlp::dosfs::Drive* d;
    if (Word e = EnterName(path, p, d, {.trailing = kAccessDenied, .device = kAccessDenied})) return e;
    if (Word e = d->SetAttr(p.path, attr)) return Fail(e);
    s.error = kOk;
    return kOk;
}

Word Delete(const char* path) {
    ParsedName p;
    vlp::dosfs::Drive* d;
    if (Word e = EnterName(path, p, d, {.trailing = kPathNotFound, .device = kAccessDenied})) return e;
    if (Word e = d->Delete(p.path)) return Fail(e);
    return kOk;
}

Word Rename(const char* from, const char* to) {
    ParsedName a, b;
    vlp::dosfs::Drive *d, *other;
    if (Word e = EnterName(from, a, d)) return e;
    if (Word e = EnterName(to, b, other)) return e;
    // Compared before the other tests, so names on two drives give kNotSameDevice even if one of
    // them is a device. Past this point one drive serves both paths.
    if (a.drive != b.drive) return Fail(kNotSameDevice);
    if (a.trailing || b.trailing) return Fail(kPathNotFound);
    if (vlp::dosfs::NamesDevice(a) || vlp::dosfs::NamesDevice(b))
        return Fail(kAccessDenied);
    if (Word e = d->Rename(a.path, b.path)) return Fail(e);
    return kOk;
}

namespace {

vlp::dosfs::Drive* DriveByNumber(Byte drive) {
    auto& s = State();
    return s.DriveAt(drive == 0 ? s.current : drive - 1);
}

}  // namespace

Word GetDiskFree(Byte drive, DiskFree& info) {
    // Filled in before the checks, so a failed call leaves these values and not old ones.
    info = DiskFree{0xFFFF, 0, 0, 0};
    auto* d = DriveByNumber(drive);
    if (!d) return Fail(kInvalidDrive);
    vlp::dosfs::SpaceInfo space;
    if (Word e = d->Space(space)) return Fail(e);
    // A drive that reports a cluster size of 0 is taken as 1, which keeps the divisions below
    // defined.
    std::uint64_t cluster = std::max<std::uint64_t>(space.clusterBytes, 1);
    // A cluster of 4096 bytes becomes 8 sectors of 512. One of 1000 bytes is no multiple of 512
    // and is given as a single sector of 1000.
    if (cluster % 512 == 0 && cluster / 512 <= 0xFFFF) {
        info.bytesPerSector = 512;
        info.sectorsPerCluster = Word(cluster / 512);
    } else {
        info.bytesPerSector = Word(std::min<std::uint64_t>(cluster, 0xFFFF));
        info.sectorsPerCluster = 1;
    }
    // Counts are capped at 65535, so with 4096-byte clusters at most 268431360 bytes show;
    // DiskFreeBytes gives the uncapped number.
    info.availableClusters = Word(std::min<std::uint64_t>(space.freeBytes / cluster, 0xFFFF));
    info.totalClusters = Word(std::min<std::uint64_t>(space.totalBytes / cluster, 0xFFFF));
    return kOk;
}

std::int64_t DiskFreeBytes(Byte drive) {
    auto* d = DriveByNumber(drive);
    vlp::dosfs::SpaceInfo space;
    // Any error becomes -1 and is not passed to Fail, so DosError keeps its earlier value.
    if (!d || d->Space(space)) return -1;
    return std::int64_t(space.freeBytes);
}

std::int64_t DiskSizeBytes(Byte drive) {
    auto* d = DriveByNumber(drive);
    vlp::dosfs::SpaceInfo space;
    if (!d || d->Space(space)) return -1;
    return std::int64_t(space.totalBytes);
}

bool GetMediaSerial(Byte drive, std::uint32_t& serial) {
    auto* d = DriveByNumber(drive);
    if (!d) return false;
    auto value = d->Serial();
    // Without a serial number the caller's variable is left untouched.
    if (!value) return false;
    serial = *value;
    return true;
}

}  // namespace dos
