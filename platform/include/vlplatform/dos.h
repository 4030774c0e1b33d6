// The platform's DOS services (the INT 21h family), over host directories.
// Names handed in and out are OEM (cp437) texts of at most 79 characters;
// every call that fails returns a DOS error code and records it in the DOS
// error state (DosError), which the callers read and clear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

using Word = std::uint16_t;
using Byte = std::uint8_t;

// DOS error codes.
constexpr Word kOk = 0;
constexpr Word kInvalidFunction = 1;
constexpr Word kFileNotFound = 2;
constexpr Word kPathNotFound = 3;
constexpr Word kTooManyOpenFiles = 4;
constexpr Word kAccessDenied = 5;
constexpr Word kInvalidHandle = 6;
constexpr Word kInsufficientMemory = 8;
constexpr Word kInvalidDrive = 15;
constexpr Word kCurrentDirectory = 16;  // attempt to remove the current directory
constexpr Word kNotSameDevice = 17;
constexpr Word kNoMoreFiles = 18;
constexpr Word kWriteProtect = 19;
constexpr Word kDriveNotReady = 21;
constexpr Word kWriteFault = 29;
constexpr Word kReadFault = 30;
constexpr Word kSharingViolation = 32;
constexpr Word kDiskFull = 39;  // DOS reports a short write; the platform also records this
constexpr Word kFileExists = 80;
// Not one of DOS's: a write past the host's limit on a file's size.
constexpr Word kFileTooLarge = 0x100;

// The DOS error state: the code of the last failed call, 0 after a success of
// the calls that set it (find-first, attributes, open), kept until cleared.
Word DosError();
void ClearDosError();
void SetDosError(Word code);

// File attributes.
constexpr Byte kReadOnly = 0x01;
constexpr Byte kHidden = 0x02;
constexpr Byte kSystem = 0x04;
constexpr Byte kVolumeId = 0x08;
constexpr Byte kDirectory = 0x10;
constexpr Byte kArchive = 0x20;
// Not a disk file: a device, named pipe or socket, shown with the system bit.
// It holds no data to copy and is never opened.
constexpr Byte kDevice = 0x40;
constexpr Byte kAnyFile = 0x3F;

// Drives: 0 = A, 1 = B, ... 25 = Z.
Byte CurrentDrive();
Word SetCurrentDrive(Byte drive);        // kInvalidDrive for an unmapped letter
bool DriveExists(Byte drive);            // mapped (whether or not ready)
bool DriveReady(Byte drive);             // mapped and its host directory exists
// When the start directory was too deep for a DOS current directory, the
// platform mapped it to the first free letter from D: and made that drive
// current: true with that drive (0 = A) and the host directory (OEM).
bool DeepStartDirectory(Byte& drive, char* hostPath, std::size_t size);
// The host directory that a mapped drive (0 = A) stands for, as OEM text;
// false for an unmapped letter.
bool DriveHostDirectory(Byte drive, char* hostPath, std::size_t size);
// Current directory of a drive (0 = current drive, 1 = A, ...), without drive and
// leading backslash ("" at the root, "WORK\SRC" below), upper case as DOS gives it.
Word GetCurrentDir(Byte drive, char* buffer /* 65 bytes */);
Word ChangeDir(const char* path);         // changes the current directory of the drive it names
Word MakeDir(const char* path);
Word RemoveDir(const char* path);

// Name expansion (TP FExpand): full upper-case name "C:\DIR\NAME.EXT" against the current
// drive and directory; "." and ".." resolved; components cut to 8.3; at most 79 characters.
void FullPath(const char* name, char* result /* 80 bytes */);
// The same expansion without the cut: kPathNotFound (and an empty result) when the name as
// given or its full form is longer than 79 characters, or the full form's directory part
// (with its "\") is longer than 67. Every name call below refuses such a name the same way
// instead of acting on a cut one, and a current directory is at most 63 characters.
Word ExpandPath(const char* name, char* result /* 80 bytes */);
// Name splitting (TP FSplit): directory up to and including the last "\" or ":" (67),
// name (8), extension with its period (4). Any of the outputs may be null.
void SplitPath(const char* path, char* dir /*68*/, char* name /*9*/, char* ext /*5*/);

