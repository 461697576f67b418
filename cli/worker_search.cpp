#include "worker_search.h"

#include <atomic>

#include "interrupt_watch.h"
#include "result_slot.h"
#include "search_worker.h"

namespace {

// Stands where the window stands: each message is handled before Send returns.
class DriverWindow final : public MessageTarget, private RowWriter {
public:
    DriverWindow(SearchListener& listener, std::int32_t minTeeth) : listener_(listener), firstA_(minTeeth) {}

    std::intptr_t Send(unsigned message, std::intptr_t, std::intptr_t) override
    {
        switch (message) {
        case WM_SEARCH_PROGRESS:
            // One message per a, in order from minTeeth.
            listener_.Progress(firstA_ + progressCount_++);
            break;
        case WM_SEARCH_FOUND:
            g_resultSlot.TakeIntoRow(*this, rowCount_++);
            break;
        case WM_SEARCH_CANCELLED:
        case WM_SEARCH_FINISHED:
            outcome_ = message == WM_SEARCH_CANCELLED ? OUTCOME_CANCELLED : OUTCOME_FINISHED;
            ended_.store(true, std::memory_order_release);
            break;
        default:
            break;
        }
        return 0;
    }

    const std::atomic<bool>& Ended() const { return ended_; }
    SearchOutcome Outcome() const { return outcome_; }

private:
    void WriteRow(int rowIndex, const GearSet& set) override { listener_.Found(rowIndex, set); }

    SearchListener& listener_;
    std::int64_t firstA_;
    std::int64_t progressCount_ = 0;
    int rowCount_ = 0;
    SearchOutcome outcome_ = OUTCOME_FINISHED;
    std::atomic<bool> ended_{false};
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
