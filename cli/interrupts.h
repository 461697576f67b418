#pragma once

#include <memory>

#include "search_worker.h"

// Ctrl+C (SIGINT), and SIGTERM where there are signals, taken for the life of the
// process, so that an interrupt never ends it half way through its output, its
// report or its closing message. The first one is recorded and cancels the search
// that runs or is about to run; later ones change nothing. A write beyond the
// file-size limit fails with an error (EFBIG) instead of ending the process.
// Call it first in main, before any thread starts. An interrupt the process was
// started to ignore (a command started in the background) stays ignored.
void TakeSignalsForLife();

// True once an interrupt has come since TakeSignalsForLife.
bool InterruptReceived();

// Waits for a started search worker and cancels it at the first interrupt. The
// waiting thread wakes the moment the worker ends.
class WorkerWait {
public:
    WorkerWait();
    ~WorkerWait();
    WorkerWait(const WorkerWait&) = delete;
    WorkerWait& operator=(const WorkerWait&) = delete;

    // On the worker's thread, with its last message.
    void WorkerEnded();
    // Returns once the worker has ended and has been joined.
    void JoinWorker(SearchWorkerThread& worker);

private:
    struct Wake;
    std::unique_ptr<Wake> m_wake;  // how the end is told, per platform
};
