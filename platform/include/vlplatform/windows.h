// The platform's 16-bit Windows API: the only window-system interface that the
// program and the library see. Handles are 16-bit values from handle tables;
// texts are zero-terminated strings in the Windows ANSI set (cp1252).
#pragma once

#include <cstdint>
#include <cstddef>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint16_t;
using BOOL = std::int16_t;
using LONG = std::int32_t;
using WPARAM = std::uint16_t;
// Long parameters and results carry pointers as well as 32-bit values, so they
// are as wide as a host pointer.
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;
using LPSTR = char*;
using LPCSTR = const char*;

using HANDLE = WORD;
using HWND = WORD;
using HMENU = WORD;
using HINSTANCE = WORD;
using HMODULE = WORD;
using HGLOBAL = WORD;
using HDC = WORD;
using HGDIOBJ = WORD;
using HBRUSH = WORD;
using HFONT = WORD;
using HACCEL = WORD;
using HICON = WORD;
using HCURSOR = WORD;
using HTASK = WORD;
using ATOM = WORD;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct POINT { std::int16_t x, y; };
struct RECT { std::int16_t left, top, right, bottom; };
struct SIZE { std::int16_t cx, cy; };

constexpr WORD LOWORD(DWORD l) { return WORD(l & 0xFFFF); }
constexpr WORD HIWORD(DWORD l) { return WORD((l >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(WORD w) { return BYTE(w & 0xFF); }
constexpr BYTE HIBYTE(WORD w) { return BYTE(w >> 8); }
constexpr LONG MAKELONG(WORD lo, WORD hi) { return LONG(DWORD(lo) | (DWORD(hi) << 16)); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return LPARAM(DWORD(lo) | (DWORD(hi) << 16)); }
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16); }
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE(c >> 8); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE(c >> 16); }

// Resource names: an id below 0x10000 cast to a pointer, as MAKEINTRESOURCE does.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(std::uintptr_t(id)); }
inline bool IS_INTRESOURCE(LPCSTR p) { return (std::uintptr_t(p) >> 16) == 0; }

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using FARPROC = void*;
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
// A print job's abort procedure: TRUE to go on, FALSE to drop the job.
using ABORTPROC = BOOL (*)(HDC, std::int16_t code);

// ---- messages ----
constexpr UINT WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003,
    WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A, WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D, WM_GETTEXTLENGTH = 0x000E,
    WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUERYENDSESSION = 0x0011, WM_QUIT = 0x0012,
    WM_ERASEBKGND = 0x0014, WM_ENDSESSION = 0x0016, WM_SHOWWINDOW = 0x0018,
    WM_GETMINMAXINFO = 0x0024, WM_NCCREATE = 0x0081, WM_NCDESTROY = 0x0082, WM_NCPAINT = 0x0085,
    WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102, WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106, WM_KEYFIRST = 0x0100, WM_KEYLAST = 0x0108,
    WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113, WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115,
    WM_INITMENU = 0x0116, WM_INITMENUPOPUP = 0x0117, WM_MENUSELECT = 0x011F,
    WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
    WM_USER = 0x0400;

constexpr UINT SC_CLOSE = 0xF060, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_RESTORE = 0xF120;
constexpr UINT SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_KEYMENU = 0xF100, SC_TASKLIST = 0xF130;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
    // Platform extension: the character a key-down produces and the modifier
    // state at the time of the key, filled by the input driver. TranslateMessage
    // uses the character when it is set and computes one from the key otherwise.
    BYTE keyChar;
    BYTE keyMods;
};

struct MINMAXINFO {
    POINT ptReserved, ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize;
};

struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    std::int16_t cy, cx, y, x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    std::int16_t cbClsExtra;
    std::int16_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct TEXTMETRIC {
    std::int16_t tmHeight, tmAscent, tmDescent, tmInternalLeading, tmExternalLeading,
        tmAveCharWidth, tmMaxCharWidth, tmWeight;
    BYTE tmItalic, tmUnderlined, tmStruckOut, tmFirstChar, tmLastChar, tmDefaultChar,
        tmBreakChar, tmPitchAndFamily, tmCharSet;
    std::int16_t tmOverhang, tmDigitizedAspectX, tmDigitizedAspectY;
};

