// Aliases and the interpreter's variables.
#pragma once

struct CommandArgs;

// The definition of the alias named `word`, or an empty text.
const char* FindAlias(const char* word);
// Runs the alias named by argument 0 with its markers replaced.
void ExpandAlias(CommandArgs& args);
