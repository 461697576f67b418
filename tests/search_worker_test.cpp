/*
 * Tests the search worker thread end to end through a fake window. Each test sets the global
 * g_params, starts the worker on the window's event target, waits for the terminal message and
 * joins. It then checks the compact message sequence, foundCount and the table rows. Cancel tests
 * call RequestCancel from the window's handler or before a search starts. A probe placed between
 * SearchMessages and the window records the worker's priority at its first send.
 */
#include "search_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "fake_window.h"
#include "search_messages.h"
#include "search_inputs.h"
#include "search_params.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// How long Run waits for the terminal message before it reports failure.
constexpr int kTimeoutMs = 20000;

// The message sequence in a compact form: P20 F F ... E (finished) or X (cancelled).
std::string Sequence(const std::vector<FakeWindow::Message>& messages)
{
    std::string text;
    for (const auto& message : messages) {
        if (!text.empty()) text += ' ';
        switch (message.id) {
        case WM_SEARCH_PROGRESS:
            text += 'P';
            // The progress value is decoded from wParam, so 20 appears as P20 and 40000 as
            // P-25536.
            text += std::to_string(DecodeProgress(message.wParam));
            break;
        case WM_SEARCH_FOUND: text += "F"; break;
        case WM_SEARCH_FINISHED: text += "E"; break;
        case WM_SEARCH_CANCELLED: text += "X"; break;
        default: text += "?";
        }
    }
    return text;
}

struct Search {
    FakeWindow window;
    SearchWorkerThread worker;

    // Clearing first lets one Search be reused across runs. Once Start succeeds, Join runs
    // whatever WaitForEnd returned, so no thread outlives Run. The result is false if Start fails
    // or the end does not arrive within kTimeoutMs.
    bool Run()
    {
        window.Clear();
        if (!worker.Start(window.Events())) return false;
        const bool ended = window.WaitForEnd(kTimeoutMs);
        worker.Join();
        return ended;
    }
};

}  // namespace

TEST(SearchWorker, SendsProgressFoundSetsAndOneTerminalMessageInOrder)
{
    Search search;
    // Teeth range 20..21 gives two values of a, hence the two progress messages P20 and P21 in the
    // sequence below.
    g_params = SearchInputs(1, 1, 20, 21, 1);
    ASSERT_TRUE(search.Run());
    EXPECT_EQ(Sequence(search.window.messages), "P20 F F F F F F P21 F F E");
    EXPECT_EQ(g_params.foundCount, 8);
    // Each row holds its row number followed by four tooth counts, as the table shows them in
    // order of discovery.
    const char* const expected[8][5] = {{"1", "20", "20", "20", "20"}, {"2", "20", "20", "20", "21"},
                                        {"3", "20", "20", "21", "20"}, {"4", "20", "20", "21", "21"},
                                        {"5", "20", "21", "20", "21"}, {"6", "20", "21", "21", "21"},
                                        {"7", "21", "20", "21", "21"}, {"8", "21", "21", "21", "21"}};
    ASSERT_EQ(search.window.table.RowCount(), 8);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(search.window.table.CellText(row, column), expected[row][column]);
}

TEST(SearchWorker, EdgeRanges)
{
    struct Case {
        int lo, hi;
        double l;
        const char* sequence;
    } const cases[] = {
        {30, 29, 1, "E"},            // empty range: no progress, no poll
        {17, 17, 1, "P17 F E"},      // one combination, accepted
        {17, 17, 2, "P17 E"},        // one combination, refused
        {40000, 40000, 1, "P-25536 F E"},  // a above 32767 travels as its low 16 bits
    };
    // One Search serves every case; this works because Run clears the window before each start.
    Search search;
    for (const Case& c : cases) {
        g_params = SearchInputs(c.l, 1, c.lo, c.hi, 3);
        ASSERT_TRUE(search.Run());
        EXPECT_EQ(Sequence(search.window.messages), c.sequence) << c.lo << ".." << c.hi;
    }
}

