/*
 * Runs the procedure on a pthread that raises its own nice value by one before the procedure
 * starts. A heap-held pthread_t is the handle that Running, Join and the destructor share. The
 * Start record carries the procedure and its argument into the new thread, which owns it.
 */
#include "thread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>
#include <new>

namespace {

// One step of nice above the process, as Windows' below-normal is one step below normal.
constexpr int kBelowNormalNiceStep = 1;

struct Start {
    Thread::Procedure procedure;
    void* argument;
};

void* RunBelowNormal(void* raw)
{
    // Frees the Start record once the procedure returns.
    const std::unique_ptr<Start> start(static_cast<Start*>(raw));
    const auto self = static_cast<id_t>(syscall(SYS_gettid));
    // On Linux, setpriority with a thread id changes only that thread.
    setpriority(PRIO_PROCESS, self, getpriority(PRIO_PROCESS, self) + kBelowNormalNiceStep);
    start->procedure(start->argument);
    return nullptr;
}

}  // namespace

Thread::~Thread()
{
    if (Running()) Join();
}

bool Thread::StartBelowNormal(Procedure procedure, void* argument)
{
    if (Running()) return false;
    auto* start = new (std::nothrow) Start{procedure, argument};
    if (start == nullptr) return false;
    auto* thread = new (std::nothrow) pthread_t;
    // On any failure both allocations are released and m_handle stays null.
    if (thread == nullptr || pthread_create(thread, nullptr, RunBelowNormal, start) != 0) {
        delete thread;
        delete start;
        return false;
    }
    m_handle = thread;
    return true;
}

void Thread::Join()
{
    if (!Running()) return;
    auto* thread = static_cast<pthread_t*>(m_handle);
    pthread_join(*thread, nullptr);
    // Null again, so Join may be called repeatedly and the destructor waits only while a thread is
    // attached.
    delete thread;
    m_handle = nullptr;
}
