// wininfo and winclass: what the window system knows about a window and its
// class, one labelled line each, then the names of the style bits it has.
#include <cstring>

#include "commands/commands.h"
#include "commands/task_window.h"
#include "console/messages.h"
#include "interpreter/command_args.h"
#include "core/context.h"
#include "vllib/vllib.h"

namespace {

// A style bit's name and the bits that select it; names whose bits are 0
// are never shown.
struct StyleName {
    // Added to the series passed to PrintStyleNames, so the tables have to follow the order of the
    // strings.
    unsigned offset;  // in its series of the string table
    DWORD bits;
};

// Some bits stand under two offsets: 0x00020000 is in entries 6 and 12, so a style with that bit
// gets both names.
constexpr StyleName kWindowStyles[] = {
    {0, 0x00800000}, {1, 0x40000000}, {2, 0x02000000}, {3, 0x04000000}, {4, 0x08000000},  {5, 0x00400000},
    {6, 0x00020000}, {7, 0x00100000}, {8, 0x20000000}, {9, 0x01000000}, {10, 0x00010000}, {11, 0x20000000},
    {12, 0x00020000}, {13, 0}, {14, 0x80000000}, {15, 0x00040000}, {16, 0x00080000}, {17, 0x00010000},
    {18, 0x00040000}, {19, 0}, {20, 0x10000000}, {21, 0x00200000}, {22, 0x00000001}, {23, 0x00000004},
};

constexpr StyleName kClassStyles[] = {
    {0, 0x1000}, {1, 0x2000}, {2, 0x0040}, {3, 0x0008}, {4, 0x4000}, {5, 0x0002}, {6, 0x0200},
    {7, 0x0020}, {8, 0x0080}, {9, 0x0800}, {10, 0x0001}, {11, 0x0004}, {12, 0x0100},
};

constexpr std::size_t kStyleLineLimit = 60;
constexpr std::size_t kLabelWidth = 22;

// Appends to the message line, so a caller starts the line with SetMessage first. `words` must
// hold one WORD per conversion in `format`. The longest use, four coordinates of -32768, makes 33
// characters, well within the 64 bytes.
void Format(const char* format, const WORD* words) {
    char text[64] = {};
    wvsprintf(text, format, words);
    AppendMessageText(text);
}

void PrintLabelled(Msg label, const char* value) {
    SetMessage(label);
    AppendMessageText(value);
    PrintMessageLine();
}

// "1A2Cx, 6700d", with `tail` after it.
void PrintHandle(Msg label, WORD value, const char* tail = "") {
    SetMessage(label);
    Format("%04Xx, ", &value);
    Format("%ud", &value);
    AppendMessageText(tail);
    PrintMessageLine();
}

// The WORD casts keep the bits of a negative coordinate: -4 goes in as FFFC and %d reads it back
// as a signed 16-bit value.
void PrintRect(Msg label, const RECT& r) {
    SetMessage(label);
    const WORD words[] = {WORD(r.left), WORD(r.top), WORD(r.right), WORD(r.bottom)};
    Format("(%d,%d) - (%d,%d)", words);
    PrintMessageLine();
}

// A procedure's 16:16 address as segment:offset.
void PrintAddress(Msg label, DWORD address) {
    SetMessage(label);
    // 0x12345678 gives segment 1234 and offset 5678, printed as 1234:5678.
    const WORD segment = HIWORD(address), offset = LOWORD(address);
    Format("%04X:", &segment);
    Format("%04X", &offset);
    PrintMessageLine();
}

// The names of the bits `style` has, as many to a line as fit in 60
// characters, the lines after the first indented under the values.
template <std::size_t N>
void PrintStyleNames(DWORD style, Msg series, const StyleName (&names)[N]) {
    if (style == 0) return;
    SetMessage(Msg::StyleNames);
    for (const StyleName& name : names) {
        if ((style & name.bits) == 0) continue;
        char text[80] = {};
        LoadText(series + name.offset, text);
        AppendMessageText(text);
        AppendMessageText(" ");
        // Tested after the name is added: a line at 58 characters that gains a name and blank of 8
        // is printed at 66, and the next name starts a new line.
        if (std::strlen(Ctx().messageLine) > kStyleLineLimit) {
            PrintMessageLine();
            SetMessage(Msg::InfoIndent);
        }
    }
    // A line no longer than the label holds no name: either no listed bit matched, or the last
    // name had just ended a line. It is dropped rather than printed, which relies on the label and
    // the indent being at most 22 characters wide.
    if (std::strlen(Ctx().messageLine) > kLabelWidth)
        PrintMessageLine();
    else
        ClearMessage();
}

}  // namespace

