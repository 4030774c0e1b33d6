// Names for the numbers that the program and the library share: the ids of
// the string table, the error codes of the reporter, the menu command ids and
// the one list of built-in commands. The numbers are fixed by the resources
// and the error table; code reads through the names.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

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
    WriteProtected = 181,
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
    WriteProtected = 33,
};

constexpr int kErrorCodeCount = 33;

// ---- the built-in commands ----
// The one list of built-in commands, in the order of their menu ids (from 100)
// and spelled as the menu shows them. The menu resource, the program's handler
// table and the usage reports all take the names from here. Each entry is the
// id, the name, the handler that runs it (<handler>Command in the program: a
// second spelling runs the first's) and the text that follows the name in a
// usage report (kNoUsage for none).
inline constexpr std::nullopt_t kNoUsage = std::nullopt;
#define VLLIB_COMMANDS(X) \
    X(Goto, "Goto", Goto, Msg::UsageLabel) \
    X(If, "If", If, Msg::UsageIf) \
    X(Pause, "Pause", Pause, kNoUsage) \
    X(Rem, "Rem", Rem, kNoUsage) \
    X(Date, "Date", Date, Msg::UsageDate) \
    X(Mem, "Mem", Mem, kNoUsage) \
    X(Path, "Path", Path, kNoUsage) \
    X(Print, "Print", Print, Msg::UsageFiles) \
    X(Set, "Set", Set, Msg::UsageSet) \
    X(Time, "Time", Time, Msg::UsageTime) \
    X(Ver, "Ver", Ver, kNoUsage) \
    X(Verify, "Verify", Verify, Msg::UsageOnOff) \
    X(Attrib, "Attrib", Attrib, Msg::UsageAttrib) \
    X(Cd, "Cd", Cd, Msg::UsageDirectory) \
    X(Chdir, "Chdir", Cd, Msg::UsageDirectory) \
    X(Copy, "Copy", Copy, Msg::UsageCopy) \
    X(Del, "Del", Del, Msg::UsageDel) \
    X(Dir, "Dir", Dir, kNoUsage) \
    X(Erase, "Erase", Del, Msg::UsageDel) \
    X(Except, "Except", Except, Msg::UsageExcept) \
    X(Md, "Md", Md, Msg::UsageDirectory) \
    X(Mkdir, "Mkdir", Md, Msg::UsageDirectory) \
    X(Move, "Move", Move, Msg::UsageMove) \
    X(Ren, "Ren", Ren, Msg::UsageRename) \
    X(Rename, "Rename", Ren, Msg::UsageRename) \
    X(Rd, "Rd", Rd, Msg::UsageDirectories) \
    X(Rmdir, "Rmdir", Rd, Msg::UsageDirectories) \
    X(Type, "Type", Type, Msg::UsageFiles) \
    X(Vol, "Vol", Vol, kNoUsage) \
    X(Pwd, "Pwd", Pwd, Msg::UsageDrive) \
    X(Arrange, "Arrange", Arrange, kNoUsage) \
    X(Assoc, "Assoc", Assoc, Msg::UsageAssoc) \
    X(Cdx, "Cdx", Cdx, Msg::UsageCommand) \
    X(Winmove, "Winmove", Winmove, Msg::UsageTaskId) \
    X(Clipload, "Clipload", Clipload, Msg::UsageFile) \
    X(Winsize, "Winsize", Winsize, Msg::UsageTaskId) \
    X(Close, "Close", Close, Msg::UsageTaskId) \
    X(Activate, "Activate", Activate, Msg::UsageTaskId) \
    X(Maximize, "Maximize", Maximize, Msg::UsageTaskId) \
    X(Send, "Send", Send, Msg::UsageTaskId) \
    X(Minimize, "Minimize", Minimize, Msg::UsageTaskId) \
    X(Wininfo, "Wininfo", Wininfo, Msg::UsageTaskId) \
    X(Restore, "Restore", Restore, Msg::UsageTaskId) \
    X(Runmax, "Runmax", Runmax, Msg::UsageCommand) \
    X(Runmin, "Runmin", Runmin, Msg::UsageCommand) \
    X(Task, "Task", Task, kNoUsage) \
    X(Winexit, "Winexit", Winexit, kNoUsage) \
    X(Winclass, "Winclass", Winclass, Msg::UsageTaskId) \
    X(Input, "Input", Input, Msg::UsageInput) \
    X(Inkey, "Inkey", Inkey, kNoUsage) \
    X(About, "About", About, kNoUsage) \
    X(Alias, "Alias", Alias, Msg::UsageAlias) \
    X(Beep, "Beep", Beep, kNoUsage) \
    X(Break, "Break", Break, Msg::UsageOnOff) \
    X(Cls, "Cls", Cls, kNoUsage) \
    X(Color, "Color", Color, Msg::UsageColor) \
    X(Echo, "Echo", Echo, kNoUsage) \
    X(Eset, "Eset", Eset, Msg::UsageEset) \
    X(Exit, "Exit", Exit, kNoUsage) \
    X(Help, "Help", Help, kNoUsage) \
    X(History, "History", History, Msg::UsageHistory) \
    X(Prompt, "Prompt", Prompt, Msg::UsageString) \
    X(Unalias, "Unalias", Unalias, Msg::UsageAliasName) \
    X(Question, "?", Help, kNoUsage) \
    X(Ser, "Ser", Ser, kNoUsage) \
    X(Menu, "Menu", Menu, kNoUsage) \
    X(Findfile, "Findfile", Findfile, Msg::UsagePath) \
    X(Unset, "Unset", Unset, kNoUsage) \
    X(Title, "Title", Title, Msg::UsageTitle)

// A command by its CommandIndex (its menu id minus 100).
enum class Cmd : std::uint8_t {
#define VLLIB_COMMAND_ENUM(id, name, handler, usage) id,
    VLLIB_COMMANDS(VLLIB_COMMAND_ENUM)
#undef VLLIB_COMMAND_ENUM
};

inline constexpr const char* kCommandNames[] = {
#define VLLIB_COMMAND_NAME(id, name, handler, usage) name,
    VLLIB_COMMANDS(VLLIB_COMMAND_NAME)
#undef VLLIB_COMMAND_NAME
};

inline constexpr std::optional<Msg> kCommandUsages[] = {
#define VLLIB_COMMAND_USAGE(id, name, handler, usage) std::optional<Msg>(usage),
    VLLIB_COMMANDS(VLLIB_COMMAND_USAGE)
#undef VLLIB_COMMAND_USAGE
};

constexpr int kCommandCount = int(std::size(kCommandNames));
constexpr unsigned kFirstCommandId = 100;

constexpr unsigned CommandId(Cmd c) { return kFirstCommandId + unsigned(c); }
constexpr const char* CommandName(Cmd c) { return kCommandNames[unsigned(c)]; }
constexpr std::optional<Msg> CommandUsage(Cmd c) { return kCommandUsages[unsigned(c)]; }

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