// ---- styles ----
constexpr DWORD WS_OVERLAPPED = 0x00000000L, WS_POPUP = 0x80000000L, WS_CHILD = 0x40000000L,
    WS_MINIMIZE = 0x20000000L, WS_VISIBLE = 0x10000000L, WS_DISABLED = 0x08000000L,
    WS_CLIPSIBLINGS = 0x04000000L, WS_CLIPCHILDREN = 0x02000000L, WS_MAXIMIZE = 0x01000000L,
    WS_CAPTION = 0x00C00000L, WS_BORDER = 0x00800000L, WS_DLGFRAME = 0x00400000L,
    WS_VSCROLL = 0x00200000L, WS_HSCROLL = 0x00100000L, WS_SYSMENU = 0x00080000L,
    WS_THICKFRAME = 0x00040000L, WS_GROUP = 0x00020000L, WS_TABSTOP = 0x00010000L,
    WS_MINIMIZEBOX = 0x00020000L, WS_MAXIMIZEBOX = 0x00010000L,
    WS_OVERLAPPEDWINDOW = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

constexpr UINT CS_VREDRAW = 0x0001, CS_HREDRAW = 0x0002, CS_KEYCVTWINDOW = 0x0004, CS_DBLCLKS = 0x0008,
    CS_OWNDC = 0x0020, CS_CLASSDC = 0x0040, CS_PARENTDC = 0x0080, CS_NOKEYCVT = 0x0100, CS_NOCLOSE = 0x0200,
    CS_SAVEBITS = 0x0800, CS_BYTEALIGNCLIENT = 0x1000, CS_BYTEALIGNWINDOW = 0x2000, CS_GLOBALCLASS = 0x4000;
constexpr std::int16_t CW_USEDEFAULT = std::int16_t(0x8000);
// Indexes of GetClassWord and GetClassLong.
constexpr std::int16_t GCW_HBRBACKGROUND = -10, GCW_HCURSOR = -12, GCW_HICON = -14, GCW_HMODULE = -16,
    GCW_CBWNDEXTRA = -18, GCW_CBCLSEXTRA = -20, GCL_WNDPROC = -24, GCW_STYLE = -26;
// Indexes of GetWindowWord and GetWindowLong.
constexpr std::int16_t GWL_WNDPROC = -4, GWW_HINSTANCE = -6, GWW_HWNDPARENT = -8, GWW_ID = -12,
    GWL_STYLE = -16;

constexpr std::int16_t SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3, SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6,
    SW_SHOWMINNOACTIVE = 7, SW_SHOWNA = 8, SW_RESTORE = 9;

// ---- scroll bars ----
constexpr std::int16_t SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3;
constexpr WPARAM SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8;

// ---- system metrics ----
constexpr std::int16_t SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3,
    SM_CYCAPTION = 4, SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8,
    SM_CYVTHUMB = 9, SM_CXHTHUMB = 10, SM_CXICON = 11, SM_CYICON = 12, SM_CXCURSOR = 13,
    SM_CYCURSOR = 14, SM_CYMENU = 15, SM_CXFULLSCREEN = 16, SM_CYFULLSCREEN = 17,
    SM_CYKANJIWINDOW = 18, SM_MOUSEPRESENT = 19, SM_CYVSCROLL = 20, SM_CXHSCROLL = 21,
    SM_DEBUG = 22, SM_SWAPBUTTON = 23, SM_CXMIN = 28, SM_CYMIN = 29, SM_CXSIZE = 30,
    SM_CYSIZE = 31, SM_CXFRAME = 32, SM_CYFRAME = 33, SM_CXMINTRACK = 34, SM_CYMINTRACK = 35;

// ---- virtual keys ----
constexpr BYTE VK_LBUTTON = 0x01, VK_CANCEL = 0x03, VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
    VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
    VK_SELECT = 0x29, VK_PRINT = 0x2A, VK_EXECUTE = 0x2B, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D,
    VK_DELETE = 0x2E, VK_HELP = 0x2F, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B,
    VK_SEPARATOR = 0x6C, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70,
    VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75, VK_F7 = 0x76,
    VK_F8 = 0x77, VK_F9 = 0x78, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B, VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91;
