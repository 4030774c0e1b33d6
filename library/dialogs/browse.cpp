// The file browser: a modal dialog that lists files and directories, changes
// directory as the user walks, and types the chosen full name into a window.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "resources/resources.h"
#include "text/textutil.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

using namespace vllib::resources;

// Made by DOBROWSE and handed to the dialog as its parameter; the dialog
// keeps it in DWL_USER while it is open.
struct BrowserState {
    // FillLists replaces it after each listing that succeeds; it is appended wherever the user
    // names only a directory.
    std::string fileSpec = "*.*";  // name part, at most 12 characters
    std::string defaultExt;        // with its period, at most 4 characters
    std::string startPath;
    // Stays empty unless Accept chose a file: DOBROWSE types it without looking at how the dialog
    // ended.
    std::string result;
};

BrowserState& StateOf(HWND dialog) { return *reinterpret_cast<BrowserState*>(GetWindowLong(dialog, DWL_USER)); }

// Switches drive and directory; false when either is refused.
bool EnterDirectory(const std::string& dir) {
    std::string target = dir;
    if (target.size() >= 2 && target[1] == ':') {
        // "c:\work" gives drive 2 and leaves "\work"; "c:" alone just switches to that drive, in
        // whatever directory it has current.
        dos::Byte drive = dos::Byte(UpperAZ(target[0]) - 'A');
        if (!dos::DriveExists(drive)) return false;
        if (dos::SetCurrentDrive(drive) != dos::kOk) return false;
        target.erase(0, 2);
        if (target.empty()) return true;
    }
    // DOS takes no trailing backslash except for the root, so "\work\" loses it while a lone "\"
    // is kept.
    if (target.size() > 1 && target.back() == '\\') target.pop_back();
    bool ok = dos::ChangeDir(AnsiToOemText(target).c_str()) == dos::kOk;
    dos::ClearDosError();
    return ok;
}

std::vector<std::string> Find(const std::string& pattern, dos::Byte attr, bool directoriesOnly) {
    std::vector<std::string> names;
    dos::FindData data;
    dos::Word error = dos::FindFirst(AnsiToOemText(pattern).c_str(), attr, data);
    while (error == dos::kOk) {
        bool isDir = (data.attr & dos::kDirectory) != 0;
        std::string name = OemToAnsiText(data.name);
        LowerInPlace(name);
        // The DOS attribute mask adds directories to ordinary files instead of selecting them
        // alone, so each entry's own bits decide. ".." passes, which lets the user walk up.
        if (directoriesOnly ? (isDir && name != ".") : !isDir && !(data.attr & dos::kVolumeId)) names.push_back(name);
        error = dos::FindNext(data);
    }
    // The loop ends on an error code even when all went well, since running out of names is
    // reported that way.
    dos::ClearDosError();
    std::sort(names.begin(), names.end());
    return names;
}

