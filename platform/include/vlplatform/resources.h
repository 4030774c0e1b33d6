// Resources of a module, as a resource compiler would leave them: the module
// hands its tables to the platform once, when it is loaded, and receives its
// instance handle. LoadString, LoadMenu, LoadAccelerators, LoadIcon and
// DialogBox then find them through that handle.
#pragma once

#include <cstddef>
#include <span>

#include "vlplatform/windows.h"

namespace vlres {

struct StringResource {
    UINT id;
    const char* text;
};

// One line of a menu template. A popup is an entry with MF_POPUP; the entries
// that follow it with a greater depth are its items. Depth 0 is the menu bar.
struct MenuEntry {
    std::uint8_t depth;
    UINT flags;  // MF_POPUP, MF_SEPARATOR, MF_MENUBREAK, MF_MENUBARBREAK, MF_HELP, MF_GRAYED
    UINT id;     // command id; unused for popups and separators
    const char* text;
};

struct MenuTemplate {
    const char* name;
    std::span<const MenuEntry> entries;
};

struct AccelEntry {
    BYTE flags;  // FVIRTKEY, FSHIFT, FCONTROL, FALT
    WORD key;    // virtual key with FVIRTKEY, else a character
    WORD command;
};

struct AccelTable {
    const char* name;
    std::span<const AccelEntry> entries;
};

// Dialog templates, coordinates in dialog units (4 per character horizontally,
// 8 per character vertically).
struct DialogControl {
    const char* className;  // "BUTTON", "EDIT", "LISTBOX", "STATIC", "ICON"
    const char* text;
    std::int16_t id;        // -1 for none
    std::int16_t x, y, cx, cy;
    DWORD style;
};

struct DialogTemplate {
    const char* name;
    DWORD style;
    std::int16_t x, y, cx, cy;
    const char* caption;
    const char* fontName;
    std::int16_t fontSize;
    std::span<const DialogControl> controls;
};

struct IconResource {
    const char* name;
};

struct ModuleResources {
    std::span<const StringResource> strings;
    std::span<const MenuTemplate> menus;
    std::span<const AccelTable> accelerators;
    std::span<const DialogTemplate> dialogs;
    std::span<const IconResource> icons;
};

}  // namespace vlres

// Registers a module by name with its resources (which must outlive it) and
// returns its instance handle; a second call with the same name returns the
// same handle.
HINSTANCE RegisterModule(const char* moduleName, const vlres::ModuleResources* resources);

// Control styles used in dialog templates.
constexpr DWORD BS_PUSHBUTTON = 0x0000, BS_DEFPUSHBUTTON = 0x0001;
// A button takes a new style (wParam) and redraws.
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr DWORD SS_LEFT = 0x0000, SS_CENTER = 0x0001, SS_RIGHT = 0x0002, SS_ICON = 0x0003;
constexpr DWORD LBS_NOTIFY = 0x0001, LBS_SORT = 0x0002, LBS_STANDARD = 0x00A03;
constexpr DWORD ES_LEFT = 0x0000, ES_AUTOHSCROLL = 0x0080;
constexpr DWORD DS_MODALFRAME = 0x0080, DS_SETFONT = 0x0040;
