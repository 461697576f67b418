/*
 * Serves a fake window from its own thread. Send stores one message under the mutex and blocks
 * until Serve has handled it, so messages are handled one at a time in the order they arrive.
 * Serve passes each message to Handle, which moves a found set from g_resultSlot into the next
 * table row, then to the observer; it then records the message and marks the end on a cancel or
 * finish message for WaitForEnd. One mutex and one condition variable guard every flag.
 */
#include "fake_window.h"

#include <chrono>

#include "result_slot.h"

// m_thread is declared last, so the members Serve reads are built before the thread starts.
FakeWindow::FakeWindow() : m_thread([this] { Serve(); }) {}

FakeWindow::~FakeWindow()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock so that the woken Serve sees it and returns, which lets the join
        // finish.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::intptr_t FakeWindow::Send(unsigned message, std::intptr_t wParam, std::intptr_t)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A second sender waits here until the message in flight has been answered.
    m_changed.wait(lock, [this] { return !m_pending; });
    m_current = Message{message, wParam};
    m_pending = true;
    m_handled = false;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_handled; });
    m_pending = false;
    m_changed.notify_all();
    return 0;
}

void FakeWindow::OnHandled(std::function<void(const Message&)> observer)
{
    m_observer = std::move(observer);
}

bool FakeWindow::WaitForEnd(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_ended; });
}

void FakeWindow::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    messages.clear();
    table.Clear();
    m_rowCount = 0;
    m_ended = false;
}

void FakeWindow::Serve()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || (m_pending && !m_handled); });
        if (m_stopping) return;
        const Message message = m_current;
        // The sender blocks meanwhile, as with SendMessage; the slot's events order
        // the set's writing before this reading.
        lock.unlock();
        Handle(message);
        if (m_observer) m_observer(message);
        lock.lock();
        messages.push_back(message);
        // m_ended stays true until Clear, so WaitForEnd returns at once for a search that has
        // already finished.
        if (message.id == WM_SEARCH_CANCELLED || message.id == WM_SEARCH_FINISHED) m_ended = true;
        m_handled = true;
        m_changed.notify_all();
    }
}

void FakeWindow::Handle(const Message& message)
{
    if (message.id == WM_SEARCH_FOUND) {
        TableRowWriter writer(table);
        // Rows count from 0 after each Clear, in the order the messages arrive.
        const int row = m_rowCount++;
        g_resultSlot.TakeIntoRow(writer, row);
    }
}
