#include "search_worker.h"

#include "gear_search.h"
#include "result_slot.h"
#include "search_params.h"

AutoResetEvent g_cancelEvent;

std::intptr_t EncodeProgress(double a)
{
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
    explicit WorkerHooks(MessageTarget& window) : m_window(window) {}

    void ReportProgress(double a) override { m_window.Send(WM_SEARCH_PROGRESS, EncodeProgress(a), 0); }
    void ReportFound(const GearSet& set) override
    {
        g_resultSlot.Put(set.a, set.b, set.c, set.d, set.targetRatio);
        m_window.Send(WM_SEARCH_FOUND, 0, 0);
    }
    bool CancelRequested() override { return g_cancelEvent.TryWait(); }

private:
    MessageTarget& m_window;
};

unsigned RunWorkerThread(void* window)
{
    return SearchWorker(*static_cast<MessageTarget*>(window));
}

}  // namespace

unsigned SearchWorker(MessageTarget& window)
{
    WorkerHooks hooks(window);
    const SearchOutcome outcome = RunGearSetSearch(g_params, hooks);
    window.Send(outcome == SearchOutcome::OUTCOME_CANCELLED ? WM_SEARCH_CANCELLED : WM_SEARCH_FINISHED, 0, 0);
    return 0;
}

bool SearchWorkerThread::Start(MessageTarget& window)
{
    m_thread.Join();  // the previous worker has sent its last message and is only returning
    g_cancelEvent.Reset();
    return m_thread.StartBelowNormal(RunWorkerThread, &window);
}
