// copy: files copied one by one, in binary or text mode, alone or appended
// one after another to one destination; and the pieces that del, ren and
// move share with it.
#include <cstring>
#include <memory>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "files/critical_errors.h"
#include "files/dos_names.h"
#include "files/file_ops.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "startup/context.h"
#include "startup/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/text_reader.h"
#include "vlplatform/windows.h"
#include "vllib/vllib.h"

std::uint8_t lastFileOpStatus = 0;

// ---- shared pieces ----

namespace {

// `longer` is `name` followed by a lone period: "c:\makefile." for c:\makefile.
bool WithLonePeriod(const char* name, const char* longer) {
    const std::size_t length = std::strlen(name);
    return std::strncmp(name, longer, length) == 0 && std::strcmp(longer + length, ".") == 0;
}

}  // namespace

bool SameFileName(const char* oldName, const char* newName) {
    if (std::strcmp(oldName, newName) == 0 || WithLonePeriod(oldName, newName) || WithLonePeriod(newName, oldName))
        return true;
    return dos::SameFile(OemName(oldName).text, OemName(newName).text);
}

std::string ExpandedLower(const char* pattern) {
    std::string full = FullDosName(pattern);
    // A name too long for DOS is shown as typed: it has no full form.
    if (full.empty()) full = pattern;
    LowerInPlace(full.data());
    return full;
}

void PrintProgress(unsigned verbId, const char* first, const char* second) {
    SetMessage(verbId);
    AppendMessageText(first);
    if (second != nullptr) {
        AppendMessage(60);
        AppendMessageText(second);
    }
    PrintMessageLine();
}

void PrintCountLine(std::uint32_t count, unsigned id) {
    SetMessage(53);
    AppendMessageText(OUTNUMSTR(std::int32_t(count)));
    AppendMessage(id);
    PrintMessageLine();
}

bool AskYes() {
    PrintMessageLine();
    char key = Ctx().console->TakeKey();
    // An extended key comes as 0 and its code: take both, it is no answer.
    if (key == 0) {
        Ctx().console->TakeKey();
        return false;
    }
    return UpperAZ(key) == 'Y';
}

std::uint8_t RefusalCode(std::uint16_t dosError) {
    return dosError == dos::kFileNotFound || dosError == dos::kPathNotFound ? 10 : 9;
}

// ---- copy one file ----

namespace {

constexpr dos::Word kBlock = 5120;

// The destination of one copy: created, or opened at its end for appending,
// and put back as it was when the copy does not complete.
class Destination {
public:
    explicit Destination(const char* name) : name_(name), oem_(name) {}
    ~Destination() { Close(); }

    // False when it cannot be opened or created.
    bool Open(bool append) {
        if (append && FSTATE(name_)) {
            if (dos::Open(oem_.text, dos::OpenMode::ReadWrite, handle_) != dos::kOk) return false;
            if (dos::Seek(handle_, std::int64_t(0), dos::SeekFrom::End, oldLength_) != dos::kOk) {
                Close();
                return false;
            }
            appended_ = true;
            return true;
        }
        return dos::Create(oem_.text, 0, handle_) == dos::kOk;
    }

    dos::Handle Handle() const { return handle_; }

    // The DOS error of the close; a full disk can show here when the data
    // waited in a buffer.
    dos::Word Close() {
        if (handle_ == dos::kNoHandle) return dos::kOk;
        const dos::Word error = dos::Close(handle_);
        handle_ = dos::kNoHandle;
        return error;
    }