// Punctuation keys of the US layout.
constexpr BYTE VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
    VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE;

// ---- menus ----
constexpr UINT MF_INSERT = 0x0000, MF_CHANGE = 0x0080, MF_APPEND = 0x0100, MF_DELETE = 0x0200,
    MF_REMOVE = 0x1000, MF_BYCOMMAND = 0x0000, MF_BYPOSITION = 0x0400, MF_SEPARATOR = 0x0800,
    MF_ENABLED = 0x0000, MF_GRAYED = 0x0001, MF_DISABLED = 0x0002, MF_UNCHECKED = 0x0000,
    MF_CHECKED = 0x0008, MF_STRING = 0x0000, MF_POPUP = 0x0010, MF_MENUBARBREAK = 0x0020,
    MF_MENUBREAK = 0x0040, MF_HELP = 0x4000;

// ---- accelerators ----
constexpr BYTE FVIRTKEY = 0x01, FNOINVERT = 0x02, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10;

// ---- message boxes ----
constexpr UINT MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_ABORTRETRYIGNORE = 0x0002,
    MB_YESNOCANCEL = 0x0003, MB_YESNO = 0x0004, MB_RETRYCANCEL = 0x0005, MB_ICONHAND = 0x0010,
    MB_ICONSTOP = 0x0010, MB_ICONQUESTION = 0x0020, MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040, MB_ICONASTERISK = 0x0040, MB_DEFBUTTON2 = 0x0100,
    MB_APPLMODAL = 0x0000, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;
constexpr std::int16_t IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// ---- help ----
constexpr UINT HELP_CONTEXT = 0x0001, HELP_QUIT = 0x0002, HELP_INDEX = 0x0003, HELP_CONTENTS = 0x0003,
    HELP_HELPONHELP = 0x0004, HELP_KEY = 0x0101;

// ---- clipboard ----
constexpr UINT CF_TEXT = 1, CF_OEMTEXT = 7;

// ---- global memory ----
constexpr UINT GMEM_FIXED = 0x0000, GMEM_MOVEABLE = 0x0002, GMEM_ZEROINIT = 0x0040,
    GMEM_DDESHARE = 0x2000, GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// ---- GDI ----
constexpr std::int16_t WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4, NULL_BRUSH = 5, OEM_FIXED_FONT = 10, ANSI_FIXED_FONT = 11,
    ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, SYSTEM_FIXED_FONT = 16;

// ---- printing ----
// Escape codes.
constexpr std::int16_t NEWFRAME = 1, ABORTDOC = 2, QUERYESCSUPPORT = 8, SETABORTPROC = 9, STARTDOC = 10,
    ENDDOC = 11, GETPHYSPAGESIZE = 12, GETPRINTINGOFFSET = 13;
// Escape results below 1.
constexpr std::int16_t SP_ERROR = -1, SP_APPABORT = -2, SP_USERABORT = -3, SP_OUTOFDISK = -4,
    SP_OUTOFMEMORY = -5;
// GetDeviceCaps indexes.
constexpr std::int16_t DRIVERVERSION = 0, TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8,
    VERTRES = 10, BITSPIXEL = 12, PLANES = 14, NUMBRUSHES = 16, NUMPENS = 18, NUMMARKERS = 20,
    NUMFONTS = 22, NUMCOLORS = 24, PDEVICESIZE = 26, CURVECAPS = 28, LINECAPS = 30, POLYGONALCAPS = 32,
    TEXTCAPS = 34, CLIPCAPS = 36, RASTERCAPS = 38, ASPECTX = 40, ASPECTY = 42, ASPECTXY = 44,
    LOGPIXELSX = 88, LOGPIXELSY = 90, SIZEPALETTE = 104, NUMRESERVED = 106, COLORRES = 108;
// TECHNOLOGY values.
constexpr std::int16_t DT_PLOTTER = 0, DT_RASDISPLAY = 1, DT_RASPRINTER = 2, DT_CHARSTREAM = 4;

