// Starting programs and documents, and the assoc command.
#pragma once

#include "vlplatform/windows.h"

struct CommandArgs;

void Launch(const char* text, std::int16_t show, bool changeDirectory, CommandArgs& args);