    // Deletes a created file; cuts an appended one back to its old length.
    void Undo() {
        Close();
        if (!appended_) {
            dos::Delete(oem_.text);
        } else if (dos::Open(oem_.text, dos::OpenMode::ReadWrite, handle_) == dos::kOk) {
            std::uint64_t position = 0;
            dos::Word done = 0;
            if (dos::Seek(handle_, std::int64_t(oldLength_), dos::SeekFrom::Start, position) == dos::kOk)
                dos::Write(handle_, "", 0, done);  // a write of nothing sets the end
            Close();
        }
        dos::ClearDosError();
    }

private:
    const char* name_;
    OemName oem_;
    dos::Handle handle_ = dos::kNoHandle;
    bool appended_ = false;
    std::uint64_t oldLength_ = 0;  // host files pass 4 GiB
};

// How one copy ended before its destination is closed.
enum class Outcome { Done, Interrupted, Failed, DiskFull };

Outcome CopyBinary(CommandArgs& args, dos::Handle source, const char* sourceName, Destination& dest,
                   const char* destName, char* buffer) {
    for (;;) {
        CheckInterrupt(args);
        if (args.status == kStatusInterrupted) return Outcome::Interrupted;
        dos::Word got = 0;
        if (dos::Read(source, buffer, kBlock, got) != dos::kOk) {
            lastFileOpStatus = ReportError(9, sourceName);
            return Outcome::Failed;
        }
        if (got == 0) return Outcome::Done;
        dos::Word put = 0;
        if (dos::Write(dest.Handle(), buffer, got, put) != dos::kOk) {
            lastFileOpStatus = ReportError(14, destName);
            return Outcome::Failed;
        }
        if (put < got) return Outcome::DiskFull;
    }
}

Outcome CopyText(CommandArgs& args, dos::Handle source, const char* sourceName, Destination& dest,
                 const char* destName, char* buffer) {
    DosTextReader text(source, kBlock, [&args] { return Interrupted(args); });
    for (;;) {
        CheckInterrupt(args);
        if (args.status == kStatusInterrupted) return Outcome::Interrupted;
        std::size_t length = 0;
        if (!text.ReadLine(buffer, kBlock - 1, length)) break;
        buffer[length++] = '\r';
        buffer[length++] = '\n';
        dos::Word put = 0;
        if (dos::Write(dest.Handle(), buffer, dos::Word(length), put) != dos::kOk) {
            lastFileOpStatus = ReportError(14, destName);
            return Outcome::Failed;
        }
        if (put < length) return Outcome::DiskFull;
    }
    if (text.Stopped()) return Outcome::Interrupted;
    if (text.Failed()) {
        lastFileOpStatus = ReportError(9, sourceName);
        return Outcome::Failed;
    }
    return Outcome::Done;
}

// The copy proper, between the critical-error mode switches.
void CopyFile(CommandArgs& args, const char* source, const char* dest, bool textMode, bool concatenate) {
    // Before the destination is opened: creating it would empty the source,
    // appending to it would read what is being written.
    if (SameFileName(source, dest)) {
        lastFileOpStatus = ReportError(12, source);
        return;
    }
    if (EqualNoCase(args.Arg(0), "copy")) PrintProgress(62, source, dest);

    // The source is opened for reading only, so a read-only one keeps its
    // attributes whatever happens to the copy.
    const OemName sourceOem(source);
    dos::Handle input = dos::kNoHandle;
    if (const dos::Word error = dos::Open(sourceOem.text, dos::OpenMode::Read, input)) {
        dos::ClearDosError();
        lastFileOpStatus = ReportError(RefusalCode(error), source);
        return;
    }
    Destination output(dest);
    if (!output.Open(concatenate)) {
        dos::Close(input);
        dos::ClearDosError();
        lastFileOpStatus = ReportError(9, dest);
        return;
    }

    auto buffer = std::make_unique<char[]>(kBlock + 2);
    Outcome outcome = textMode ? CopyText(args, input, source, output, dest, buffer.get())
                               : CopyBinary(args, input, source, output, dest, buffer.get());
    if (outcome == Outcome::Done) {
        dos::Word time = 0, date = 0;
        if (dos::GetFileTime(input, time, date) == dos::kOk) dos::SetFileTime(output.Handle(), time, date);
    }
    dos::Close(input);
    if (outcome == Outcome::Done) {
        const dos::Word error = output.Close();
        if (error == dos::kDiskFull) {
            outcome = Outcome::DiskFull;
        } else if (error != dos::kOk) {
            lastFileOpStatus = ReportError(14, dest);
            outcome = Outcome::Failed;
        }
    }
    if (outcome == Outcome::Interrupted) lastFileOpStatus = kStatusInterrupted;
    if (outcome == Outcome::DiskFull) lastFileOpStatus = ReportError(23, dest);
    if (outcome != Outcome::Done) output.Undo();
    dos::ClearDosError();
}

// The argument, or every file in it when it names a directory.
std::string SourcePattern(const char* arg) {
    std::string pattern = arg;
    if (pattern.empty()) return pattern;
    const char last = pattern.back();
    // A drive alone or a name ending in "\" is a directory that DOS gives no
    // attributes for ("c:\" is the root, "d:" the current directory of D).
    if (last == '\\' || last == ':')
        pattern += "*.*";
    else if (pattern.find_first_of("*?") == std::string::npos && (AttributesOf(arg) & dos::kDirectory))
        pattern += "\\*.*";
    return pattern;
}

// Every "+" as an argument of its own: a+b+c becomes a, +, b, +, c.
void SplitPlusSigns(CommandArgs& args) {
    for (int i = 1; i < args.count; ++i) {
        const char* arg = args.args[i];
        const char* plus = std::strchr(arg, '+');
        if (plus == nullptr || std::strlen(arg) == 1) continue;
        if (args.count >= vllib::kArgEntries) return;  // the table is full: the rest stays as typed
        InsertArgument(plus == arg ? 1 : int(plus - arg), i, args);
    }
}

}  // namespace

