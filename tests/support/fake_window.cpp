#include "fake_window.h"

#include <chrono>

#include "result_slot.h"
#include "search_worker.h"

FakeWindow::FakeWindow() : thread_([this] { Serve(); }) {}

FakeWindow::~FakeWindow()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::intptr_t FakeWindow::Send(unsigned message, std::intptr_t wParam, std::intptr_t)
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    current_ = Message{message, wParam};
    pending_ = true;
    handled_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return handled_; });
    pending_ = false;
    changed_.notify_all();
    return 0;
}

void FakeWindow::OnHandled(std::function<void(const Message&)> observer)
{
    observer_ = std::move(observer);
}

bool FakeWindow::WaitForEnd(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return ended_; });
}

void FakeWindow::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    messages.clear();
    table.Clear();
    rowCount_ = 0;
    ended_ = false;
}

void FakeWindow::Serve()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || (pending_ && !handled_); });
        if (stopping_) return;
        const Message message = current_;
        // The sender blocks meanwhile, as with SendMessage; the slot's events order
        // the set's writing before this reading.
        lock.unlock();
        Handle(message);
        if (observer_) observer_(message);
        lock.lock();
        messages.push_back(message);
        if (message.id == WM_SEARCH_CANCELLED || message.id == WM_SEARCH_FINISHED) ended_ = true;
        handled_ = true;
        changed_.notify_all();
    }
}

void FakeWindow::Handle(const Message& message)
{
    if (message.id == WM_SEARCH_FOUND) {
        TableRowWriter writer(table);
        const int row = rowCount_++;
        g_resultSlot.TakeIntoRow(writer, row);
    }
}
