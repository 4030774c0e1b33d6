// The user command menu: the commands behind the Execute items, popups read
// from a menu file, and the menu bar's state while a command runs.
#include <cstring>
#include <string>
#include <vector>

#include "text/textutil.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"
#include "vlplatform/text_reader.h"

namespace vllib {

// Entry n is the command of menu item 5000 + n (or 8000 + n).
struct CommandList {
    // Filled in the order the items are numbered; run and type items share one count, so an n
    // belongs to one of the two ranges.
    std::vector<std::string> commands;
};

}  // namespace vllib

namespace {

using vllib::kDefaultCommandCount;
using vllib::kRunItems;
using vllib::kTypeItems;
using vllib::Msg;

constexpr BYTE kMenuFileError = 210;
constexpr UINT kRunBase = kRunItems, kTypeBase = kTypeItems;
// The highest n, since reading goes on while the count is at most 2000. Run items thus end at 5000
// + 2000 = 7000, below the type items at 8000.
constexpr int kMaxItem = 2000;
// Popups inside popups: a menu file nests them no deeper than this.
constexpr int kMaxNesting = 16;
// Counted from 0. RUNMENU deletes the popup here and the reader inserts its first one at the same
// place.
constexpr int kExecutePosition = 3;

bool IsSeparator(char c) { return ISSPACECHAR(c) != 0; }

// Appends, so the list must come in empty for entry n to match default command n.
void FillDefaults(vllib::CommandList& list) {
    for (unsigned n = 0; n < kDefaultCommandCount; ++n)
        list.commands.push_back(vllib::LoadLibraryString(Msg::DefaultCommands + n, 9));
}

// A menu file read whole as DOS text, handed out line by line, each line cut
// to 255 characters.
class MenuFile {
public:
    // The handle is closed before returning, whether or not reading succeeded. After a read error
    // the lines so far remain, but the result is false and RUNMENU does not use them.
    bool Open(const char* fileName) {
        dos::Handle handle = dos::kNoHandle;
        if (dos::Open(AnsiToOemText(fileName).c_str(), dos::OpenMode::Read, handle) != dos::kOk) {
            dos::ClearDosError();
            return false;
        }
        DosTextReader reader(handle);
        char line[kLineLimit];
        std::size_t length = 0;
        while (reader.ReadLine(line, sizeof line, length)) lines_.push_back(OemToAnsiText(std::string_view(line, length)));
        dos::Close(handle);
        return !reader.Failed();
    }

    bool ReadLine(std::string& line) {
        if (next_ >= lines_.size()) return false;
        line = std::move(lines_[next_++]);
        return true;
    }

private:
    static constexpr std::size_t kLineLimit = 255;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Reads the file by recursion, one ReadLevel call per popup. The levels share the file's read
// position and the item count, so a nested call takes up where its parent stopped and numbering
// runs on across popups.
struct MenuReader {
    MenuFile& file;
    vllib::CommandList& list;
    HMENU bar;
    int position = kExecutePosition;
    int itemCount = 0;
    int depth = 0;  // of the popup being read; 0 at the top level

    // Cuts separators at the front only: "  Edit =" gives "Edit " with its last blank.
    static std::string LeadingTrimmed(const std::string& s, std::size_t end) {
        std::size_t i = 0;
        while (i < end && IsSeparator(s[i])) ++i;
        return s.substr(i, end - i);
    }

    // Passes over the lines of a popup, up to the "}" that closes it.
    void SkipBlock() {
        // The line that opened the block is already read, hence 1. An inner "{" makes it 2, and
        // two "}" lines bring it to 0; the end of the file stops it as well.
        int open = 1;
        std::string line;
        while (open > 0 && file.ReadLine(line)) {
            if (line.empty() || line[0] == ';') continue;
            if (line.find('=') == std::string::npos && line.find('{') != std::string::npos) ++open;
            else if (line.find('=') == std::string::npos && line.find('}') != std::string::npos) --open;
        }
    }

