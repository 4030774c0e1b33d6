// Menu objects: a menu is a list of items; a popup item owns another menu.
#pragma once

#include <string>
#include <vector>

#include "user/desktop.h"

namespace vlp {

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;       // the popup's handle for popup items
    HMENU popup = 0;
    std::string text;  // as given: "&" marks the mnemonic, "\t" starts the key text
};

struct Menu : UserObject {
    Menu() : UserObject(ObjectKind::Menu) {}
    std::vector<MenuItem> items;
    bool popup = false;
};

Menu* MenuOf(HMENU h);
// By position in `h`, or by command anywhere below it (popups searched depth first).
bool FindMenuItem(HMENU h, UINT item, UINT flags, Menu*& owner, std::size_t& index, int depth = 0);
bool MenuCommandPresent(HMENU menu, UINT command);
// A resource name: text compared without case, or "#id" for an integer name.
bool ResourceNameMatches(const char* stored, LPCSTR wanted);
// The item is grayed, or lies in a grayed popup.
bool MenuCommandDisabled(HMENU menu, UINT command, int depth = 0);

// Columns of the menu bar items: item i's text starts at xs[i] (cells).
std::vector<int> LayoutMenuBar(const std::vector<MenuBarItem>& items, int innerLeft, int innerRight);

}  // namespace vlp
