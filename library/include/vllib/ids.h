// Names for the numbers that the program and the library share: the ids of
// the string table, the error codes of the reporter, the menu command ids and
// the one list of built-in commands. The numbers are fixed by the resources
// and the error table; code reads through the names.
#pragma once

#include <cstdint>
#include <iterator>

namespace vllib {

// ---- string-table ids ----
enum class Msg : unsigned {
    // error messages; those that end in "'" take the argument in quotes
    InvalidParameter = 0,
    InvalidDrive = 1,
    InsufficientMemory = 2,
    InvalidCommandName = 3,
    UnknownCommand = 4,
    LaunchFailed = 5,
    CannotChangeDirectory = 6,
    AccessDenied = 7,
    FileNotFound = 8,
    PathNotFound = 9,
    CopiedToItself = 10,
    FileExists = 11,
    InvalidPath = 12,
    CannotCreateDirectory = 13,
    CannotRemoveCurrent = 14,
    ErrorRemoving = 15,
    ErrorRenaming = 16,
    ErrorMoving = 17,
    InvalidTaskId = 18,
    InvalidFileSize = 19,
    CannotExitWindows = 20,
    InsufficientDiskSpace = 21,
    NoClosingQuote = 22,
    LabelNotFound = 23,
    PrinterFailed = 24,
    // "USAGE: " and the usage texts that follow a command's name
    Usage = 25,
    UsageLabel = 26,
    UsageIf = 27,
    UsageDate = 28,
    UsageFiles = 29,
    UsageTime = 30,
    UsageOnOff = 31,
    UsageAttrib = 32,
    UsageDirectory = 33,
    UsageCopy = 34,
    UsageDel = 35,
    UsageExcept = 36,
    UsageMove = 37,
    UsageRename = 38,
    UsageDirectories = 39,
    UsageAssoc = 40,
    UsageCommand = 41,
    UsageFile = 42,
    UsageTaskId = 43,
    UsageAlias = 44,
    UsageColor = 45,
    UsageEset = 46,
    UsageString = 47,
    UsageAliasName = 48,
    // prompts, progress and count lines
    PressAnyKey = 49,
    LaunchSuccessful = 50,
    DeleteAllQuestion = 51,
    DeleteQuestion = 52,
    CountIndent = 53,
    FilesDeleted = 54,
    FilesRenamed = 55,
    FilesCopied = 56,
    FilesMoved = 57,
    Removing = 58,
    Renaming = 59,
    Arrow = 60,
    Moving = 61,
    Copying = 62,
    // settings
    BreakIs = 63,
    On = 64,
    Off = 65,
    EchoIs = 66,
    HistMinLen = 67,
    HistLines = 68,
    ScrBufLines = 69,
    BeepSetting = 70,
    MenuSetting = 71,
    VolumeInDrive = 72,
    Is = 73,
    VerifyIs = 74,
    UsageTitle = 75,
    UsageHistory = 76,
    UsageDrive = 77,
    TaskNotFound = 78,
    // window and task commands
    Moved = 79,
    Resized = 80,
    MenuSetToDefault = 81,
    WindowText = 82,
    WindowHandle = 83,
    ParentWindow = 84,
    ApplicationInstance = 85,
    ExecutableFileName = 86,
    WindowFunction = 87,
    MenuHandle = 88,
    WindowScreenRect = 89,
    WindowParentRect = 90,
    WindowClientRect = 91,
    WindowStyle = 92,
    StyleNames = 93,
    InfoIndent = 94,
    DateSetTo = 95,
    TimeSetTo = 96,
    // aliases, variables, associations
    AliasExistsAs = 97,
    ReplaceQuestion = 98,
    AliasQuote = 99,
    AliasReplaced = 100,
    DoesNotExist = 101,
    NoSerialNumber = 102,
    SerialInDrive = 103,
    Task = 104,
    Minimized = 105,
    Restored = 106,
    Closed = 107,
    Maximized = 108,
    IsAssociatedAs = 109,
    ChangeQuestion = 110,
    AddedQuote = 111,
    DeletedQuote = 112,
    CopiedToClipboard = 113,
    ExitWindowsQuestion = 114,
    TaskListHeader = 115,
    // ver and mem
    DosVersion = 116,
    WindowsVersion = 117,
    VelbrinVersion = 118,
    WindowsMode = 119,
    Enhanced386 = 120,
    StandardMode = 121,
    RealMode = 122,
    DebugKernel = 123,
    CpuType = 124,
    Coprocessor = 125,
    Installed = 126,
    Not = 127,
    DisplayResolution = 128,
    FreeMemory = 129,
    Ram = 130,
    Bytes = 131,
    PathIs = 132,
    // files and listings
    Deleting = 133,
    Unlabeled = 134,
    DirVolumeInDrive = 135,
    SerialNumberIs = 136,
    DirectoryOf = 137,
    DirTagShort = 138,
    DirTag = 139,
    BytesFree = 140,
    BytesIn = 141,
    FileCount = 142,
    BytesAllocated = 143,
    MenuFileError = 144,
    MenuLoaded = 145,
    InvalidSubstitution = 146,
    DosHeading = 147,
    VelbrinHeading = 148,
    UsageSet = 149,
    UsagePath = 150,
    VariableQuote = 152,
    // wininfo and winclass
    ClassName = 153,
    ModuleHandle = 154,
    ModuleFileName = 155,
    IconHandle = 156,
    CursorHandle = 157,
    BackgroundBrush = 158,
    WindowExtraBytes = 159,
    ClassExtraBytes = 160,
    ClassStyle = 161,
    UsageInput = 162,
    InterruptKey = 163,
    VersionMismatch = 164,
    ErrorCaption = 165,
    Printing = 166,
    FilesPrinted = 167,
    NotAvailableYet = 168,
    ProgramsRunning = 169,
    NoHostProgram = 170,
    StartFileNotRun = 171,
    StartFileOtherOwner = 172,
    StartFileOthersMayWrite = 173,
    StartFileUnchecked = 174,
    StartDriveMapped = 175,
    DriveWord = 176,
    DriveNoDirectory = 177,
    SharingViolation = 178,
    OverwriteQuestion = 179,
    YesNoQuestion = 180,
    // series, reached by offset
    DefaultCommands = 1000,  // the 21 commands of the default user menu
    DayNames = 1075,         // Sun to Satur, by day of the week
    MonthNames = 1082,       // January to December
    DaySuffix = 1094,
    WindowStyleNames = 2000,
    ClassStyleNames = 2030,
};

constexpr unsigned kDefaultCommandCount = 21;

// The n-th text of a series.
constexpr Msg operator+(Msg first, unsigned n) { return Msg(unsigned(first) + n); }

// ---- error codes of the reporter ----
enum class Err : std::uint8_t {
    InvalidParameter = 1,
    InvalidDrive = 2,
    InsufficientMemory = 3,
    InvalidCommandName = 4,
    UnknownCommand = 5,
    LaunchFailed = 6,
    Interrupted = 7,
    CannotChangeDirectory = 8,
    AccessDenied = 9,
    FileNotFound = 10,
    PathNotFound = 11,
    CopiedToItself = 12,
    FileExists = 13,
    InvalidPath = 14,
    CannotCreateDirectory = 15,
    CannotRemoveCurrent = 16,
    ErrorRemoving = 17,
    ErrorRenaming = 18,
    ErrorMoving = 19,
    InvalidTaskId = 20,
    InvalidFileSize = 21,
    CannotExitWindows = 22,
    InsufficientDiskSpace = 23,
    NoClosingQuote = 24,
    LabelNotFound = 25,
    PrinterFailed = 26,
    Usage = 27,
    MenuFileError = 28,
    InvalidSubstitution = 29,
    TaskNotFound = 30,
    NoHostProgram = 31,
    SharingViolation = 32,
};

constexpr int kErrorCodeCount = 32;

// ---- the built-in commands ----
// The one list of built-in commands, in the order of their menu ids (from 100)
// and spelled as the menu shows them. The menu resource, the program's handler
// table and the usage reports all take the names from here.
#define VLLIB_COMMANDS(X)                                                                               \
    X(Goto, "Goto") X(If, "If") X(Pause, "Pause") X(Rem, "Rem") X(Date, "Date") X(Mem, "Mem")          \
    X(Path, "Path") X(Print, "Print") X(Set, "Set") X(Time, "Time") X(Ver, "Ver") X(Verify, "Verify")  \
    X(Attrib, "Attrib") X(Cd, "Cd") X(Chdir, "Chdir") X(Copy, "Copy") X(Del, "Del") X(Dir, "Dir")      \
    X(Erase, "Erase") X(Except, "Except") X(Md, "Md") X(Mkdir, "Mkdir") X(Move, "Move") X(Ren, "Ren")  \
    X(Rename, "Rename") X(Rd, "Rd") X(Rmdir, "Rmdir") X(Type, "Type") X(Vol, "Vol") X(Pwd, "Pwd")      \
    X(Arrange, "Arrange") X(Assoc, "Assoc") X(Cdx, "Cdx") X(Winmove, "Winmove")                        \
    X(Clipload, "Clipload") X(Winsize, "Winsize") X(Close, "Close") X(Activate, "Activate")            \
    X(Maximize, "Maximize") X(Send, "Send") X(Minimize, "Minimize") X(Wininfo, "Wininfo")              \
    X(Restore, "Restore") X(Runmax, "Runmax") X(Runmin, "Runmin") X(Task, "Task")                      \
    X(Winexit, "Winexit") X(Winclass, "Winclass") X(Input, "Input") X(Inkey, "Inkey")                  \
    X(About, "About") X(Alias, "Alias") X(Beep, "Beep") X(Break, "Break") X(Cls, "Cls")                \
    X(Color, "Color") X(Echo, "Echo") X(Eset, "Eset") X(Exit, "Exit") X(Help, "Help")                  \
    X(History, "History") X(Prompt, "Prompt") X(Unalias, "Unalias") X(Question, "?") X(Ser, "Ser")     \
    X(Menu, "Menu") X(Findfile, "Findfile") X(Unset, "Unset") X(Title, "Title")

// A command by its CommandIndex (its menu id minus 100).
enum class Cmd : std::uint8_t {
#define VLLIB_COMMAND_ENUM(id, name) id,
    VLLIB_COMMANDS(VLLIB_COMMAND_ENUM)
#undef VLLIB_COMMAND_ENUM
};

inline constexpr const char* kCommandNames[] = {
#define VLLIB_COMMAND_NAME(id, name) name,
    VLLIB_COMMANDS(VLLIB_COMMAND_NAME)
#undef VLLIB_COMMAND_NAME
};

constexpr int kCommandCount = int(std::size(kCommandNames));
constexpr unsigned kFirstCommandId = 100;

constexpr unsigned CommandId(Cmd c) { return kFirstCommandId + unsigned(c); }
constexpr const char* CommandName(Cmd c) { return kCommandNames[unsigned(c)]; }

// ---- the other menu commands ----
enum class MenuId : unsigned {
    ExitWindows = 1000,
    Exit = 1001,
    Browse = 1002,
    CopyScreenBuffer = 1010,
    HelpContents = 2000,
    HelpUsingHelp = 2001,
    HelpBasics = 2002,
    HelpKeyboard = 2003,
    About = 3000,
};

// Ranges of text commands: the Commands items type a command's name; the
// user-menu items run their text (RunItems) or type it (TypeItems).
constexpr unsigned kCommandItemsLast = 200;
constexpr unsigned kRunItems = 5000, kRunItemsLast = 7000;
constexpr unsigned kTypeItems = 8000, kTypeItemsLast = 10000;

}  // namespace vllib
