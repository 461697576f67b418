#pragma once

#include <atomic>

// A request to stop a run, made from any thread or from a signal handler, and
// tested by the run as often as it likes: one atomic flag, never a kernel object.
class CancelSignal {
public:
    static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may raise it");

    void Request() noexcept { m_requested.store(true, std::memory_order_relaxed); }
    bool Requested() const noexcept { return m_requested.load(std::memory_order_relaxed); }
    // For an owner that runs one job after another with the same signal.
    void Clear() noexcept { m_requested.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_requested{false};
};
