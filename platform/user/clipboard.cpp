// The clipboard: text handed over in global memory blocks that the clipboard
// then owns, bridged to the display driver's clipboard as UTF-8.
#include <csignal>
#include <cstring>
#include <map>

#include "kernel/tasks.h"
#include "keyboard/codepage.h"
#include "user/desktop.h"
#include "user/foreign.h"
#include "vlplatform/host.h"

using namespace vlp;

namespace {

// One instance serves the whole process. Setting, emptying and reading all fail unless `open` is
// set, and a second open is refused until the first is closed. The handles in `data` belong to the
// clipboard, which frees them on replacement or emptying.
struct Clipboard {
    bool open = false;
    HWND opener = 0;
    HWND owner = 0;
    std::map<UINT, HANDLE> data;
    // Lets a read tell this clipboard's own text coming back from the host from text set
    // elsewhere; without it, each such read would drop the other formats held here.
    std::string hostText;  // what this clipboard last gave the host's, as UTF-8
};

Clipboard& Clip() {
    static Clipboard clipboard;
    return clipboard;
}

void FreeAll(Clipboard& c) {
    for (auto& [format, handle] : c.data) GlobalFree(handle);
    c.data.clear();
}

}  // namespace

BOOL OpenClipboard(HWND window) {
    Clipboard& c = Clip();
    if (c.open) return FALSE;
    c.open = true;
    c.opener = window;
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = Clip();
    if (!c.open) return FALSE;
    c.open = false;
    c.opener = 0;
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& c = Clip();
    if (!c.open) return FALSE;
    FreeAll(c);
    // Ownership changes here, not on opening, so a window that opens only to read leaves the owner
    // as it was.
    c.owner = c.opener;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Clipboard& c = Clip();
    if (!c.open || data == 0) return 0;
    // Setting the same handle again must not free it, or the map would keep a dead block.
    if (auto it = c.data.find(format); it != c.data.end() && it->second != data) GlobalFree(it->second);
    c.data[format] = data;
    if (format == CF_TEXT) {
        if (const char* text = static_cast<const char*>(GlobalLock(data))) {
            const std::size_t limit = GlobalSize(data);
            // The block's size bounds the search for the terminator; only a reported size of 0
            // relies on the terminator alone.
            const std::size_t n = limit ? strnlen(text, limit) : std::strlen(text);
            const std::string utf8 = Cp1252ToUtf8(std::string_view(text, n));
            GlobalUnlock(data);
            TheDesktop().DisplayDriver().SetClipboard(utf8);
            if (const ForeignWindows* f = TheForeignWindows(); f && f->setClipboard) f->setClipboard(utf8);
            c.hostText = utf8;
        }
    }
    return data;
}

namespace {

// Text another program put on the host's clipboard since this one was set
// replaces the text held here.
void TakeHostText(Clipboard& c) {
    const ForeignWindows* f = TheForeignWindows();
    std::string utf8;
    if (!f || !f->getClipboard || !f->getClipboard(utf8) || utf8 == c.hostText) return;
    const std::string ansi = Utf8ToCp1252(utf8);
    // GHND zeroes the block, so the extra byte is the terminator: "abc" gets 4 bytes and 3 are
    // copied.
    const HGLOBAL block = GlobalAlloc(GHND, DWORD(ansi.size() + 1));
    char* text = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
    if (!text) {
        if (block) GlobalFree(block);
        return;
    }
    std::memcpy(text, ansi.data(), ansi.size());
    GlobalUnlock(block);
    // The old contents go only once the new block is filled, so a failed allocation leaves them in
    // place.
    FreeAll(c);
    c.data[CF_TEXT] = block;
    c.owner = 0;
    c.hostText = utf8;
}

}  // namespace

HANDLE GetClipboardData(UINT format) {
    Clipboard& c = Clip();
    if (!c.open) return 0;
    if (format == CF_TEXT) TakeHostText(c);
    auto it = c.data.find(format);
    return it == c.data.end() ? 0 : it->second;
}

BOOL ExitWindows(DWORD, UINT) {
    Desktop& d = TheDesktop();
    const std::vector<HWND> all = d.ZOrder();
    std::vector<HWND> agreed;
    for (HWND h : all) {
        if (!d.LiveWindow(h)) continue;
        // If two windows agree and the third refuses, those two get WM_ENDSESSION with FALSE and
        // later windows are not asked.
        if (!SendMessage(h, WM_QUERYENDSESSION, 0, 0)) {
            for (HWND a : agreed) SendMessage(a, WM_ENDSESSION, FALSE, 0);
            return FALSE;
        }
        agreed.push_back(h);
    }
    for (HWND h : agreed)
        if (d.LiveWindow(h)) SendMessage(h, WM_ENDSESSION, TRUE, 0);
    SignalAllTasks(SIGTERM);  // the programs this session started end with it
    Halt(0);
}
