// The command history at the prompt: the Up and Down keys and the history dialog.
#pragma once

class LineEditor;

void HistoryBack(LineEditor& editor);
void HistoryForward(LineEditor& editor);
void HistoryDialog(LineEditor& editor);
