// clipload: a text file of less than 64 KiB put on the clipboard as text.
#include <cstring>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "core/context.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

constexpr DWORD kMaxClipSize = 65535;  // this size and more is refused
constexpr char kCtrlZ = 0x1A;

// An open text file: its size, then its bytes up to the first Ctrl-Z.
class TextFile {
public:
    explicit TextFile(const char* name) {
        if (dos::Open(OemName(name), dos::OpenMode::Read, handle_) != dos::kOk) handle_ = dos::kNoHandle;
        dos::ClearDosError();
    }
    ~TextFile() {
        if (handle_ != dos::kNoHandle) dos::Close(handle_);
        dos::ClearDosError();
    }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // -1 when the file cannot be opened or measured.
    std::int64_t Size() {
        std::uint64_t end = 0, start = 0;
        if (handle_ == dos::kNoHandle || dos::Seek(handle_, std::int64_t(0), dos::SeekFrom::End, end) != dos::kOk ||
            dos::Seek(handle_, std::int64_t(0), dos::SeekFrom::Start, start) != dos::kOk)
            return -1;
        return std::int64_t(end);
    }

    // `size` bytes into `text`; after a Ctrl-Z the rest stays zero, as DOS
    // text ends there. False on a read error.
    bool Read(char* text, DWORD size) {
        DWORD got = 0;
        while (got < size) {
            dos::Word done = 0;
            if (dos::Read(handle_, text + got, dos::Word(size - got), done) != dos::kOk) return false;
            if (done == 0) break;
            got += done;
        }
        if (char* end = static_cast<char*>(std::memchr(text, kCtrlZ, got))) std::memset(end, 0, std::size_t(text + got - end));
        return true;
    }

private:
    dos::Handle handle_ = dos::kNoHandle;
};

}  // namespace

void CliploadCommand(CommandArgs& args) {
    const char* argument = args.Arg(1);
    if (argument == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    const std::string name = FullDosName(argument);
    if (name.empty() || FSTATE(name.c_str()) == 0) {
        args.SetStatus(Err::FileNotFound, argument);
        return;
    }
    TextFile file(name.c_str());
    const std::int64_t size = file.Size();
    if (size < 0) {
        args.SetStatus(Err::FileNotFound, argument);
        return;
    }
    if (size == 0 || size >= std::int64_t(kMaxClipSize)) {
        args.SetStatus(Err::InvalidFileSize, "");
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
    const bool read = file.Read(text, DWORD(size));
    GlobalUnlock(block);
    if (!read) {
        GlobalFree(block);
        args.SetStatus(Err::AccessDenied, argument);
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