// ---- icons and cursors ----
inline LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);

// ---- error modes ----
constexpr UINT SEM_FAILCRITICALERRORS = 0x0001, SEM_NOOPENFILEERRORBOX = 0x8000;

// ---- GetWinFlags ----
constexpr DWORD WF_PMODE = 0x0001, WF_CPU286 = 0x0002, WF_CPU386 = 0x0004, WF_CPU486 = 0x0008,
    WF_STANDARD = 0x0010, WF_WIN286 = 0x0010, WF_ENHANCED = 0x0020, WF_WIN386 = 0x0020,
    WF_CPU086 = 0x0040, WF_CPU186 = 0x0080, WF_LARGEFRAME = 0x0100, WF_SMALLFRAME = 0x0200,
    WF_80x87 = 0x0400;

// ---- list boxes, edit controls, buttons (for dialogs) ----
constexpr UINT LB_ADDSTRING = WM_USER + 1, LB_INSERTSTRING = WM_USER + 2, LB_DELETESTRING = WM_USER + 3,
    LB_RESETCONTENT = WM_USER + 5, LB_SETCURSEL = WM_USER + 7, LB_GETCURSEL = WM_USER + 9,
    LB_GETTEXT = WM_USER + 10, LB_GETTEXTLEN = WM_USER + 11, LB_GETCOUNT = WM_USER + 12,
    LB_DIR = WM_USER + 14;
constexpr LRESULT LB_ERR = -1;
constexpr UINT LBN_SELCHANGE = 1, LBN_DBLCLK = 2;
constexpr UINT EM_SETSEL = WM_USER + 1, EM_LIMITTEXT = WM_USER + 21;
constexpr UINT EN_CHANGE = 0x0300;

// ---- kernel ----
extern "C++" {
HINSTANCE GetModuleHandle(LPCSTR moduleName);
std::int16_t GetModuleFileName(HINSTANCE instance, LPSTR buffer, std::int16_t size);
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
void* GlobalLock(HGLOBAL mem);
BOOL GlobalUnlock(HGLOBAL mem);
HGLOBAL GlobalFree(HGLOBAL mem);
DWORD GlobalSize(HGLOBAL mem);
DWORD GetFreeSpace(UINT flags);
UINT SetErrorMode(UINT mode);
DWORD GetVersion();  // Windows major in the low byte of the low word, minor in its high byte; DOS in the high word
DWORD GetWinFlags();
LPSTR GetDOSEnvironment();  // "NAME=value\0...\0\0", PATH in DOS form
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance);
void FreeProcInstance(FARPROC proc);

std::int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, std::int16_t size);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
UINT GetProfileInt(LPCSTR section, LPCSTR key, std::int16_t defaultValue);
std::int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer,
                                     std::int16_t size, LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, std::int16_t defaultValue, LPCSTR fileName);
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);

UINT WinExec(LPCSTR commandLine, UINT show);
// WinExec with the host program's standard input and output on the files of
// DOS handles (-1, or a handle with no host file such as CON: the program's
// terminal, as WinExec gives it). The handles stay the caller's to close.
UINT WinExecWithStreams(LPCSTR commandLine, UINT show, std::int16_t input, std::int16_t output);
// The text a started program left on its terminal's normal screen (the
// alternate screen of full-screen programs is not part of it), handed over
// when the window of the ended program goes; oldest first. Lines in ANSI,
// each ended by CR LF, trailing blanks cut. Returns the size the oldest
// waiting text needs with its NUL, 0 when none waits; with a buffer of that
// size or more the text is copied there and taken.
DWORD TakeProgramText(LPSTR buffer, DWORD size);
// How a program WinExec started ended: its exit status (128 + the signal for
// one a signal ended), -1 while it runs, -2 for an instance that is no
// started program. The end of a program also posts a message (WM_NULL, to no
// window), so that a GetMessage loop waiting for it sees the end.
int GetProgramExitStatus(HINSTANCE instance);
// Whether the file `name` (ANSI, a DOS name that exists) is one WinExec starts
// as a host program by its own name: a regular file the host may execute.
BOOL IsHostProgram(LPCSTR name);
// The tasks that run: the calling program and every program it started that
// has not ended.
UINT GetNumTasks();