void WininfoCommand(CommandArgs& args) {
    const HWND window = FindTaskWindow(args);
    // FindTaskWindow has already set the status, so nothing more is reported here.
    if (window == 0) return;
    char text[80] = {};
    GetWindowText(window, text, sizeof text);
    PrintLabelled(Msg::WindowText, text);
    PrintHandle(Msg::WindowHandle, window);
    const HWND parent = GetParent(window);
    PrintHandle(Msg::ParentWindow, parent);
    PrintHandle(Msg::ApplicationInstance, GetWindowWord(window, GWW_HINSTANCE), "   ");
    char file[80] = {};
    // The file is found through the module of the window's class, not through the instance printed
    // above.
    GetModuleFileName(GetClassWord(window, GCW_HMODULE), file, sizeof file);
    PrintLabelled(Msg::ExecutableFileName, file);
    // The window's own procedure; it differs from the one winclass prints under the same label
    // when the window has been subclassed.
    PrintAddress(Msg::WindowFunction, DWORD(GetWindowLong(window, GWL_WNDPROC)));
    PrintHandle(Msg::MenuHandle, GetMenu(window));
    RECT rect{};
    GetWindowRect(window, &rect);
    PrintRect(Msg::WindowScreenRect, rect);
    if (parent != 0) {
        RECT parentRect{};
        GetWindowRect(parent, &parentRect);
        // Measured from the parent's outer corner, not its client area: a left edge at 120 in a
        // parent at 100 gives 20. The differences are computed as int, and the braces refuse to
        // narrow them without the casts.
        const RECT inParent{std::int16_t(rect.left - parentRect.left), std::int16_t(rect.top - parentRect.top),
                            std::int16_t(rect.right - parentRect.left), std::int16_t(rect.bottom - parentRect.top)};
        PrintRect(Msg::WindowParentRect, inParent);
    }
    RECT client{};
    GetClientRect(window, &client);
    // Client coordinates start at (0,0), so the second pair is the width and height of the client
    // area.
    PrintRect(Msg::WindowClientRect, client);
    const DWORD style = DWORD(GetWindowLong(window, GWL_STYLE));
    SetMessage(Msg::WindowStyle);
    // Format takes 16-bit words, so the 32-bit style is printed as two halves, the high one first,
    // to read as a single eight-digit number.
    const WORD high = HIWORD(style), low = LOWORD(style);
    Format("%04X", &high);
    Format("%04X", &low);
    PrintMessageLine();
    PrintStyleNames(style, Msg::WindowStyleNames, kWindowStyles);
}

void WinclassCommand(CommandArgs& args) {
    const HWND window = FindTaskWindow(args);
    if (window == 0) return;
    char text[80] = {};
    GetClassName(window, text, sizeof text);
    PrintLabelled(Msg::ClassName, text);
    const HINSTANCE module = GetClassWord(window, GCW_HMODULE);
    PrintHandle(Msg::ModuleHandle, module, "   ");
    char file[80] = {};
    GetModuleFileName(module, file, sizeof file);
    PrintLabelled(Msg::ModuleFileName, file);
    PrintAddress(Msg::WindowFunction, DWORD(GetClassLong(window, GCL_WNDPROC)));
    PrintHandle(Msg::IconHandle, GetClassWord(window, GCW_HICON), "   ");
    PrintHandle(Msg::CursorHandle, GetClassWord(window, GCW_HCURSOR), "   ");
    PrintHandle(Msg::BackgroundBrush, GetClassWord(window, GCW_HBRBACKGROUND), "   ");
    // This and the next value are byte counts, not handles; PrintHandle serves for its hexadecimal
    // and decimal form.
    PrintHandle(Msg::WindowExtraBytes, GetClassWord(window, GCW_CBWNDEXTRA), "   ");
    PrintHandle(Msg::ClassExtraBytes, GetClassWord(window, GCW_CBCLSEXTRA), "   ");
    const WORD style = GetClassWord(window, GCW_STYLE);
    PrintHandle(Msg::ClassStyle, style, "   ");
    PrintStyleNames(style, Msg::ClassStyleNames, kClassStyles);
}
