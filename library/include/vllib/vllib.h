// The exports of VLLIB, by their ordinals. Texts are zero-terminated Windows
// ANSI strings in buffers owned by the caller, except where an export says that
// its result lives in the library until its next call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "vlplatform/windows.h"
#include "vllib/records.h"

#define VLLIB_EXPORT __attribute__((visibility("default")))

extern "C++" {

// ---- text and number routines ----
VLLIB_EXPORT BYTE ISARGCHAR(char c);                      // 1
VLLIB_EXPORT BYTE ISPATHCHAR(char c);                     // 2
VLLIB_EXPORT BYTE ISSPACECHAR(char c);                    // 3
VLLIB_EXPORT char* NUMSTR(std::int16_t n);                // 5, library buffer
VLLIB_EXPORT char* COMMANUMSTR(std::int32_t n);           // 6, library buffer
VLLIB_EXPORT char* OUTNUMSTR(std::int32_t n);             // 7, library buffer
VLLIB_EXPORT char* SKIPFIRSTARG(char* line);              // 8
VLLIB_EXPORT const char* SKIPFIRSTARG(const char* line);  // 8, for read-only lines
VLLIB_EXPORT void TEXT2WORD(WORD& result, const char* text);  // 9
VLLIB_EXPORT std::int16_t MIN(std::int16_t a, std::int16_t b);  // 19
VLLIB_EXPORT std::int16_t MAX(std::int16_t a, std::int16_t b);  // 20
VLLIB_EXPORT void SPLITARGS(BYTE& count, vllib::ArgTable& table, char* line);  // 27
VLLIB_EXPORT WORD ISSTRNUMERIC(const char* text);         // 34
VLLIB_EXPORT BYTE ISGOODVARNAME(const char* text);        // 44

// ---- wildcards, reserved names and disk queries ----
VLLIB_EXPORT BYTE ISRSVDFN(const char* name);                           // 4
VLLIB_EXPORT char* GETDOSVOLUME(const char* drive);                     // 10, library buffer
VLLIB_EXPORT char* MATCHWILDARG(const char* source, const char* dest);  // 11, library buffer; "" when too long
VLLIB_EXPORT BYTE FSTATE(const char* fileName);                         // 12
VLLIB_EXPORT char* GETSERIALNUM(BYTE drive);                            // 23, library buffer or null
VLLIB_EXPORT WORD GETBLKSZ(BYTE drive);                                 // 24

namespace vllib {
// The destination half of MATCHWILDARG, formed once for many sources: the
// destination is expanded and its kind looked up here, not for every file.
// A copy makes no directories, so the kind cannot change under one command.
class VLLIB_EXPORT WildDestination {
public:
    explicit WildDestination(const char* dest);
    // The destination for `source`, as MATCHWILDARG gives it, into `out`.
    void Apply(const char* source, char* out, std::size_t size) const;

private:
    bool formed_ = false;  // false: too long for DOS, every name is ""
    std::string dir_, name_, ext_;
};
}  // namespace vllib

// ---- program resolution and shell start-up ----
VLLIB_EXPORT BYTE ISWINDOWSSHELL(HINSTANCE previousInstance);            // 18
VLLIB_EXPORT BYTE PROMPTENDWINDOWS(HWND owner);                         // 21
VLLIB_EXPORT void SHELLEXEC(HINSTANCE previousInstance);                // 25
VLLIB_EXPORT void DOWINEXEC(const char* text, char* word, char* line);  // 28: word >= 80, line >= 334 bytes
VLLIB_EXPORT const char* RETURNEXT(const char* name);                   // 29

// ---- parameter substitution ----
// text: a 256-byte work buffer, rewritten in place; 1 when every marker was valid.
VLLIB_EXPORT WORD PARMSUB(char* text, const vllib::ArgTable& args, vllib::StringListRecord* variables);  // 35

// ---- user command menu ----
VLLIB_EXPORT void SETCMDMENU(HWND window, WORD flags);                                      // 26
VLLIB_EXPORT BYTE RUNMENU(vllib::CommandList*& list, HWND window, HMENU menu, const char* file);  // 30
VLLIB_EXPORT void GETEXECSTR(vllib::CommandList*& list, WORD n, char* buffer);              // 31
VLLIB_EXPORT void INITMENU(vllib::CommandList*& list, HMENU menu, HWND window);             // 32
VLLIB_EXPORT BYTE DONEMENU(vllib::CommandList*& list, WORD, WORD);                          // 33

// ---- window and task routines ----
VLLIB_EXPORT void BEEP();                                   // 13
VLLIB_EXPORT void ARRANGE();                                // 14
VLLIB_EXPORT HWND GETWINTASK(const char* text);             // 39: 0 when nothing matches
VLLIB_EXPORT HWND GETINSTANCEWINDOW(HINSTANCE instance);    // 41
VLLIB_EXPORT BYTE PSENDSTR(HWND window, const char* text);  // 43: 1 when a menu group was left open

// ---- printing ----
// One job at a time on the default printer (WIN.INI [windows] device=).
VLLIB_EXPORT BYTE STARTPRINT(const char* name, HWND owner);  // 15: 1 when the job started
VLLIB_EXPORT BYTE PRINTLINE(const char* line);               // 16: 0 once the user cancelled
VLLIB_EXPORT BYTE STOPPRINT();                               // 17: 0 when no job, cancelled or not sent

// ---- dialogs, title and clock ----
VLLIB_EXPORT void DOABOUTBOX(HWND owner);                   // 22
VLLIB_EXPORT void GETCURTIME(char* buffer);                 // 36: at least 12 bytes
VLLIB_EXPORT void GETCURDATE(char* buffer);                 // 37: at least 30 bytes
VLLIB_EXPORT void SETTITLE(BYTE mode, HWND window);         // 38
VLLIB_EXPORT BYTE DOBROWSE(HWND window);                    // 40
VLLIB_EXPORT HINSTANCE GETDLLINSTANCE();                    // 42
VLLIB_EXPORT void GETVLVERSION(char* buffer);               // 46: at least 5 bytes
}
