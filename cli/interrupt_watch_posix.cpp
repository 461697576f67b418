#include "interrupt_watch.h"

#include <pthread.h>
#include <signal.h>

#include <ctime>

struct InterruptWatch::Saved {
    sigset_t previousMask;
};

namespace {

sigset_t InterruptSignal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

InterruptWatch::InterruptWatch() : m_saved(std::make_unique<Saved>())
{
    const sigset_t interrupt = InterruptSignal();
    pthread_sigmask(SIG_BLOCK, &interrupt, &m_saved->previousMask);
}

InterruptWatch::~InterruptWatch()
{
    pthread_sigmask(SIG_SETMASK, &m_saved->previousMask, nullptr);
}

void InterruptWatch::JoinWorker(SearchWorkerThread& worker, const std::atomic<bool>& ended)
{
    // SIGINT is taken here synchronously, so the cancel request runs as ordinary
    // code rather than in a signal handler. The timeout bounds how late the end
    // of the worker is noticed.
    const sigset_t interrupt = InterruptSignal();
    const timespec tick{0, 20'000'000};
    while (!ended.load(std::memory_order_acquire)) {
        if (sigtimedwait(&interrupt, nullptr, &tick) == SIGINT) SearchWorkerThread::RequestCancel();
    }
    worker.Join();
}