TEST(SearchWorker, ProgressEncodingKeepsTheSignedLow16Bits)
{
    // The expected wParam keeps the signed low 16 bits: 32768 - 65536 = -32768, 40000 - 65536 =
    // -25536, 65557 - 65536 = 21, and 2147483647 has all sixteen low bits set, giving -1.
    const std::pair<double, int> cases[] = {{1, 1}, {20, 20}, {32767, 32767}, {32768, -32768}, {40000, -25536},
                                            {65536, 0}, {65557, 21}, {2147483647.0, -1}, {0, 0}, {-5, -5}};
    for (auto [a, wParam] : cases) {
        EXPECT_EQ(EncodeProgress(a), wParam) << a;
        EXPECT_EQ(DecodeProgress(EncodeProgress(a)), wParam) << a;
    }
}

TEST(SearchWorker, CancelStopsAfterThePolledTripleAndKeepsTheRows)
{
    Search search;
    g_params = SearchInputs(1, 1, 20, 40, 1);
    // Two clicks before the next poll cancel once.
    search.window.OnHandled([](const FakeWindow::Message& message) {
        if (message.id == WM_SEARCH_FOUND) {
            SearchWorkerThread::RequestCancel();
            SearchWorkerThread::RequestCancel();
        }
    });
    ASSERT_TRUE(search.Run());
    search.window.OnHandled(nullptr);
    EXPECT_EQ(search.window.messages.back().id, WM_SEARCH_CANCELLED);
    // The first triple (20, 20, 20) accepts d = 20..22; the poll after it ends the search.
    EXPECT_EQ(Sequence(search.window.messages), "P20 F F F X");
    // Rows written before the cancel stay, matching the count of accepted sets.
    EXPECT_EQ(search.window.table.RowCount(), g_params.foundCount);
    EXPECT_FALSE(g_cancelEvent.TryWait()) << "no signal may remain pending";
}

TEST(SearchWorker, ACancelLeftFromAnEarlierSearchDoesNotCancelTheNext)
{
    Search search;
    g_params = SearchInputs(1, 1, 30, 29, 1);  // an empty search never polls
    // The cancel arrives with no poll to consume it, since the empty search never polls. The next
    // Start must discard it, or the second search would end cancelled instead of finding 8.
    SearchWorkerThread::RequestCancel();
    ASSERT_TRUE(search.Run());
    g_params = SearchInputs(1, 1, 20, 21, 1);
    ASSERT_TRUE(search.Run());
    EXPECT_EQ(search.window.messages.back().id, WM_SEARCH_FINISHED);
    EXPECT_EQ(g_params.foundCount, 8);
}

namespace {

// Records the priority of the thread that sends the first message: the worker's.
class PriorityProbe final : public MessageTarget {
public:
    explicit PriorityProbe(MessageTarget& next) : m_next(next) {}
    std::intptr_t Send(unsigned message, std::intptr_t wParam, std::intptr_t lParam) override
    {
        // The exchange lets only the first Send record a priority, even if later calls race.
        if (!m_seen.exchange(true)) {
#ifdef _WIN32
            priority = GetThreadPriority(GetCurrentThread());
#else
            priority = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
#endif
        }
        return m_next.Send(message, wParam, lParam);
    }
    int priority = 0;

private:
    MessageTarget& m_next;
    std::atomic<bool> m_seen{false};
};

}  // namespace

TEST(SearchWorker, RunsBelowNormalPriorityFromItsFirstMessage)
{
    FakeWindow window;
    PriorityProbe probe(window);
    // Placing the probe here means every worker message passes through it before reaching the
    // window.
    SearchMessages messages(probe);
    SearchWorkerThread worker;
    g_params = SearchInputs(1, 1, 20, 20, 1);
    ASSERT_TRUE(worker.Start(messages));
    ASSERT_TRUE(window.WaitForEnd(kTimeoutMs));
    worker.Join();
#ifdef _WIN32
    EXPECT_EQ(probe.priority, THREAD_PRIORITY_BELOW_NORMAL);
#else
    // Compares against the starting thread's own nice value rather than a fixed number.
    const int starterNice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    EXPECT_GT(probe.priority, starterNice) << "a higher nice value is a lower priority";
#endif
}
