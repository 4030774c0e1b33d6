// Batch files.
//
// Lines: one command line per DOS text line, at most 255 characters (the rest
// of a longer line is skipped). The file is read as it runs, one block at a
// time, so its length costs no memory; goto reads it again from the start
// (through the handle it has open) and looks for the label. A label already
// found is gone to without reading from the start again while the program
// changed no file's contents since the file was last read from its start
// and at most a moment (kTrustNs) has passed: another process's change of
// the file shows at the goto after that moment. A label in the first block
// stays known for as long as the file begins with the same bytes.
//
// Labels: a line whose first word begins with ":" defines the label after the
// colon. "goto name" and "goto :name" continue after the first line defining
// name, compared without regard to case. A missing label reports "Label not
// Found" (status 200, which also becomes the errorlevel) and ends the file.
//
// Parameters: before a line runs, PARMSUB replaces its markers exactly as in
// an alias definition: %0% the word that named the file, %1% to %128% its
// arguments (nothing for a missing one), %*% and %n*% runs of them, %name% a
// variable, %% one percent sign. A DOS-style marker without its closing sign,
// %1 or %* or %2*, is closed first (CloseDosMarkers). A line with an invalid
// marker runs nothing and reports "Invalid parameter substitution" (220).
//
// Errorlevel: it follows the commands that report a status, not the lines that
// only steer the file. A line sets it to the line's status when it ran such a
// command (anything but goto, if, pause, rem and a label) or when it failed
// (status not 0). An empty line, a label, rem, pause, goto and an if whose
// condition does not hold leave it as it was; an if whose condition holds
// passes on its command's status. Calling another batch file leaves the
// errorlevel that file's lines set.
//
// Nesting: batch files may call each other, and themselves, up to kMaxDepth
// deep. The call past the bound reports "Insufficient Memory" (status 20)
// once, and every file of the chain stops. The interrupt key (status 15) and
// exit stop the whole chain too; each of the three leaves its status as the
// errorlevel. The interrupt counts when it was seen during the line, whatever
// status the line's commands left after it.
#include "interpreter/batch.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/commands.h"
#include "console/console_window.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "interpreter/if_plan.h"
#include "interpreter/process_line.h"
#include "core/context.h"
#include "core/string_list.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"
#include "vlplatform/text_reader.h"

