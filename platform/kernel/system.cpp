// Kernel facts and small services: versions, flags,
// error mode, the DOS environment block and procedure instances.
#include <dirent.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "dos/hostpath.h"
#include "profile/profile.h"
#include "kernel/kernel.h"
#include "keyboard/codepage.h"
#include "vlplatform/dos.h"
#include "vlplatform/text.h"
#include "vlplatform/windows.h"

extern char** environ;

namespace vlp {
namespace {

struct KernelState {
    std::mutex mutex;
    std::string environmentBlock;
};

KernelState& TheKernelState() {
    static auto* state = new KernelState;
    return *state;
}

std::atomic<UINT> g_errorMode{0};

}  // namespace

std::string DosFormOrHost(const std::string& hostPath) {
    if (auto dos = HostToDosPath(hostPath)) return OemToAnsiText(*dos);
    return Utf8ToCp1252(hostPath);
}

}  // namespace vlp

UINT SetErrorMode(UINT mode) { return vlp::g_errorMode.exchange(mode); }

DWORD GetVersion() {
    // Windows 3.10 in the low word (major in its low byte), DOS 5.00 in the high word.
    return DWORD(0x0A03) | (DWORD(0x0500) << 16);
}

DWORD GetWinFlags() {
    DWORD flags = WF_PMODE | WF_ENHANCED;
#if defined(__i386__)
    flags |= WF_CPU386;
#else
    flags |= WF_CPU486;  // every later processor reports itself as the newest the system knows
#endif
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || \
    (defined(__arm__) && defined(__ARM_FP)) || (defined(__riscv) && defined(__riscv_flen)) || \
    defined(__powerpc64__)
    flags |= WF_80x87;
#endif
    return flags;
}

LPSTR GetDOSEnvironment() {
    auto& s = vlp::TheKernelState();
    std::lock_guard lock(s.mutex);
    std::string block;
    bool sawPath = false;
    for (char** e = environ; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (!eq || eq == *e) continue;
        const std::string name(*e, std::size_t(eq - *e));
        // The DOS layer holds the DOS view of each variable (PATH in DOS form).
        const char* value = dos::GetEnv(name.c_str());
        if (EqualNoCase(name, "PATH")) {
            if (sawPath) continue;
            sawPath = true;
        }
        if (!value) continue;
        block += vlp::Utf8ToCp437(name);
        block += '=';
        block += value;
        block += '\0';
    }
    if (!sawPath)
        if (const char* path = dos::GetEnv("PATH")) {
            block += "PATH=";
            block += path;
            block += '\0';
        }
    block += '\0';
    // Unchanged text keeps the old address, which callers may still hold.
    if (block != s.environmentBlock) s.environmentBlock = std::move(block);
    return s.environmentBlock.data();
}

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance) { return proc; }
void FreeProcInstance(FARPROC proc) {}

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    const std::string dir = vlp::DosFormOrHost(vlp::WindowsDirectory());
    if (!buffer || size <= dir.size()) return UINT(dir.size() + 1);  // the size it needs
    return UINT(CopyTruncated(dir, buffer, size));
}

UINT GetSystemDirectory(LPSTR buffer, UINT size) {
    std::string dir = vlp::DosFormOrHost(vlp::WindowsDirectory());
    const bool dosForm = dir.find('\\') != std::string::npos;
    if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += dosForm ? '\\' : '/';
    dir += dosForm ? "SYSTEM" : "system";
    if (!buffer || size <= dir.size()) return UINT(dir.size() + 1);
    return UINT(CopyTruncated(dir, buffer, size));
}
