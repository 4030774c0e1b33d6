// Small text helpers shared by the library's routines. Texts are Windows ANSI;
// the case rules of file names touch the letters A to Z only (vlplatform/text.h).
#pragma once

#include <string>

#include "vlplatform/text.h"
#include "vllib/ids.h"

namespace vllib {

// Loads a string of the library's table with the LoadString limit `size`.
std::string LoadLibraryString(Msg id, int size = 80);

}  // namespace vllib
