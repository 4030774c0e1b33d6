// MessageLine and the one reporter of errors. Messages are composed in
// MessageLine from the library's string table and fixed fragments, then
// printed to the OutputDevice one line at a time.
#pragma once

#include <cstdint>

#include "vlplatform/windows.h"

struct CommandArgs;

// MessageLine := string-table text `id` (at most 79 characters).
void SetMessage(UINT id);
void AppendMessage(UINT id);
// MessageLine := text, or text appended; MessageLine never exceeds 255 characters.
void SetMessageText(const char* text);
void AppendMessageText(const char* text);
void ClearMessage();

// A string-table text of at most 79 characters, into a buffer of 80 bytes.
void LoadText(UINT id, char* buffer);

std::uint8_t ReportError(std::uint8_t code, const char* argument);
void SetStatus(std::uint8_t code, const char* argument, CommandArgs& args);
void PrintMessageLine();
void PrintMessageText();
