#include "worker_search.h"

#include "interrupts.h"
#include "result_slot.h"
#include "search_worker.h"

namespace {

// Stands where the window stands: each message is handled before Send returns.
class DriverWindow final : public MessageTarget, private RowWriter {
public:
    DriverWindow(SearchListener& listener, std::int32_t minTeeth, WorkerWait& wait)
        : m_listener(listener), m_firstA(minTeeth), m_wait(wait)
    {
    }

    std::intptr_t Send(unsigned message, std::intptr_t, std::intptr_t) override
    {
        switch (message) {
        case WM_SEARCH_PROGRESS:
            // One message per a, in order from minTeeth.
            m_listener.Progress(m_firstA + m_progressCount++);
            break;
        case WM_SEARCH_FOUND:
            g_resultSlot.TakeIntoRow(*this, m_rowCount++);
            break;
        case WM_SEARCH_CANCELLED:
        case WM_SEARCH_FINISHED:
            m_outcome = message == WM_SEARCH_CANCELLED ? SearchOutcome::OUTCOME_CANCELLED : SearchOutcome::OUTCOME_FINISHED;
            m_wait.WorkerEnded();
            break;
        default:
            break;
        }
        return 0;
    }

    SearchOutcome Outcome() const { return m_outcome; }

private:
    void WriteRow(int rowIndex, const GearSet& set) override { m_listener.Found(rowIndex, set); }

    SearchListener& m_listener;
    std::int64_t m_firstA;
    std::int64_t m_progressCount = 0;
    int m_rowCount = 0;
    WorkerWait& m_wait;
    // Read once the worker has been joined.
    SearchOutcome m_outcome = SearchOutcome::OUTCOME_FINISHED;
};

}  // namespace

SearchOutcome RunWorkerSearch(const SearchParams& input, SearchListener& listener)
{
    g_params.numeratorL = input.numeratorL;
    g_params.denominatorM = input.denominatorM;
    g_params.minTeeth = input.minTeeth;
    g_params.maxTeeth = input.maxTeeth;
    g_params.decimalPlaces = input.decimalPlaces;

    WorkerWait wait;
    DriverWindow window(listener, input.minTeeth, wait);
    SearchWorkerThread worker;
    if (worker.Start(window)) {
        // The start clears any cancel request: one for an interrupt that came before is made again.
        if (InterruptReceived()) SearchWorkerThread::RequestCancel();
        wait.JoinWorker(worker);
        return window.Outcome();
    }
    // No thread to be had: the same worker runs here. An interrupt still cancels
    // it where interrupts are handled on a thread of their own (Windows); elsewhere
    // it is noticed once the search has ended.
    g_cancelEvent.Reset();
    if (InterruptReceived()) SearchWorkerThread::RequestCancel();
    SearchWorker(window);
    return window.Outcome();
}
