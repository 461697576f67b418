#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "memory_table.h"
#include "message_target.h"
#include "search_messages.h"

// Stands in for the main window: a thread of its own handles every message the
// worker sends through the window's transport (Events), one at a time, while the
// sender waits (as SendMessage does).
// Progress moves a recorded position, a found set is taken from g_resultSlot into
// a table row, and a terminal message is recorded.
class FakeWindow final : public MessageTarget {
public:
    struct Message {
        unsigned id;
        std::intptr_t wParam;
    };

    FakeWindow();
    ~FakeWindow();
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    std::intptr_t Send(unsigned message, std::intptr_t wParam, std::intptr_t lParam) override;
    // What a worker reports to, as the main window's messages to this window.
    SearchWorkerEvents& Events() noexcept { return m_events; }

    // Runs on the window thread after each message has been handled, while the
    // sender still waits. Set it while no search runs.
    void OnHandled(std::function<void(const Message&)> observer);
    // Blocks until a terminal message has been handled; false after timeoutMs.
    bool WaitForEnd(int timeoutMs);
    // Starts a new search's bookkeeping: empties the table and the record.
    void Clear();

    // Read only after WaitForEnd returned true.
    std::vector<Message> messages;
    MemoryTable table;

private:
    void Serve();
    void Handle(const Message& message);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_pending = false;
    bool m_handled = false;
    bool m_ended = false;
    bool m_stopping = false;
    Message m_current{};
    int m_rowCount = 0;
    std::function<void(const Message&)> m_observer;
    SearchMessages m_events{*this};
    std::thread m_thread;
};
