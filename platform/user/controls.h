// What the dialog manager needs to know about the built-in controls.
#pragma once

#include <string>
#include <vector>

#include "user/desktop.h"

namespace vlp {

// WM_GETDLGCODE answers: what a control wants of the dialog's keys.
constexpr LRESULT kDlgcWantArrows = 0x0001, kDlgcHasSetSel = 0x0008, kDlgcDefPushButton = 0x0010,
                  kDlgcUndefPushButton = 0x0020, kDlgcWantChars = 0x0080, kDlgcStatic = 0x0100,
                  kDlgcButton = 0x2000;

// A list box with this style offers its keys to its parent as WM_VKEYTOITEM
// (wParam the key, lParam the list and its selection).
constexpr DWORD kLbsWantKeyboardInput = 0x0400;
constexpr UINT kWmVKeyToItem = 0x002E;

bool IsControlClass(HWND h, const char* name);
// Lines of at most `width` characters, broken at blanks where possible and at line ends.
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace vlp
