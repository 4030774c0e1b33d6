// clipload: a text file of less than 64 KiB put on the clipboard as text.
#include <cstring>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "startup/context.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

constexpr DWORD kMaxClipSize = 65535;  // this size and more is refused
constexpr char kCtrlZ = 0x1A;

// The file's bytes up to its first Ctrl-Z into `text`, which holds `size`;
// the rest stays zero. False when the file cannot be read.
bool ReadText(const char* name, char* text, DWORD size) {
    dos::Handle handle = dos::kNoHandle;
    if (dos::Open(OemName(name), dos::OpenMode::Read, handle) != dos::kOk) {
        dos::ClearDosError();
        return false;
    }
    DWORD got = 0;
    bool ok = true;
    while (got < size) {
        dos::Word done = 0;
        if (dos::Read(handle, text + got, dos::Word(size - got), done) != dos::kOk) {
            ok = false;
            break;
        }
        if (done == 0) break;
        got += done;
    }
    dos::Close(handle);
    dos::ClearDosError();
    // A Ctrl-Z ends DOS text; nothing after it reaches the clipboard.
    if (char* end = static_cast<char*>(std::memchr(text, kCtrlZ, got))) std::memset(end, 0, std::size_t(text + got - end));
    return ok;
}

// The file's size; -1 when it cannot be opened.
std::int64_t FileSize(const char* name) {
    dos::Handle handle = dos::kNoHandle;
    if (dos::Open(OemName(name), dos::OpenMode::Read, handle) != dos::kOk) {
        dos::ClearDosError();
        return -1;
    }
    std::uint64_t end = 0;
    const bool ok = dos::Seek(handle, std::int64_t(0), dos::SeekFrom::End, end) == dos::kOk;
    dos::Close(handle);
    dos::ClearDosError();
    return ok ? std::int64_t(end) : -1;
}

}  // namespace

void CliploadCommand(CommandArgs& args) {
    const char* argument = args.Arg(1);
    if (argument == nullptr) {
        SetStatus(Err::Usage, "", args);
        return;
    }
    const std::string name = FullDosName(argument);
    if (name.empty() || FSTATE(name.c_str()) == 0) {
        SetStatus(Err::FileNotFound, argument, args);
        return;
    }
    const std::int64_t size = FileSize(name.c_str());
    if (size < 0) {
        SetStatus(Err::FileNotFound, argument, args);
        return;
    }
    if (size == 0 || size >= std::int64_t(kMaxClipSize)) {
        SetStatus(Err::InvalidFileSize, "", args);
        return;
    }
    // Out of memory or the clipboard held by another window: the command
    // ends without a word, as it has nothing useful to say.
    const HGLOBAL block = GlobalAlloc(GHND, DWORD(size) + 1);
    if (block == 0) return;
    char* text = static_cast<char*>(GlobalLock(block));
    if (text == nullptr) {
        GlobalFree(block);
        return;
    }
    const bool read = ReadText(name.c_str(), text, DWORD(size));
    GlobalUnlock(block);
    if (!read) {
        GlobalFree(block);
        SetStatus(Err::AccessDenied, argument, args);
        return;
    }
    if (!OpenClipboard(Ctx().console->Window())) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    SetMessage(Msg::CopiedToClipboard);
    PrintMessageLine();
}
