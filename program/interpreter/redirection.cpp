/*
 * Sends one command's output to a file or device and cuts a host program's input file out of its
 * command line. Constructing a Redirection makes its own device the context's output, still bound
 * to the console; Open then turns the ">" text into a full, lower-case name, and OpenRedirection
 * picks the binding from the last component. The destructor closes the target and puts back the
 * saved context pointers, so nested objects must end in reverse order of creation.
 */
#include "interpreter/redirection.h"

#include <cstring>

#include "console/messages.h"
#include "core/context.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

bool OneOf(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (std::strcmp(name, n) == 0) return true;
    return false;
}

// Whether the drive of a full name answers: its current directory can be read.
bool DriveReadable(const char* fullName) {
    const char letter = fullName[0];
    // Only a lower-case drive letter passes, so the caller must have folded the name; a name
    // starting with two backslashes fails here too.
    if (letter < 'a' || letter > 'z' || fullName[1] != ':') return false;
    char dir[80];
    // Drives count from 1 in this call: 'c' gives 3. Zero would mean the current drive.
    return dos::GetCurrentDir(dos::Byte(letter - 'a' + 1), dir) == dos::kOk;
}

}  // namespace

Redirection::Redirection() : previous_(Ctx().output), outer_(Ctx().redirection) {
    device_.BindConsole();
    Ctx().output = &device_;
    Ctx().redirection = this;
}

Redirection::~Redirection() {
    if (null_ != dos::kNoHandle) dos::Close(null_);
    device_.Close();
    // A failure is asked for after Close, so one that arises while closing counts too. The message
    // goes straight to the previous device because the context still points at this one.
    if (device_.TakeFailure()) {
        previous_->WriteLine("Error accessing file");
    }
    Ctx().output = previous_;
    Ctx().redirection = outer_;
}

dos::Handle Redirection::ProgramOutput() {
    if (device_.Bound() == OutputDevice::Binding::Null) {
        // The handle is opened on first use and kept for later calls; the destructor closes it.
        if (null_ == dos::kNoHandle && dos::Open("NUL", dos::OpenMode::Write, null_) != dos::kOk) null_ = dos::kNoHandle;
        return null_;
    }
    return device_.FileHandle();
}

std::uint8_t TakeInputRedirection(std::string& line, dos::Handle& handle) {
    handle = dos::kNoHandle;
    std::size_t arrow = std::string::npos;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size() && arrow == std::string::npos; ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '<' && !quoted) arrow = i;
    }
    if (arrow == std::string::npos) return 0;
    std::size_t start = arrow + 1;
    while (start < line.size() && ISSPACECHAR(line[start])) ++start;
    // At most 79 characters are taken, which leaves room for the ending zero in the 80-byte
    // buffers below.
    std::size_t end = start;
    while (end < line.size() && ISPATHCHAR(line[end]) && end - start < 79) ++end;
    const std::string name = line.substr(start, end - start);
    // The cut comes before the checks, so the line is changed even when an error is returned: "a
    // <b /c" becomes "a  /c", with both blanks kept.
    line.erase(arrow, end - arrow);
    if (name.empty()) return ReportError(Err::InvalidParameter, "<");
    char oem[80], full[80];
    AnsiToOem(name.c_str(), oem);
    dos::FullPath(oem, full);
    const char* slash = std::strrchr(full, '\\');
    char last[80];
    AnsiLower(std::strcpy(last, slash ? slash + 1 : full));
    if (std::strcmp(last, "con") == 0) return 0;  // the terminal, as without a "<"
    if (dos::Open(full, dos::OpenMode::Read, handle) != dos::kOk) {
        handle = dos::kNoHandle;
        dos::ClearDosError();
        OemToAnsi(full, full);
        AnsiLower(full);
        return ReportError(Err::FileNotFound, full);
    }
    return 0;
}

std::uint8_t Redirection::Open(const char* target, bool append) {
    // The target is the run of path characters after the ">".
    char name[80] = {};
    std::size_t length = 0;
    while (target[length] != 0 && ISPATHCHAR(target[length]) && length < 79) ++length;
    std::memcpy(name, target, length);
    char oem[80], full[80];
    AnsiToOem(name, oem);
    dos::FullPath(oem, full);
    OemToAnsi(full, full);
    const std::size_t fullLength = std::strlen(full);
    if (fullLength > 0 && full[fullLength - 1] == '\\') return ReportError(Err::InvalidParameter, ">");
    // The device names and the drive letter are compared in lower case only.
    AnsiLower(full);
    return OpenRedirection(full, device_, append);
}

std::uint8_t OpenRedirection(const char* name, OutputDevice& device, bool append) {
    if (name[0] == 0) {
        device.BindNull();
        return 0;
    }
    // A device only when the last component is the device's own name:
    // c:\work\con is the console, c:\work\falcon and nul.con are files.
    const char* slash = std::strrchr(name, '\\');
    const char* last = slash ? slash + 1 : name;
    if (const char* colon = std::strrchr(last, ':')) last = colon + 1;
    if (OneOf(last, {"clock$", "aux", "com1", "com2", "com3", "com4"})) {
        device.BindConsole();
        return ReportError(Err::AccessDenied, name);
    }
    if (std::strcmp(last, "con") == 0) {
        device.BindConsole();
        return 0;
    }
    // Printer ports have no drive to ask, so they skip that check.
    const bool port = OneOf(last, {"prn", "lpt1", "lpt2", "lpt3"});
    if (!port && !DriveReadable(name)) return ReportError(Err::AccessDenied, name);
    // The DOS layer tells a port from a file of its name in a missing directory.
    if (!device.BindFile(name, append)) return ReportError(Err::AccessDenied, name);
    if (std::strcmp(last, "nul") == 0) device.DiscardWrites();
    return 0;
}
