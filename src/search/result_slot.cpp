#include "result_slot.h"

ResultSlot g_resultSlot;

ResultSlot::ResultSlot() : slotFree(true), slotFilled(false) {}

ResultSlot::~ResultSlot() = default;

void ResultSlot::Put(double a, double b, double c, double d, double targetRatio)
{
    slotFree.Wait();
    payload = GearSet{a, b, c, d, targetRatio};
    slotFilled.Set();
}

void ResultSlot::TakeIntoRow(RowWriter& table, int rowIndex)
{
    slotFilled.Wait();
    // The slot is freed even when writing the row throws, so that the worker never
    // waits for ever on a row that failed.
    struct FreeOnExit {
        AutoResetEvent& event;
        ~FreeOnExit() { event.Set(); }
    } freeOnExit{slotFree};
    table.WriteRow(rowIndex, payload);
}
