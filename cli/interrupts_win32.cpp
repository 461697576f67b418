#include "interrupts.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<bool> g_interrupted{false};

// Windows calls this on a thread of its own, where setting the event is safe.
BOOL WINAPI OnInterrupt(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    if (!g_interrupted.exchange(true)) SearchWorkerThread::RequestCancel();
    return TRUE;
}

}  // namespace

void TakeSignalsForLife()
{
    SetConsoleCtrlHandler(OnInterrupt, TRUE);
}

bool InterruptReceived()
{
    return g_interrupted.load();
}

// The handler cancels by itself: joining is all the waiting there is.
struct WorkerWait::Wake {};

WorkerWait::WorkerWait() = default;
WorkerWait::~WorkerWait() = default;

void WorkerWait::WorkerEnded() {}

void WorkerWait::JoinWorker(SearchWorkerThread& worker)
{
    worker.Join();
}