// Find first and next over the 8.3 view.
struct FindData {
    Byte attr = 0;
    Word time = 0;           // DOS packed time
    Word date = 0;           // DOS packed date
    std::uint64_t size = 0;  // the whole size: files of 4 GiB and more are not clamped
    char name[13] = {};      // 8.3 name as DOS shows it, upper case, OEM
    // Search state, private to the platform.
    std::uint32_t search = 0;
};
Word FindFirst(const char* pattern, Byte attr, FindData& data);
Word FindNext(FindData& data);
void FindClose(FindData& data);  // releases the search (a finished search releases itself)
// The host's own name of the entry that find-first or find-next gave last in
// `data`, for showing beside its DOS name: in the Windows ANSI set (cp1252;
// characters it lacks, and controls, as '?'), not OEM, as it is never handed
// back to DOS. False for a label, "." and "..", and a search that has ended.
bool FindHostName(const FindData& data, char* buffer, std::size_t size);
// What a listing knows of an entry's kind without a stat of its own: a plain
// file (no link) as the directory itself tells, a directory (a link to one
// counts), or anything else (links to files, pipes, devices, unknown), which
// only a look at the entry tells.
enum class ListedKind : unsigned char { File, Directory, Other };
// The names alone of what find-first with mask 37h gives for `pattern`, in its
// order, without "." and "..", each as OEM text with its listed kind: for file
// sets and tree walks of big directories, which need no entry's size, time or
// other attributes. kNoMoreFiles when nothing matched, else as find-first.
Word FindNames(const char* pattern, void (*each)(const char* name, ListedKind kind, void* context), void* context);

// Attributes, dates and times.
Word GetAttr(const char* path, Byte& attr);
// Of GetAttr's bits only those the entry's type gives, kDirectory and
// kDevice (0 for a file), with the same errors; no stored attribute is read,
// so a walk that only passes over what holds no data costs no more than the
// entry's stat, which the open that follows takes again.
Word GetKind(const char* path, Byte& attr);
Word SetAttr(const char* path, Byte attr);

// Files and handles. Device names (NUL, CON, PRN, LPT1-3, AUX, COM1-4, CLOCK$) open the
// device: NUL discards, PRN and LPT1-3 write where WIN.INI [ports] says.
using Handle = std::int16_t;
constexpr Handle kNoHandle = -1;
enum class OpenMode : Byte { Read = 0, Write = 1, ReadWrite = 2 };
Word Open(const char* path, OpenMode mode, Handle& handle);
Word Create(const char* path, Byte attr, Handle& handle);  // creates or truncates
// Create for a copy of the existing file `source`. Over a file that exists,
// the data goes to a hidden file beside `path` that takes the old file's
// place (its attributes and mode carried over, its host name kept) only when
// Close finds it whole; Discard closes it instead, dropping what was written
// and leaving the old file as it was, and so does the end of the process. A
// new file whose DOS name is the source's own takes the source's host name,
// its long form and case, where that host name shows in the destination's
// directory by the same DOS name (a case twin of a name there may not);
// any other new file is made as Create makes it.
Word CreateCopy(const char* path, const char* source, Byte attr, Handle& handle);
Word Close(Handle handle);
Word Discard(Handle handle);  // elsewhere the same as Close
// Read and Write set `done` to the bytes moved; a short write means the disk is full.
Word Read(Handle handle, void* buffer, Word count, Word& done);
Word Write(Handle handle, const void* buffer, Word count, Word& done);
// Reads at `offset` of the file and leaves the handle's position where it was
// (one host call for a plain file; a device reads as Read does).
Word ReadAt(Handle handle, std::uint64_t offset, void* buffer, Word count, Word& done);
enum class SeekFrom : Byte { Start = 0, Current = 1, End = 2 };
// Host files reach past 4 GiB: positions and offsets are 64-bit.
Word Seek(Handle handle, std::int64_t offset, SeekFrom from, std::uint64_t& position);
// The DOS form (function 42h) with its 32-bit position: a position beyond
// 4 GiB is refused with kInvalidFunction and the file's position stays.
Word Seek(Handle handle, std::int32_t offset, SeekFrom from, std::uint32_t& position);
// Moves up to `count` bytes from `source`'s position to `dest`'s, both
// positions advancing, as Read and Write of the same bytes would: `read` is
// what was taken from the source (0 at its end), `written` what reached the
// destination. Fewer written than read means the disk is full (a short write,
// no error). On an error, `written` below `read` makes it the destination's,
// else the source's. Between two regular host files the host moves the data
// itself, and a hole of the source stays a hole of the destination.
Word CopyData(Handle source, Handle dest, std::uint64_t count, std::uint64_t& read, std::uint64_t& written);
Word GetFileTime(Handle handle, Word& time, Word& date);
Word SetFileTime(Handle handle, Word time, Word date);
Word Delete(const char* path);
// Same drive only: kNotSameDevice otherwise. A file or directory moved to
// its own DOS name in another directory keeps its host name.
Word Rename(const char* from, const char* to);
bool IsDevice(Handle handle);
// How many times the program may have changed what a file holds through these
// services: every write, create, copy of data, file time set and close (which
// writes out what a handle kept back) counts. While it stays, bytes read
// before are still the file's, as far as the program's own changes go; another
// process's change shows only in what is read.
std::uint64_t ContentChanges();

