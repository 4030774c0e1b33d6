// The module table: name -> instance handle, resources and file name.
#include "kernel/modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host/datadir.h"
#include "kernel/kernel.h"
#include "kernel/tasks.h"
#include "vlplatform/text.h"

namespace vlp {
namespace {

// name holds what ModuleNameOf returns, so lookups put their text through it before comparing.
// resources may stay null until a later RegisterModule call supplies them.
struct Module {
    std::string name;  // upper case, no directory or extension
    HINSTANCE instance;
    const vlres::ModuleResources* resources;
    std::string hostFile;
};

// The mutex guards all the mutable fields. usedInstances also covers the handles of started tasks,
// so it can hold values with no entry in modules.
struct ModuleTable {
    std::mutex mutex;
    std::vector<Module> modules;
    std::set<HINSTANCE> usedInstances;
    HINSTANCE nextInstance = kFirstInstance;

    // Even values above 32 with room below them, as real instance handles look.
    static constexpr HINSTANCE kFirstInstance = 0x0106;
    static constexpr HINSTANCE kLastInstance = 0xFFF6;
    static constexpr HINSTANCE kStep = 0x10;
};

ModuleTable& Table() {
    static ModuleTable* table = new ModuleTable;  // never destroyed: used from Halt
    return *table;
}

// "C:\DIR\TORVEL.EXE", "torvel.exe" and "TORVEL" all name module TORVEL.
std::string ModuleNameOf(const char* text) {
    std::string s = text;
    const auto slash = s.find_last_of("\\/:");
    if (slash != std::string::npos) s.erase(0, slash + 1);
    // The dot is looked for only after the directory is gone, so C:\MY.DIR\TORVEL still gives
    // TORVEL. The first dot cuts: A.B.C gives A.
    const auto dot = s.find('.');
    if (dot != std::string::npos) s.erase(dot);
    return ToUpperAZ(s);
}

std::string HostFileOf(const vlres::ModuleResources* resources) {
    if (resources) {
        Dl_info info{};
        // dladdr names the loaded object that holds the address. A name that is not absolute is
        // passed over for ExecutablePath, which also serves null resources.
        if (dladdr(resources, &info) && info.dli_fname && info.dli_fname[0] == '/') return info.dli_fname;
    }
    return ExecutablePath();
}

}  // namespace

HINSTANCE AllocateInstance() {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    constexpr std::size_t capacity = (ModuleTable::kLastInstance - ModuleTable::kFirstInstance) / ModuleTable::kStep + 1;
    // 0x0106 to 0xFFF6 in steps of 0x10 makes 4080 handles. Without this test a full set would
    // keep the loop below turning forever with the mutex held.
    if (t.usedInstances.size() >= capacity) return 0;
    while (t.usedInstances.count(t.nextInstance)) {
        t.nextInstance = t.nextInstance + ModuleTable::kStep > ModuleTable::kLastInstance
                             ? ModuleTable::kFirstInstance
                             : HINSTANCE(t.nextInstance + ModuleTable::kStep);
    }
    const HINSTANCE h = t.nextInstance;
    t.usedInstances.insert(h);
    // Moving past h now keeps a released handle out of use until the search comes round. After
    // 0xFFF6 the sum 0x10006 is over the limit, so the search restarts at 0x0106.
    t.nextInstance = h + ModuleTable::kStep > ModuleTable::kLastInstance ? ModuleTable::kFirstInstance
                                                                        : HINSTANCE(h + ModuleTable::kStep);
    return h;
}

void ReleaseInstance(HINSTANCE instance) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    t.usedInstances.erase(instance);
}

HINSTANCE SystemModule() {
    static constexpr HINSTANCE kSystemModule = 0x00F6;
    static constexpr vlres::ModuleResources kNoResources{};
    // The initializer runs once even when several threads call. It takes the table's mutex, so a
    // caller must not hold it.
    static const bool registered = [] {
        auto& t = Table();
        std::lock_guard lock(t.mutex);
        // Its file is the platform library, found from an address inside it.
        t.modules.push_back({"USER", kSystemModule, &kNoResources, HostFileOf(&kNoResources)});
        return true;
    }();
    (void)registered;
    return kSystemModule;
}

const vlres::ModuleResources* ModuleResourcesOf(HINSTANCE instance) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    for (const auto& m : t.modules)
        if (m.instance == instance) return m.resources;
    return nullptr;
}

}  // namespace vlp

HINSTANCE RegisterModule(const char* moduleName, const vlres::ModuleResources* resources) {
    if (!moduleName || !*moduleName) return 0;
    const std::string name = vlp::ModuleNameOf(moduleName);
    auto& t = vlp::Table();
    {
        std::lock_guard lock(t.mutex);
        for (auto& m : t.modules) {
            if (m.name != name) continue;
            // A name first registered without resources gets them from a later call and keeps its
            // handle; resources already set are not replaced.
            if (!m.resources && resources) m.resources = resources;
            return m.instance;
        }
    }
    // The lock's block has to end before this call, because AllocateInstance locks the same
    // non-recursive mutex.
    const HINSTANCE instance = vlp::AllocateInstance();
    if (!instance) return 0;
    std::string hostFile = vlp::HostFileOf(resources);
    std::lock_guard lock(t.mutex);
    t.modules.push_back({name, instance, resources, std::move(hostFile)});
    return instance;
}

HINSTANCE GetModuleHandle(LPCSTR moduleName) {
    if (!moduleName || !*moduleName) return 0;
    const std::string name = vlp::ModuleNameOf(moduleName);
    auto& t = vlp::Table();
    {
        std::lock_guard lock(t.mutex);
        for (const auto& m : t.modules)
            if (m.name == name) return m.instance;
    }
    // A started program with no entry in the table is still found by name, but only while it runs.
    for (const auto& task : vlp::ListTasks())
        if (task.running && vlp::ModuleNameOf(task.dosName.c_str()) == name) return task.instance;
    return 0;
}

std::int16_t GetModuleFileName(HINSTANCE instance, LPSTR buffer, std::int16_t size) {
    if (!buffer || size <= 0) return 0;
    std::string hostFile;
    bool found = false;
    {
        auto& t = vlp::Table();
        std::lock_guard lock(t.mutex);
        for (const auto& m : t.modules)
            if (m.instance == instance) {
                hostFile = m.hostFile;
                found = true;
            }
    }
    // The path was copied under the lock, so the conversion runs without it.
    std::string text;
    if (found) {
        text = vlp::DosFormOrHost(hostFile);
    } else if (auto task = vlp::FindTask(instance)) {
        text = task->dosName;
    } else {
        buffer[0] = '\0';
        return 0;
    }
    return std::int16_t(CopyTruncated(text, buffer, std::size_t(size)));
}