    // Reads the top level (popup is 0) or the inside of a popup.
    BYTE ReadLevel(HMENU popup) {
        BYTE result = 0;
        // A column break makes no item of its own; the flag waits here for the next command or
        // popup, and a separator leaves it waiting.
        UINT pendingColumn = 0;
        std::string line;
        while (itemCount <= kMaxItem && file.ReadLine(line)) {
            if (line.empty() || line[0] == ';') continue;
            std::size_t equals = line.find('=');
            // Inside a popup an "=" makes the line an item even if it holds a brace. At the top
            // level "=" has no meaning and the braces decide.
            if (popup == 0 || equals == std::string::npos) {
                std::size_t brace = line.find('{');
                // A top-level popup is read at depth 1, so the 16th level is still built and a
                // 17th is skipped. This bounds the recursion.
                if (brace != std::string::npos && depth >= kMaxNesting) {
                    // Too deep for a menu: the popup and what it holds are left out.
                    SkipBlock();
                    result = kMenuFileError;
                } else if (brace != std::string::npos) {
                    std::string title = LeadingTrimmed(line, brace);
                    HMENU sub = CreatePopupMenu();
                    if (popup == 0)
                        InsertMenu(bar, UINT(position++), MF_BYPOSITION | MF_POPUP, sub, title.c_str());
                    else
                        AppendMenu(popup, MF_POPUP | pendingColumn, sub, title.c_str());
                    pendingColumn = 0;
                    ++depth;
                    result = ReadLevel(sub);
                    --depth;
                } else if (line.find('}') != std::string::npos) {
                    return result;
                } else {
                    result = kMenuFileError;
                }
                continue;
            }
            std::string caption = LeadingTrimmed(line, equals);
            // Not trimmed, so the "*" and ";" marks below count only directly after the "=".
            std::string command = line.substr(equals + 1);
            if (EqualNoCase(caption.c_str(), "@LINE@")) {
                AppendMenu(popup, MF_SEPARATOR, 0, "");
            } else if (EqualNoCase(caption.c_str(), "@COL@")) {
                pendingColumn = MF_MENUBREAK;
            } else if (EqualNoCase(caption.c_str(), "@COLBAR@")) {
                pendingColumn = MF_MENUBARBREAK;
            } else {
                UINT base = kRunBase;
                // The star goes first, so "*;dir" becomes "dir" in the type range.
                if (!command.empty() && command[0] == '*') command.erase(0, 1);
                if (!command.empty() && command[0] == ';') {
                    base = kTypeBase;
                    command.erase(0, 1);
                }
                if (command.empty()) command = caption;
                // The id uses the count before it is raised, which is also the index the command
                // gets in the list. The three steps must stay together or items would run the
                // wrong commands.
                AppendMenu(popup, MF_STRING | pendingColumn, UINT(base + itemCount), caption.c_str());
                list.commands.push_back(command);
                ++itemCount;
                pendingColumn = 0;
            }
        }
        return result;
    }
};

}  // namespace

// Deleting a null list does nothing and the pointer is cleared, so repeated calls do no harm.
BYTE DONEMENU(vllib::CommandList*& list, WORD, WORD) {
    delete list;
    list = nullptr;
    return 0;
}

void INITMENU(vllib::CommandList*& list, HMENU, HWND) {
    DONEMENU(list, 0, 0);
    list = new vllib::CommandList;
    FillDefaults(*list);
}

// The list is replaced by an empty one because the reader numbers from 0. On a nonzero result
// INITMENU drops the commands read and loads the defaults.
BYTE RUNMENU(vllib::CommandList*& list, HWND window, HMENU menu, const char* file) {
    DeleteMenu(menu, kExecutePosition, MF_BYPOSITION);
    DONEMENU(list, 0, 0);
    list = new vllib::CommandList;

    BYTE result = 0;
    MenuFile menuFile;
    if (!menuFile.Open(file)) {
        result = kMenuFileError;
    } else {
        MenuReader reader{menuFile, *list, menu};
        result = reader.ReadLevel(0);
    }
    if (result != 0) INITMENU(list, menu, window);
    DrawMenuBar(window);
    return result;
}

// Here n is the entry number, not the menu id. It wraps round the list: with 10 commands, 12 gives
// entry 2. The check for an empty list also prevents a division by zero.
void GETEXECSTR(vllib::CommandList*& list, WORD n, char* buffer) {
    buffer[0] = '\0';
    if (!list || list->commands.empty()) return;
    const std::string& text = list->commands[n % list->commands.size()];
    CopyTruncated(text[0] == '*' ? text.substr(1) : text, buffer, 256);
}

// Stops one short of the end, so the last item of the bar keeps its state: with 5 items, 0 to 3
// change.
void SETCMDMENU(HWND window, WORD flags) {
    HMENU bar = GetMenu(window);
    std::int16_t count = GetMenuItemCount(bar);
    for (std::int16_t i = 0; i + 1 < count; ++i) EnableMenuItem(bar, UINT(i), MF_BYPOSITION | flags);
    DrawMenuBar(window);
}
