// How fast the Zembix window takes the rows of a flood, against the bare cost
// of a cross-thread SendMessage between the same two threads, and how soon it
// answers clicks during the flood. Everything runs in the dialog's own modal
// loop; a timer of 1 ms checks for the end of each step. Run under Wine by
// scripts/window-flood.sh.
#include <process.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "gear_calc_app.h"
#include "gear_calc_dialog.h"
#include "resource.h"
#include "user_actions.h"

namespace {

constexpr UINT kBareMessage = WM_APP + 0x100;  // no handler: the dialog's default answer
// Three flood-and-bare rounds; after sorting, entry kRounds / 2, the second, is their median.
constexpr int kRounds = 3;

double Now()
{
    LARGE_INTEGER count, frequency;
    ::QueryPerformanceCounter(&count);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Runs then() once done() holds, checked every millisecond from the modal loop.
void After(std::function<bool()> done, std::function<void()> then)
{
    // One step is pending at a time: a new call replaces both functions, so each step is chained
    // from the then() of the one before. The timer has no window, so the modal loop's dispatch
    // calls the captureless callback, which can reach only these statics.
    static std::function<bool()> pendingDone;
    static std::function<void()> pendingThen;
    pendingDone = std::move(done);
    pendingThen = std::move(then);
    ::SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR timer, DWORD) {
        if (!pendingDone()) return;
        ::KillTimer(nullptr, timer);
        // then() is moved out before it runs, since it may call After and overwrite pendingThen
        // while it is running.
        std::function<void()> next = std::move(pendingThen);
        next();
    });
}

// State shared by the steps and the sending thread; the timer callbacks take no captures, so it
// lives in the global g_run.
struct Run {
    HWND window;
    SearchInput flood;
    int round = 0;
    double start = 0;
    double rowRate = 0;
    int rows = 0;
    double ratios[kRounds] = {};
    // Set to 1 by the sending thread with InterlockedExchange and read by the timer on the
    // dialog's thread.
    volatile LONG bareDone = 0;
    std::wstring languageBefore;
};
Run g_run;

// Sends as many bare messages as the last flood gave rows; each SendMessageA waits until the
// dialog's thread has answered, so the loop times bare round trips one after another.
unsigned __stdcall SendBare(void*)
{
    for (int i = 0; i < g_run.rows; ++i) ::SendMessageA(g_run.window, kBareMessage, 0, 0);
    ::InterlockedExchange(&g_run.bareDone, 1);
    return 0;
}

void Finish()
{
    ::EndDialog(g_run.window, IDOK);
}

// A fourth flood, for clicks: once 1000 rows are listed, posts a click on the language text and
// times until that text changes, then posts Start again and times until the search stops.
void Responsiveness()
{
    // Clicks arrive through the queue, behind the flood's sent messages.
    TypeSearch(g_run.window, g_run.flood);
    Click(g_run.window, IDC_BTN_START);
    After([] { return RowCount(g_run.window) >= 1000; }, [] {
        g_run.languageBefore = ControlText(g_run.window, IDC_LANG_TEXT);
        g_run.start = Now();
        ::PostMessageW(g_run.window, WM_COMMAND, MAKEWPARAM(IDC_LANG_TEXT, STN_CLICKED), 0);
        After([] { return ControlText(g_run.window, IDC_LANG_TEXT) != g_run.languageBefore; }, [] {
            std::printf("language switch during the flood: %.1f ms\n", (Now() - g_run.start) * 1e3);
            g_run.start = Now();
            ::PostMessageW(g_run.window, WM_COMMAND, MAKEWPARAM(IDC_BTN_START, BN_CLICKED), 0);
            After([] { return !Searching(g_run.window); }, [] {
                std::printf("cancel during the flood: %.1f ms to the end of the search\n", (Now() - g_run.start) * 1e3);
                Finish();
            });
        });
    });
}

void Flood();

void Bare()
{
    g_run.bareDone = 0;
    g_run.start = Now();
    // Below normal, as the search's worker.
    const auto thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &SendBare, nullptr, CREATE_SUSPENDED, nullptr));
    ::SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
    ::ResumeThread(thread);
    After([] { return g_run.bareDone != 0; }, [thread] {
        const double bareRate = g_run.rows / (Now() - g_run.start);
        ::WaitForSingleObject(thread, INFINITE);
        ::CloseHandle(thread);
        std::printf("  bare SendMessage: %.0f round trips/s (%.1f us each)\n", bareRate, 1e6 / bareRate);
        std::printf("  a row takes %.1f us more than a bare round trip: %+.1f%%\n",
                    1e6 / g_run.rowRate - 1e6 / bareRate, (bareRate / g_run.rowRate - 1.0) * 100.0);
        // Bare 100,000 round trips/s against 80,000 rows/s gives 0.25: a row takes 12.5 us, 25%
        // more than the 10 us of a bare trip.
        g_run.ratios[g_run.round] = bareRate / g_run.rowRate - 1.0;
        // Until the third round is done, starts the next flood; after it, reports the median and
        // goes on to the clicks.
        if (++g_run.round < kRounds) return Flood();
        std::sort(std::begin(g_run.ratios), std::end(g_run.ratios));
        std::printf("median: a row takes %+.1f%% more than a bare round trip\n", g_run.ratios[kRounds / 2] * 100.0);
        Responsiveness();
    });
}

void Flood()
{
    TypeSearch(g_run.window, g_run.flood);
    // The clock starts before the click, so the row rate also counts the search's start.
    g_run.start = Now();
    Click(g_run.window, IDC_BTN_START);
    After([] { return !Searching(g_run.window); }, [] {
        const double seconds = Now() - g_run.start;
        g_run.rows = RowCount(g_run.window);
        g_run.rowRate = g_run.rows / seconds;
        std::printf("round %d: %d rows in %.2f s = %.0f rows/s (%.1f us per row)\n", g_run.round + 1, g_run.rows,
                    seconds, g_run.rowRate, 1e6 / g_run.rowRate);
        Bare();
    });
}

}  // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Static, so the text lives through the whole run; ZEMBIX_FLOOD_MAX may set the highest tooth
    // count in it.
    static wchar_t highest[16] = L"60";
    ::GetEnvironmentVariableW(L"ZEMBIX_FLOOD_MAX", highest, 16);
    g_run.flood = SearchInput{L"1", L"1", L"20", highest, L"1"};
    std::printf("flood: L = M = 1, 1 place, teeth 20 to %ls\n", g_run.flood.highest);
    CGearCalcApp app;
    CGearCalcDialog dialog;
    app.m_pMainWnd = &dialog;
    // The first step waits for the dialog to be the active window, whose handle every later step
    // uses.
    After([] { return ::GetActiveWindow() != nullptr; }, [] {
        g_run.window = ::GetActiveWindow();
        Flood();
    });
    // The modal loop dispatches the timers that drive every step, and returns once Finish ends the
    // dialog.
    dialog.DoModal();
    return 0;
}