namespace {

constexpr int kMaxDepth = 16;
// How long the first block read answers for the file without a change of
// the program's own: about a tick of the clock that stamps file changes.
constexpr std::int64_t kTrustNs = 2'000'000;

std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The label that a line defines, or "" when it is no label line; the line
// ends at `end` or at a NUL.
std::string_view LabelOf(const char* line, const char* end) {
    while (line != end && *line != 0 && ISSPACECHAR(*line)) ++line;
    if (line == end || *line != ':') return {};
    const char* last = ++line;
    while (last != end && *last != 0 && !ISSPACECHAR(*last)) ++last;
    return std::string_view(line, std::size_t(last - line));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One batch file being read: its name, and the open file with the reader's
// position in it.
class BatchFile {
public:
    // The interrupt key, polled inside an over-long line, ends the reading
    // with status 15 in `args`.
    BatchFile(const char* fullName, CommandArgs& args) : name_(fullName), args_(args) {}
    ~BatchFile() { Close(); }
    BatchFile(const BatchFile&) = delete;
    BatchFile& operator=(const BatchFile&) = delete;

    bool Open() {
        Close();
        if (dos::Open(name_, dos::OpenMode::Read, handle_) != dos::kOk) {
            handle_ = dos::kNoHandle;
            return false;
        }
        // Reads at the reader's own position, in blocks large enough to go
        // past the handle's buffer: a goto then costs one read and no seek.
        reader_.emplace(handle_, DosTextReader::kBlockSize, [this] { return Interrupted(args_); });
        RestartAtStart();
        return true;
    }

    // Back to the start for a label search: the open file is read again from
    // its first byte (what was written into it since is seen), which saves
    // opening it by name once per goto; while what was read still stands,
    // FindLabel looks among the labels found first.
    bool Rewind() {
        if (handle_ == dos::kNoHandle) return Open();
        held_ = StillHeld();
        if (!held_) RestartAtStart();
        return true;
    }

    // The next line, NUL-terminated, into `line` (kLineSize bytes); false at the end.
    bool Next(char* line) {
        std::size_t length = 0;
        if (!reader_ || !reader_->ReadLine(line, kLineSize - 1, length)) return false;
        line[length] = 0;
        return true;
    }

    // Reads from the start up to the line that defines `label`: false when no
    // line does (the file is then at its end). Right after Rewind.
    bool FindLabel(const std::string& label) {
        if (label.empty() || !reader_) return false;
        if (held_) {
            held_ = false;
            for (KnownLabel& known : labels_)
                if (EqualNoCase(known.name, label)) {
                    reader_->GoTo(known.end);
                    return true;
                }
            // Searched for from the start, the labels known kept: they still
            // answer only for as long as they did.
            reader_->RestartAt(0);
        }
        if (KnownLabel* known = Known(label)) {
            reader_->ResumeAt(std::size_t(known->end));
            return true;
        }
        const char* line = nullptr;
        std::size_t length = 0;
        // The lines are looked at where they were read, as Next would cut them.
        while (reader_->NextLine(line, kLineSize - 1, length))
            if (EqualNoCase(LabelOf(line, line + length), label)) {
                Remember(label);
                return true;
            }
        return false;
    }

private:
    // Where the line after a label starts. One in the first block was found
    // while the file began with `known_`: a search from the start ends there
    // again as long as the file still begins with those bytes (one past the
    // label line's end, so that a CR there is still no CR LF). One further on
    // answers only while what was read still stands (StillHeld).
    struct KnownLabel {
        std::string name;
        std::uint64_t end;
        bool first;
    };
    static constexpr std::size_t kMostKnown = 64;

    // The label's place when the first block read again still begins with
    // `known_`; else what was known is forgotten, and null.
    KnownLabel* Known(const std::string& label) {
        std::size_t taken = 0;
        const std::string_view block = reader_->FirstBlock(taken);
        if (taken != 0 || block.size() < known_.size() || block.compare(0, known_.size(), known_) != 0) {
            labels_.clear();
            known_.clear();
            return nullptr;
        }
        for (KnownLabel& known : labels_)
            if (known.first && EqualNoCase(known.name, label)) return &known;
        return nullptr;
    }

    // After a search from the start found `label`.
    void Remember(const std::string& label) {
        if (labels_.size() >= kMostKnown) return;
        std::size_t taken = 0;
        const std::string_view block = reader_->FirstBlock(taken);
        if (taken < block.size()) {
            if (known_.size() <= taken) known_.assign(block.data(), taken + 1);
            labels_.push_back({label, taken, true});
            return;
        }
        if (std::uint64_t at = 0; block.empty() && reader_->Position(at)) labels_.push_back({label, at, false});
    }

    // Reading from the file's first byte, the first block read anew: what the
    // program changes from now on counts against it.
    void RestartAtStart() {
        std::erase_if(labels_, [](const KnownLabel& known) { return !known.first; });
        reader_->RestartAt(0);
        readChanges_ = dos::ContentChanges();
        readAt_ = SteadyNs();
    }

    // Whether what was read since the file was last read from its start
    // still stands for the file, labels found in it known (see the file's head).
    bool StillHeld() const {
        return !labels_.empty() && readChanges_ == dos::ContentChanges() && SteadyNs() - readAt_ <= kTrustNs;
    }

    void Close() {
        labels_.clear();
        known_.clear();
        reader_.reset();
        if (handle_ != dos::kNoHandle) dos::Close(handle_);
        handle_ = dos::kNoHandle;
    }

    OemName name_;
    CommandArgs& args_;
    dos::Handle handle_ = dos::kNoHandle;
    std::optional<DosTextReader> reader_;
    std::vector<KnownLabel> labels_;
    std::string known_;  // the file's first bytes as the labels were found
    std::uint64_t readChanges_ = 0;  // ContentChanges as the file was last read from its start
    std::int64_t readAt_ = 0;  // and the steady clock then
    bool held_ = false;  // Rewind found what was read still standing: FindLabel looks there
};

std::size_t CloseMarkers(const char* line, char* out, std::size_t room, bool& marked);

// Runs one line of the file with its markers replaced; returns the line's status.
std::uint16_t RunLine(const char* text, const vllib::ArgTable& words, CommandArgs& lineArgs) {
    char line[kLineSize];
    bool marked = false;
    CloseMarkers(text, line, kLineSize, marked);
    // Without a marker PARMSUB would leave the line as it is.
    if (marked && PARMSUB(line, words, Ctx().variables) != 1) {
        lineArgs.SetStatus(Err::InvalidSubstitution, text);
        return lineArgs.status;
    }
    return ProcessLine(line, lineArgs);
}

}  // namespace

// DOS users write %1 and %*; the one marker language closes every marker with
// a second "%". This adds that sign after a marker of digits, digits and "*",
// or a lone "*" that lacks it, and changes nothing else: "%%" stays an escape,
// and a name marker is passed over up to its closing sign, so its "%" is never
// taken for an opening one. So "%1 %2" reads as "%1% %2%", while "%1%2" is
// argument 1 followed by "2", as in an alias.
std::string CloseDosMarkers(const char* line) {
    // A closing sign follows a marker of two characters at least.
    std::string out(2 * std::strlen(line) + 1, '\0');
    out.resize(CloseDosMarkers(line, out.data(), out.size()));
    return out;
}

std::size_t CloseDosMarkers(const char* line, char* out, std::size_t room) {
    bool marked = false;
    return CloseMarkers(line, out, room, marked);
}

namespace {

// CloseDosMarkers, telling in `marked` whether the line had a "%" at all.
std::size_t CloseMarkers(const char* line, char* out, std::size_t room, bool& marked) {
    const std::size_t limit = room - 1;
    // Only a "%" before a digit or "*" can open a marker to close: a line
    // without one goes over as it is, at once.
    std::size_t length = 0;
    bool closes = false;
    for (; line[length] != 0; ++length) {
        if (line[length] != '%') continue;
        marked = true;
        const char next = line[length + 1];
        if (IsDigit(next) || next == '*') {
            closes = true;
            break;
        }
    }
    if (!closes) {
        length = std::min(length, limit);
        std::memcpy(out, line, length);
        out[length] = 0;
        return length;
    }
    // Byte by byte: a line is short, and most of its bytes go over as they are.
    std::size_t used = 0;
    const char* c = line;
    while (*c != 0 && used < limit) {
        if (*c != '%') {
            out[used++] = *c++;
            continue;
        }
        marked = true;
        if (c[1] == '%') {  // the escape
            out[used++] = *c++;
            if (used < limit) out[used++] = *c++;
            continue;
        }
        const char* j = c + 1;
        while (IsDigit(*j)) ++j;
        if (*j == '*') ++j;
        if (j > c + 1) {  // a marker of digits and "*": closed
            while (c != j && used < limit) out[used++] = *c++;
            if (used < limit) out[used++] = '%';
            if (*j == '%') ++j;
            c = j;
            continue;
        }
        // A name marker, up to and with its closing sign (or the line's end).
        out[used++] = *c++;
        while (*c != 0 && used < limit) {
            const char d = *c++;
            out[used++] = d;
            if (d == '%') break;
        }
    }
    out[used] = 0;
    return used;
}

}  // namespace

void RunBatchFile(const char* fullName, int firstWord, CommandArgs& args) {
    Context& ctx = Ctx();
    if (ctx.batchDepth >= kMaxDepth) {
        args.SetStatus(Err::InsufficientMemory, "");
        ctx.batchChainStopped = true;
        return;
    }
    BatchFile file(fullName, args);
    if (!file.Open()) {
        args.SetStatus(Err::FileNotFound, fullName);
        return;
    }
    vllib::ArgTable words = {};
    for (int i = 0; firstWord + i < vllib::kArgEntries; ++i) words[i] = args.args[firstWord + i];
    ++ctx.batchDepth;
    // goto writes its label into PendingLine, which may hold the line that
    // started this file.
    char savedLine[kLineSize];
    std::memcpy(savedLine, ctx.pendingLine, kLineSize);
    char text[kLineSize];
    CommandArgs lineArgs('^');  // one for every line, its words' memory kept
    while (file.Next(text)) {
        lineArgs.NextLine();
        std::uint16_t status = RunLine(text, words, lineArgs);
        if (lineArgs.interrupted) status = kStatusInterrupted;
        if (ctx.batchChainStopped || status == kStatusExit || status == kStatusInterrupted) {
            ctx.errorLevel = status;
            args.status = status;
            args.interrupted = lineArgs.interrupted;
            break;
        }
        if (status == kStatusGoto) {
            std::string label = ctx.pendingLine;
            if (label[0] == ':') label.erase(0, 1);
            if (!file.Rewind()) {
                args.SetStatus(Err::FileNotFound, fullName);
                ctx.errorLevel = args.status;
                break;
            }
            if (file.FindLabel(label)) continue;
            if (args.status == kStatusInterrupted) break;
            args.SetStatus(Err::LabelNotFound, label.c_str());
            ctx.errorLevel = args.status;
            break;
        }
        if (status != 0 || lineArgs.reportsStatus) ctx.errorLevel = status;
    }
    if (args.status == kStatusInterrupted) ctx.errorLevel = kStatusInterrupted;
    std::memcpy(ctx.pendingLine, savedLine, kLineSize);
    --ctx.batchDepth;
    if (ctx.batchDepth == 0) ctx.batchChainStopped = false;
    // The call itself reports nothing: the errorlevel stays as the file's lines left it.
    args.reportsStatus = false;
}

void GotoCommand(CommandArgs& args) {
    // The interrupt key polled as this line started wins over the jump: an
    // endless loop of goto lines must stop at Ctrl+Break.
    if (args.status == kStatusInterrupted) return;
    if (args.Arg(1) == nullptr) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    Context& ctx = Ctx();
    std::memset(ctx.pendingLine, 0, kLineSize);
    CopyTruncated(args.Arg(1), ctx.pendingLine, kLineSize);
    args.status = kStatusGoto;
}

void PauseCommand(CommandArgs& args) {
    SetMessage(Msg::PressAnyKey);
    PrintMessageText();
    Ctx().console->TakeAnswerKey();
    PrintMessageLine();
}

void RemCommand(CommandArgs&) {}

void IfCommand(CommandArgs& args) {
    const IfPlan plan = PlanIf(std::span<const char* const>(args.args, args.count));
    if (plan.usage) {
        args.SetStatus(Err::Usage, "");
        return;
    }
    bool holds = false;
    switch (plan.test) {
        case IfPlan::Test::Errorlevel: holds = plan.number == Ctx().errorLevel; break;
        case IfPlan::Test::Exist: holds = FSTATE(plan.left.c_str()) != 0; break;
        case IfPlan::Test::Same: holds = EqualNoCase(plan.left.c_str(), plan.right.c_str()); break;
    }
    if (plan.negate) holds = !holds;
    if (!holds) return;
    char text[kLineSize] = {};
    CopyTruncated(plan.command, text, kLineSize);
    ProcessLine(text, args);
}
