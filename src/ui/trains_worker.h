#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>

#include "cancel_signal.h"
#include "thread.h"
#include "trains_job.h"

// The gear-trains worker's messages to its window, posted (the worker never
// waits for the window), after the chart worker's.
inline constexpr UINT WM_TRAINS_PROGRESS = 0x8103;  // wParam: jobs done, lParam: jobs in all
inline constexpr UINT WM_TRAINS_DONE = 0x8104;      // the work is done, or stopped

// Runs the gear-trains window's work on a thread of its own.
class TrainsWorker {
public:
    TrainsWorker() = default;
    TrainsWorker(const TrainsWorker&) = delete;
    TrainsWorker& operator=(const TrainsWorker&) = delete;
    // Stops running work and waits for its thread.
    ~TrainsWorker();

    // False when the thread could not be started; no message arrives then.
    [[nodiscard]] bool Start(HWND window, TrainsWork work);
    // The work stops within milliseconds; WM_TRAINS_DONE still comes.
    void RequestStop() { m_stop.Request(); }
    bool Running() const { return m_thread.Running(); }
    // The window has shown the last progress posted: the next may come.
    void ProgressShown() { m_progressPending.store(false, std::memory_order_relaxed); }
    // After WM_TRAINS_DONE: awaits the thread's end and hands over the work done.
    TrainsWork Finish();

private:
    static unsigned Run(void* worker);

    Thread m_thread;
    HWND m_window = nullptr;
    TrainsWork m_work;
    CancelSignal m_stop;
    std::atomic<bool> m_progressPending{false};
};
