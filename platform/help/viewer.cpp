// WinHelp: the platform's help viewer. One top-level window of the desktop
// shows one topic of a help file at a time: a button row (Contents, Search,
// Back), the topic's title and its word-wrapped text with links. Tab and
// Shift+Tab choose a link, Enter or a click follows it; the Search dialog
// lists the file's keywords. The viewer is an ordinary, unowned window, so it
// stays open beside the program that asked for it until Esc, Alt+F4 or
// HELP_QUIT closes it.
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dos/hostpath.h"
#include "help/helpfile.h"
#include "host/datadir.h"
#include "user/desktop.h"
#include "vlplatform/resources.h"
#include "vlplatform/text.h"
#include "vlplatform/windows.h"

namespace vlp::help {

namespace {

constexpr const char* kClassName = "VlHelpViewer";
// Posted rather than called, so that the modal dialog opens only after the current message or
// WinHelp call has finished.
constexpr UINT kOpenSearch = WM_USER + 1;
constexpr int kButtonRow = 0, kTitleRow = 1, kTextRow = 2;

constexpr COLORREF kPaper = RGB(255, 255, 255), kInk = RGB(0, 0, 0), kBar = RGB(192, 192, 192),
                   kTitleInk = RGB(0, 0, 128), kLinkInk = RGB(0, 128, 0), kChosenInk = RGB(255, 255, 255),
                   kChosenPaper = RGB(0, 0, 128);

// What the viewer shows when no file is named, or help on help is asked.
constexpr const char* kViewerHelp = R"(.title Help
.topic viewer Using the help viewer
.keys Help viewer; Keys of the help viewer
The help viewer shows one topic of a help file at a time. Words in angle
brackets, like <this>, are links to other topics.

