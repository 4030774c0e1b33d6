// The command history at the prompt: the Up and Down keys and the history dialog.
#pragma once

#include <string>
#include <vector>

class LineEditor;
struct HistoryList;

void HistoryBack(LineEditor& editor);
void HistoryForward(LineEditor& editor);
void HistoryDialog(LineEditor& editor);
// WIN.INI [Velbrin] HistoryFile=FILE: the history is loaded from the file at
// start and written back whole at exit; nothing without the key.
void LoadHistoryFile();
void SaveHistoryFile();
