/*
 * Starts the procedure suspended with _beginthreadex, lowers its priority, then resumes it. The
 * HANDLE kept in m_handle is what Running uses and what Join waits for and closes, and the
 * destructor joins through it.
 */
#include "thread.h"

#include <process.h>
#include <windows.h>

Thread::~Thread()
{
    if (Running()) Join();
}

bool Thread::StartBelowNormal(Procedure procedure, void* argument)
{
    if (Running()) return false;
    // Created suspended so that the procedure never runs at normal priority.
    const auto raw = _beginthreadex(nullptr, 0, procedure, argument, CREATE_SUSPENDED, nullptr);
    if (raw == 0) return false;
    const auto thread = reinterpret_cast<HANDLE>(raw);
    SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
    // A thread that cannot be resumed is ended and closed, so no handle is kept.
    if (ResumeThread(thread) == static_cast<DWORD>(-1)) {
        TerminateThread(thread, 0);
        CloseHandle(thread);
        return false;
    }
    m_handle = thread;
    return true;
}

void Thread::Join()
{
    if (!Running()) return;
    // Waits without a time limit, then closes the handle, so a second Join does nothing.
    WaitForSingleObject(static_cast<HANDLE>(m_handle), INFINITE);
    CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
}
