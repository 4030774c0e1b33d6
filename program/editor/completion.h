// File-name completion candidates for the word under the cursor.
#pragma once

struct CompletionList;

void BuildCompletions(const char* word, CompletionList& list);
// The candidates in the order completion offers them; an empty text past either end.
const char* NextCandidate(CompletionList& list);
const char* PreviousCandidate(CompletionList& list);