std::uint8_t CopyOneFile(CommandArgs& args, const char* source, const char* dest, bool textMode, bool concatenate) {
    lastFileOpStatus = 0;
    {
        const CriticalErrorsOff criticalErrorsOff;
        CopyFile(args, source, dest, textMode, concatenate);
    }
    return lastFileOpStatus;
}

void CopyCommand(CommandArgs& args) {
    if (args.count < 2) {
        SetStatus(27, "", args);
        return;
    }
    SplitPlusSigns(args);

    bool concatenate = false;
    int start = 1;
    for (int i = 1; i < args.count; ++i) {
        if (std::strcmp(args.Arg(i), "+") == 0) {
            concatenate = true;
            start = i + 1;
        }
    }
    bool textMode = concatenate;

    int destIndex = start;
    while (destIndex < args.count && IsSwitch(args.Arg(destIndex))) ++destIndex;
    if (destIndex < args.count) ++destIndex;  // the last source
    while (destIndex < args.count && IsSwitch(args.Arg(destIndex))) ++destIndex;
    const char* destArg = destIndex < args.count ? args.Arg(destIndex) : ".";

    std::uint32_t count = 0;
    for (int i = 1; i < destIndex; ++i) {
        const char* arg = args.Arg(i);
        if (std::strcmp(arg, "+") == 0 || IsSwitch(arg)) {
            if (EqualNoCase(arg + 1, "a") && arg[0] != '+') textMode = true;
            if (EqualNoCase(arg + 1, "b") && arg[0] != '+') textMode = false;
            if (i == args.count - 1) {
                args.status = kStatusUsage;
                break;
            }
            continue;
        }
        // The interrupt key ends the command, not only the walk.
        if (args.status == kStatusInterrupted) break;
        const std::string pattern = SourcePattern(arg);
        FileSetReader set(pattern.c_str());
        if (set.Count() == 0) {
            SetStatus(set.EmptyStatus(10), ExpandedLower(arg).c_str(), args);
            continue;
        }
        while (args.status == 0) {
            char name[80] = {};
            std::strncpy(name, set.NextName(), 79);
            if (name[0] == 0) break;
            // Directories, pipes and devices hold no data to copy.
            if (AttributesOf(name) & (dos::kDirectory | dos::kDevice)) continue;
            char dest[80] = {};
            std::strncpy(dest, MATCHWILDARG(name, destArg), 79);
            // A destination that does not fit would be cut into another file's name.
            if (!FitsDos(dest)) {
                SetStatus(14, ExpandedLower(destArg).c_str(), args);
                break;
            }
            args.status = CopyOneFile(args, name, dest, textMode, concatenate);
            // An interrupted copy left nothing behind: it is not counted.
            if (args.status == 0) ++count;
        }
    }

    if (args.status == kStatusUsage)
        SetStatus(27, "", args);
    else
        PrintCountLine(count, 56);
}
