// The console's menu bar VLMENU and its accelerators ACC. The Commands popup
// is also the interpreter's table of built-in commands (ids 100 to 168): its
// item texts are the command names.
#include "resources/resources.h"

namespace vllib::resources {

namespace {

constexpr UINT kPopup = MF_POPUP;
constexpr UINT kBreak = MF_MENUBREAK;  // the item starts a new column

constexpr vlres::MenuEntry kMenuBar[] = {
    {0, kPopup, 0, "&File"},
    {1, MF_STRING, 1002, "&Browse\tF2"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, 1000, "&Exit Windows"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, 1001, "E&xit\tAlt+F4"},

    {0, kPopup, 0, "&Edit"},
    {1, MF_STRING, 1010, "&Copy Screen Buffer\tCtrl+Ins"},

    {0, kPopup, 0, "&Commands"},
    {1, kPopup, 0, "&Batch"},
    {2, MF_STRING, 100, "Goto"},
    {2, MF_STRING, 101, "If"},
    {2, MF_STRING, 102, "Pause"},
    {2, MF_STRING, 103, "Rem"},
    {1, kPopup, 0, "&DOS"},
    {2, MF_STRING, 104, "Date"},
    {2, MF_STRING, 105, "Mem"},
    {2, MF_STRING, 106, "Path"},
    {2, MF_STRING, 107, "Print"},
    {2, MF_STRING, 108, "Set"},
    {2, MF_STRING, 109, "Time"},
    {2, MF_STRING, 110, "Ver"},
    {2, MF_STRING, 111, "Verify"},
    {1, kPopup, 0, "&File"},
    {2, MF_STRING, 112, "Attrib"},
    {2, MF_STRING, 113, "Cd"},
    {2, MF_STRING, 114, "Chdir"},
    {2, MF_STRING, 115, "Copy"},
    {2, MF_STRING, 116, "Del"},
    {2, MF_STRING, 117, "Dir"},
    {2, MF_STRING, 118, "Erase"},
    {2, MF_STRING, 119, "Except"},
    {2, kBreak, 166, "Findfile"},
    {2, MF_STRING, 120, "Md"},
    {2, MF_STRING, 121, "Mkdir"},
    {2, MF_STRING, 122, "Move"},
    {2, MF_STRING, 129, "Pwd"},
    {2, MF_STRING, 125, "Rd"},
    {2, MF_STRING, 123, "Ren"},
    {2, MF_STRING, 124, "Rename"},
    {2, kBreak, 126, "Rmdir"},
    {2, MF_STRING, 164, "Ser"},
    {2, MF_STRING, 127, "Type"},
    {2, MF_STRING, 128, "Vol"},
    {1, kPopup, 0, "&Windows"},
    {2, MF_STRING, 137, "Activate"},
    {2, MF_STRING, 130, "Arrange"},
    {2, MF_STRING, 131, "Assoc"},
    {2, MF_STRING, 132, "Cdx"},
    {2, MF_STRING, 134, "Clipload"},
    {2, MF_STRING, 136, "Close"},
    {2, MF_STRING, 138, "Maximize"},
    {2, MF_STRING, 140, "Minimize"},
    {2, kBreak, 142, "Restore"},
    {2, MF_STRING, 143, "Runmax"},
    {2, MF_STRING, 144, "Runmin"},
    {2, MF_STRING, 139, "Send"},
    {2, MF_STRING, 145, "Task"},
    {2, MF_STRING, 147, "Winclass"},
    {2, MF_STRING, 146, "Winexit"},
    {2, MF_STRING, 141, "Wininfo"},
    {2, kBreak, 133, "Winmove"},
    {2, MF_STRING, 135, "Winsize"},
    {1, kPopup, 0, "&Velbrin"},
    {2, MF_STRING, 150, "About"},
    {2, MF_STRING, 151, "Alias"},
    {2, MF_STRING, 152, "Beep"},
    {2, MF_STRING, 153, "Break"},
    {2, MF_STRING, 154, "Cls"},
    {2, MF_STRING, 155, "Color"},
    {2, MF_STRING, 156, "Echo"},
    {2, MF_STRING, 157, "Eset"},
    {2, kBreak, 158, "Exit"},
    {2, MF_STRING, 159, "Help"},
    {2, MF_STRING, 160, "History"},
    {2, MF_STRING, 149, "Inkey"},
    {2, MF_STRING, 148, "Input"},
    {2, MF_STRING, 165, "Menu"},
    {2, MF_STRING, 161, "Prompt"},
    {2, MF_STRING, 108, "Set"},
    {2, kBreak, 168, "Title"},
    {2, MF_STRING, 162, "Unalias"},
    {2, MF_STRING, 167, "Unset"},
    {2, MF_STRING, 163, "?"},

    // Position 3: the user menu (RUNMENU) replaces this popup.
    {0, kPopup, 0, "E&xecute"},
    {1, MF_STRING, 5000, "Calculator"},
    {1, MF_STRING, 5001, "Calendar"},
    {1, MF_STRING, 5002, "Cardfile"},
    {1, MF_STRING, 5003, "Clipboard"},
    {1, MF_STRING, 5004, "Clock"},
    {1, MF_STRING, 5005, "Control Panel"},
    {1, MF_STRING, 5006, "File Manager"},
    {1, MF_STRING, 5007, "MSDOS Executive"},
    {1, kBreak, 5008, "Notepad"},
    {1, MF_STRING, 5009, "Paintbrush"},
    {1, MF_STRING, 5010, "PIF Editor"},
    {1, MF_STRING, 5011, "Program Manager"},
    {1, MF_STRING, 5012, "Print Manager"},
    {1, MF_STRING, 5013, "Recorder"},
    {1, MF_STRING, 5014, "Reversi"},
    {1, MF_STRING, 5015, "Solitare"},
    {1, kBreak, 5016, "Task Manager"},
    {1, MF_STRING, 5017, "Terminal"},
    {1, MF_STRING, 5018, "Windows Help"},
    {1, MF_STRING, 5019, "Windows Setup"},
    {1, MF_STRING, 5020, "Write"},

    {0, kPopup | MF_HELP, 0, "&Help"},
    {1, MF_STRING, 2000, "&Contents"},
    {1, MF_STRING, 2002, "&Velbrin Basics"},
    {1, MF_STRING, 2003, "&Using the Keyboard"},
    {1, MF_STRING, 2001, "&Using Velbrin Help"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, 3000, "&About Velbrin..."},
};

constexpr vlres::MenuTemplate kMenus[] = {{"VLMENU", kMenuBar}};

constexpr vlres::AccelEntry kAccelEntries[] = {
    {FVIRTKEY, VK_F2, 1002},
    {FVIRTKEY | FCONTROL, VK_INSERT, 1010},
    {FVIRTKEY | FALT, VK_F4, 1001},
};

constexpr vlres::AccelTable kAccelerators[] = {{"ACC", kAccelEntries}};

constexpr vlres::IconResource kIcons[] = {{"Torvel"}};

}  // namespace

std::span<const vlres::MenuTemplate> Menus() { return kMenus; }
std::span<const vlres::AccelTable> Accelerators() { return kAccelerators; }
std::span<const vlres::IconResource> Icons() { return kIcons; }

}  // namespace vllib::resources
