#pragma once

#include "auto_reset_event.h"
#include "search_params.h"

// Whoever turns a set taken from the slot into a table row (the results table in
// the window, a fake in the tests).
class RowWriter {
public:
    virtual void WriteRow(int rowIndex, const GearSet& set) = 0;

protected:
    ~RowWriter() = default;
};

// The one-place mailbox that carries each found set from the worker thread to the
// window's thread. The worker never overwrites a set that has not been taken, and
// the window never reads a set that is still being written.
class ResultSlot {
public:
    ResultSlot();
    ResultSlot(const ResultSlot&) = delete;
    ResultSlot& operator=(const ResultSlot&) = delete;
    ~ResultSlot();

    // Worker thread only: waits until the slot is free, then fills it.
    void Put(double a, double b, double c, double d, double targetRatio);
    // Window thread only: waits for a set, writes it as row rowIndex through the
    // writer, and frees the slot only once the whole row is written.
    void TakeIntoRow(RowWriter& table, int rowIndex);

private:
    AutoResetEvent m_slotFree;    // signalled: the slot may be written
    AutoResetEvent m_slotFilled;  // signalled: the slot holds a set not yet taken
    GearSet m_payload;
};

extern ResultSlot g_resultSlot;
