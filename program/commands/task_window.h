// The window that a window command's task argument (argument 1) names.
#pragma once

#include "vlplatform/windows.h"

struct CommandArgs;

// The window named by id or by the beginning of its title; 0 after the
// failure has been reported ("USAGE" without an argument, "Invalid Window
// Task ID '" for a number that is no window, "Task not found '" for a name
// that begins no title).
HWND FindTaskWindow(CommandArgs& args);
