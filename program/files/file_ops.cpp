// The pieces that del, ren, copy and move share: same-file checks, the
// names shown in reports, progress and count lines, the yes-or-no answer.
#include "files/file_ops.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "console/console_window.h"
#include "console/messages.h"
#include "files/dos_names.h"
#include "core/context.h"
#include "core/text.h"
#include "interpreter/command_args.h"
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

namespace {

// The last component of a name: after its last "\" or ":".
const char* LastComponent(const char* name) {
    const char* last = name;
    for (const char* c = name; *c != 0; ++c)
        if (*c == '\\' || *c == ':') last = c + 1;
    return last;
}

// The 8.3 cut of one component: the name before the first period cut to 8
// characters, the extension to 3.
std::string Cut83(std::string_view component) {
    const std::size_t period = component.find('.');
    std::string cut(component.substr(0, std::min<std::size_t>(period, 8)));
    if (period != std::string_view::npos) {
        cut += '.';
        cut += component.substr(period + 1, 3);
    }
    return cut;
}

}  // namespace

bool CutNameMayReplace(const char* typed, const char* dest) {
    const std::string_view typedName = LastComponent(typed);
    const std::string_view destName = LastComponent(dest);
    if (typedName.find_first_of("*?") != std::string_view::npos || EqualNoCase(typedName, destName)) return true;
    // The destination is the typed name cut; any other one (a directory's
    // file, a wildcard's) was not typed as a name.
    if (!EqualNoCase(Cut83(typedName), destName)) return true;
    dos::Byte attr = 0;
    const bool exists = dos::GetKind(OemName(dest), attr) == dos::kOk && !(attr & dos::kDirectory);
    dos::ClearDosError();
    if (!exists) return true;
    std::string shown(destName);
    for (char& c : shown) c = UpperAZ(c);
    SetMessage(Msg::OverwriteQuestion);
    AppendMessageText(shown.c_str());
    AppendMessage(Msg::YesNoQuestion);
    return AskYes();
}

Err RefusalCode(std::uint16_t dosError) {
    if (dosError == dos::kWriteProtect) return Err::WriteProtected;
    return dosError == dos::kFileNotFound || dosError == dos::kPathNotFound ? Err::FileNotFound : Err::AccessDenied;
}

bool OpenToRead(const char* name, dos::Handle& handle, CommandArgs& args) {
    const OemName oem(name);
    handle = dos::kNoHandle;
    const dos::Word error = dos::Open(oem, dos::OpenMode::Read, handle);
    if (error == dos::kOk) return true;
    dos::ClearDosError();
    args.SetStatus(error == dos::kAccessDenied || error == dos::kSharingViolation ? Err::AccessDenied : Err::FileNotFound, name);
    return false;
}
