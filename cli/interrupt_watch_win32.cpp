#include "interrupt_watch.h"

#include <windows.h>

struct InterruptWatch::Saved {};

namespace {

// Windows calls this on a thread of its own, where setting the event is safe.
BOOL WINAPI CancelOnInterrupt(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    SearchWorkerThread::RequestCancel();
    return TRUE;
}

}  // namespace

InterruptWatch::InterruptWatch()
{
    SetConsoleCtrlHandler(CancelOnInterrupt, TRUE);
}

InterruptWatch::~InterruptWatch()
{
    SetConsoleCtrlHandler(CancelOnInterrupt, FALSE);
}

void InterruptWatch::JoinWorker(SearchWorkerThread& worker, const std::atomic<bool>&)
{
    worker.Join();
}
