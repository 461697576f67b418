#include "worker_search.h"

#include <atomic>

#include "interrupt_watch.h"
#include "result_slot.h"
#include "search_worker.h"

namespace {

// Stands where the window stands: each message is handled before Send returns.
class DriverWindow final : public MessageTarget, private RowWriter {
public:
    DriverWindow(SearchListener& listener, std::int32_t minTeeth) : m_listener(listener), m_firstA(minTeeth) {}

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
            m_ended.store(true, std::memory_order_release);
            break;
        default:
            break;
        }
        return 0;
    }

    const std::atomic<bool>& Ended() const { return m_ended; }
    SearchOutcome Outcome() const { return m_outcome; }

private:
    void WriteRow(int rowIndex, const GearSet& set) override { m_listener.Found(rowIndex, set); }

    SearchListener& m_listener;
    std::int64_t m_firstA;
    std::int64_t m_progressCount = 0;
    int m_rowCount = 0;
    SearchOutcome m_outcome = SearchOutcome::OUTCOME_FINISHED;
    std::atomic<bool> m_ended{false};
};

}  // namespace

SearchOutcome RunWorkerSearch(const SearchParams& input, SearchListener& listener)
{
    g_params.numeratorL = input.numeratorL;
    g_params.denominatorM = input.denominatorM;
    g_params.minTeeth = input.minTeeth;
    g_params.maxTeeth = input.maxTeeth;
    g_params.decimalPlaces = input.decimalPlaces;

    DriverWindow window(listener, input.minTeeth);
    SearchWorkerThread worker;
    {
        InterruptWatch watch;
        if (worker.Start(window)) {
            watch.JoinWorker(worker, window.Ended());
            return window.Outcome();
        }
    }
    // No thread to be had: the same worker runs here, and Ctrl+C ends the process
    // as it usually does.
    g_cancelEvent.Reset();
    SearchWorker(window);
    return window.Outcome();
}
