#include "console/console_window.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "console/messages.h"
#include "console/output_device.h"
#include "console/screen_buffer.h"
#include "core/context.h"
#include "vlplatform/host.h"
#include "vlplatform/text.h"
#include "vllib/vllib.h"

namespace {

constexpr char kClassName[] = "Velbrin";
constexpr char kHelpFile[] = "TORVEL.HLP";

// Windows calls a plain function, so this one passes each message on to the one console object.
LRESULT ConsoleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Ctx().console->Handle(window, message, wParam, lParam);
}

}  // namespace

void ConsoleWindow::InitConsole() {
    Context& ctx = Ctx();
    // The first instance registers the class, and later ones use it. The menu is loaded outside
    // this test because every instance needs a handle of its own.
    if (ctx.previousInstance == 0) {
        WNDCLASS wc{};
        wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
        wc.lpfnWndProc = ConsoleProc;
        wc.hInstance = ctx.instance;
        wc.hIcon = LoadIcon(ctx.library, "Torvel");
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = CreateSolidBrush(ctx.screen->Background().ColorRef());
        wc.lpszClassName = kClassName;
        RegisterClass(&wc);
    }
    menu_ = LoadMenu(ctx.library, "VLMENU");
    ctx.output->BindConsole();
}

void ConsoleWindow::MakeWindow() {
    // A peek that may show the screen or hand a message to anything that
    // looks at the window brings the window up to the cells first.
    SetPeekFlush([] { Ctx().screen->Present(); });
    Context& ctx = Ctx();
    const int width = GetSystemMetrics(SM_CXSCREEN) * 8 / 10;
    const int height = GetSystemMetrics(SM_CYSCREEN) * 6 / 10;
    window_ = CreateWindow(kClassName, "Velbrin", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, CW_USEDEFAULT,
                           CW_USEDEFAULT, std::int16_t(width), std::int16_t(height), 0, menu_, ctx.instance, nullptr);
    if (window_ == 0) return;
    INITMENU(userMenu_, menu_, window_);
    accelerators_ = LoadAccelerators(ctx.library, "ACC");
    ShowWindow(window_, ctx.show);
    UpdateWindow(window_);
}

void ConsoleWindow::ExitConsole() {
    // Ended from the pump (Alt+F4, a signal) too: what must be kept is kept first.
    if (exitHook_) exitHook_();
    if (window_ != 0 && IsWindow(window_)) {
        // The screen kept after the window goes is the one with all output on it.
        Ctx().screen->Present();
        DONEMENU(userMenu_, menu_, window_);
        closing_ = true;
        SetPeekFlush(nullptr);
        const HWND window = window_;
        DestroyWindow(window);
    }
    Halt(0);
}

namespace {

// The steps of a run of pumps: after the first, each comes only when the pump
// before it left the interrupt flag clear.
struct PumpSteps {
    const std::function<bool()>& step;
    const bool& interrupt;
    bool first = true;
    bool stopped = false;
    bool ended = false;
};

BOOL TakeStep(void* context) {
    PumpSteps& steps = *static_cast<PumpSteps*>(context);
    if (!steps.first && steps.interrupt) {
        steps.stopped = true;
        return FALSE;
    }
    steps.first = false;
    if (steps.step()) return TRUE;
    steps.ended = true;
    return FALSE;
}

}  // namespace

std::size_t ConsoleWindow::Pump(std::size_t count, const std::function<bool()>* step, bool* ended) {
    EnsureWindow();
    std::optional<PumpSteps> steps;
    if (step) steps.emplace(PumpSteps{*step, interrupt_});
    std::size_t made = 0;
    while (made < count) {
        // The first peek of a pump presents the cells itself when it does
        // anything. Only a message (or a step) sets the interrupt flag: once
        // set, the pump that follows is the last.
        const UINT ask = interrupt_ ? 1 : UINT(std::min<std::size_t>(count - made, 0xFFFF));
        MSG msg{};
        const UINT empty = steps ? PeekMessages(&msg, ask, TakeStep, &*steps) : PeekMessages(&msg, ask);
        made += empty;
        if (steps && (steps->stopped || steps->ended)) break;
        if (empty == ask) {
            if (interrupt_) break;
            continue;
        }
        // A message: the pump goes on to a peek that finds nothing, the cells
        // presented before each.
        do {
            if (window_ != 0 && accelerators_ != 0 && TranslateAccelerator(window_, accelerators_, &msg)) continue;
            if (msg.message == WM_QUIT) ExitConsole();
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } while ((Ctx().screen->Present(), PeekMessage(&msg, 0, 0, 0, PM_REMOVE)));
        ++made;
        if (interrupt_) break;
    }
    if (ended) *ended = steps && steps->ended;
    return made;
}

