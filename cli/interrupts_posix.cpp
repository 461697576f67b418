#include "interrupts.h"

#include <signal.h>

#include <atomic>

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");
static_assert(std::atomic<CancelSignal*>::is_always_lock_free, "the signal handler needs a lock-free pointer");

std::atomic<bool> g_interrupted{false};
// The run the next interrupt cancels. The handler runs on the thread it
// interrupts, which stays halted meanwhile: the run cannot end under it there.
std::atomic<CancelSignal*> g_cancelTarget{nullptr};

extern "C" void OnInterrupt(int)
{
    if (g_interrupted.exchange(true)) return;
    if (CancelSignal* target = g_cancelTarget.load()) target->Request();
}

}  // namespace

void TakeSignalsForLife()
{
    signal(SIGXFSZ, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    // Restarted calls: an interrupt must not make a write of the output or the
    // report fail.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        sigaction(signalNumber, &action, nullptr);
    }
}

bool InterruptReceived()
{
    return g_interrupted.load();
}

CancelOnInterrupt::CancelOnInterrupt(CancelSignal& signal)
{
    // Set before the flag is read: an interrupt either finds the target or came
    // before the read, which then sees it.
    g_cancelTarget.store(&signal);
    if (g_interrupted.load()) signal.Request();
}

CancelOnInterrupt::~CancelOnInterrupt()
{
    g_cancelTarget.store(nullptr);
}
