// A thousand searches through the real worker thread, g_resultSlot and
// g_cancelEvent, each cancelled at a random point (or not at all) and followed at
// once by the next: no cycle may hang, lose or repeat a set, end for a cancel it
// did not ask for, or leave a thread behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fake_window.h"
#include "literal_search.h"
#include "recording_hooks.h"
#include "result_slot.h"
#include "search_messages.h"
#include "search_params.h"
#include "search_worker.h"
#include "table_rows.h"

#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#else
#include <dirent.h>
#endif

namespace {

constexpr int kCycles = 1000;
// A cycle takes well under a millisecond; one still running after this has hung.
constexpr int kCycleBoundMs = 10000;

// The process's threads (and, on Windows, handles): a leaked worker shows here.
long ThreadsAndHandles()
{
#ifdef _WIN32
    long count = 0;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    CloseHandle(snapshot);
    DWORD handles = 0;
    GetProcessHandleCount(GetCurrentProcess(), &handles);
    return count * 100000 + static_cast<long>(handles);
#else
    long count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.') ++count;
        closedir(tasks);
    }
    return count;
#endif
}

// Aborts the whole run when a cycle outlives the bound: a deadlocked thread
// cannot be joined, so failing the test and going on is impossible.
class Watchdog {
public:
    Watchdog() : m_thread([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    void CycleStarts(int cycle, const char* what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cycle = cycle;
        m_what = what;
        m_started = std::chrono::steady_clock::now();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stopping) {
            m_changed.wait_for(lock, std::chrono::milliseconds(100));
            if (!m_stopping && std::chrono::steady_clock::now() - m_started > std::chrono::milliseconds(kCycleBoundMs)) {
                std::fprintf(stderr, "cycle %d (%s) still running after %d ms: deadlock\n", m_cycle, m_what, kCycleBoundMs);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    int m_cycle = -1;
    const char* m_what = "";
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::time_point::max();
    std::thread m_thread;
};

struct Inputs {
    double l, m;
    int lo, hi, places;
};

// What a search that nobody cancels shows the window, from the plain loops.
struct Expected {
    Inputs inputs;
    std::vector<FakeWindow::Message> messages;  // without the terminal one
    std::vector<GearSet> sets;
};

Expected Expect(const Inputs& inputs)
{
    SearchParams params;
    params.numeratorL = inputs.l;
    params.denominatorM = inputs.m;
    params.minTeeth = inputs.lo;
    params.maxTeeth = inputs.hi;
    params.decimalPlaces = inputs.places;
    RecordingHooks hooks(params);
    RunLiteralGearSetSearch(params, hooks);
    Expected expected{inputs, {}, hooks.found};
    for (const auto& call : hooks.calls)
        expected.messages.push_back(call.kind == 'P' ? FakeWindow::Message{WM_SEARCH_PROGRESS, EncodeProgress(call.set.a)}
                                                     : FakeWindow::Message{WM_SEARCH_FOUND, 0});
    return expected;
}

// Many sets; a few; one combination; an empty range, which never polls, so a
// cancel during it stays pending until the next start clears it.
const std::vector<Expected>& Searches()
{
    static const std::vector<Expected> searches = {
        Expect({1, 1, 20, 22, 1}), Expect({24, 71, 20, 30, 3}), Expect({1, 1, 17, 17, 1}), Expect({1, 1, 30, 29, 1})};
    return searches;
}

enum class Cancel {
    None,         // must finish with every set
    InHandler,    // the window cancels (once or twice) while it handles the n-th message
    FromOutside,  // another thread cancels after a random delay, the worker running or not
};

struct Tally {
    int cancelled = 0;
    int lateCancels = 0;  // asked for, but after the last poll: the search finished
    double longestMs = 0;
};

class StressRun {
public:
    explicit StressRun(std::uint64_t seed) : m_random(seed)
    {
        m_window.OnHandled([this](const FakeWindow::Message&) {
            if (++m_handled == m_cancelAt.load()) {
                SearchWorkerThread::RequestCancel();
                if (m_twice) SearchWorkerThread::RequestCancel();
            }
        });
    }
    ~StressRun() { m_window.OnHandled(nullptr); }

    // One start-cancel-await cycle. closing: the window goes away in the middle of
    // the search: it cancels and awaits the worker's end while still serving the
    // messages the worker sends meanwhile.
    void Cycle(int cycle, bool closing, bool mustFinish)
    {
        const Expected& search = Searches()[Pick(0, static_cast<int>(Searches().size()) - 1)];
        const int messages = static_cast<int>(search.messages.size()) + 1;
        Cancel cancel = mustFinish ? Cancel::None : static_cast<Cancel>(Pick(0, 2));
        if (closing && cancel == Cancel::None) cancel = Cancel::FromOutside;
        m_handled = 0;
        m_twice = Pick(0, 1) == 1;
        m_cancelAt = cancel == Cancel::InHandler ? Pick(1, messages) : 0;  // messages: the terminal one

        g_params.numeratorL = search.inputs.l;
        g_params.denominatorM = search.inputs.m;
        g_params.minTeeth = search.inputs.lo;
        g_params.maxTeeth = search.inputs.hi;
        g_params.decimalPlaces = search.inputs.places;
        m_window.Clear();
        m_watchdog.CycleStarts(cycle, closing ? "closing" : "cycle");
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(m_worker.Start(m_window.Events()));
        if (cancel == Cancel::FromOutside) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(Pick(0, m_outsideDelayUs));
            while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
            SearchWorkerThread::RequestCancel();
            if (m_twice) SearchWorkerThread::RequestCancel();
        }
        if (closing) {
            m_worker.Join();  // the window thread goes on serving meanwhile
            ASSERT_TRUE(m_window.WaitForEnd(0)) << "the worker ended without its last message";
        } else {
            ASSERT_TRUE(m_window.WaitForEnd(kCycleBoundMs));
            m_worker.Join();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        if (ms > tally.longestMs) tally.longestMs = ms;
        if (cycle == 0) m_outsideDelayUs = std::max(1, static_cast<int>(ms * 2000));
        ASSERT_FALSE(m_worker.Started());
        Check(cycle, search, cancel);
    }

    Tally tally;
    // Set when a cancel came after the last poll and is still pending.
    bool cancelLeftPending = false;

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }

    void Check(int cycle, const Expected& search, Cancel cancel)
    {
        const std::vector<FakeWindow::Message>& seen = m_window.messages;
        const std::string where = "cycle " + std::to_string(cycle) + ", teeth " + std::to_string(search.inputs.lo) +
                                  ".." + std::to_string(search.inputs.hi) + ", cancel at message " +
                                  std::to_string(m_cancelAt.load());
        ASSERT_FALSE(seen.empty()) << where;
        const unsigned last = seen.back().id;
        ASSERT_TRUE(last == WM_SEARCH_FINISHED || last == WM_SEARCH_CANCELLED) << where;
        ASSERT_LE(seen.size() - 1, search.messages.size()) << where;
        for (std::size_t i = 0; i + 1 < seen.size(); ++i)
            ASSERT_TRUE(seen[i].id == search.messages[i].id && seen[i].wParam == search.messages[i].wParam)
                << where << ": message " << i << " is not the uncancelled search's";

        // Rows = foundCount = the sets announced, each the set the loops found at that place.
        int found = 0;
        for (const auto& message : seen) found += message.id == WM_SEARCH_FOUND;
        ASSERT_EQ(g_params.foundCount, found) << where;
        ASSERT_EQ(m_window.table.RowCount(), found) << where;
        for (int row = 0; row < found; ++row)
            ASSERT_EQ(m_window.table.Row(row), FormatRowCells(row, search.sets[static_cast<std::size_t>(row)]))
                << where << ": row " << row;

        const bool finished = last == WM_SEARCH_FINISHED;
        if (finished) {
            ASSERT_EQ(seen.size(), search.messages.size() + 1) << where;
            ASSERT_EQ(found, static_cast<int>(search.sets.size())) << where;
        } else {
            ASSERT_NE(cancel, Cancel::None) << where << ": cancelled though no cancel was asked for (a stale signal)";
        }
        if (cancel == Cancel::InHandler && m_cancelAt < static_cast<int>(search.messages.size()) + 1) {
            // Every message but the last is followed by a poll: a cancel while one is
            // handled ends the search there, with only the sets of that triple after it,
            // and a second click before that poll leaves no second signal.
            ASSERT_FALSE(finished) << where << ": a cancel before the last poll was lost";
            for (std::size_t i = static_cast<std::size_t>(m_cancelAt.load()); i + 1 < seen.size(); ++i)
                ASSERT_EQ(seen[i].id, WM_SEARCH_FOUND) << where << ": the search went on after the poll";
            ASSERT_FALSE(g_cancelEvent.TryWait()) << where << ": a signal is left pending";
        }
        if (!finished) ++tally.cancelled;
        // A cancel after the last poll, or a second one from outside after the poll
        // that took the first, stays pending: the next search must not see it.
        cancelLeftPending = (cancel != Cancel::None && finished) || (cancel == Cancel::FromOutside && m_twice);
        if (cancel != Cancel::None && finished) ++tally.lateCancels;
    }

    std::mt19937_64 m_random;
    Watchdog m_watchdog;
    FakeWindow m_window;
    SearchWorkerThread m_worker;
    std::atomic<int> m_cancelAt{0};
    std::atomic<int> m_handled{0};
    std::atomic<bool> m_twice{false};
    int m_outsideDelayUs = 200;
};

void RunCycles(bool closing)
{
    const std::uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    StressRun run(seed);
    const long before = ThreadsAndHandles();
    for (int cycle = 0; cycle < kCycles && !::testing::Test::HasFatalFailure(); ++cycle) {
        // The first cycle times an uncancelled search; after a late cancel the next
        // search must not see it.
        const bool mustFinish = cycle == 0 || run.cancelLeftPending;
        run.Cycle(cycle, closing && !mustFinish, mustFinish);
    }
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(ThreadsAndHandles(), before) << "threads or handles leaked";
    EXPECT_GT(run.tally.cancelled, 0);
    EXPECT_GT(run.tally.lateCancels, 0);
    std::printf("%d cycles%s: %d cancelled, %d cancels after the last poll, longest cycle %.2f ms\n", kCycles,
                closing ? " closing the window" : "", run.tally.cancelled, run.tally.lateCancels, run.tally.longestMs);
}

}  // namespace

TEST(Stress, StartCancelAtRandomAndRestart)
{
    RunCycles(false);
}

TEST(Stress, WindowClosesInTheMiddleOfASearch)
{
    RunCycles(true);
}
