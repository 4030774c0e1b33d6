// A task's session outlives its leader when a background child stays: the
// end of Velbrin ends that child too.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "kernel/taskslots.h"
#include "kernel/tasks.h"

namespace {

// Gone, or a zombie that its new parent has still to reap.
bool Gone(pid_t pid) {
    if (kill(pid, 0) != 0) return true;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE* f = std::fopen(path, "re");
    if (!f) return true;
    char buf[512] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    const std::string stat(buf, n);
    const auto close = stat.rfind(')');
    return close == std::string::npos || stat.compare(close, 3, ") Z") == 0;
}

// A leader (a new session) that leaves two children in groups of their own,
// one that ignores hang-ups and one that does not, and ends.
TEST(TaskSessions, EndingAllTasksEndsWhatAReapedLeaderLeftBehind) {
    vlp::InstallChildReaper();
    int pids[2];
    ASSERT_EQ(pipe(pids), 0);
    sigset_t chld, saved;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    sigprocmask(SIG_BLOCK, &chld, &saved);
    const pid_t leader = fork();
    ASSERT_GE(leader, 0);
    if (leader == 0) {
        setsid();
        for (const bool ignoresHangups : {true, false}) {
            if (fork() == 0) {
                setpgid(0, 0);
                signal(SIGHUP, ignoresHangups ? SIG_IGN : SIG_DFL);
                const pid_t self = getpid();
                [[maybe_unused]] ssize_t n = write(pids[1], &self, sizeof self);
                for (;;) pause();
            }
        }
        _exit(0);
    }
    const int slot = vlp::ReserveTaskSlot();
    ASSERT_GE(slot, 0);
    vlp::TaskInfo info;
    info.hostPath = "leader";
    vlp::CommitTaskSlot(slot, leader, info);
    sigprocmask(SIG_SETMASK, &saved, nullptr);
    close(pids[1]);
    pid_t children[2] = {};
    for (pid_t& c : children) ASSERT_EQ(read(pids[0], &c, sizeof c), ssize_t(sizeof c));
    close(pids[0]);
    for (int i = 0; i < 1000 && vlp::FindTaskByPid(leader)->running; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(vlp::FindTaskByPid(leader)->running);

    EXPECT_TRUE(vlp::SessionAlive(leader));
    vlp::EndAllTasks(100);
    EXPECT_FALSE(vlp::SessionAlive(leader));
    for (const pid_t c : children) EXPECT_TRUE(Gone(c)) << c;
    EXPECT_EQ(vlp::SignalSession(leader, SIGHUP), 0);
}

}  // namespace
