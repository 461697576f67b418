/*
 * Tests AutoResetEvent. It holds at most one pending signal, and a wait consumes it. A Reset drops
 * it. A wait blocks until another thread sets the event. Across two threads playing ping-pong,
 * every signal wakes exactly one wait.
 */
#include "auto_reset_event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(AutoResetEvent, HoldsAtMostOneSignalAndAWaitConsumesIt)
{
    AutoResetEvent event;
    EXPECT_FALSE(event.TryWait());
    event.Set();
    event.Set();
    EXPECT_TRUE(event.TryWait());
    EXPECT_FALSE(event.TryWait()) << "a second Set before the wait must not leave a second signal";

    // Constructed with true, the event starts signalled: the first Wait returns at once and
    // consumes that signal.
    AutoResetEvent initiallySet(true);
    initiallySet.Wait();  // does not block
    EXPECT_FALSE(initiallySet.TryWait());

    event.Set();
    // Reset throws away the pending signal, so the following TryWait finds none.
    event.Reset();
    EXPECT_FALSE(event.TryWait());
}

TEST(AutoResetEvent, WaitBlocksUntilAnotherThreadSets)
{
    AutoResetEvent event;
    std::atomic<bool> woke{false};
    std::thread waiter([&] {
        event.Wait();
        woke = true;
    });
    // The pause gives the waiter time to reach Wait. Since nothing has set the event yet, woke
    // must still be false.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(woke.load());
    event.Set();
    waiter.join();
    EXPECT_TRUE(woke.load());
    EXPECT_FALSE(event.TryWait()) << "the waiter consumed the signal";
}

TEST(AutoResetEvent, EverySignalIsConsumedExactlyOnceAcrossThreads)
{
    // Ping-pong: each side waits for its own event and signals the other's, so a
    // lost wake-up hangs the test and a doubled signal breaks the count.
    AutoResetEvent ping, pong;
    constexpr int kRounds = 20000;
    int pongs = 0;
    std::thread other([&] {
        for (int i = 0; i < kRounds; ++i) {
            ping.Wait();
            ++pongs;
            pong.Set();
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        ping.Set();
        pong.Wait();
    }
    other.join();
    EXPECT_EQ(pongs, kRounds);
    // Each Set was matched by one Wait, so after the last round neither event holds a signal.
    EXPECT_FALSE(ping.TryWait());
    EXPECT_FALSE(pong.TryWait());
}
