// copy: files copied one by one, in binary or text mode, alone or appended
// one after another to one destination.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "files/copy_plan.h"
#include "files/critical_errors.h"
#include "files/dos_names.h"
#include "files/file_ops.h"
#include "files/file_set.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/text_reader.h"
#include "vlplatform/windows.h"
#include "vllib/vllib.h"

namespace {

constexpr dos::Word kBlock = 5120;

// The destination of one copy: written beside an old file that it replaces
// only once whole, or opened at its end for appending, and put back as it
// was when the copy does not complete. Made new under the source's own DOS
// name, it keeps the source's host name.
class Destination {
public:
    Destination(const char* name, const char* sourceOem) : name_(name), oem_(name), sourceOem_(sourceOem) {}
    // A replacement still open was not finished: it is dropped.
    ~Destination() {
        if (appended_) Close();
        else Drop();
    }

    // The DOS error when it cannot be opened or created.
    dos::Word Open(bool append) {
        if (append && FSTATE(name_)) {
            if (const dos::Word e = dos::Open(oem_.text, dos::OpenMode::ReadWrite, handle_)) return e;
            if (const dos::Word e = dos::Seek(handle_, std::int64_t(0), dos::SeekFrom::End, oldLength_)) {
                Close();
                return e;
            }
            appended_ = true;
            return dos::kOk;
        }
        return dos::CreateCopy(oem_.text, sourceOem_, 0, handle_);
    }

    dos::Handle Handle() const { return handle_; }
    const char* Oem() const { return oem_.text; }

    // The DOS error of the close; a full disk can show here when the data
    // waited in a buffer.
    dos::Word Close() {
        if (handle_ == dos::kNoHandle) return dos::kOk;
        const dos::Word error = dos::Close(handle_);
        handle_ = dos::kNoHandle;
        return error;
    }

    // Drops a replacement not yet closed (a failed close has dropped it
    // already); cuts an appended file back to its old length.
    void Undo() {
        if (!appended_) {
            Drop();
        } else {
            Close();
            if (dos::Open(oem_.text, dos::OpenMode::ReadWrite, handle_) == dos::kOk) {
                std::uint64_t position = 0;
                dos::Word done = 0;
                if (dos::Seek(handle_, std::int64_t(oldLength_), dos::SeekFrom::Start, position) == dos::kOk)
                    dos::Write(handle_, "", 0, done);  // a write of nothing sets the end
                Close();
            }
        }
        dos::ClearDosError();
    }

private:
    void Drop() {
        if (handle_ != dos::kNoHandle) dos::Discard(handle_);
        handle_ = dos::kNoHandle;
    }

