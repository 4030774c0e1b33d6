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
#include "kernel/cmdline.h"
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

// An argument (ANSI) as the host program gets it: the DOS name of an
// existing file or directory, written with a drive, a backslash or an
// alias's "~", becomes its host path; anything else passes as typed.
std::string HostArgument(const std::string& arg) {
    const char letter = char(arg.empty() ? 0 : arg[0] | 0x20);
    const bool drive = arg.size() >= 2 && arg[1] == ':' && letter >= 'a' && letter <= 'z';
    const bool looksLikeName = drive || arg.find_first_of("\\~") != std::string::npos;
    // Two backslashes in a row are in no DOS name (\\server, a regular
    // expression's escape).
    if (looksLikeName && arg.find_first_of("*?") == std::string::npos && arg.find("\\\\") == std::string::npos) {
        if (const auto host = DosToHostPath(AnsiToOemText(arg).c_str())) {
            struct stat st {};
            // A directory written with its trailing backslash keeps it (rsync
            // tells "dir/" from "dir").
            if (stat(host->c_str(), &st) == 0)
                return arg.back() == '\\' && host->back() != '/' && S_ISDIR(st.st_mode) ? *host + '/' : *host;
        }
    }
    return Cp1252ToUtf8(arg);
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
            // A host program has no extension: NAME.EXE finds the executable NAME.
            const std::size_t period = name.rfind('.');
            const std::string_view ext = std::string_view(name).substr(period);
            if (EqualNoCase(ext, ".EXE") || EqualNoCase(ext, ".COM"))
                if (auto r = TryDosName(dir + name.substr(0, period), true)) return *r;
            continue;
        }
        for (const char* ext : kExtensions)
            if (auto r = TryDosName(dir + name + ext, false)) return *r;
        if (auto r = TryAnyExtension(dir, name)) return *r;
    }
    return {kFileNotFound, {}, {}};
}

bool ProfileSaysYes(const char* section, const char* key) {
    char value[8] = {};
    GetProfileString(section, key, "", value, sizeof value);
    const std::string_view v = TrimBlanks(value);
    return EqualNoCase(v, "yes") || EqualNoCase(v, "on") || EqualNoCase(v, "true") || v == "1";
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
    bool closeOnSuccess = false;
};

std::string DosVariable(const std::string& name) {
    const char* value = dos::GetEnv(Utf8ToCp437(name).c_str());
    return value ? Cp437ToUtf8(value) : std::string();
}

// The program of a command line in a .pif (UTF-8): an absolute host path is
// that host file, whatever the drives map; any other name is found as a
// typed one is. nullopt when it is not there to start.
std::optional<Resolved> ResolveProgramInfoCommand(const std::string& program) {
    if (program.front() == '/') {
        if (ProbeHost(program) != Probe::Executable) return std::nullopt;
        const auto dosName = HostToDosPath(program);
        return Resolved{0, dosName ? *dosName : Utf8ToCp437(program), program};
    }
    Resolved target = Resolve(Utf8ToCp1252(program));
    if (target.error || IsProgramInfo(target.dosName)) return std::nullopt;
    return target;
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
        for (std::size_t i = 1; i < words.size(); ++i) start.args.push_back(HostArgument(words[i]));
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
        bool named = false;  // a variable of the line has a value: the user chose this program
        const std::string line = ExpandVariables(command, [&named](const std::string& name) {
            std::string value = DosVariable(name);
            named |= !value.empty();
            return value;
        });
        std::vector<std::string> words = SplitCommandLine(line);
        if (words.empty() || words[0].empty()) continue;
        std::optional<Resolved> target = ResolveProgramInfoCommand(words[0]);
        // A host path written in the file, or a program a variable names, is
        // the one wanted: when it is missing, that is the answer, not the
        // next line.
        if (!target) {
            if (named || words[0].front() == '/') break;
            continue;
        }
        start.error = 0;
        start.program = std::move(*target);
        start.args.assign(words.begin() + 1, words.end());
        break;
    }
    if (start.error) return start;
    for (std::size_t i = 1; i < words.size(); ++i) start.args.push_back(HostArgument(words[i]));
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
    start.closeOnSuccess = info->closeOnExit;
    return start;
}

}  // namespace
}  // namespace vlp

BOOL IsHostProgram(LPCSTR name) {
    if (!name) return FALSE;
    const auto host = vlp::DosToHostPath(AnsiToOemText(name).c_str());
    return host && vlp::ProbeHost(*host) == vlp::Probe::Executable;
}

UINT WinExec(LPCSTR commandLine, UINT show) { return WinExecWithStreams(commandLine, show, -1, -1); }

UINT WinExecWithStreams(LPCSTR commandLine, UINT show, std::int16_t input, std::int16_t output) {
    using namespace vlp;
    if (!commandLine) return kFileNotFound;
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty() || words[0].empty()) return kFileNotFound;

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
    start.closeOnSuccess = prepared.closeOnSuccess || ProfileSaysYes("Velbrin", "CloseOnExit");
    start.instance = instance;
    // The program's own descriptors on the files: the handles stay open
    // here whatever the program does with its ends.
    struct Descriptors {
        int input, output;
        ~Descriptors() {
            if (input >= 0) ::close(input);
            if (output >= 0) ::close(output);
        }
    } streams{input >= 0 ? DuplicateHostDescriptor(input) : -1, output >= 0 ? DuplicateHostDescriptor(output) : -1};
    start.input = streams.input;
    start.output = streams.output;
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
