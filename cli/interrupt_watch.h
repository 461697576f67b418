#pragma once

#include <atomic>
#include <memory>

#include "search_worker.h"

// Turns Ctrl+C into the window's cancel request (g_cancelEvent) while a search
// runs, instead of letting it end the process.
class InterruptWatch {
public:
    // Before the worker starts: POSIX threads take the blocked signals of the
    // thread that starts them, and the worker must not be the one to get SIGINT.
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Returns once the worker has ended, as told by ended (set with its last
    // message), and has been joined.
    void JoinWorker(SearchWorkerThread& worker, const std::atomic<bool>& ended);

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;  // what to restore, per platform
};
