// The task table. Ended children are reaped from SIGCHLD by pid, one slot at
// a time, so processes that other parts start and wait for are never taken
// from them.
#include "kernel/tasks.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "kernel/kernel.h"
#include "kernel/taskslots.h"

namespace vlp {
namespace {

// Written by the signal handler: pid stays set, ended and status tell the end.
struct ProcessSlot {
    std::atomic<int> pid{0};
    std::atomic<bool> ended{false};
    std::atomic<int> status{0};
};

struct TaskRecord {
    bool used = false;
    std::uint64_t order = 0;
    TaskInfo info;  // running and exitStatus come from the process slot
};

constexpr std::size_t kSlots = 512;

std::array<ProcessSlot, kSlots>& Processes() {
    static auto* slots = new std::array<ProcessSlot, kSlots>;  // lives for the process: read from a handler
    return *slots;
}

struct TaskTable {
    std::mutex mutex;
    std::array<TaskRecord, kSlots> records;
    std::uint64_t nextOrder = 1;
};

std::atomic<bool> g_tableMade{false};  // else no task was ever started

TaskTable& Table() {
    static auto* table = [] {
        g_tableMade.store(true);
        return new TaskTable;
    }();
    return *table;
}

struct sigaction g_previousChld {};
std::atomic<bool> g_handlerInstalled{false};
std::atomic<int> g_childWakeFd{-1};

void ReapSlots() {
    const int savedErrno = errno;
    for (auto& slot : Processes()) {
        const int pid = slot.pid.load();
        if (pid <= 0 || slot.ended.load()) continue;
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            slot.status.store(status);
            slot.ended.store(true);
        } else if (r < 0 && errno == ECHILD) {
            // Someone reaped it already (or SIGCHLD was ignored): it has ended.
            slot.ended.store(true);
        }
    }
    errno = savedErrno;
}

void OnChild(int signal, siginfo_t* info, void* context) {
    ReapSlots();
    if (const int fd = g_childWakeFd.load(); fd >= 0) {
        const int savedErrno = errno;
        const char c = 1;
        [[maybe_unused]] ssize_t n = write(fd, &c, 1);
        errno = savedErrno;
    }
    if (g_previousChld.sa_flags & SA_SIGINFO) {
        if (g_previousChld.sa_sigaction) g_previousChld.sa_sigaction(signal, info, context);
    } else if (g_previousChld.sa_handler != SIG_DFL && g_previousChld.sa_handler != SIG_IGN) {
        g_previousChld.sa_handler(signal);
    }
}

TaskInfo Snapshot(std::size_t index) {
    TaskInfo info = Table().records[index].info;
    const auto& slot = Processes()[index];
    info.running = !slot.ended.load();
    info.exitStatus = slot.status.load();
    return info;
}

}  // namespace

void InstallChildReaper() {
    if (g_handlerInstalled.exchange(true)) return;
    struct sigaction action {};
    action.sa_sigaction = OnChild;
    action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, &g_previousChld);
}

void ReapTasks() { ReapSlots(); }

int ReserveTaskSlot() {
    ReapSlots();
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    // A free slot first; else the oldest ended task gives up its place.
    int oldest = -1;
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (!t.records[i].used) return int(i);
        if (Processes()[i].ended.load() && (oldest < 0 || t.records[i].order < t.records[std::size_t(oldest)].order))
            oldest = int(i);
    }
    if (oldest < 0) return -1;
    ReleaseInstance(t.records[std::size_t(oldest)].info.instance);
    t.records[std::size_t(oldest)] = TaskRecord{};
    Processes()[std::size_t(oldest)].pid.store(0);
    return oldest;
}

void CommitTaskSlot(int index, int pid, TaskInfo info) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    auto& record = t.records[std::size_t(index)];
    record.used = true;
    record.order = t.nextOrder++;
    record.info = std::move(info);
    record.info.pid = pid;
    auto& slot = Processes()[std::size_t(index)];
    slot.status.store(0);
    slot.ended.store(false);
    slot.pid.store(pid);
}

std::optional<TaskInfo> FindTask(HINSTANCE instance) {
    if (!instance) return std::nullopt;
    ReapSlots();
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    for (std::size_t i = 0; i < kSlots; ++i)
        if (t.records[i].used && t.records[i].info.instance == instance) return Snapshot(i);
    return std::nullopt;
}

std::optional<TaskInfo> FindTaskByPid(int pid) {
    if (pid <= 0) return std::nullopt;
    ReapSlots();
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    for (std::size_t i = 0; i < kSlots; ++i)
        if (t.records[i].used && t.records[i].info.pid == pid) return Snapshot(i);
    return std::nullopt;
}

std::vector<TaskInfo> ListTasks() {
    // Without a table no program was started: nothing to list, nor a table to
    // make (as ending the session asks).
    if (!g_tableMade.load()) return {};
    ReapSlots();
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    std::vector<std::pair<std::uint64_t, std::size_t>> order;
    for (std::size_t i = 0; i < kSlots; ++i)
        if (t.records[i].used) order.emplace_back(t.records[i].order, i);
    std::sort(order.begin(), order.end());
    std::vector<TaskInfo> out;
    for (const auto& [o, i] : order) out.push_back(Snapshot(i));
    return out;
}

