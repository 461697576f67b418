#include "auto_reset_event.h"

AutoResetEvent::AutoResetEvent(bool initiallySignalled) noexcept : signalled_(initiallySignalled) {}

void AutoResetEvent::Set()
{
    {
        // The store happens under the mutex so that a waiter cannot test the flag,
        // miss the store and then sleep through the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_.store(true, std::memory_order_release);
    }
    wakeUp_.notify_one();
}

void AutoResetEvent::Wait()
{
    if (TryWait()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    wakeUp_.wait(lock, [this] { return signalled_.exchange(false, std::memory_order_acquire); });
}
