// The command history: what ExecuteLine remembers, and the Up and Down keys.
#pragma once

#include <string>
#include <vector>

class LineEditor;
struct HistoryList;

void RememberLine(const char* line, bool remember);
void HistoryBack(LineEditor& editor);
void HistoryForward(LineEditor& editor);
void HistoryDialog(LineEditor& editor);
// The lines kept, the oldest first (the history command's list).
std::vector<std::string> HistoryLines(HistoryList& history);
// WIN.INI [Velbrin] HistoryFile=FILE: the history is loaded from the file at
// start and written back whole at exit; nothing without the key.
void LoadHistoryFile();
void SaveHistoryFile();
