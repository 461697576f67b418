#include "interrupts.h"

#include <windows.h>

#include <atomic>
#include <mutex>

namespace {

std::atomic<bool> g_interrupted{false};
// Windows calls the handler on a thread of its own: the lock keeps a run from
// ending while the handler cancels it.
std::mutex g_targetLock;
CancelSignal* g_cancelTarget = nullptr;

BOOL WINAPI OnInterrupt(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    const std::lock_guard<std::mutex> lock(g_targetLock);
    if (!g_interrupted.exchange(true) && g_cancelTarget != nullptr) g_cancelTarget->Request();
    return TRUE;
}

}  // namespace

void TakeSignalsForLife()
{
    SetConsoleCtrlHandler(OnInterrupt, TRUE);
}

bool InterruptReceived()
{
    return g_interrupted.load();
}

CancelOnInterrupt::CancelOnInterrupt(CancelSignal& signal)
{
    const std::lock_guard<std::mutex> lock(g_targetLock);
    g_cancelTarget = &signal;
    if (g_interrupted.load()) signal.Request();
}

CancelOnInterrupt::~CancelOnInterrupt()
{
    const std::lock_guard<std::mutex> lock(g_targetLock);
    g_cancelTarget = nullptr;
}
