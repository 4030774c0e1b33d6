// CommandArgs: one command line in flight through the interpreter.
#pragma once

#include <cstdint>
#include <string>

#include "vllib/ids.h"
#include "vllib/records.h"

struct CommandArgs {
    explicit CommandArgs(char separator);
    ~CommandArgs();
    CommandArgs(const CommandArgs&) = delete;
    CommandArgs& operator=(const CommandArgs&) = delete;

    const char* Arg(int i) const { return i < count ? args[i] : nullptr; }
    // Ready for the next line as a new CommandArgs would be, but the words
    // stay for the next split to reuse their memory.
    void NextLine();
    // Fills count and args from `line` as SPLITARGS does, into words of
    // this record's own: each keeps its room across lines, so a line of
    // fewer or shorter words than the last one costs no memory traffic.
    void Split(char* line);
    // Reports `code` for `argument` and takes the status that the report yields.
    void SetStatus(vllib::Err code, const char* argument);

    bool aliasAllowed = true;
    char* commandText = nullptr;  // points into the line being processed
    // The command as it was before the split took its quote pairs out: what
    // a host program is handed, to split by its own rules.
    std::string typedText;
    vllib::ArgTable args = {};
    std::uint8_t count = 0;
    std::uint16_t status = 0;
    char separator;
    // Set when a command that reports a status ran: anything but the batch
    // controls (goto, if, pause, rem) and labels. The batch processor lets the
    // errorlevel follow only such lines.
    bool reportsStatus = false;
    // Set when the interrupt key was seen while this line ran; the status
    // that the line's commands leave afterwards does not clear it, so a
    // batch file stops whatever its interrupted line then reports.
    bool interrupted = false;

    // The memory behind the words: args[i], where not null, is words_[i]
    // (unless put there from outside, see Split); the words past the count
    // wait for a later line. rooms_[i] is the size of words_[i].
    char* words_[vllib::kArgEntries] = {};
    std::uint16_t rooms_[vllib::kArgEntries] = {};
};

// Splits argument `position` at `length`: the rest becomes a new argument after it.
void InsertArgument(int length, int position, CommandArgs& args);

// Interpreter statuses with a meaning of their own.
constexpr std::uint16_t kStatusExit = 1;
constexpr std::uint16_t kStatusHistoryDialog = 2;
constexpr std::uint16_t kStatusGoto = 3;
constexpr std::uint16_t kStatusInterrupted = 15;
constexpr std::uint16_t kStatusUsage = 30;
