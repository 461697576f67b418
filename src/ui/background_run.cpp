/*
 * Runs the derived class's work on a below-normal thread, posting throttled progress messages and
 * then WM_RUN_DONE to the window. StopAndJoin requests a stop and waits.
 */
#include "background_run.h"

bool BackgroundRunThread::StartThread(HWND window)
{
    m_window = window;
    // Cleared here so that a stop requested for an earlier run does not end this one at once.
    m_stop.Clear();
    m_progressPending.store(false, std::memory_order_relaxed);
    return m_thread.StartBelowNormal(&BackgroundRunThread::Run, this);
}

void BackgroundRunThread::StopAndJoin()
{
    RequestStop();
    m_thread.Join();
}

unsigned BackgroundRunThread::Run(void* argument)
{
    auto& self = *static_cast<BackgroundRunThread*>(argument);
    // Starts at the largest size_t, so the first report passes the test even when done is zero.
    std::size_t posted = static_cast<std::size_t>(-1);
    self.Perform([&self, &posted](std::size_t done, std::size_t count) {
        // The callback comes far more often than steps are done.
        if (done != posted && !self.m_progressPending.exchange(true, std::memory_order_relaxed)) {
            posted = done;
            ::PostMessageW(self.m_window, WM_RUN_PROGRESS, done, static_cast<LPARAM>(count));
        }
        return !self.m_stop.Requested();
    });
    ::PostMessageW(self.m_window, WM_RUN_DONE, 0, 0);
    return 0;
}
