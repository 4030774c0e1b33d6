// WinExec: resolve a program the way the real loader does, then start it on
// a pseudo-terminal in a window of its own.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "dos/hostpath.h"
#include "help/helpfile.h"
#include "kernel/kernel.h"
#include "launch/pif.h"
#include "kernel/taskslots.h"
#include "keyboard/codepage.h"
#include "terminal/terminal.h"
#include "user/foreign.h"
#include "vlplatform/dos.h"
#include "vlplatform/text.h"
#include "vlplatform/windows.h"

namespace vlp {
namespace {

constexpr UINT kFileNotFound = 2;
constexpr UINT kPathNotFound = 3;
constexpr UINT kAccessDenied = 5;
constexpr UINT kOutOfMemory = 8;
constexpr UINT kBadFormat = 11;
// A .pif whose program this host does not have (the code Windows gives a
// document with no program to open it).
constexpr UINT kNoHostProgram = 31;

std::vector<std::string> SplitBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlankOrTab(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlankOrTab(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

struct Resolved {
    UINT error = 0;        // 0 when the program can be started
    std::string dosName;   // OEM
    std::string hostPath;
};

enum class Probe { Missing, Executable, NoPermission, NotAFile };

Probe ProbeHost(const std::string& hostPath) {
    struct stat st {};
    if (stat(hostPath.c_str(), &st) != 0) return Probe::Missing;
    if (!S_ISREG(st.st_mode)) return Probe::NotAFile;
    if (access(hostPath.c_str(), X_OK) != 0) return Probe::NoPermission;
    return Probe::Executable;
}

bool IsProgramInfo(const std::string& dosName) {
    return dosName.size() > 4 && EqualNoCase(std::string_view(dosName).substr(dosName.size() - 4), ".PIF");
}

std::optional<Resolved> TryDosName(const std::string& dosName, bool executableOnly) {
    const auto host = DosToHostPath(dosName.c_str());
    if (!host) return std::nullopt;
    Probe probe = ProbeHost(*host);
    // A .pif is read, not run: it needs no execute permission.
    if (probe == Probe::NoPermission && IsProgramInfo(dosName)) probe = Probe::Executable;
    switch (probe) {
    case Probe::Missing: return std::nullopt;
    case Probe::NoPermission:
        if (executableOnly) return std::nullopt;
        return Resolved{kAccessDenied, dosName, *host};
    case Probe::NotAFile:
        if (executableOnly) return std::nullopt;
        return Resolved{kBadFormat, dosName, *host};
    case Probe::Executable: return Resolved{0, dosName, *host};
    }
    return std::nullopt;
}

// A host executable whose DOS name is the word with any extension (or none).
std::optional<Resolved> TryAnyExtension(const std::string& dir, const std::string& name) {
    if (auto r = TryDosName(dir + name, true)) return r;
    dos::FindData data;
    const std::string pattern = dir + name + ".*";
    constexpr dos::Byte kFiles = dos::kReadOnly | dos::kHidden | dos::kSystem | dos::kArchive;
    std::optional<Resolved> found;
    for (dos::Word rc = dos::FindFirst(pattern.c_str(), kFiles, data); rc == dos::kOk; rc = dos::FindNext(data)) {
        if (data.attr & (dos::kDirectory | dos::kVolumeId)) continue;
        if ((found = TryDosName(dir + data.name, true))) break;
    }
    dos::FindClose(data);
    return found;
}

Resolved Resolve(const std::string& word) {
    std::string oem = AnsiToOemText(word);
    for (char& c : oem)
        if (c == '/') c = '\\';
    const auto split = oem.find_last_of("\\:");
    const std::string dirPart = split == std::string::npos ? std::string() : oem.substr(0, split + 1);
    const std::string name = split == std::string::npos ? oem : oem.substr(split + 1);
    if (name.empty() || name == "." || name == "..") return {kFileNotFound, {}, {}};
    const bool hasExtension = name.find('.') != std::string::npos;

    std::vector<std::string> dirs;
    if (!dirPart.empty()) {
        dirs.push_back(dirPart);
    } else {
        dirs.emplace_back();  // the current directory
        for (std::string& dir : dos::PathDirectories()) dirs.push_back(std::move(dir));
    }

    static const char* const kExtensions[] = {".EXE", ".COM", ".BAT", ".PIF"};
    for (const auto& dir : dirs) {
        if (hasExtension) {
            if (auto r = TryDosName(dir + name, false)) return *r;
            continue;
        }
        for (const char* ext : kExtensions)
            if (auto r = TryDosName(dir + name + ext, false)) return *r;
        if (auto r = TryAnyExtension(dir, name)) return *r;
    }
    return {kFileNotFound, {}, {}};
}

// The platform's own help viewer answers to winhelp when no program of that
// name is found.
bool IsHelpViewerName(std::string_view word) {
    return EqualNoCase(word, "winhelp") || EqualNoCase(word, "winhelp.exe");
}

std::optional<std::string> CurrentHostDirectory() {
    char dir[65] = {};
    if (dos::GetCurrentDir(0, dir) != dos::kOk) return std::nullopt;
    std::string dosDir = std::string(1, char('A' + dos::CurrentDrive())) + ":\\" + dir;
    return DosToHostPath(dosDir.c_str());
}

// Blocks SIGCHLD for the life of the object, so a child that ends at once is
// reaped only after its slot knows its pid.
class ChildSignalBlock {
public:
    ChildSignalBlock() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGCHLD);
        pthread_sigmask(SIG_BLOCK, &set, &saved_);
    }
    ~ChildSignalBlock() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    ChildSignalBlock(const ChildSignalBlock&) = delete;
    ChildSignalBlock& operator=(const ChildSignalBlock&) = delete;

private:
    sigset_t saved_;
};

// The file was there when it was resolved, so a file the start did not find
// is its interpreter (a "#!" line naming nothing): the file is no program
// this host runs.
UINT SpawnError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case ETXTBSY: return kAccessDenied;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENOEXEC:
    case EISDIR:
    case ELIBBAD: return kBadFormat;
    default: return kOutOfMemory;
    }
}

