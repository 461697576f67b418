#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

// An auto-reset event: Set leaves one signal (setting again before a wait still
// leaves one), and a successful wait consumes it. TryWait is the zero-timeout
// wait; it runs once per examined triple, so it is a single atomic operation and
// never enters the kernel.
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool initiallySignalled = false) noexcept;
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    void Set();
    // Consumes a pending signal; false when none was pending.
    bool TryWait() noexcept
    {
        return m_signalled.load(std::memory_order_relaxed) &&
               m_signalled.exchange(false, std::memory_order_acquire);
    }
    // Blocks until a signal is pending, then consumes it.
    void Wait();
    // Drops a pending signal, if any.
    void Reset() noexcept { m_signalled.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_signalled;
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
};