// ---- keyboard ----
void AnsiToOem(LPCSTR ansi, LPSTR oem);
void OemToAnsi(LPCSTR oem, LPSTR ansi);
BOOL IsCharAlpha(char c);
BOOL IsCharAlphaNumeric(char c);
BOOL IsCharUpper(char c);
BOOL IsCharLower(char c);
LPSTR AnsiUpper(LPSTR text);
LPSTR AnsiLower(LPSTR text);
std::int16_t GetKeyState(std::int16_t virtualKey);

// ---- user: classes and windows ----
ATOM RegisterClass(const WNDCLASS* wc);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc);
WORD SetClassWord(HWND window, std::int16_t index, WORD value);
WORD GetClassWord(HWND window, std::int16_t index);
HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, std::int16_t x, std::int16_t y,
                  std::int16_t width, std::int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
BOOL ShowWindow(HWND window, std::int16_t show);
void UpdateWindow(HWND window);
void BringWindowToTop(HWND window);
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND SetFocus(HWND window);
HWND GetFocus();
void SetWindowText(HWND window, LPCSTR text);
std::int16_t GetWindowText(HWND window, LPSTR buffer, std::int16_t size);
std::int16_t GetWindowTextLength(HWND window);
void GetClientRect(HWND window, RECT* rect);
void GetWindowRect(HWND window, RECT* rect);
void MoveWindow(HWND window, std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, BOOL repaint);
HINSTANCE GetWindowInstance(HWND window);
HWND GetParent(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL EnumWindows(WNDENUMPROC proc, LPARAM param);
// Every child of `parent` and their descendants, each before its own children.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
WORD GetWindowWord(HWND window, std::int16_t index);
// GCL_WNDPROC: the class's window procedure as a 16:16 address (see GWL_WNDPROC).
LONG GetClassLong(HWND window, std::int16_t index);
std::int16_t GetClassName(HWND window, LPSTR buffer, std::int16_t size);
HTASK GetWindowTask(HWND window);
HWND GetDesktopWindow();
UINT ArrangeIconicWindows(HWND parent);  // arranges the minimised children (desktop: top-level windows)
std::int16_t GetSystemMetrics(std::int16_t index);

// ---- user: messages ----
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
// Platform extension: up to `count` PeekMessage(msg, 0, 0, 0, PM_REMOVE) in a
// row, as that many calls would make them, stopping at the first that finds a
// message (it is in *msg): how many found nothing. With `step`,
// step(context) runs before each peek; FALSE from it ends the run there,
// before that peek.
UINT PeekMessages(MSG* msg, UINT count, BOOL (*step)(void*) = nullptr, void* context = nullptr);
// Platform extension: `flush` (0 for none) runs first in every peek that may
// hand out a message, poll the input or show the screen, so that a window
// that draws late is up to date by then. A peek that can find nothing costs
// next to nothing, so a long loop may poll at every step.
void SetPeekFlush(void (*flush)());
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Platform extension: `length` characters typed into a window, each sent as
// WM_CHAR with SendMessage; a window of the host's own desktop is given the
// whole text at once, so that it is typed as one run.
BOOL SendCharacters(HWND window, LPCSTR text, UINT length);
void PostQuitMessage(std::int16_t exitCode);
constexpr UINT PM_NOREMOVE = 0x0000, PM_REMOVE = 0x0001;

// ---- user: painting and scrolling ----
HDC BeginPaint(HWND window, PAINTSTRUCT* ps);
void EndPaint(HWND window, const PAINTSTRUCT* ps);
HDC GetDC(HWND window);
std::int16_t ReleaseDC(HWND window, HDC dc);
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
void ScrollWindow(HWND window, std::int16_t dx, std::int16_t dy, const RECT* scrollRect, const RECT* clipRect);
std::int16_t SetScrollPos(HWND window, std::int16_t bar, std::int16_t pos, BOOL redraw);
std::int16_t GetScrollPos(HWND window, std::int16_t bar);
void SetScrollRange(HWND window, std::int16_t bar, std::int16_t minPos, std::int16_t maxPos, BOOL redraw);
void GetScrollRange(HWND window, std::int16_t bar, std::int16_t* minPos, std::int16_t* maxPos);

// ---- user: caret ----
void CreateCaret(HWND window, HGDIOBJ bitmap, std::int16_t width, std::int16_t height);
void DestroyCaret();
void SetCaretPos(std::int16_t x, std::int16_t y);
void ShowCaret(HWND window);
void HideCaret(HWND window);

// ---- user: menus and accelerators ----
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
void DrawMenuBar(HWND window);
HMENU GetSubMenu(HMENU menu, std::int16_t position);
std::int16_t GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, std::int16_t position);
std::int16_t GetMenuString(HMENU menu, UINT item, LPSTR buffer, std::int16_t size, UINT flags);
// Platform extension: a count that changes with every change of any menu's
// items and every destruction of a menu, for a program that keeps what it
// read from a menu.
DWORD GetMenuChangeCount();
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
std::int16_t TranslateAccelerator(HWND window, HACCEL accelerators, MSG* msg);