// What a program name stands for: itself, or for a .pif the first of its
// command lines whose program is found (its words come before the ones typed
// after the name).
struct Start {
    UINT error = 0;
    Resolved program;
    std::vector<std::string> args;  // UTF-8, after the program
    std::optional<std::string> cwd;
    UINT show = SW_SHOWNORMAL;
    bool closeOnEnd = false;
};

std::string DosVariable(const std::string& name) {
    const char* value = dos::GetEnv(Utf8ToCp437(name).c_str());
    return value ? Cp437ToUtf8(value) : std::string();
}

Start Prepare(const std::vector<std::string>& words, UINT show) {
    Start start;
    start.show = show;
    start.program = Resolve(words[0]);
    if (start.program.error) {
        start.error = start.program.error;
        return start;
    }
    if (!IsProgramInfo(start.program.dosName)) {
        for (std::size_t i = 1; i < words.size(); ++i) start.args.push_back(Cp1252ToUtf8(words[i]));
        start.cwd = CurrentHostDirectory();
        return start;
    }
    const std::optional<ProgramInfo> info = ReadProgramInfo(start.program.hostPath);
    if (!info) {
        start.error = kAccessDenied;
        return start;
    }
    start.error = kNoHostProgram;
    for (const std::string& command : info->commands) {
        const std::vector<std::string> named = SplitBlanks(ExpandVariables(command, DosVariable));
        if (named.empty()) continue;
        Resolved target = Resolve(Utf8ToCp1252(named[0]));
        if (target.error || IsProgramInfo(target.dosName)) continue;
        start.error = 0;
        start.program = std::move(target);
        start.args.assign(named.begin() + 1, named.end());
        break;
    }
    if (start.error) return start;
    for (std::size_t i = 1; i < words.size(); ++i) start.args.push_back(Cp1252ToUtf8(words[i]));
    if (info->directory.empty()) {
        start.cwd = CurrentHostDirectory();
    } else {
        start.cwd = DosToHostPath(Utf8ToCp437(info->directory).c_str());
        struct stat st {};
        if (!start.cwd || stat(start.cwd->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) start.error = kPathNotFound;
    }
    // runmin and runmax say how the window is shown; a plain start leaves it
    // to the file.
    if (show == SW_SHOWNORMAL && info->show) start.show = info->show;
    start.closeOnEnd = info->closeOnEnd;
    return start;
}

}  // namespace
}  // namespace vlp

UINT WinExec(LPCSTR commandLine, UINT show) {
    using namespace vlp;
    if (!commandLine) return kFileNotFound;
    const std::vector<std::string> words = SplitBlanks(commandLine);
    if (words.empty()) return kFileNotFound;

    Start prepared = Prepare(words, show);
    if (prepared.error == kFileNotFound && IsHelpViewerName(words[0])) {
        const HINSTANCE viewer = help::StartViewer(words.size() > 1 ? words[1].c_str() : nullptr);
        return viewer ? viewer : kFileNotFound;
    }
    if (prepared.error) return prepared.error;
    const Resolved& program = prepared.program;

    InstallChildReaper();
    const int slot = ReserveTaskSlot();
    if (slot < 0) return 0;
    const HINSTANCE instance = AllocateInstance();
    if (!instance) return 0;

    std::vector<std::string> args{program.hostPath};
    for (std::string& arg : prepared.args) args.push_back(std::move(arg));

    // Every program gets a window of its own on a pseudo-terminal.
    term::ProgramStart start;
    start.hostPath = program.hostPath;
    start.args = std::move(args);
    start.cwd = std::move(prepared.cwd);
    for (const auto& w : words) start.title += (start.title.empty() ? "" : " ") + w;
    start.show = prepared.show;
    start.closeOnEnd = prepared.closeOnEnd;
    start.instance = instance;
    ChildSignalBlock block;
    int pid = 0;
    const int rc = term::StartInWindow(start, pid);
    if (rc != 0) {
        ReleaseInstance(instance);
        return SpawnError(rc);
    }
    char full[80] = {};
    dos::FullPath(program.dosName.c_str(), full);
    TaskInfo info;
    info.instance = instance;
    info.dosName = OemToAnsiText(full[0] ? std::string(full) : program.dosName);
    info.hostPath = program.hostPath;
    info.commandLine = commandLine;
    info.running = true;
    CommitTaskSlot(slot, pid, std::move(info));
    // A program of the host's desktop shows its window a moment later: the
    // caller looks for it as soon as this returns.
    if (const ForeignWindows* f = TheForeignWindows(); f && f->awaitWindow) f->awaitWindow(pid, program.hostPath);
    return instance;
}
