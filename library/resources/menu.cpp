// The console's menu bar VLMENU and its accelerators ACC. The Commands popup
// is also the interpreter's table of built-in commands: its items take their
// ids and texts from the one list of commands (vllib/ids.h), grouped by topic.
#include "resources/resources.h"
#include "vllib/ids.h"

namespace vllib::resources {

namespace {

using vllib::Cmd;
using vllib::kRunItems;
using vllib::MenuId;

// Describes the console's menu bar, its shortcut keys and the library's icon as constant tables,
// returned as spans by the functions at the end for registration at load time. The menu is a flat
// list: the first number of an entry is its depth, and a popup owns the deeper entries that follow
// it, so moving a line can move it to another popup. The Id overloads and Command turn enum values
// into the numeric ids of the entries. Accelerators reuse the ids of menu items, so a key and its
// item raise the same command.
constexpr UINT Id(Cmd c) { return UINT(vllib::CommandId(c)); }
// A MenuId's value is already the item id, while a Cmd has to go through CommandId.
constexpr UINT Id(MenuId m) { return UINT(m); }

constexpr UINT kPopup = MF_POPUP;
// MF_STRING is zero, so an entry with this flag alone is still a text item.
constexpr UINT kBreak = MF_MENUBREAK;  // the item starts a new column

// An item of a Commands popup: its text is the command's name.
constexpr vlres::MenuEntry Command(Cmd c, UINT flags = MF_STRING) { return {2, flags, Id(c), vllib::CommandName(c)}; }

// The order of the top-level popups is relied on elsewhere: File, Edit, Commands and Execute are
// positions 0 to 3, and SETCMDMENU leaves the last one, Help, untouched. In the Execute popup the
// offset from kRunItems selects the default command string, so Notepad at offset 8 goes with the
// ninth string and reordering one side requires reordering the other. The key names after a tab
// are display text only; the keys work through kAccelEntries. Set is listed under both DOS and
// Velbrin with one id, so either item raises the same command.
constexpr vlres::MenuEntry kMenuBar[] = {
    {0, kPopup, 0, "&File"},
    {1, MF_STRING, Id(MenuId::Browse), "&Browse\tF2"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, Id(MenuId::ExitWindows), "&Exit Windows"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, Id(MenuId::Exit), "E&xit\tAlt+F4"},

    {0, kPopup, 0, "&Edit"},
    {1, MF_STRING, Id(MenuId::CopyScreenBuffer), "&Copy Screen Buffer\tCtrl+Ins"},

    {0, kPopup, 0, "&Commands"},
    {1, kPopup, 0, "&Batch"},
    Command(Cmd::Goto),
    Command(Cmd::If),
    Command(Cmd::Pause),
    Command(Cmd::Rem),
    {1, kPopup, 0, "&DOS"},
    Command(Cmd::Date),
    Command(Cmd::Mem),
    Command(Cmd::Path),
    Command(Cmd::Print),
    Command(Cmd::Set),
    Command(Cmd::Time),
    Command(Cmd::Ver),
    Command(Cmd::Verify),
    {1, kPopup, 0, "&File"},
    Command(Cmd::Attrib),
    Command(Cmd::Cd),
    Command(Cmd::Chdir),
    Command(Cmd::Copy),
    Command(Cmd::Del),
    Command(Cmd::Dir),
    Command(Cmd::Erase),
    Command(Cmd::Except),
    Command(Cmd::Findfile, kBreak),
    Command(Cmd::Md),
    Command(Cmd::Mkdir),
    Command(Cmd::Move),
    Command(Cmd::Pwd),
    Command(Cmd::Rd),
    Command(Cmd::Ren),
    Command(Cmd::Rename),
    Command(Cmd::Rmdir, kBreak),
    Command(Cmd::Ser),
    Command(Cmd::Type),
    Command(Cmd::Vol),
    {1, kPopup, 0, "&Windows"},
    Command(Cmd::Activate),
    Command(Cmd::Arrange),
    Command(Cmd::Assoc),
    Command(Cmd::Cdx),
    Command(Cmd::Clipload),
    Command(Cmd::Close),
    Command(Cmd::Maximize),
    Command(Cmd::Minimize),
    Command(Cmd::Restore, kBreak),
    Command(Cmd::Runmax),
    Command(Cmd::Runmin),
    Command(Cmd::Send),
    Command(Cmd::Task),
    Command(Cmd::Winclass),
    Command(Cmd::Winexit),
    Command(Cmd::Wininfo),
    Command(Cmd::Winmove, kBreak),
    Command(Cmd::Winsize),
    {1, kPopup, 0, "&Velbrin"},
    Command(Cmd::About),
    Command(Cmd::Alias),
    Command(Cmd::Beep),
    Command(Cmd::Break),
    Command(Cmd::Cls),
    Command(Cmd::Color),
    Command(Cmd::Echo),
    Command(Cmd::Eset),
    Command(Cmd::Exit, kBreak),
    Command(Cmd::Help),
    Command(Cmd::History),
    Command(Cmd::Inkey),
    Command(Cmd::Input),
    Command(Cmd::Menu),
    Command(Cmd::Prompt),
    Command(Cmd::Set),
    Command(Cmd::Title, kBreak),
    Command(Cmd::Unalias),
    Command(Cmd::Unset),
    Command(Cmd::Question),

    // Position 3: the user menu (RUNMENU) replaces this popup.
    {0, kPopup, 0, "E&xecute"},
    {1, MF_STRING, kRunItems + 0, "Calculator"},
    {1, MF_STRING, kRunItems + 1, "Calendar"},
    {1, MF_STRING, kRunItems + 2, "Cardfile"},
    {1, MF_STRING, kRunItems + 3, "Clipboard"},
    {1, MF_STRING, kRunItems + 4, "Clock"},
    {1, MF_STRING, kRunItems + 5, "Control Panel"},
    {1, MF_STRING, kRunItems + 6, "File Manager"},
    {1, MF_STRING, kRunItems + 7, "MSDOS Executive"},
    {1, kBreak, kRunItems + 8, "Notepad"},
    {1, MF_STRING, kRunItems + 9, "Paintbrush"},
    {1, MF_STRING, kRunItems + 10, "PIF Editor"},
    {1, MF_STRING, kRunItems + 11, "Program Manager"},
    {1, MF_STRING, kRunItems + 12, "Print Manager"},
    {1, MF_STRING, kRunItems + 13, "Recorder"},
    {1, MF_STRING, kRunItems + 14, "Reversi"},
    {1, MF_STRING, kRunItems + 15, "Solitare"},
    {1, kBreak, kRunItems + 16, "Task Manager"},
    {1, MF_STRING, kRunItems + 17, "Terminal"},
    {1, MF_STRING, kRunItems + 18, "Windows Help"},
    {1, MF_STRING, kRunItems + 19, "Windows Setup"},
    {1, MF_STRING, kRunItems + 20, "Write"},

    {0, kPopup | MF_HELP, 0, "&Help"},
    {1, MF_STRING, Id(MenuId::HelpContents), "&Contents"},
    {1, MF_STRING, Id(MenuId::HelpBasics), "&Velbrin Basics"},
    {1, MF_STRING, Id(MenuId::HelpKeyboard), "&Using the Keyboard"},
    {1, MF_STRING, Id(MenuId::HelpUsingHelp), "&Using Velbrin Help"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, Id(MenuId::About), "&About Velbrin..."},
};

constexpr vlres::MenuTemplate kMenus[] = {{"VLMENU", kMenuBar}};

// FVIRTKEY makes the second field a virtual-key code instead of a character, which function keys
// and Insert require. A key changed here must also be changed in the item's text in kMenuBar.
constexpr vlres::AccelEntry kAccelEntries[] = {
    {FVIRTKEY, VK_F2, Id(MenuId::Browse)},
    {FVIRTKEY | FCONTROL, VK_INSERT, Id(MenuId::CopyScreenBuffer)},
    {FVIRTKEY | FALT, VK_F4, Id(MenuId::Exit)},
};

constexpr vlres::AccelTable kAccelerators[] = {{"ACC", kAccelEntries}};

// Only the name is registered here; the icon control of ABOUTBOX refers to it by this text.
constexpr vlres::IconResource kIcons[] = {{"Torvel"}};

}  // namespace

// The spans point into the constant tables above, so they stay valid for as long as the library is
// loaded.
std::span<const vlres::MenuTemplate> Menus() { return kMenus; }
std::span<const vlres::AccelTable> Accelerators() { return kAccelerators; }
std::span<const vlres::IconResource> Icons() { return kIcons; }

}  // namespace vllib::resources
