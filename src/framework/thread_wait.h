#pragma once

#include <windows.h>

// Waits until thread has ended while still handling the messages that other
// threads send to this thread's windows: a worker blocked in SendMessage to the
// window would otherwise never end, and the wait would never return.
void WaitForThreadHandlingSentMessages(HANDLE thread);
