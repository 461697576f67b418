#pragma once

#include <cstdint>

#include "auto_reset_event.h"
#include "search_worker_events.h"
#include "thread.h"

// Signalled by the window to cancel the running search, polled by the worker.
extern AutoResetEvent g_cancelEvent;

// a truncated to an integer, of which the low 16 bits are sign-extended: 1..32767
// travel as themselves, 40000 as -25536. The progress bar reads 16-bit values.
std::intptr_t EncodeProgress(double a);
int DecodeProgress(std::intptr_t wParam);

// Runs one search over g_params: progress and found sets become calls to events
// (each set through g_resultSlot), cancel polls test g_cancelEvent, and one
// terminal call ends the sequence. Returns 0.
unsigned SearchWorker(SearchWorkerEvents& events);

// The thread that runs SearchWorker; at most one search runs at a time.
class SearchWorkerThread {
public:
    // Clears a cancel signal left over from an earlier search (a click that came
    // after its last poll), then starts the worker at below-normal priority. False
    // when the thread could not be started; no event will then arrive.
    [[nodiscard]] bool Start(SearchWorkerEvents& events);
    // Asks a running worker to stop. The worker still makes its terminal call.
    static void RequestCancel() { g_cancelEvent.Set(); }
    // Waits for the worker's end. The worker's events must go on being handled
    // meanwhile, or this never returns.
    void Join() { m_thread.Join(); }
    bool Started() const noexcept { return m_thread.Running(); }
    void* NativeHandle() const noexcept { return m_thread.NativeHandle(); }

private:
    Thread m_thread;
};