void FillListBox(HWND dialog, std::int16_t id, const std::vector<std::string>& items) {
    SendDlgItemMessage(dialog, id, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendDlgItemMessage(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void SelectEdit(HWND dialog) { SendDlgItemMessage(dialog, kBrowseEdit, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF)); }

// Lists the files that `path` names in the file list, after changing into its
// directory, and the subdirectories and drives in the directory list.
bool FillLists(HWND dialog, const std::string& path) {
    BrowserState& state = StateOf(dialog);
    char dir[68] = {}, name[9] = {}, ext[5] = {};
    dos::SplitPath(path.c_str(), dir, name, ext);
    // EnterDirectory may already have switched drives when it fails, so the old place is noted
    // first and restored on failure, with lists and state untouched.
    std::string saved = CurrentDirectory();
    if (dir[0] && !EnterDirectory(dir)) {
        EnterDirectory(saved);
        return false;
    }
    std::string pattern = std::string(name) + ext;
    if (pattern.empty()) pattern = "*.*";
    if (pattern.size() > 12) pattern.resize(12);

    FillListBox(dialog, kBrowseFiles, Find(pattern, dos::kReadOnly | dos::kArchive, false));
    std::vector<std::string> dirs;
    // Subdirectories are searched with "*.*" whatever the pattern, so a listing of "*.txt" still
    // offers them.
    for (const std::string& d : Find("*.*", dos::kDirectory | dos::kReadOnly | dos::kArchive, true))
        dirs.push_back("[" + d + "]");
    for (dos::Byte drive = 0; drive < 26; ++drive)
        if (dos::DriveExists(drive)) dirs.push_back(std::string("[-") + char('a' + drive) + "-]");
    FillListBox(dialog, kBrowseDirs, dirs);

    std::string current = CurrentDirectory();
    LowerInPlace(current);
    SetDlgItemText(dialog, kBrowseDirText, current.c_str());

    state.fileSpec = pattern;
    std::string shown = pattern;
    LowerInPlace(shown);
    SetDlgItemText(dialog, kBrowseEdit, shown.c_str());
    SelectEdit(dialog);
    return true;
}

std::string SelectedText(HWND dialog, std::int16_t id) {
    LRESULT index = SendDlgItemMessage(dialog, id, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR) return {};
    LRESULT length = SendDlgItemMessage(dialog, id, LB_GETTEXTLEN, WPARAM(index), 0);
    if (length < 0) return {};
    // LB_GETTEXTLEN leaves out the NUL that LB_GETTEXT writes, hence one extra byte, cut off again
    // below.
    std::string text(std::size_t(length) + 1, '\0');
    SendDlgItemMessage(dialog, id, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// "[sub]" is the directory sub, "[-c-]" the drive c.
std::string DirectoryChoice(const std::string& item) {
    // Drives go first because "[-c-]" also fits the directory form: it becomes "c:", while "[sub]"
    // becomes "sub\" and "[..]" becomes "..\".
    if (item.size() >= 5 && item[0] == '[' && item[1] == '-') return std::string(1, item[2]) + ":";
    if (item.size() >= 2 && item.front() == '[' && item.back() == ']') return item.substr(1, item.size() - 2) + "\\";
    return item;
}

// Either lists or finishes. A wildcard, a trailing backslash or the focus in the directory list
// asks for a listing; any other text is tried as a directory and, failing that, becomes the
// result. The file need not exist.
void Accept(HWND dialog) {
    BrowserState& state = StateOf(dialog);
    char typed[81] = {};
    GetDlgItemText(dialog, kBrowseEdit, typed, 80);
    char full[80] = {};
    // Relative names resolve against the current directory, which FillLists has set to the one on
    // show.
    dos::FullPath(AnsiToOemText(typed).c_str(), full);
    std::string name = OemToAnsiText(full);
    std::string entered = typed;
    bool endsInBackslash = (!name.empty() && name.back() == '\\') || (!entered.empty() && entered.back() == '\\');
    bool wild = name.find_first_of("*?") != std::string::npos;

    if (!endsInBackslash && !wild && GetFocus() != GetDlgItem(dialog, kBrowseDirs)) {
        // With "*.txt" listed, "c:\work\sub" is tried as "c:\work\sub\*.txt"; success means it was
        // a directory, and the dialog stays open on it.
        if (FillLists(dialog, name + "\\" + state.fileSpec)) return;
        char dir[68] = {}, base[9] = {}, ext[5] = {};
        dos::SplitPath(name.c_str(), dir, base, ext);
        // A wildcard default ("*.*" started the browser) names no extension.
        if (ext[0] == '\0' && state.defaultExt.find_first_of("*?") == std::string::npos) name += state.defaultExt;
        LowerInPlace(name);
        state.result = name;
        EndDialog(dialog, IDOK);
        return;
    }
    if (endsInBackslash && name.back() != '\\') name += '\\';
    // Only a directory was given, so the pattern in force is kept: "c:\work\" becomes
    // "c:\work\*.txt".
    if (endsInBackslash) name += state.fileSpec;
    if (!FillLists(dialog, name)) {
        MessageBeep(0);
        SelectEdit(dialog);
    }
}

BOOL BrowserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // Must come first: FillLists reaches the state through this pointer.
            SetWindowLong(dialog, DWL_USER, lParam);
            BrowserState& state = StateOf(dialog);
            // 79 characters and the NUL fill the 80 bytes that Accept asks for.
            SendDlgItemMessage(dialog, kBrowseEdit, EM_LIMITTEXT, 79, 0);
            std::size_t period = state.startPath.rfind('.');
            std::size_t slash = state.startPath.rfind('\\');
            state.defaultExt.clear();
            // A period before the last backslash belongs to a directory name: "c:\a.b\file" has no
            // default extension, "c:\work\*.txt" gives ".txt".
            if (period != std::string::npos && (slash == std::string::npos || period > slash))
                state.defaultExt = state.startPath.substr(period, 4);
            if (!FillLists(dialog, state.startPath)) FillLists(dialog, "*.*");
            SelectEdit(dialog);
            SetFocus(GetDlgItem(dialog, kBrowseEdit));
            return FALSE;
        }
        case WM_COMMAND: {
            // Controls can send notifications while the dialog is being created, before
            // WM_INITDIALOG has stored the state.
            if (!GetWindowLong(dialog, DWL_USER)) return FALSE;
            BrowserState& state = StateOf(dialog);
            WORD code = HIWORD(DWORD(lParam));
            switch (wParam) {
                case IDOK: Accept(dialog); return TRUE;
                case IDCANCEL:
                    state.result.clear();
                    EndDialog(dialog, 0);
                    return TRUE;
                case kBrowseEdit:
                    if (code == EN_CHANGE)
                        EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLength(GetDlgItem(dialog, kBrowseEdit)) > 0);
                    return TRUE;
                case kBrowseFiles:
                    if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
                        std::string name = SelectedText(dialog, kBrowseFiles);
                        LowerInPlace(name);
                        SetDlgItemText(dialog, kBrowseEdit, name.c_str());
                        SelectEdit(dialog);
                        if (code == LBN_DBLCLK) Accept(dialog);
                    }
                    return TRUE;
                case kBrowseDirs:
                    if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
                        // A single click only shows the path, such as "sub\*.txt"; a double click
                        // walks there too.
                        std::string path = DirectoryChoice(SelectedText(dialog, kBrowseDirs)) + state.fileSpec;
                        SetDlgItemText(dialog, kBrowseEdit, path.c_str());
                        if (code == LBN_DBLCLK && !FillLists(dialog, path)) MessageBeep(0);
                    }
                    return TRUE;
                default: return FALSE;
            }
        }
        default: return FALSE;
    }
}

}  // namespace

BYTE DOBROWSE(HWND window) {
    // The current directory is shared by the whole program and browsing moves it, so it is put
    // back at the end.
    std::string remembered = CurrentDirectory();
    BrowserState state;
    // A root already ends in a backslash: "C:\" gives "C:\*.*", "C:\WORK" gives "C:\WORK\*.*".
    state.startPath = remembered.back() == '\\' ? remembered + "*.*" : remembered + "\\*.*";

    std::int16_t ended =
        DialogBoxParam(GETDLLINSTANCE(), "BROWSER", window, BrowserProc, reinterpret_cast<LPARAM>(&state));
    // The cast keeps characters above 127 from turning into negative codes.
    for (char c : state.result) SendMessage(window, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 0);
    EnterDirectory(remembered);
    return ended == IDOK ? 1 : 0;
}