 Tab, Shift+Tab       choose the next or the previous link
 Enter                go to the chosen link's topic
 Up, Down             scroll one line
 PgUp, PgDn           scroll one page
 Home, End            go to the top or the end of the topic
 C                    the file's contents
 S                    search the file's keywords
 B, Backspace         back to the topic shown before
 Esc, Alt+F4          close the viewer

Search: type a word; the list shows the keywords in order with the nearest
one chosen. Press Enter to go to its topic, or Tab to the list and choose
another with the arrow keys.
)";

struct Button {
    const char* label;
    char key;
};
// Paint and Click both lay these out from column 1 with one blank between them, so they must walk
// the list alike: [Contents] takes columns 1 to 10, [Search] 12 to 19 and [Back] 21 to 26.
constexpr Button kButtons[] = {{"[Contents]", 'c'}, {"[Search]", 's'}, {"[Back]", 'b'}};

// An entry of the Back history: the topic and the row it was scrolled to.
struct Place {
    int topic = 0, top = 0;
};

// The state of the viewer window, owned by the window through its extra pointer. The file is never
// null, since it starts as an empty one, and topic is -1 until a topic is shown. The layout
// belongs to the current file, topic and width; a change of any of them needs a Relayout before
// top, chosen or the link spans are used again.
struct Viewer : WindowExtra {
    std::string hostPath;  // empty for the viewer's own help
    std::shared_ptr<const HelpFile> file = std::make_shared<const HelpFile>();
    // The top-level window that asked for help last; Close makes it active again.
    HWND caller = 0;
    int topic = -1;
    int top = 0;        // first text row shown
    int chosen = -1;    // index into layout.links
    int width = 0;      // the layout's width in columns
    Layout layout;
    std::vector<Place> back;
    // Carries a word that WinHelp could not find to the kOpenSearch handler, which empties it.
    std::string searchText;
};

// There is at most one viewer; later WinHelp calls reuse it. WM_DESTROY sets this back to 0.
HWND g_viewer = 0;

// Null for a window that is gone and also for one whose Viewer is not attached yet, as during
// CreateWindow.
Viewer* ViewerOf(HWND h) {
    Window* w = TheDesktop().LiveWindow(h);
    return w ? dynamic_cast<Viewer*>(w->extra.get()) : nullptr;
}

int ClientColumns(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    return std::max(1, (r.right - r.left) / kCellWidth);
}

int TextRows(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    // The button and title rows are taken off: a client area 320 pixels high has 20 rows, 18 of
    // them for text. The minimum of 1 keeps paging and scrolling meaningful in a tiny window.
    return std::max(1, (r.bottom - r.top) / kCellHeight - kTextRow);
}

// The last top row that still fills the view: 50 rows with 18 visible give 32, and a text that
// fits gives 0.
int MaxTop(HWND h, const Viewer& v) { return std::max(0, int(v.layout.rows.size()) - TextRows(h)); }

// Callers may set top to any value, even a negative one; it is clamped here before the scroll bar
// and the repaint use it. Changes to top should therefore end in this call.
void SyncScroll(HWND h, Viewer& v) {
    v.top = std::clamp(v.top, 0, MaxTop(h, v));
    // The range is set without a redraw because the position set next redraws the bar.
    SetScrollRange(h, SB_VERT, 0, std::int16_t(MaxTop(h, v)), FALSE);
    SetScrollPos(h, SB_VERT, std::int16_t(v.top), TRUE);
    InvalidateRect(h, nullptr, TRUE);
}

void Relayout(HWND h, Viewer& v) {
    v.width = ClientColumns(h);
    v.layout = LayOut(*v.file, v.topic, v.width);
    // The number of spans depends on the width, as a wrapped link has one for each row it touches;
    // an index that is now past the end is dropped.
    if (v.chosen >= int(v.layout.links.size())) v.chosen = -1;
    SyncScroll(h, v);
}

// Shows a topic from its top with no link chosen. With remember set, the place being left goes on
// the Back history, though not when the same topic is shown again. An index out of range is
// ignored, which also covers a file without topics.
void ShowTopic(HWND h, Viewer& v, int topic, bool remember) {
    if (topic < 0 || std::size_t(topic) >= v.file->Topics().size()) return;
    if (remember && v.topic >= 0 && topic != v.topic) v.back.push_back({v.topic, v.top});
    v.topic = topic;
    v.top = 0;
    v.chosen = -1;
    Relayout(h, v);
}

void GoBack(HWND h, Viewer& v) {
    if (v.back.empty()) {
        MessageBeep(0);
        return;
    }
    const Place p = v.back.back();
    v.back.pop_back();
    // Called without remembering, or going back would itself add to the history. ShowTopic resets
    // top to 0, so the saved row is restored after it and clamped once more, as the window may
    // have been resized since.
    ShowTopic(h, v, p.topic, false);
    v.top = p.top;
    SyncScroll(h, v);
}

void Scroll(HWND h, Viewer& v, int to) {
    v.top = to;
    SyncScroll(h, v);
}

// Tab and Shift+Tab: the next link in reading order, starting from the top
// of the view when none is chosen or the chosen one is out of sight.
void ChooseLink(HWND h, Viewer& v, bool forward) {
    const int count = int(v.layout.links.size());
    if (count == 0) {
        MessageBeep(0);
        return;
    }
    const int rows = TextRows(h);
    auto visible = [&](int i) {
        const int row = v.layout.links[std::size_t(i)].row;
        return row >= v.top && row < v.top + rows;
    };
    int next;
    if (v.chosen >= 0 && visible(v.chosen)) {
        // Steps around the ends: adding count - 1 modulo count is one step back, so with 3 links
        // Shift+Tab goes from 0 to 2.
        next = (v.chosen + (forward ? 1 : count - 1)) % count;
    } else {
        // Used when no link is in view: the first link of the topic going forward, the last going
        // back.
        next = forward ? 0 : count - 1;
        for (int i = 0; i < count; ++i) {
            const int k = forward ? i : count - 1 - i;
            if (visible(k)) {
                next = k;
                break;
            }
        }
    }
    v.chosen = next;
    const int row = v.layout.links[std::size_t(next)].row;
    // Scrolls just far enough to show the link. With top 5 and 18 rows, a link in row 30 sets top
    // to 13 and so sits in the last visible row.
    if (row < v.top) v.top = row;
    if (row >= v.top + rows) v.top = row - rows + 1;
    SyncScroll(h, v);
}

// Beeps when no link is chosen (-1) and for a link without a topic. A link to the topic already
// shown returns to its top and adds nothing to the history.
void Follow(HWND h, Viewer& v, int link) {
    if (link < 0 || link >= int(v.layout.links.size()) || v.layout.links[std::size_t(link)].topic < 0) {
        MessageBeep(0);
        return;
    }
    ShowTopic(h, v, v.layout.links[std::size_t(link)].topic, true);
}

// ---- the Search dialog ----

constexpr std::int16_t kSearchEdit = 101, kSearchList = 102;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr vlres::DialogControl kSearchControls[] = {
    {"STATIC", "Type a word, or choose a keyword from the list:", -1, 8, 8, 208, 8, kChild | SS_LEFT},
    {"EDIT", "", kSearchEdit, 8, 24, 208, 8, kChild | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {"LISTBOX", "", kSearchList, 8, 40, 208, 64, kChild | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {"BUTTON", "Go To", IDOK, 60, 112, 40, 8, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"BUTTON", "Cancel", IDCANCEL, 124, 112, 40, 8, kChild | BS_PUSHBUTTON | WS_TABSTOP},
};
constexpr vlres::DialogTemplate kSearchDialog[] = {
    {"SEARCH", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 8, 8, 224, 128, "Search", nullptr, 0,
     kSearchControls},
};
const vlres::ModuleResources kResources{{}, {}, {}, kSearchDialog, {}};

// Passes the starting word into the dialog and the chosen topic out of it; topic stays -1 unless a
// keyword is accepted.
struct SearchState {
    const HelpFile* file = nullptr;
    std::string text;
    int topic = -1;
};
SearchState* g_search = nullptr;  // the one search dialog open, for its procedure

void SelectNearest(HWND dialog) {
    char text[80] = {};
    GetDlgItemText(dialog, kSearchEdit, text, sizeof text);
    // The list holds the keywords in the file's order, so the index found is also the list index.
    // A word that sorts after all keywords has no nearest one, and 0xFFFF, which is -1 in 16 bits,
    // clears the selection.
    const std::size_t i = g_search->file->NearestKeyword(text);
    SendDlgItemMessage(dialog, kSearchList, LB_SETCURSEL,
                       i < g_search->file->Keywords().size() ? WPARAM(i) : WPARAM(0xFFFF), 0);
}

BOOL SearchProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // The list box has no LBS_SORT style and must not get one: SelectNearest and the Go To
        // branch use list positions as indices into Keywords().
        for (const Keyword& k : g_search->file->Keywords())
            SendDlgItemMessage(dialog, kSearchList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(k.word.c_str()));
        SetDlgItemText(dialog, kSearchEdit, g_search->text.c_str());
        // Selects the whole word, so that typing replaces it.
        SendDlgItemMessage(dialog, kSearchEdit, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
        SelectNearest(dialog);
        SetFocus(GetDlgItem(dialog, kSearchEdit));
        // FALSE tells the dialog manager to leave the focus where it was just set.
        return FALSE;
    case WM_COMMAND:
        // The control's id is in wParam and its notification code in the high word of lParam. Each
        // edit moves the list selection to the nearest keyword.
        if (wParam == WPARAM(kSearchEdit) && HIWORD(DWORD(lParam)) == EN_CHANGE) {
            SelectNearest(dialog);
            return TRUE;
        }
        // Go To, Enter and a double click all accept the keyword selected in the list, not the
        // typed text itself.
        if (wParam == IDOK || (wParam == WPARAM(kSearchList) && HIWORD(DWORD(lParam)) == LBN_DBLCLK)) {
            const LRESULT sel = SendDlgItemMessage(dialog, kSearchList, LB_GETCURSEL, 0, 0);
            // With nothing selected the dialog stays open.
            if (sel == LB_ERR || std::size_t(sel) >= g_search->file->Keywords().size()) {
                MessageBeep(0);
                return TRUE;
            }
            g_search->topic = g_search->file->Keywords()[std::size_t(sel)].topic;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// The viewer is a program of the platform, WINHELP, with an instance of its
// own: its window counts as that program's main window.
HINSTANCE ViewerInstance() {
    // A function-local static, so the module is registered once, on first use, however often the
    // viewer opens.
    static const HINSTANCE instance = RegisterModule("WINHELP", &kResources);
    return instance;
}

void Search(HWND h, Viewer& v, std::string text) {
    // A second request while the dialog is open is ignored, since g_search can serve only one
    // dialog.
    if (g_search) return;
    const HINSTANCE instance = ViewerInstance();
    SearchState state{v.file.get(), std::move(text), -1};
    g_search = &state;
    // The dialog runs its own message loop until it is closed, and state must outlive it, as the
    // procedure reaches it through g_search.
    const int answer = DialogBoxParam(instance, "SEARCH", h, SearchProc, 0);
    g_search = nullptr;
    // The viewer may have been closed while the dialog was open, and v would then refer to a
    // destroyed object. The window is looked up again, and only the address of v is compared
    // before it is used.
    Viewer* still = ViewerOf(h);
    if (answer == IDOK && still == &v) ShowTopic(h, v, state.topic, true);
}

// ---- painting and input ----

void Paint(HWND h, Viewer& v) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(h, &ps);
    const int columns = ClientColumns(h);
    // Takes cell positions and turns them into the client pixels that TextOut expects. The colours
    // are set on each call, so no piece depends on the one drawn before it.
    auto text = [&](int col, int row, const std::string& s, COLORREF ink, COLORREF paper) {
        SetTextColor(dc, ink);
        SetBkColor(dc, paper);
        TextOut(dc, std::int16_t(col * kCellWidth), std::int16_t(row * kCellHeight), s.c_str(), std::int16_t(s.size()));
    };
    const std::string blank(std::size_t(columns), ' ');
    text(0, kButtonRow, blank, kInk, kBar);
    int col = 1;
    for (const Button& b : kButtons) {
        // Back is greyed while there is no place to go back to.
        const bool dim = b.key == 'b' && v.back.empty();
        text(col, kButtonRow, b.label, dim ? RGB(128, 128, 128) : kInk, kBar);
        col += int(std::strlen(b.label)) + 1;
    }
    text(0, kTitleRow, blank, kTitleInk, kPaper);
    if (v.topic >= 0) text(1, kTitleRow, v.file->Topics()[std::size_t(v.topic)].title, kTitleInk, kPaper);
    const int rows = TextRows(h);
    for (int r = 0; r < rows; ++r) {
        const int source = v.top + r;
        std::string row = source < int(v.layout.rows.size()) ? v.layout.rows[std::size_t(source)] : std::string();
        // Padded to the full width, and rows past the end of the text are drawn as blanks. This is
        // what clears old text, as the viewer's WM_ERASEBKGND paints nothing.
        row.resize(std::size_t(columns), ' ');
        text(0, kTextRow + r, row, kInk, kPaper);
    }
    // A second pass draws the links over the plain rows, so it must come after them. Links outside
    // the view are skipped.
    for (std::size_t i = 0; i < v.layout.links.size(); ++i) {
        const LinkSpan& l = v.layout.links[i];
        if (l.row < v.top || l.row >= v.top + rows) continue;
        std::string shown = v.layout.rows[std::size_t(l.row)].substr(std::size_t(l.column), std::size_t(l.length));
        const bool chosen = int(i) == v.chosen;
        // The chosen link also shows in its marks, for screens without colour.
        if (chosen && shown.size() >= 2 && shown.front() == '<') shown.front() = char(0xAB);
        // In the ANSI set 0xAB and 0xBB are the double angle quotation marks. A wrapped link may
        // have only one of its marks in this piece, so each end is tested on its own.
        if (chosen && shown.size() >= 2 && shown.back() == '>') shown.back() = char(0xBB);
        text(l.column, kTextRow + l.row - v.top, shown, chosen ? kChosenInk : kLinkInk, chosen ? kChosenPaper : kPaper);
    }
    EndPaint(h, &ps);
}

void Close(HWND h) {
    Viewer* v = ViewerOf(h);
    // Read before DestroyWindow, after which the viewer's state cannot be reached through the
    // window.
    const HWND caller = v ? v->caller : 0;
    DestroyWindow(h);
    // The caller may have been closed, hidden or disabled since it asked for help; it is activated
    // only if it can take the input.
    if (caller && IsWindow(caller) && IsWindowVisible(caller) && IsWindowEnabled(caller)) SetActiveWindow(caller);
}

void Key(HWND h, Viewer& v, WPARAM key, bool shift) {
    // One row less than the view, so a line of the old page stays in sight: 18 rows scroll by 17.
    const int page = std::max(1, TextRows(h) - 1);
    switch (key) {
    // Posted, so the window is not destroyed while this function and its callers still hold a
    // reference to its state.
    case VK_ESCAPE: PostMessage(h, WM_CLOSE, 0, 0); break;
    case VK_TAB: ChooseLink(h, v, !shift); break;
    case VK_RETURN: Follow(h, v, v.chosen); break;
    case VK_BACK: GoBack(h, v); break;
    case VK_UP: Scroll(h, v, v.top - 1); break;
    case VK_DOWN: Scroll(h, v, v.top + 1); break;
    case VK_PRIOR: Scroll(h, v, v.top - page); break;
    case VK_NEXT: Scroll(h, v, v.top + page); break;
    case VK_HOME: Scroll(h, v, 0); break;
    case VK_END: Scroll(h, v, MaxTop(h, v)); break;
    default: break;
    }
}

// Shared by the letter keys and the button row; the key must already be in lower case.
void Command(HWND h, Viewer& v, char key) {
    switch (key) {
    case 'c': ShowTopic(h, v, v.file->Contents(), true); break;
    case 's': PostMessage(h, kOpenSearch, 0, 0); break;
    case 'b': GoBack(h, v); break;
    default: break;
    }
}

void Click(HWND h, Viewer& v, int col, int row) {
    if (row == kButtonRow) {
        int left = 1;
        for (const Button& b : kButtons) {
            const int width = int(std::strlen(b.label));
            if (col >= left && col < left + width) Command(h, v, b.key);
            left += width + 1;
        }
        return;
    }
    // The reverse of Paint's placement: with top 10, a click in window row 5 means text row 10 + 5
    // - 2 = 13.
    const int source = v.top + row - kTextRow;
    for (std::size_t i = 0; i < v.layout.links.size(); ++i) {
        const LinkSpan& l = v.layout.links[i];
        if (l.row == source && col >= l.column && col < l.column + l.length) {
            v.chosen = int(i);
            Follow(h, v, int(i));
            // Return at once: Follow may have replaced the layout, and with it the span that l
            // refers to.
            return;
        }
    }
}

LRESULT ViewerProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Viewer* v = ViewerOf(h);
    // Messages that arrive before EnsureViewer has attached the state, such as those sent during
    // CreateWindow, get the default handling.
    if (!v) {
        if (message == WM_DESTROY && g_viewer == h) g_viewer = 0;
        return DefWindowProc(h, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT: Paint(h, *v); return 0;
    // Claims the background as erased, since Paint covers the button row, the title row and every
    // text row itself.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
        // Only a new width changes the line breaks; a new height just moves the scroll limits.
        if (ClientColumns(h) != v->width) Relayout(h, *v);
        else SyncScroll(h, *v);
        return 0;
    case WM_KEYDOWN: Key(h, *v, wParam, (GetKeyState(VK_SHIFT) & 0x8000) != 0); return 0;
    case WM_CHAR:
        // Enter, Tab, Esc and Backspace also arrive here as control characters; they and the blank
        // are left out because WM_KEYDOWN deals with the keys that matter. Folding the case lets C
        // and c do the same.
        if (wParam > ' ') Command(h, *v, LowerAZ(char(wParam)));
        return 0;
    case WM_LBUTTONDOWN:
        // The low word is x and the high word y, in client pixels: 100, 40 is column 12, row 2.
        Click(h, *v, std::int16_t(LOWORD(DWORD(lParam))) / kCellWidth, std::int16_t(HIWORD(DWORD(lParam))) / kCellHeight);
        return 0;
    case WM_VSCROLL: {
        const int page = std::max(1, TextRows(h) - 1);
        switch (wParam) {
        case SB_LINEUP: Scroll(h, *v, v->top - 1); break;
        case SB_LINEDOWN: Scroll(h, *v, v->top + 1); break;
        case SB_PAGEUP: Scroll(h, *v, v->top - page); break;
        case SB_PAGEDOWN: Scroll(h, *v, v->top + page); break;
        case SB_TOP: Scroll(h, *v, 0); break;
        case SB_BOTTOM: Scroll(h, *v, MaxTop(h, *v)); break;
        case SB_THUMBPOSITION:
        // For the thumb the low word of lParam holds the new position; it is a row number, because
        // SyncScroll sets the range in rows.
        case SB_THUMBTRACK: Scroll(h, *v, LOWORD(DWORD(lParam))); break;
        default: break;
        }
        return 0;
    }
    case kOpenSearch: {
        // The word is taken out and cleared first, so a later search with S starts empty, and
        // Search owns its copy even if the viewer goes away during the dialog.
        std::string text = std::move(v->searchText);
        v->searchText.clear();
        Search(h, *v, std::move(text));
        return 0;
    }
    case WM_CLOSE: Close(h); return 0;
    case WM_DESTROY:
        if (g_viewer == h) g_viewer = 0;
        return 0;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}


// A name without drive or directory is looked for beside the running program
// (in either case, as file names are written both ways), then in the
// installed data directory, then in the current DOS directory; other names
// are DOS names.
std::optional<std::string> FindHelpFile(const std::string& name) {
    const bool bare = name.find_first_of("\\/:") == std::string::npos;
    // A name with a drive or directory gets an empty list here and goes straight to the DOS
    // lookup.
    for (const std::string& dir : bare ? DataDirectories() : std::vector<std::string>{}) {
        if (DIR* d = opendir(dir.c_str())) {
            std::optional<std::string> found;
            while (dirent* e = readdir(d))
                if (EqualNoCase(e->d_name, name)) {
                    // Joined without a separator, so the directory strings must end in a slash.
                    found = dir + e->d_name;
                    break;
                }
            closedir(d);
            // A match that cannot be read does not end the search; the next directory is tried.
            if (found && access(found->c_str(), R_OK) == 0) return found;
        }
    }
    // DOS names are in the OEM character set, while WinHelp receives ANSI text. The name is cut to
    // 255 bytes, which leaves room for the final zero.
    char oem[256] = {};
    AnsiToOem(name.substr(0, sizeof oem - 1).c_str(), oem);
    const auto host = DosToHostPath(oem);
    if (host && access(host->c_str(), R_OK) == 0) return host;
    return std::nullopt;
}

// Returns the open viewer or creates one that is still hidden and has no file; WinHelp fills and
// shows it.
HWND EnsureViewer() {
    if (g_viewer && IsWindow(g_viewer) && ViewerOf(g_viewer)) return g_viewer;
    Desktop& d = TheDesktop();
    // The class outlives the window, so it is registered, and its brush made, only when the
    // desktop does not know it yet.
    if (!d.FindClass(kClassName)) {
        WNDCLASS wc{};
        wc.lpfnWndProc = ViewerProc;
        wc.lpszClassName = kClassName;
        wc.hbrBackground = CreateSolidBrush(kPaper);
        RegisterClass(&wc);
    }
    // A window beside the console, a little in from the screen's edges.
    const int columns = d.ScreenColumns(), rows = d.ScreenRows();
    // On a screen of 80 by 25 this gives 76 by 21 cells at column 2, row 2. The minimum sizes win
    // on a very small screen, and the position then stays at 0.
    const int width = std::max(24, std::min(columns - 4, 78)), height = std::max(8, rows - 4);
    const int x = std::max(0, (columns - width) / 2), y = std::max(0, (rows - height) / 2);
    const HWND h = CreateWindow(kClassName, "Help", WS_OVERLAPPEDWINDOW | WS_VSCROLL, std::int16_t(x * kCellWidth),
                                std::int16_t(y * kCellHeight), std::int16_t(width * kCellWidth),
                                std::int16_t(height * kCellHeight), 0, 0, ViewerInstance(), nullptr);
    if (!h) return 0;
    // Attached only after CreateWindow returns; from here on ViewerOf finds the state and
    // ViewerProc handles the messages itself.
    if (Window* w = d.LiveWindow(h)) w->extra = std::make_unique<Viewer>();
    g_viewer = h;
    return h;
}

}  // namespace

HINSTANCE StartViewer(const char* helpFile) {
    return WinHelp(0, helpFile, HELP_INDEX, 0) ? ViewerInstance() : 0;
}

}  // namespace vlp::help

using namespace vlp::help;

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, std::uintptr_t data) {
    // Quitting succeeds even when no viewer is open, and reads neither the file name nor data.
    if (command == HELP_QUIT) {
        if (g_viewer && IsWindow(g_viewer)) Close(g_viewer);
        return TRUE;
    }
    const std::string name = vlp::TextOf(helpFile);
    std::string hostPath;
    std::shared_ptr<const HelpFile> file;
    if (command == HELP_HELPONHELP || name.empty()) {
        // hostPath stays empty here, which marks the viewer's own help.
        file = std::make_shared<const HelpFile>(HelpFile::Parse(kViewerHelp));
    } else {
        const auto found = FindHelpFile(name);
        if (found) file = HelpFile::Load(*found);
        if (!file) {
            const std::string text = "Cannot open the help file " + name + ".";
            MessageBox(window, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        hostPath = *found;
    }
    const HWND h = EnsureViewer();
    Viewer* v = ViewerOf(h);
    if (!v) return FALSE;
    // Load returns the same object while a file is unchanged, so a different pointer for the same
    // path means new contents. The viewer's own help is parsed anew on each call and its pointer
    // always differs, so there only the empty path is compared. When nothing changed, the Back
    // history survives.
    if (v->topic < 0 || v->hostPath != hostPath || (!hostPath.empty() && v->file != file)) {
        v->hostPath = hostPath;
        v->file = std::move(file);
        // Topic numbers belong to one file. Setting topic to -1 keeps ShowTopic from recording a
        // place of the old file, and the history is cleared for the same reason.
        v->topic = -1;
        v->back.clear();
        SetWindowText(h, v->file->Title().empty() ? "Help" : v->file->Title().c_str());
    }
    const vlp::Desktop& d = vlp::TheDesktop();
    // A request that comes from the viewer itself must not make it its own caller; the earlier
    // caller is then kept.
    if (const HWND top = d.TopLevelOf(window); top && top != h) v->caller = top;
    // Commands other than HELP_KEY show the contents topic; data is read as a keyword for HELP_KEY
    // alone.
    int topic = v->file->Contents();
    if (command == HELP_KEY) {
        const char* keyword = reinterpret_cast<const char*>(data);
        const int found = keyword ? v->file->FindKeyword(keyword) : -1;
        if (found >= 0) {
            topic = found;
        } else {
            // A word without a topic: the search, with the word filled in.
            if (v->topic >= 0) topic = v->topic;
            // The topic on view stays behind the dialog, or the contents if none was shown yet.
            // The message is posted, so the search opens after the window below has been shown and
            // activated.
            v->searchText = keyword ? keyword : "";
            PostMessage(h, kOpenSearch, 0, 0);
        }
    }
    ShowTopic(h, *v, topic, true);
    ShowWindow(h, IsIconic(h) ? SW_RESTORE : SW_SHOWNORMAL);
    BringWindowToTop(h);
    SetActiveWindow(h);
    return TRUE;
}
