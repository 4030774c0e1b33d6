#pragma once

#include "vlplatform/windows.h"

// The program's WinMain: runs until the program ends.
int TorvelMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int show);
