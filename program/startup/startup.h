#pragma once

#include "vlplatform/windows.h"

// The program's WinMain: runs until the program ends.
int TorvelMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int show);

// A WIN.INI [Velbrin] switch of the user's comforts: yes, on, true or 1 turn it on.
bool VelbrinSwitch(const char* key);