bool SignalTask(HINSTANCE instance, int signal) {
    const auto task = FindTask(instance);
    if (!task || !task->running) return false;
    if (kill(-task->pid, signal) == 0) return true;
    return kill(task->pid, signal) == 0;
}

void SignalAllTasks(int signal) {
    for (const auto& task : ListTasks())
        if (task.running && kill(-task.pid, signal) != 0) kill(task.pid, signal);
}

void MarkTaskEnding(HINSTANCE instance) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    for (auto& record : t.records)
        if (record.used && record.info.instance == instance) record.info.ending = true;
}

void SetChildWakeFd(int fd) { g_childWakeFd.store(fd); }

namespace {
std::mutex g_pendingMutex;
std::vector<HINSTANCE> g_outputPending;

bool OutputPending(HINSTANCE instance) {
    std::lock_guard lock(g_pendingMutex);
    return std::find(g_outputPending.begin(), g_outputPending.end(), instance) != g_outputPending.end();
}
}  // namespace

void SetTaskOutputPending(HINSTANCE instance, bool pending) {
    std::lock_guard lock(g_pendingMutex);
    const auto at = std::find(g_outputPending.begin(), g_outputPending.end(), instance);
    if (pending && at == g_outputPending.end()) g_outputPending.push_back(instance);
    if (!pending && at != g_outputPending.end()) g_outputPending.erase(at);
}

namespace {

// The live (not zombie) processes whose session is one of `sids`, from
// /proc, in one pass: a background child that outlived its session's leader
// belongs to no process group we know, only to the session.
std::vector<int> SessionMembers(const std::vector<int>& sids) {
    std::vector<int> out;
    if (sids.empty()) return out;
    DIR* dir = opendir("/proc");
    if (!dir) return out;
    while (const dirent* e = readdir(dir)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (pid <= 0 || *end) continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        FILE* f = std::fopen(path, "re");
        if (!f) continue;
        char buf[512];
        const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        buf[n] = 0;
        // pid (comm) state ppid pgrp session ...; comm may hold blanks and ')'.
        const char* close = std::strrchr(buf, ')');
        char state = 0;
        int ppid = 0, pgrp = 0, session = 0;
        if (!close || std::sscanf(close + 1, " %c %d %d %d", &state, &ppid, &pgrp, &session) != 4) continue;
        if (state != 'Z' && state != 'X' && std::find(sids.begin(), sids.end(), session) != sids.end())
            out.push_back(int(pid));
    }
    closedir(dir);
    return out;
}

// False when the task that led the session was reaped and its id now names
// another process: the session is someone else's.
bool SessionIsOurs(const TaskInfo& task) { return task.pid > 1 && (task.running || kill(task.pid, 0) != 0); }

bool SessionIsOurs(int sid) {
    const auto task = FindTaskByPid(sid);
    return task && SessionIsOurs(*task);
}

// The sessions of every task, running or ended, that are still ours.
std::vector<int> OurSessions() {
    std::vector<int> sids;
    for (const auto& task : ListTasks())
        if (SessionIsOurs(task)) sids.push_back(task.pid);
    return sids;
}

}  // namespace

int SignalSession(int sid, int signal) {
    if (sid <= 1 || !SessionIsOurs(sid)) return 0;
    const std::vector<int> members = SessionMembers({sid});
    for (const int pid : members) kill(pid, signal);
    return int(members.size());
}

bool SessionAlive(int sid) { return sid > 1 && SessionIsOurs(sid) && !SessionMembers({sid}).empty(); }

void EndAllTasks(int graceMs) {
    // One pass over /proc a round, whatever the number of tasks.
    auto signalAll = [](int signal) {
        const std::vector<int> members = SessionMembers(OurSessions());
        for (const int pid : members) kill(pid, signal);
        return !members.empty();
    };
    auto anyAlive = [] { return !SessionMembers(OurSessions()).empty(); };
    if (!signalAll(SIGHUP)) return;
    signalAll(SIGCONT);
    for (int waited = 0; waited < graceMs && anyAlive(); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    signalAll(SIGKILL);
    for (int waited = 0; waited < 2000 && anyAlive(); waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace vlp

int GetProgramExitStatus(HINSTANCE instance) {
    const auto task = vlp::FindTask(instance);
    if (!task) return -2;
    if (task->running || vlp::OutputPending(instance)) return -1;
    if (WIFEXITED(task->exitStatus)) return WEXITSTATUS(task->exitStatus);
    if (WIFSIGNALED(task->exitStatus)) return 128 + WTERMSIG(task->exitStatus);
    return 0;
}

UINT GetNumTasks() {
    UINT n = 1;
    for (const auto& task : vlp::ListTasks())
        if (task.running && !task.ending) ++n;
    return n;
}
