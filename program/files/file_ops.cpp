// The pieces that del, ren, copy and move share: same-file checks, the
// names shown in reports, progress and count lines, the yes-or-no answer.
#include "files/file_ops.h"

#include <cstring>

#include "console/console_window.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "core/context.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

// `longer` is `name` followed by a lone period: "c:\makefile." for c:\makefile.
bool WithLonePeriod(const char* name, const char* longer) {
    const std::size_t length = std::strlen(name);
    return std::strncmp(name, longer, length) == 0 && std::strcmp(longer + length, ".") == 0;
}

}  // namespace

bool SameFileName(const char* oldName, const char* newName) {
    return SameFileName(oldName, newName, OemName(oldName), OemName(newName));
}

bool SameFileName(const char* oldName, const char* newName, const char* oldOem, const char* newOem) {
    if (std::strcmp(oldName, newName) == 0 || WithLonePeriod(oldName, newName) || WithLonePeriod(newName, oldName))
        return true;
    return dos::SameFile(oldOem, newOem);
}

std::string ExpandedLower(const char* pattern) {
    std::string full = FullDosName(pattern);
    // A name too long for DOS is shown as typed: it has no full form.
    if (full.empty()) full = pattern;
    LowerInPlace(full.data());
    return full;
}

void PrintProgress(Msg verb, const char* first, const char* second) {
    SetMessage(verb);
    AppendMessageText(first);
    if (second != nullptr) {
        AppendMessage(Msg::Arrow);
        AppendMessageText(second);
    }
    PrintMessageLine();
}

void PrintCountLine(std::uint32_t count, Msg id) {
    SetMessage(Msg::CountIndent);
    AppendMessageText(OUTNUMSTR(std::int32_t(count)));
    AppendMessage(id);
    PrintMessageLine();
}

bool AskYes() {
    PrintMessageLine();
    return UpperAZ(Ctx().console->TakeAnswerKey()) == 'Y';
}

Err RefusalCode(std::uint16_t dosError) {
    return dosError == dos::kFileNotFound || dosError == dos::kPathNotFound ? Err::FileNotFound : Err::AccessDenied;
}