// Disks.
struct DiskFree {
    Word sectorsPerCluster;
    Word availableClusters;
    Word bytesPerSector;
    Word totalClusters;
};
// Function 36h: drive 0 = current, 1 = A. The counts are clamped to 16 bits as DOS does.
Word GetDiskFree(Byte drive, DiskFree& info);
// Free and total bytes without the 16-bit clamp (drive 0 = current, 1 = A); -1 when invalid.
std::int64_t DiskFreeBytes(Byte drive);
std::int64_t DiskSizeBytes(Byte drive);
// Generic IOCTL media id (440Dh, 0866h): serial number; false when the drive has none.
bool GetMediaSerial(Byte drive, std::uint32_t& serial);
// While one lives, the lookups made belong to one operation on a few names
// (the copy of one file: its attributes, identity, open and create), and
// each directory on their way is checked against the host once, not at every
// lookup; a directory that a window checked a moment (2 ms) before is taken
// as then. The program's own changes are seen at once; a change another
// process makes during the operation, or in that moment, may not be. Files
// are still reached by their paths, so a directory replaced meanwhile is
// never written into under its old identity. Windows nest: the outermost
// one counts.
class LookupWindow {
public:
    LookupWindow();
    ~LookupWindow();
    LookupWindow(const LookupWindow&) = delete;
    LookupWindow& operator=(const LookupWindow&) = delete;

private:
    bool outer_;
};

// Whether two names reach one existing host file or directory (the same
// device and inode, symbolic links followed): a second drive letter on the
// same directory, a link or a hard link. False when either does not exist or
// names a device.
bool SameFile(const char* a, const char* b);
// The host identity of a directory (symbolic links followed), so that a tree walk
// can tell a link back into its own ancestry; false when the path names none.
bool DirectoryIdentity(const char* path, std::uint64_t& device, std::uint64_t& node);
// Whether a tree walk goes into the directory `path` names: not when the entry is
// a symbolic link, nor when the directory is on a pseudo file system (proc, sysfs,
// cgroup and the like), whose trees are the kernel's and may never end. Such
// directories are listed as directories, not entered.
bool WalkEnters(const char* path);
// WalkEnters and, for a directory it enters, its identity (the same with
// links followed, as it is none), from one look: false when the walk does
// not go into it. `plainDevice`, when given, is a device the walk knows to
// hold no pseudo file system: a directory on it is not asked again. `plain`
// tells whether the directory's device is now known to be such a one.
bool WalkStepInto(const char* path, const std::uint64_t* plainDevice, std::uint64_t& device, std::uint64_t& node,
                  bool& plain);

// Whether a file may give commands without being asked for (a start-up batch
// file): it belongs to the user the program runs as, or to root, and no one
// else may change it: neither its group nor others may write it, nor the
// directory that holds it (unless that directory's sticky bit keeps others
// from replacing what is not theirs). Links are followed to the file itself.
enum class Trust : Byte { Trusted, NotFound, OtherOwner, OthersMayWrite };
Trust FileTrust(const char* path);

// Version, clock and verify flag.
Word Version();  // major in the low byte, minor in the high byte: 5.0
struct Date { Word year; Byte month, day, dayOfWeek; };
struct Time { Byte hour, minute, second, hundredths; };
Date GetDate();
Time GetTime();
bool SetDate(Word year, Byte month, Byte day);   // false for a date DOS refuses (years 1980 to 2099)
bool SetTime(Byte hour, Byte minute, Byte second, Byte hundredths);
bool GetVerify();
void SetVerify(bool on);

// DOS environment variables (a copy of the host's with PATH in DOS form).
// Returns the value or null; SetEnv with a null or empty value removes the variable.
const char* GetEnv(const char* name);
void SetEnv(const char* name, const char* value);
// The directories of PATH in search order, OEM, each ending in "\\" or ":";
// blanks around an entry are dropped (a DOS name holds none), and so are
// empty entries.
std::vector<std::string> PathDirectories();

// Whether `name` is the whole name of a DOS device (NUL, CON, PRN, AUX,
// CLOCK$, LPT1 to LPT3, COM1 to COM4), case aside: "con" is one, "con.txt"
// and "con:" are not.
bool IsDeviceName(std::string_view name);

// Packed DOS date and time helpers.
constexpr Word PackDate(Word year, Word month, Word day) { return Word(((year - 1980) << 9) | (month << 5) | day); }
constexpr Word PackTime(Word hour, Word minute, Word second) { return Word((hour << 11) | (minute << 5) | (second / 2)); }

}  // namespace dos
