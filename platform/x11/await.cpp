// Waiting for the first window of a program WinExec started. Only a program
// that links the X client library is waited for (a text program never shows
// a window); the wait ends when one of its windows is in the window
// manager's client list and viewable, when the program ends, or after the
// bound. Changes of the client list wake it, not a timer.
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

#include "kernel/tasks.h"
#include "x11/bridge.h"

namespace vlp::x11 {

namespace {

constexpr int kBoundMs = 5000;
constexpr int kLibraryDepth = 6;

// The NEEDED entries of an ELF shared object or program.
std::vector<std::string> Needed(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream f(path, std::ios::binary);
    if (!f) return out;
    const std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (data.size() < sizeof(Elf64_Ehdr) || std::memcmp(data.data(), ELFMAG, SELFMAG) != 0 ||
        data[EI_CLASS] != ELFCLASS64)
        return out;
    Elf64_Ehdr eh;
    std::memcpy(&eh, data.data(), sizeof eh);
    const auto section = [&](std::size_t i, Elf64_Shdr& sh) {
        const std::size_t at = eh.e_shoff + i * eh.e_shentsize;
        if (at + sizeof sh > data.size()) return false;
        std::memcpy(&sh, data.data() + at, sizeof sh);
        return true;
    };
    for (std::size_t i = 0; i < eh.e_shnum; ++i) {
        Elf64_Shdr dyn, str;
        if (!section(i, dyn) || dyn.sh_type != SHT_DYNAMIC || !section(dyn.sh_link, str)) continue;
        for (std::size_t off = dyn.sh_offset; off + sizeof(Elf64_Dyn) <= dyn.sh_offset + dyn.sh_size && off + sizeof(Elf64_Dyn) <= data.size();
             off += sizeof(Elf64_Dyn)) {
            Elf64_Dyn d;
            std::memcpy(&d, data.data() + off, sizeof d);
            if (d.d_tag == DT_NULL) break;
            const std::size_t name = str.sh_offset + d.d_un.d_val;
            if (d.d_tag == DT_NEEDED && name < data.size()) out.emplace_back(data.c_str() + name);
        }
    }
    return out;
}

std::vector<std::string> LibraryDirectories() {
    std::vector<std::string> dirs;
    // Where this system's xcb was found, then the usual places.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&xcb_connect), &info) != 0 && info.dli_fname) {
        const std::string path = info.dli_fname;
        if (const std::size_t slash = path.rfind('/'); slash != std::string::npos) dirs.push_back(path.substr(0, slash));
    }
    for (const char* d : {"/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu", "/lib/aarch64-linux-gnu",
                          "/usr/lib/aarch64-linux-gnu", "/lib64", "/usr/lib64", "/lib", "/usr/lib", "/usr/local/lib"})
        dirs.emplace_back(d);
    return dirs;
}

bool IsXClientLibrary(const std::string& name) {
    return name.rfind("libxcb.so", 0) == 0 || name.rfind("libX11.so", 0) == 0;
}

// Whether a program links the X client library, itself or through the
// libraries it links.
bool LinksX(const std::string& program) {
    static const std::vector<std::string> dirs = LibraryDirectories();
    std::set<std::string> seen;
    std::vector<std::pair<std::string, int>> todo{{program, 0}};
    while (!todo.empty()) {
        auto [path, depth] = todo.back();
        todo.pop_back();
        for (const std::string& name : Needed(path)) {
            if (IsXClientLibrary(name)) return true;
            if (depth >= kLibraryDepth || !seen.insert(name).second) continue;
            for (const std::string& dir : dirs)
                if (const std::string candidate = dir + "/" + name; access(candidate.c_str(), R_OK) == 0) {
                    todo.emplace_back(candidate, depth + 1);
                    break;
                }
        }
    }
    return false;
}

bool Running(int pid) {
    const auto task = FindTaskByPid(pid);
    if (!task || !task->running) return false;
    // Ended but not yet reaped.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

}  // namespace

void AwaitWindow(int pid, const std::string& hostPath) {
    if (!LinksX(hostPath)) return;
    Bridge& b = B();
    std::set<xcb_window_t> watched;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
    for (;;) {
        if (!Alive()) return;
        for (xcb_window_t w : Clients()) {
            if (!OfProcess(w, pid)) continue;
            auto* a = xcb_get_window_attributes_reply(b.conn, xcb_get_window_attributes(b.conn, w), nullptr);
            const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
            if (viewable) return;
            // Its mapping wakes the wait as the list's change does.
            if (watched.insert(w).second) {
                const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(b.conn, w, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(b.conn);
            }
        }
        if (!Running(pid)) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) return;
        // Woken by the client list, a watched window's mapping, or (at most
        // a tenth of a second later) the program's end.
        bool woken = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(b.conn)) {
            woken = true;
            std::free(e);
        }
        if (woken) continue;
        pollfd fd{xcb_get_file_descriptor(b.conn), POLLIN, 0};
        poll(&fd, 1, int(std::min<long long>(left, 100)));
    }
}

}  // namespace vlp::x11
