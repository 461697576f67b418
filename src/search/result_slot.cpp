#include "result_slot.h"

ResultSlot g_resultSlot;

ResultSlot::ResultSlot() : m_slotFree(true), m_slotFilled(false) {}

ResultSlot::~ResultSlot() = default;

void ResultSlot::Put(double a, double b, double c, double d, double targetRatio)
{
    m_slotFree.Wait();
    m_payload = GearSet{a, b, c, d, targetRatio};
    m_slotFilled.Set();
}

void ResultSlot::TakeIntoRow(RowWriter& table, int rowIndex)
{
    m_slotFilled.Wait();
    // The slot is freed even when writing the row throws, so that the worker never
    // waits for ever on a row that failed.
    struct FreeOnExit {
        AutoResetEvent& event;
        ~FreeOnExit() { event.Set(); }
    } freeOnExit{m_slotFree};
    table.WriteRow(rowIndex, m_payload);
}