char ConsoleWindow::TakeKey(bool programTexts) {
    Context& ctx = Ctx();
    ctx.screen->FollowCursor();
    auto textWaiting = [programTexts] { return programTexts && TakeProgramText(nullptr, 0) != 0; };
    if (!PumpMessages() && !textWaiting()) {
        reading_ = true;
        if (focused_) PlaceCaret(insertMode_);
        // Block in the queue instead of spinning: the pump ends once a key is queued.
        while (keyCount_ == 0 && !textWaiting()) {
            ctx.screen->Present();
            MSG msg{};
            if (!GetMessage(&msg, 0, 0, 0)) ExitConsole();
            if (window_ != 0 && accelerators_ != 0 && TranslateAccelerator(window_, accelerators_, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            PumpMessages();
        }
        if (focused_) RemoveCaret();
        reading_ = false;
    }
    if (textWaiting()) {
        if (keyCount_ == kKeyQueueSize) --keyCount_;
        std::memmove(keys_ + 1, keys_, std::size_t(keyCount_));
        keys_[0] = char(kProgramText);
        ++keyCount_;
        return 0;
    }
    const char key = keys_[0];
    std::memmove(keys_, keys_ + 1, std::size_t(keyCount_ - 1));
    --keyCount_;
    return key;
}

void ConsoleWindow::WaitMessage() {
    EnsureWindow();
    Ctx().screen->Present();
    MSG msg{};
    if (!GetMessage(&msg, 0, 0, 0)) ExitConsole();
    if (window_ != 0 && accelerators_ != 0 && TranslateAccelerator(window_, accelerators_, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

char ConsoleWindow::TakeAnswerKey() {
    const char key = TakeKey();
    if (key == 0) TakeKey();  // an extended key comes as 0 and its code
    return key;
}

void ConsoleWindow::ClearInterrupt() {
    interrupt_ = false;
    keyCount_ = int(std::remove(keys_, keys_ + keyCount_, char(3)) - keys_);
}

void ConsoleWindow::QueueKey(char c) {
    // A key that arrives while the queue is full is dropped.
    if (keyCount_ < kKeyQueueSize) keys_[keyCount_++] = c;
}

void ConsoleWindow::PlaceCaret(bool insertShape) {
    if (window_ == 0) return;
    ScreenBuffer& screen = *Ctx().screen;
    // The caret is placed on the window as drawn; a scroll after would move it.
    screen.Present();
    // A negative height asks for the insert block that reaches up from the baseline.
    CreateCaret(window_, 0, std::int16_t(screen.CellWidth()), insertShape ? -5 : 2);
    // Cursor and origin are in cells, so their difference times the cell size gives pixels in the
    // window: column 12 with the origin at 4 and cells 8 wide is at 64. The ascent moves the caret
    // from the top of the row to the baseline.
    SetCaretPos(std::int16_t((screen.CursorX() - screen.OriginX()) * screen.CellWidth()),
                std::int16_t((screen.CursorY() - screen.OriginY()) * screen.CellHeight() + screen.Ascent()));
    ShowCaret(window_);
    caretShown_ = true;
}

void ConsoleWindow::RemoveCaret() {
    DestroyCaret();
    caretShown_ = false;
}

void ConsoleWindow::ShowHelp(UINT command, const char* data) {
    Ctx().screen->Present();
    // WinHelp takes its data as a number: the address of the keyword for HELP_KEY, and 0 for the
    // index, where data is null.
    WinHelp(window_, kHelpFile, command, reinterpret_cast<std::uintptr_t>(data));
}

// Closed by the user (Alt+F4, File > Exit, the system menu): as the exit
// command, asks first while programs still run. As the shell, the question
// to end Windows is the one asked.
void ConsoleWindow::CloseAsked() {
    if (closing_) return;
    if (!ISWINDOWSSHELL(Ctx().previousInstance) && !ConfirmProgramsEnd()) return;
    CloseConsole();
}

// Programs still running end with the session: ask before taking them along.
bool ConsoleWindow::ConfirmProgramsEnd() {
    const UINT running = GetNumTasks() - 1;  // the console is a task too
    if (running == 0) return true;
    if (asking_) return false;
    asking_ = true;
    // Asked while a line is typed (the console closed): on a line of its own,
    // and the line comes back below it.
    const bool editing = reading_;
    if (editing) Ctx().output->Write("\r\n");
    SetMessageText(OUTNUMSTR(std::int32_t(running)));
    AppendMessage(Msg::ProgramsRunning);
    PrintMessageText();
    const char key = TakeAnswerKey();
    PrintMessageLine();
    asking_ = false;
    const bool yes = key == 'y' || key == 'Y';
    if (editing && !yes && inputLine_) {
        inputLine_->ShowAgain();
        Ctx().output->Flush();
    }
    return yes;
}

void ConsoleWindow::CloseConsole() {
    Context& ctx = Ctx();
    // Declining to end Windows leaves screen, window and flags as they were, and the session goes
    // on.
    if (ISWINDOWSSHELL(ctx.previousInstance) && !PROMPTENDWINDOWS(window_)) return;
    ctx.screen->Release();
    PostQuitMessage(0);
    closing_ = true;
}

// The newest whole lines that fit the clipboard's limit, each without its
// trailing blanks, the blank lines under the last text left out. A copy that
// cannot be made says why in a box: it comes from the menu, while a line may
// be half typed.
void ConsoleWindow::CopyScreenBuffer() {
    constexpr long kLimit = 65535;  // bytes of text, the terminating zero aside
    ScreenBuffer& screen = *Ctx().screen;
    auto refuse = [this](const char* why) {
        MessageBox(window_, why, "Copy Screen Buffer", MB_OK | MB_ICONEXCLAMATION);
    };
    if (!screen.HasCells()) return refuse("The screen buffer is empty: nothing was copied.");
    const auto used = [&screen](int y) {
        const char* cells = screen.LineCells(y);
        int n = ScreenBuffer::kColumns;
        while (n > 0 && (cells[n - 1] == ' ' || cells[n - 1] == 0)) --n;
        return n;
    };
    int last = screen.Lines();
    while (last > 0 && used(last - 1) == 0) --last;
    long size = 0;
    int first = last;
    while (first > 0 && size + used(first - 1) + 2 < kLimit) size += used(--first) + 2;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, DWORD(size + 1));
    if (block == 0) return refuse("There is not enough memory to copy the screen buffer: nothing was copied.");
    auto* text = static_cast<char*>(GlobalLock(block));
    if (text == nullptr) {
        GlobalFree(block);
        return refuse("There is not enough memory to copy the screen buffer: nothing was copied.");
    }
    for (int y = first; y < last; ++y) {
        const int n = used(y);
        std::memcpy(text, screen.LineCells(y), std::size_t(n));
        text += n;
        *text++ = 13;
        *text++ = 10;
    }
    GlobalUnlock(block);
    if (OpenClipboard(window_)) {
        EmptyClipboard();
        SetClipboardData(CF_TEXT, block);
        CloseClipboard();
    } else {
        GlobalFree(block);
        refuse("The clipboard is in use by another program: nothing was copied.");
    }
}

void ConsoleWindow::SizeLimits(MINMAXINFO& info) {
    ScreenBuffer& screen = *Ctx().screen;
    screen.Present();
    HDC dc = GetDC(window_);
    // The limits are counted in character cells, so the cell size is measured anew before it is
    // used.
    screen.TakeFontMetrics(dc);
    ReleaseDC(window_, dc);
    const int cw = screen.CellWidth();
    const int ch = screen.CellHeight();
    const int cxFrame = GetSystemMetrics(SM_CXFRAME);
    const int cyFrame = GetSystemMetrics(SM_CYFRAME);
    // Eighty columns and the scroll bar, but no more than the screen, with the frame added after
    // that cut. With cells 8 wide, a bar of 16 and a frame of 4, a 640 screen gives min(656, 640)
    // + 8 = 648.
    const int maxWidth = 2 * cxFrame + MIN(std::int16_t(GetSystemMetrics(SM_CXVSCROLL) + 80 * cw), GetSystemMetrics(SM_CXSCREEN));
    const int maxHeight =
        2 * cyFrame + MIN(std::int16_t(GetSystemMetrics(SM_CYHSCROLL) + screen.Lines() * ch + GetSystemMetrics(SM_CYCAPTION)),
                          GetSystemMetrics(SM_CYSCREEN));
    info.ptMaxSize = {std::int16_t(maxWidth), std::int16_t(maxHeight)};
    info.ptMaxTrackSize = info.ptMaxSize;
    // The smallest size leaves 16 columns and 4 rows beside the scroll bars, frame and caption.
    info.ptMinTrackSize = {std::int16_t(GetSystemMetrics(SM_CXVSCROLL) + 16 * cw + 2 * cxFrame),
                           std::int16_t(GetSystemMetrics(SM_CYHSCROLL) + 4 * ch + 2 * cyFrame + GetSystemMetrics(SM_CYCAPTION))};
}

// Handles the keys that yield no character of their own. Editing keys are queued as a pair, 0 and
// then the key code, so a reader that gets 0 must take one more key.
void ConsoleWindow::TranslateKey(BYTE vk) {
    Context& ctx = Ctx();
    if (ctx.settings.breakChecking && vk == VK_CANCEL) interrupt_ = true;
    switch (vk) {
        case VK_F9:
            QueueKey(9);
            break;
        case VK_DELETE:
            QueueKey(0);
            // GetKeyState is negative while the key is held, so Delete with Ctrl queues the code
            // for erasing to the end instead.
            QueueKey(char(GetKeyState(VK_CONTROL) < 0 ? kEraseToEnd : VK_DELETE));
            break;
        case VK_LEFT: case VK_RIGHT: case VK_INSERT: case VK_HOME:
        case VK_END: case VK_UP: case VK_DOWN: case VK_F8: case VK_F1:
            QueueKey(0);
            QueueKey(char(vk));
            break;
        case VK_PRIOR:
        case VK_NEXT:
            // Paging moves the view at once and queues nothing, so the line being typed is not
            // touched.
            if (GetKeyState(VK_CONTROL) >= 0) ctx.screen->Scroll(true, vk == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
            break;
        default:
            break;
    }
}

void ConsoleWindow::TextCommand(WPARAM id) {
    Context& ctx = Ctx();
    ScreenBuffer& screen = *ctx.screen;
    InputLine& editor = *inputLine_;
    RemoveCaret();
    screen.PlaceCursor(editor.InputStartColumn(), editor.InputStartLine());
    const int oldLength = int(std::strlen(ctx.pendingLine));
    for (int i = 0; i < oldLength; ++i) screen.WriteOneChar(' ');
    if (id <= vllib::kCommandItemsLast) {
        char text[201] = {};
        GetMenuString(menu_, id, text, sizeof text, MF_BYCOMMAND);
        std::memset(ctx.pendingLine, 0, kLineSize);
        CopyTruncated(text, ctx.pendingLine, kLineSize);
    } else {
        std::memset(ctx.pendingLine, 0, kLineSize);
        GETEXECSTR(userMenu_, WORD(id >= vllib::kTypeItems ? id - vllib::kTypeItems : id - vllib::kRunItems), ctx.pendingLine);
        ctx.pendingLine[kLineSize - 1] = 0;
    }
    screen.PlaceCursor(editor.InputStartColumn(), editor.InputStartLine());
    ctx.output->Write(ctx.pendingLine);
    ctx.output->Flush();
    screen.PlaceCursor(editor.InputStartColumn() + int(std::strlen(ctx.pendingLine)), editor.InputStartLine());
    PlaceCaret(insertMode_);
    menuText_ = true;
    if (id >= vllib::kRunItems && id <= vllib::kRunItemsLast) PostMessage(window_, WM_KEYDOWN, VK_RETURN, 0);
}

void ConsoleWindow::MenuCommand(WPARAM id) {
    using vllib::MenuId;
    // The ranges of items that put text on the line are tested first; what is left are single
    // commands, and an unknown id does nothing.
    if ((id >= vllib::kFirstCommandId && id <= vllib::kCommandItemsLast) ||
        (id >= vllib::kRunItems && id <= vllib::kRunItemsLast) || (id >= vllib::kTypeItems && id <= vllib::kTypeItemsLast)) {
        TextCommand(id);
        return;
    }
    switch (MenuId(id)) {
        case MenuId::ExitWindows: PROMPTENDWINDOWS(window_); break;
        case MenuId::Exit: CloseAsked(); break;
        case MenuId::Browse: DOBROWSE(window_); break;
        case MenuId::CopyScreenBuffer: CopyScreenBuffer(); break;
        case MenuId::HelpContents: ShowHelp(HELP_INDEX, nullptr); break;
        case MenuId::HelpUsingHelp: ShowHelp(HELP_KEY, "Using Help"); break;
        case MenuId::HelpBasics: ShowHelp(HELP_KEY, "Basics"); break;
        case MenuId::HelpKeyboard: ShowHelp(HELP_KEY, "Keyboard"); break;
        case MenuId::About: DOABOUTBOX(window_); break;
        default: break;
    }
}

LRESULT ConsoleWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Set on every message because the first ones arrive while CreateWindow is still running,
    // before EnsureWindow has its result.
    window_ = window;
    Context& ctx = Ctx();
    ScreenBuffer& screen = *ctx.screen;
    switch (message) {
        case WM_CREATE:
            screen.AttachWindow(window);
            screen.Allocate();
            break;
        case WM_PAINT: {
            // Pending output first: its scroll moves what is to be painted.
            screen.Present();
            PAINTSTRUCT ps{};
            HDC dc = BeginPaint(window, &ps);
            screen.Paint(dc, ps.rcPaint);
            EndPaint(window, &ps);
            break;
        }
        case WM_VSCROLL:
        case WM_HSCROLL:
            screen.Scroll(message == WM_VSCROLL, wParam, LOWORD(DWORD(lParam)));
            break;
        case WM_SIZE:
            // The new client size comes packed in lParam, width in the low word and height in the
            // high word.
            screen.Resize(LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
            // A terminal that shrinks keeps the line being typed in view.
            screen.FollowCursor();
            break;
        case WM_GETMINMAXINFO:
            SizeLimits(*reinterpret_cast<MINMAXINFO*>(std::intptr_t(lParam)));
            break;
        case WM_CHAR:
            QueueKey(char(LOBYTE(wParam)));
            break;
        case WM_KEYDOWN:
            TranslateKey(LOBYTE(wParam));
            break;
        case WM_SETFOCUS:
            focused_ = true;
            // The caret is shared by all windows, so it is made when the focus arrives and
            // destroyed when it leaves, and only while a key is awaited.
            if (reading_) PlaceCaret(insertMode_);
            break;
        case WM_KILLFOCUS:
            if (reading_) RemoveCaret();
            focused_ = false;
            break;
        // A request to close may be refused, and the window then stays; WM_DESTROY comes when it
        // is already going, so it skips the question about running programs.
        case WM_CLOSE: CloseAsked(); break;
        case WM_DESTROY: CloseConsole(); break;
        case WM_COMMAND:
            MenuCommand(wParam);
            break;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
    return 0;
}
