#pragma once

#include <cstdint>

#include "gear_search.h"
#include "search_params.h"

// What the driver does with the worker's messages. Called on the worker's
// thread, which waits meanwhile, as the window's handlers make it wait.
class SearchListener {
public:
    // The search has reached this a (also beyond the 16 bits the message carries).
    virtual void Progress(std::int64_t a) = 0;
    // A set taken from the result slot as row rowIndex of the table.
    virtual void Found(int rowIndex, const GearSet& set) = 0;

protected:
    ~SearchListener() = default;
};

// Runs one search over the five inputs of input through the window's own path:
// the worker thread, its messages and the result slot. The driver shares that
// path rather than calling the engine directly so that it prints exactly what the
// window lists: the same sets, in the same order, with the same digits. An
// interrupt (see interrupts.h) cancels it through g_cancelEvent. g_params holds the
// run's results afterwards.
SearchOutcome RunWorkerSearch(const SearchParams& input, SearchListener& listener);
