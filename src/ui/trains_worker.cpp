#include "trains_worker.h"

#include <utility>

TrainsWorker::~TrainsWorker()
{
    RequestStop();
    m_thread.Join();
}

bool TrainsWorker::Start(HWND window, TrainsWork work)
{
    if (Running()) return false;
    m_window = window;
    m_work = std::move(work);
    m_stop.Clear();
    m_progressPending.store(false, std::memory_order_relaxed);
    return m_thread.StartBelowNormal(&TrainsWorker::Run, this);
}

TrainsWork TrainsWorker::Finish()
{
    // The thread has posted its last message: the join is short, and it makes
    // the work the thread did visible here.
    m_thread.Join();
    return std::move(m_work);
}

unsigned TrainsWorker::Run(void* argument)
{
    auto& self = *static_cast<TrainsWorker*>(argument);
    std::size_t posted = static_cast<std::size_t>(-1);
    RunWork(self.m_work, [&self, &posted](std::size_t done, std::size_t count) {
        // The callback comes far more often than jobs are done.
        if (done != posted && !self.m_progressPending.exchange(true, std::memory_order_relaxed)) {
            posted = done;
            ::PostMessageW(self.m_window, WM_TRAINS_PROGRESS, done, static_cast<LPARAM>(count));
        }
        return !self.m_stop.Requested();
    });
    ::PostMessageW(self.m_window, WM_TRAINS_DONE, 0, 0);
    return 0;
}
