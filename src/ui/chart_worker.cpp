#include "chart_worker.h"

#include <utility>

ChartWorker::~ChartWorker()
{
    RequestStop();
    m_thread.Join();
}

bool ChartWorker::Start(HWND window, const ChartInputs& inputs)
{
    if (Running()) return false;
    m_window = window;
    m_inputs = inputs;
    m_chart = Chart{};
    m_stop.Clear();
    m_progressPending.store(false, std::memory_order_relaxed);
    return m_thread.StartBelowNormal(&ChartWorker::Run, this);
}

Chart ChartWorker::Finish()
{
    // The thread has posted its last message: the join is short, and it makes
    // the chart the thread wrote visible here.
    m_thread.Join();
    return std::exchange(m_chart, Chart{});
}

unsigned ChartWorker::Run(void* argument)
{
    auto& self = *static_cast<ChartWorker*>(argument);
    std::size_t posted = static_cast<std::size_t>(-1);
    self.m_chart = BuildChart(self.m_inputs, [&self, &posted](std::size_t done, std::size_t count) {
        // The callback comes far more often than rows are done.
        if (done != posted && !self.m_progressPending.exchange(true, std::memory_order_relaxed)) {
            posted = done;
            ::PostMessageW(self.m_window, WM_CHART_PROGRESS, done, static_cast<LPARAM>(count));
        }
        return !self.m_stop.Requested();
    });
    ::PostMessageW(self.m_window, WM_CHART_DONE, 0, 0);
    return 0;
}
