#include "auto_reset_event.h"

AutoResetEvent::AutoResetEvent(bool initiallySignalled) noexcept : m_signalled(initiallySignalled) {}

void AutoResetEvent::Set()
{
    {
        // The store happens under the mutex so that a waiter cannot test the flag,
        // miss the store and then sleep through the notification.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled.store(true, std::memory_order_release);
    }
    m_wakeUp.notify_one();
}

void AutoResetEvent::Wait()
{
    if (TryWait()) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wakeUp.wait(lock, [this] { return m_signalled.exchange(false, std::memory_order_acquire); });
}
