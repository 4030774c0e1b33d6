// The single-file routines of del, ren, copy and move, and the small pieces
// the four commands share. Names are full, lower-case ANSI names of at most
// 79 characters; every routine reports its own failures through ReportError.
#pragma once

#include <cstdint>
#include <string>

#include "console/messages.h"
#include "files/dos_names.h"
#include "vlplatform/dos.h"

struct CommandArgs;

// 0 when the file was deleted, else the status of the failure it reported.
std::uint8_t DeleteOneFile(const char* name);
std::uint8_t RenameOneFile(const char* oldName, const char* newName);
// 15 when the interrupt key ended the copy. A failed or interrupted copy
// leaves the destination as it was before: a created file is deleted, an
// appended one is cut back to its old length.
std::uint8_t CopyOneFile(CommandArgs& args, const char* source, const char* dest, bool textMode, bool concatenate);
std::uint8_t MoveOneFile(CommandArgs& args, const char* source, const char* dest);

// ---- shared pieces ----

// The same file for copy, rename and move: equal names, one the other
// followed by a lone period, or two names the host resolves to one file
// (another drive letter on the same directory, a link, a hard link). Asked
// before any destination is opened.
bool SameFileName(const char* oldName, const char* newName);
// The same, for a caller that has the names' OEM forms already.
bool SameFileName(const char* oldName, const char* newName, const char* oldOem, const char* newOem);
// The expanded, lower-case form of a pattern, for "File not Found '"; the
// pattern as typed, lower case, when it is too long for DOS.
std::string ExpandedLower(const char* pattern);
// "Deleting name", "Renaming old => new" ...: one progress line.
void PrintProgress(Msg verb, const char* first, const char* second);
// Five blanks, the count and the text of `id`.
void PrintCountLine(std::uint32_t count, Msg id);
// Prints the prompt MessageLine holds with a line end and reads one key
// without echo; yes only for Y in either case.
bool AskYes();
// A destination name typed longer than 8.3 (`typed`, the command's argument)
// that the cut made into the name of an existing file (`dest`, the full name
// formed from it): copy and move then ask "Overwrite REPORT20.TXT (Y/N)?"
// before they replace it, as the user never named that file. True to go on.
bool CutNameMayReplace(const char* typed, const char* dest);
// The error code for a name that DOS refused: "File not Found '" when it is
// gone, "Access Denied '" otherwise.
Err RefusalCode(std::uint16_t dosError);

// Opens `name` to be read through; when it cannot be, reports why (held by
// another program or not readable for this user: Access Denied; else File
// not Found), takes that status and gives false.
bool OpenToRead(const char* name, dos::Handle& handle, CommandArgs& args);
