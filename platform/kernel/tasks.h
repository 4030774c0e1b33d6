// The programs WinExec started: one entry per instance handle, with the host
// process behind it. Entries of ended programs stay (running = false) until
// their slot is needed again, so a late query still finds what it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vlplatform/windows.h"

namespace vlp {

struct TaskInfo {
    HINSTANCE instance = 0;
    int pid = 0;            // host process id; also its process group (started with setsid)
    std::string dosName;    // the program's full DOS name (ANSI), e.g. "C:\TOOLS\CLOCK.EXE"
    std::string hostPath;   // the host file that was started
    std::string commandLine;  // as handed to WinExec
    bool running = false;
    bool ending = false;    // its window was closed: it is being ended
    int exitStatus = 0;     // the wait status once ended
};

std::optional<TaskInfo> FindTask(HINSTANCE instance);
std::optional<TaskInfo> FindTaskByPid(int pid);
std::vector<TaskInfo> ListTasks();  // in the order they were started

// Sends a host signal to the process group of a running task; false when it
// has ended or is unknown.
bool SignalTask(HINSTANCE instance, int signal);
// Sends a host signal to every running task (the end of the session).
void SignalAllTasks(int signal);
// Sends a host signal to every live process of the session a task leads (it
// was started with setsid), the background children that outlived it
// included; the number of processes reached. A session whose leader was
// reaped and whose id now names another process is left alone.
int SignalSession(int sid, int signal);
bool SessionAlive(int sid);
// Ends every task's session, running or ended: SIGHUP, then SIGKILL for what
// is still there after the grace; returns once none is left (no orphan).
void EndAllTasks(int graceMs);
// Written a byte (from the signal handler) whenever a child ends.
void SetChildWakeFd(int fd);
void MarkTaskEnding(HINSTANCE instance);
// Whether a window still reads what the program of `instance` wrote: until
// it has read it all, the program does not count as ended for a wait
// (GetProgramExitStatus), so a wait ends with all of its output taken.
void SetTaskOutputPending(HINSTANCE instance, bool pending);

}  // namespace vlp
