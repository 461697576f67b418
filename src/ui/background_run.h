#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <utility>

#include "cancel_signal.h"
#include "gear_chart.h"
#include "thread.h"

// The messages a background run posts to its window (it never waits for the
// window), in the private range beside the main window's search.
inline constexpr UINT WM_RUN_PROGRESS = 0x8101;  // wParam: steps done, lParam: steps in all
inline constexpr UINT WM_RUN_DONE = 0x8102;      // the work is done, or stopped

// The thread, the stop request and the progress of a window's background work,
// whatever the work is: BackgroundRun below adds its result.
class BackgroundRunThread {
public:
    BackgroundRunThread() = default;
    BackgroundRunThread(const BackgroundRunThread&) = delete;
    BackgroundRunThread& operator=(const BackgroundRunThread&) = delete;

    // The work stops within milliseconds; WM_RUN_DONE still comes.
    void RequestStop() { m_stop.Request(); }
    bool Running() const { return m_thread.Running(); }
    // The window has shown the last progress posted: the next may come. One
    // at a time keeps the queue short, so a click is not stuck behind them.
    void ProgressShown() { m_progressPending.store(false, std::memory_order_relaxed); }
    // Stops the work and waits for its thread; what it found is dropped.
    void StopAndJoin();

protected:
    ~BackgroundRunThread() = default;
    // False when the thread could not be started; no message arrives then.
    [[nodiscard]] bool StartThread(HWND window);
    // After WM_RUN_DONE: the thread has posted its last message, so the join is
    // short, and it makes what the thread wrote visible here.
    void Join() { m_thread.Join(); }

private:
    static unsigned Run(void* run);
    virtual void Perform(const ChartProgress& progress) = 0;

    Thread m_thread;
    HWND m_window = nullptr;
    CancelSignal m_stop;
    std::atomic<bool> m_progressPending{false};
};

// Runs one piece of work giving a Result on a thread of its own, for a window
// that stays responsive meanwhile.
template <class Result>
class BackgroundRun final : public BackgroundRunThread {
public:
    using Work = std::function<Result(const ChartProgress& progress)>;

    BackgroundRun() = default;
    ~BackgroundRun() { StopAndJoin(); }

    [[nodiscard]] bool Start(HWND window, Work work)
    {
        if (Running()) return false;
        m_work = std::move(work);
        return StartThread(window);
    }
    // After WM_RUN_DONE: awaits the thread's end and hands over the result.
    Result Finish()
    {
        Join();
        return std::move(m_result);
    }

private:
    void Perform(const ChartProgress& progress) override { m_result = m_work(progress); }

    Work m_work;
    Result m_result{};
};
