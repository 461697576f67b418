#pragma once

#include <cstdint>

// What the search worker tells whoever started it, in search order: a progress
// report for each a, one call for each set it puts into g_resultSlot, then exactly
// one of Cancelled and Finished. Each call returns only after the receiver has
// handled it, so the worker never runs ahead of its receiver.
class SearchWorkerEvents {
public:
    // Before any combination with this a is examined; a as EncodeProgress gives it.
    virtual void Progress(std::intptr_t encodedA) = 0;
    // A set waits in g_resultSlot: the receiver takes it before returning, or the
    // worker's next Put waits for ever.
    virtual void SetWaiting() = 0;
    // The last call when a poll found the cancel signal.
    virtual void Cancelled() = 0;
    // The last call when the whole range was examined.
    virtual void Finished() = 0;

protected:
    ~SearchWorkerEvents() = default;
};
