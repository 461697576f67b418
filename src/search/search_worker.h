#pragma once

#include <cstdint>

#include "auto_reset_event.h"
#include "message_target.h"
#include "thread.h"

// The worker's messages to the window, in the private range above WM_APP.
inline constexpr unsigned WM_SEARCH_PROGRESS = 0x8001;   // wParam: a, see EncodeProgress
inline constexpr unsigned WM_SEARCH_FOUND = 0x8002;      // a set waits in g_resultSlot
inline constexpr unsigned WM_SEARCH_CANCELLED = 0x8003;  // last message: a poll found the cancel signal
inline constexpr unsigned WM_SEARCH_FINISHED = 0x8004;   // last message: the whole range was examined

// Signalled by the window to cancel the running search, polled by the worker.
extern AutoResetEvent g_cancelEvent;

// a truncated to an integer, of which the low 16 bits are sign-extended: 1..32767
// travel as themselves, 40000 as -25536. The progress bar reads 16-bit values.
std::intptr_t EncodeProgress(double a);
int DecodeProgress(std::intptr_t wParam);

// Runs one search over g_params: progress and found sets become messages to the
// window (each set through g_resultSlot), cancel polls test g_cancelEvent, and one
// terminal message ends the sequence. Returns 0.
unsigned SearchWorker(MessageTarget& window);

// The thread that runs SearchWorker; at most one search runs at a time.
class SearchWorkerThread {
public:
    // Clears a cancel signal left over from an earlier search (a click that came
    // after its last poll), then starts the worker at below-normal priority. False
    // when the thread could not be started; no message will then arrive.
    [[nodiscard]] bool Start(MessageTarget& window);
    // Asks a running worker to stop. The worker still sends its last message.
    static void RequestCancel() { g_cancelEvent.Set(); }
    // Waits for the worker's end. The caller must keep handling the worker's
    // messages meanwhile (see waitForEnd), or this never returns.
    void Join() { m_thread.Join(); }
    bool Started() const noexcept { return m_thread.Running(); }
    void* NativeHandle() const noexcept { return m_thread.NativeHandle(); }

private:
    Thread m_thread;
};
