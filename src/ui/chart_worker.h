#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>

#include "cancel_signal.h"
#include "gear_chart.h"
#include "thread.h"

// The chart worker's messages to its window, posted (the worker never waits for
// the window), in the private range beside the search's.
inline constexpr UINT WM_CHART_PROGRESS = 0x8101;  // wParam: rows done, lParam: rows in all
inline constexpr UINT WM_CHART_DONE = 0x8102;      // the chart is built, or stopped

// Builds one change-gear chart on a thread of its own.
class ChartWorker {
public:
    ChartWorker() = default;
    ChartWorker(const ChartWorker&) = delete;
    ChartWorker& operator=(const ChartWorker&) = delete;
    // Stops a running chart and waits for its thread.
    ~ChartWorker();

    // False when the thread could not be started; no message arrives then.
    [[nodiscard]] bool Start(HWND window, const ChartInputs& inputs);
    // The chart stops within milliseconds; WM_CHART_DONE still comes.
    void RequestStop() { m_stop.Request(); }
    bool Running() const { return m_thread.Running(); }
    // The window has shown the last progress posted: the next may come. One
    // at a time keeps the queue short, so a click is not stuck behind them.
    void ProgressShown() { m_progressPending.store(false, std::memory_order_relaxed); }
    // After WM_CHART_DONE: awaits the thread's end and hands over the chart.
    Chart Finish();

private:
    static unsigned Run(void* worker);

    Thread m_thread;
    HWND m_window = nullptr;
    ChartInputs m_inputs;
    Chart m_chart;
    CancelSignal m_stop;
    std::atomic<bool> m_progressPending{false};
};
