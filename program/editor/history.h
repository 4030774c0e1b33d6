// The command history: what ExecuteLine remembers, and the Up and Down keys.
#pragma once

class LineEditor;

void RememberLine(const char* line, bool remember);
void HistoryBack(LineEditor& editor);
void HistoryForward(LineEditor& editor);
void HistoryDialog(LineEditor& editor);
