// What the dialog manager needs to know about the built-in controls.
#pragma once

#include <string>
#include <vector>

#include "user/desktop.h"

namespace vlp {

bool IsControlClass(HWND h, const char* name);
// Lines of at most `width` characters, broken at blanks where possible and at line ends.
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace vlp
