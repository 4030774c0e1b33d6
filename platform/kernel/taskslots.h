// Between WinExec and the task table.
#pragma once

#include "kernel/tasks.h"

namespace vlp {

void InstallChildReaper();  // once, before the first child is started
void ReapTasks();
// A free slot index, or -1 when every slot holds a running task.
int ReserveTaskSlot();
// Fills a reserved slot; call with SIGCHLD blocked so the child's end is seen.
void CommitTaskSlot(int index, int pid, TaskInfo info);

}  // namespace vlp
