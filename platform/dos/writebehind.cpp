#include "dos/writebehind.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vlp::dosfs {

namespace {

// One request waits at a time: a copy writes one file at a time, and a
// request left behind only means more for the final sync.
struct Writer {
    std::mutex mutex;
    std::condition_variable work, idle;
    int fd = -1;  // the waiting request's, -1 when none waits
    off_t from = 0, to = 0;
    int busy = -1;  // the descriptor the thread is writing out

    Writer() {
        // The thread takes no signals: they belong to the main thread.
        sigset_t all, saved;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &saved);
        std::thread([this] { Run(); }).detach();
        pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    }

    [[noreturn]] void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            work.wait(lock, [this] { return fd >= 0; });
            const int file = fd;
            const off_t start = from, length = to - from;
            fd = -1;
            busy = file;
            lock.unlock();
            ::sync_file_range(file, start, length, SYNC_FILE_RANGE_WRITE);
            lock.lock();
            busy = -1;
            idle.notify_all();
        }
    }

    static Writer& Get() {
        static Writer* writer = new Writer;  // lives for the process: the thread never ends
        return *writer;
    }
};

}  // namespace

void StartWriteOut(int fd, off_t from, off_t to) {
    if (fd < 0 || to <= from) return;
    Writer& w = Writer::Get();
    {
        std::lock_guard lock(w.mutex);
        if (w.fd == fd) {
            w.from = std::min(w.from, from);
            w.to = std::max(w.to, to);
        } else {
            w.fd = fd;
            w.from = from;
            w.to = to;
        }
    }
    w.work.notify_one();
}

void ForgetWriteOut(int fd) {
    Writer& w = Writer::Get();
    std::unique_lock lock(w.mutex);
    if (w.fd == fd) w.fd = -1;
    w.idle.wait(lock, [&] { return w.busy != fd; });
}

}  // namespace vlp::dosfs