    const char* name_;
    OemName oem_;
    const char* sourceOem_;
    dos::Handle handle_ = dos::kNoHandle;
    bool appended_ = false;
    std::uint64_t oldLength_ = 0;  // host files pass 4 GiB
};

// How one copy ended before its destination is closed.
enum class Outcome { Done, Interrupted, ReadFailed, WriteFailed, DiskFull, TooLarge, WriteProtected };

// How a write that failed with `error` ended the copy.
Outcome WriteFailure(dos::Word error) {
    switch (error) {
    case dos::kDiskFull: return Outcome::DiskFull;
    case dos::kFileTooLarge: return Outcome::TooLarge;
    case dos::kWriteProtect: return Outcome::WriteProtected;
    default: return Outcome::WriteFailed;
    }
}

Outcome CopyBinary(CommandArgs& args, dos::Handle source, Destination& dest) {
    // The data moves in large steps; the interrupt key is still polled once
    // for every block of kBlock bytes moved, and once more at the end.
    constexpr std::uint64_t kStep = 256 * std::uint64_t(kBlock);
    for (;;) {
        CheckInterrupt(args);
        if (args.status == kStatusInterrupted) return Outcome::Interrupted;
        std::uint64_t got = 0, put = 0;
        const dos::Word error = dos::CopyData(source, dest.Handle(), kStep, got, put);
        if (error != dos::kOk) return put < got ? WriteFailure(error) : Outcome::ReadFailed;
        if (got == 0) return Outcome::Done;
        // A full disk ends the copy at the block that met it.
        const std::uint64_t reached = put < got ? put / kBlock * kBlock + 1 : got;
        for (std::uint64_t polled = kBlock; polled < reached; polled += kBlock) {
            CheckInterrupt(args);
            if (args.status == kStatusInterrupted) return Outcome::Interrupted;
        }
        if (put < got) return Outcome::DiskFull;
        // Less than asked for: the source's end was met, and asking again
        // would only find it once more.
        if (got < kStep) {
            CheckInterrupt(args);
            return args.status == kStatusInterrupted ? Outcome::Interrupted : Outcome::Done;
        }
    }
}

Outcome CopyText(CommandArgs& args, dos::Handle source, Destination& dest, char* buffer) {
    DosTextReader text(source, kBlock, [&args] { return Interrupted(args); });
    for (;;) {
        CheckInterrupt(args);
        if (args.status == kStatusInterrupted) return Outcome::Interrupted;
        std::size_t length = 0;
        if (!text.ReadLine(buffer, kBlock - 1, length)) break;
        buffer[length++] = '\r';
        buffer[length++] = '\n';
        dos::Word put = 0;
        if (const dos::Word error = dos::Write(dest.Handle(), buffer, dos::Word(length), put)) return WriteFailure(error);
        if (put < length) return Outcome::DiskFull;
    }
    if (text.Stopped()) return Outcome::Interrupted;
    return text.Failed() ? Outcome::ReadFailed : Outcome::Done;
}

// The copy proper, between the critical-error mode switches: 0 or the
// status of the failure it reported.
std::uint8_t CopyFile(CommandArgs& args, const char* source, const char* dest, bool textMode, bool concatenate) {
    // Before the destination is opened: creating it would empty the source,
    // appending to it would read what is being written.
    const OemName sourceOem(source);
    Destination output(dest, sourceOem.text);
    if (SameFileName(source, dest, sourceOem, output.Oem())) return ReportError(Err::CopiedToItself, source);
    if (EqualNoCase(args.Arg(0), "copy")) PrintProgress(Msg::Copying, source, dest);

    // The source is opened for reading only, so a read-only one keeps its
    // attributes whatever happens to the copy.
    dos::Handle input = dos::kNoHandle;
    if (const dos::Word error = dos::Open(sourceOem.text, dos::OpenMode::Read, input)) {
        dos::ClearDosError();
        return ReportError(RefusalCode(error), source);
    }
    if (const dos::Word error = output.Open(concatenate)) {
        dos::Close(input);
        dos::ClearDosError();
        const Outcome failed = WriteFailure(error);
        return ReportError(failed == Outcome::DiskFull         ? Err::InsufficientDiskSpace
                           : failed == Outcome::TooLarge       ? Err::InvalidFileSize
                           : failed == Outcome::WriteProtected ? Err::WriteProtected
                                                               : Err::AccessDenied,
                           dest);
    }

    // Only text mode moves the data through a buffer of its own.
    Outcome outcome = Outcome::Done;
    if (textMode) {
        auto buffer = std::make_unique<char[]>(kBlock + 2);
        outcome = CopyText(args, input, output, buffer.get());
    } else {
        outcome = CopyBinary(args, input, output);
    }
    if (outcome == Outcome::Done) {
        dos::Word time = 0, date = 0;
        if (dos::GetFileTime(input, time, date) == dos::kOk) dos::SetFileTime(output.Handle(), time, date);
    }
    dos::Close(input);
    if (outcome == Outcome::Done) {
        if (const dos::Word error = output.Close()) outcome = WriteFailure(error);
    }
    std::uint8_t status = 0;
    switch (outcome) {
        case Outcome::Done: break;
        case Outcome::Interrupted: status = kStatusInterrupted; break;
        case Outcome::ReadFailed: status = ReportError(Err::AccessDenied, source); break;
        case Outcome::WriteFailed: status = ReportError(Err::InvalidPath, dest); break;
        case Outcome::DiskFull: status = ReportError(Err::InsufficientDiskSpace, dest); break;
        case Outcome::TooLarge: status = ReportError(Err::InvalidFileSize, dest); break;
        case Outcome::WriteProtected: status = ReportError(Err::WriteProtected, dest); break;
    }
    if (outcome != Outcome::Done) output.Undo();
    dos::ClearDosError();
    return status;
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

// Copies the sources in turn; the interrupt key ends the command before the
// next source, not only the walk. The status is left in `args`.
std::uint32_t CopySources(CommandArgs& args, const CopyPlan& plan) {
    const char* destArg = plan.destination.c_str();
    std::uint32_t count = 0;
    for (const CopySource& source : plan.sources) {
        if (args.status == kStatusInterrupted) return count;
        const char* arg = source.pattern.c_str();
        const std::string pattern = SourcePattern(arg);
        FileSetReader set(pattern.c_str());
        if (set.Count() == 0) {
            args.SetStatus(set.EmptyStatus(Err::FileNotFound), ExpandedLower(arg).c_str());
            continue;
        }
        const vllib::WildDestination destination(destArg);
        while (args.status == 0) {
            char name[80] = {};
            CopyTruncated(set.NextName(), name, sizeof name);
            if (name[0] == 0) break;
            // One file's lookups check each directory on their way once.
            const dos::LookupWindow window;
            // Directories, pipes and devices hold no data to copy.
            if (set.Kind(name) & (dos::kDirectory | dos::kDevice)) continue;
            char dest[80] = {};
            destination.Apply(name, dest, sizeof dest);
            // A destination that does not fit would be cut into another file's name.
            if (!FitsDos(dest)) {
                args.SetStatus(Err::InvalidPath, ExpandedLower(destArg).c_str());
                break;
            }
            if (!plan.concatenate && !CutNameMayReplace(destArg, dest)) continue;
            args.status = CopyOneFile(args, name, dest, source.textMode, plan.concatenate);
            // An interrupted copy left nothing behind: it is not counted.
            if (args.status == 0) ++count;
        }
    }
    if (plan.usage == CopyPlan::Usage::AfterSources) args.status = kStatusUsage;
    return count;
}

}  // namespace

std::uint8_t CopyOneFile(CommandArgs& args, const char* source, const char* dest, bool textMode, bool concatenate) {
    const CriticalErrorsOff criticalErrorsOff;
    return CopyFile(args, source, dest, textMode, concatenate);
}

void CopyCommand(CommandArgs& args) {
    std::vector<std::string> words;
    for (int i = 0; i < args.count; ++i) words.emplace_back(args.Arg(i));
    const CopyPlan plan = PlanCopy(SplitPlusSigns(std::move(words), vllib::kArgEntries));
    if (plan.usage == CopyPlan::Usage::AtOnce) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    const std::uint32_t count = CopySources(args, plan);
    if (args.status == kStatusUsage)
        args.SetStatus(Err::Usage, "");
    else
        PrintCountLine(count, Msg::FilesCopied);
}
