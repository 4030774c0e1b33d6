// MessageLine and the one reporter of errors. Messages are composed in
// MessageLine from the library's string table and fixed fragments, then
// printed to the OutputDevice one line at a time.
#pragma once

#include <cstdint>

#include "vlplatform/windows.h"
#include "vllib/ids.h"

using vllib::Cmd;
using vllib::Err;
using vllib::Msg;

// MessageLine := string-table text `id` (at most 79 characters).
void SetMessage(Msg id);
void AppendMessage(Msg id);
// MessageLine := text, or text appended; MessageLine never exceeds 255 characters.
void SetMessageText(const char* text);
void AppendMessageText(const char* text);
void ClearMessage();

// A string-table text of at most 79 characters, into a buffer of 80 bytes.
void LoadText(Msg id, char* buffer);

std::uint8_t ReportError(Err code, const char* argument);
// The status that a report of `code` yields, for a command that reports in
// words of its own but keeps the status of a code.
std::uint8_t StatusOf(Err code);
void PrintMessageLine();
void PrintMessageText();
