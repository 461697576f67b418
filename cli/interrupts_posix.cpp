#include "interrupts.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

std::atomic<bool> g_interrupted{false};
// The handler's only way to wake a waiting thread: a byte in this pipe.
int g_interruptPipe[2] = {-1, -1};

extern "C" void OnInterrupt(int)
{
    if (g_interrupted.exchange(true)) return;
    const int savedErrno = errno;
    const char byte = 'i';
    [[maybe_unused]] const ssize_t ignored = write(g_interruptPipe[1], &byte, 1);
    errno = savedErrno;
}

bool OpenPipe(int (&fds)[2], int flags)
{
    if (pipe(fds) != 0) {
        fds[0] = fds[1] = -1;
        return false;
    }
    for (const int fd : fds) {
        fcntl(fd, F_SETFD, FD_CLOEXEC);
        if (flags != 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | flags);
    }
    return true;
}

void Drain(int fd)
{
    char bytes[64];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

void TakeSignalsForLife()
{
    signal(SIGXFSZ, SIG_IGN);
    // Non-blocking, so that neither the handler nor a drain can ever block.
    OpenPipe(g_interruptPipe, O_NONBLOCK);

    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    // Restarted calls: an interrupt must not make a write of the output or the
    // report fail.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        sigaction(signalNumber, &action, nullptr);
    }
}

bool InterruptReceived()
{
    return g_interrupted.load();
}

struct WorkerWait::Wake {
    int pipe[2] = {-1, -1};
};

WorkerWait::WorkerWait() : m_wake(std::make_unique<Wake>())
{
    OpenPipe(m_wake->pipe, 0);
}

WorkerWait::~WorkerWait()
{
    for (const int fd : m_wake->pipe)
        if (fd >= 0) close(fd);
}

void WorkerWait::WorkerEnded()
{
    const char byte = 'e';
    if (m_wake->pipe[1] >= 0) {
        while (write(m_wake->pipe[1], &byte, 1) < 0 && errno == EINTR) {
        }
    }
}

void WorkerWait::JoinWorker(SearchWorkerThread& worker)
{
    // Without a pipe (no descriptor to be had) the end is waited for plainly, and
    // an interrupt meanwhile only counts once the search has ended.
    if (m_wake->pipe[0] >= 0) {
        pollfd watched[2] = {{m_wake->pipe[0], POLLIN, 0}, {g_interruptPipe[0], POLLIN, 0}};  // poll skips fd -1
        for (;;) {
            if (poll(watched, 2, -1) < 0) continue;  // EINTR: a signal came meanwhile
            if (watched[1].revents != 0) {
                Drain(g_interruptPipe[0]);
                SearchWorkerThread::RequestCancel();
            }
            if (watched[0].revents != 0) break;
        }
    }
    worker.Join();
}
