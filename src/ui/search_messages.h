#pragma once

// The main window's transport for its search worker: each event becomes one of
// four private messages above WM_APP, sent synchronously. Portable, so that the
// tests without Windows send the window's own messages to a window of theirs.
#include <cstdint>

#include "message_target.h"
#include "search_worker_events.h"

inline constexpr unsigned WM_SEARCH_PROGRESS = 0x8001;   // wParam: a, see EncodeProgress
inline constexpr unsigned WM_SEARCH_FOUND = 0x8002;      // a set waits in g_resultSlot
inline constexpr unsigned WM_SEARCH_CANCELLED = 0x8003;  // last message: a poll found the cancel signal
inline constexpr unsigned WM_SEARCH_FINISHED = 0x8004;   // last message: the whole range was examined

class SearchMessages final : public SearchWorkerEvents {
public:
    explicit SearchMessages(MessageTarget& window) noexcept : m_window(window) {}

    void Progress(std::intptr_t encodedA) override { m_window.Send(WM_SEARCH_PROGRESS, encodedA, 0); }
    void SetWaiting() override { m_window.Send(WM_SEARCH_FOUND, 0, 0); }
    void Cancelled() override { m_window.Send(WM_SEARCH_CANCELLED, 0, 0); }
    void Finished() override { m_window.Send(WM_SEARCH_FINISHED, 0, 0); }

private:
    MessageTarget& m_window;
};
