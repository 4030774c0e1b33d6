#include "interpreter/command_args.h"

#include <cstring>

#include "console/messages.h"

CommandArgs::CommandArgs(char sep) : separator(sep) { ClearMessage(); }

void CommandArgs::NextLine() {
    aliasAllowed = true;
    commandText = nullptr;
    status = 0;
    reportsStatus = false;
    ClearMessage();
}

CommandArgs::~CommandArgs() {
    for (int i = 0; i < vllib::kArgEntries && args[i] != nullptr; ++i) delete[] args[i];
}

void InsertArgument(int length, int position, CommandArgs& args) {
    char* word = args.args[position];
    if (word == nullptr || args.count >= vllib::kArgEntries) return;
    const std::size_t restLength = std::strlen(word + length);
    char* rest = new char[restLength + 1];
    std::memcpy(rest, word + length, restLength + 1);
    for (int i = args.count; i > position + 1; --i) args.args[i] = args.args[i - 1];
    args.args[position + 1] = rest;
    ++args.count;
    word[length] = 0;
}