// ---- user: resources ----
std::int16_t LoadString(HINSTANCE instance, UINT id, LPSTR buffer, std::int16_t size);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);

// ---- user: dialogs and boxes ----
std::int16_t MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void MessageBeep(UINT type);
std::int16_t DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
std::int16_t DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
// Modeless: the dialog is made (and shown when its template says WS_VISIBLE)
// and the call returns; the caller's message loop hands it its messages
// through IsDialogMessage, and DestroyWindow ends it. 0 when it cannot be made.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
// TRUE when `msg` was for `dialog` and has been handled (its keyboard
// interface included): the caller then neither translates nor dispatches it.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
void EndDialog(HWND dialog, std::int16_t result);
HWND GetDlgItem(HWND dialog, std::int16_t id);
LRESULT SendDlgItemMessage(HWND dialog, std::int16_t id, UINT message, WPARAM wParam, LPARAM lParam);
void SetDlgItemText(HWND dialog, std::int16_t id, LPCSTR text);
std::int16_t GetDlgItemText(HWND dialog, std::int16_t id, LPSTR buffer, std::int16_t size);
// A dialog's own value (DWL_USER), where its procedure keeps what it works on;
// as wide as a long parameter, so that it holds a pointer. GWL_STYLE reads the
// style with its state bits (visible, minimised, maximised); GWL_WNDPROC the
// window procedure as the 16:16 address the platform gives each procedure:
// the code selector of its module, high word, and an offset, low word.
constexpr std::int16_t DWL_USER = 8;
LPARAM GetWindowLong(HWND window, std::int16_t index);
LPARAM SetWindowLong(HWND window, std::int16_t index, LPARAM value);

// ---- user: clipboard ----
BOOL OpenClipboard(HWND window);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);

// ---- user: session and help ----
BOOL ExitWindows(DWORD reserved, UINT returnCode);
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, std::uintptr_t data);  // data: a keyword pointer for HELP_KEY

// ---- gdi ----
HGDIOBJ GetStockObject(std::int16_t object);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HBRUSH CreateSolidBrush(COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
BOOL TextOut(HDC dc, std::int16_t x, std::int16_t y, LPCSTR text, std::int16_t count);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
std::int16_t FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// Printer device contexts: driver, device and port as WIN.INI [windows]
// device= and [devices] name them ("HP LaserJet III,HPPCL5A,LPT1:" gives
// device, driver, port); `initData` is not used. 0 when the driver does not
// exist or the printer cannot print.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* initData);
BOOL DeleteDC(HDC dc);
std::int16_t Escape(HDC dc, std::int16_t escape, std::int16_t inputSize, LPCSTR input, void* output);
std::int16_t GetDeviceCaps(HDC dc, std::int16_t index);

std::int16_t wvsprintf(LPSTR buffer, LPCSTR format, const void* args);
std::int16_t wsprintf(LPSTR buffer, LPCSTR format, ...);
}
