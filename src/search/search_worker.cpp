/*
 * Runs the gear-set search on a worker thread and turns its hooks into SearchWorkerEvents calls.
 * Progress goes out encoded, each found set is put into g_resultSlot before the receiver is told
 * of it, and cancel polls read g_cancelEvent. Start joins the earlier worker, clears the signal,
 * then starts the next.
 */
#include "search_worker.h"

#include "gear_search.h"
#include "result_slot.h"
#include "search_params.h"

AutoResetEvent g_cancelEvent;

std::intptr_t EncodeProgress(double a)
{
    // The cast truncates toward zero, so an a of 12.9 travels as 12.
    const auto whole = static_cast<std::int64_t>(a);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(whole & 0xFFFF));
}

int DecodeProgress(std::intptr_t wParam)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(wParam & 0xFFFF));
}

namespace {

class WorkerHooks final : public SearchHooks {
public:
    explicit WorkerHooks(SearchWorkerEvents& events) : m_events(events) {}

    void ReportProgress(double a) override { m_events.Progress(EncodeProgress(a)); }
    void ReportFound(const GearSet& set) override
    {
        // Put comes first so that the set is already in the slot when the receiver handles
        // SetWaiting.
        g_resultSlot.Put(set.a, set.b, set.c, set.d, set.targetRatio);
        m_events.SetWaiting();
    }
    bool CancelRequested() override { return g_cancelEvent.TryWait(); }

private:
    SearchWorkerEvents& m_events;
};

unsigned RunWorkerThread(void* events)
{
    return SearchWorker(*static_cast<SearchWorkerEvents*>(events));
}

}  // namespace

unsigned SearchWorker(SearchWorkerEvents& events)
{
    WorkerHooks hooks(events);
    if (RunGearSetSearch(g_params, hooks) == SearchOutcome::OUTCOME_CANCELLED)
        events.Cancelled();
    else
        events.Finished();
    return 0;
}

bool SearchWorkerThread::Start(SearchWorkerEvents& events)
{
    m_thread.Join();  // the previous worker has made its terminal call and is only returning
    // The signal is cleared only once no worker is left to poll it.
    g_cancelEvent.Reset();
    return m_thread.StartBelowNormal(RunWorkerThread, &events);
}
