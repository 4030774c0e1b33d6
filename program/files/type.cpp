// type: text files shown line by line in the command output.
#include <cstring>

#include "commands/commands.h"
#include "console/messages.h"
#include "console/output_device.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "startup/context.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

namespace {

constexpr std::size_t kLineChars = 1024;
constexpr char kCtrlZ = 0x1A;

// A file read as DOS text: it ends at its physical end or at the first Ctrl-Z.
// A line ends at CR LF, LF or a lone CR; a line longer than the line buffer is
// cut there and the rest of it skipped.
class DosTextReader {
public:
    explicit DosTextReader(dos::Handle handle) : handle_(handle) {}

    bool AtEnd() {
        if (!Fill()) return true;
        return block_[pos_] == kCtrlZ;
    }

    // The next line into `line` (kLineChars bytes, not terminated); its length.
    std::size_t ReadLine(char* line) {
        std::size_t length = 0;
        while (Fill()) {
            const char* start = block_ + pos_;
            const std::size_t avail = used_ - pos_;
            // The end of this line in the block: a line end or the end of text.
            const std::size_t n = EndOfLine(start, avail);
            const std::size_t take = n < kLineChars - length ? n : kLineChars - length;
            std::memcpy(line + length, start, take);
            length += take;
            pos_ += n;
            if (n == avail) continue;  // the line goes on in the next block
            const char end = block_[pos_];
            if (end == kCtrlZ) break;
            ++pos_;
            if (end == '\r' && Fill() && block_[pos_] == '\n') ++pos_;
            break;
        }
        return length;
    }

private:
    // The length up to the first CR, LF or Ctrl-Z; `length` when there is none.
    // Searched one byte value at a time, each search only up to the last hit.
    static std::size_t EndOfLine(const char* text, std::size_t length) {
        for (const char c : {'\n', '\r', kCtrlZ})
            if (const void* hit = std::memchr(text, c, length))
                length = std::size_t(static_cast<const char*>(hit) - text);
        return length;
    }

    // Whether a byte is waiting; reads the next block when the last is used up.
    bool Fill() {
        if (pos_ < used_) return true;
        if (finished_) return false;
        dos::Word done = 0;
        if (dos::Read(handle_, block_, sizeof block_, done) != dos::kOk || done == 0) {
            finished_ = true;
            used_ = pos_ = 0;
            return false;
        }
        used_ = done;
        pos_ = 0;
        return true;
    }

    dos::Handle handle_;
    bool finished_ = false;
    std::size_t used_ = 0;
    std::size_t pos_ = 0;
    char block_[32768];
};

// Types one file; the result is the status (0, or 15 when interrupted).
void TypeFile(const char* name, CommandArgs& args) {
    char oem[80] = {};
    std::strncpy(oem, name, 79);
    AnsiToOem(oem, oem);
    dos::Handle handle = dos::kNoHandle;
    const dos::Word error = dos::Open(oem, dos::OpenMode::Read, handle);
    if (error != dos::kOk) {
        dos::ClearDosError();
        // Held by another program or not readable for this user.
        SetStatus(error == dos::kAccessDenied || error == dos::kSharingViolation ? 9 : 10, name, args);
        return;
    }
    OutputDevice& out = *Ctx().output;
    DosTextReader reader(handle);
    char line[kLineChars + 3];
    while (args.status == 0 && !reader.AtEnd()) {
        const std::size_t length = reader.ReadLine(line);
        line[length] = '\r';
        line[length + 1] = '\n';
        out.Write(line, length + 2);
        CheckInterrupt(args);
    }
    dos::Close(handle);
    dos::ClearDosError();
}

}  // namespace

void TypeCommand(CommandArgs& args) {
    if (args.count < 2) {
        SetStatus(27, "", args);
        return;
    }
    for (int i = 1; i < args.count; ++i) {
        FileSetReader set(args.Arg(i));
        if (set.Count() == 0) {
            SetStatus(10, args.Arg(i), args);
            continue;
        }
        while (args.status == 0) {
            char name[80] = {};
            std::strncpy(name, set.NextName(), 79);
            if (name[0] == 0) break;
            if (AttributesOf(name) & dos::kDirectory)
                SetStatus(10, name, args);
            else
                TypeFile(name, args);
        }
    }
}
