#pragma once

#include "cancel_signal.h"

// Ctrl+C (SIGINT), and SIGTERM where there are signals, taken for the life of the
// process, so that an interrupt never ends it half way through its output, its
// report or its closing message. The first one is recorded and cancels the search
// that runs or is about to run; later ones change nothing. A write beyond the
// file-size limit fails with an error (EFBIG) instead of ending the process.
// Call it first in main, before any thread starts. An interrupt the process was
// started to ignore (a command started in the background) stays ignored.
void TakeSignalsForLife();

// True once an interrupt has come since TakeSignalsForLife.
bool InterruptReceived();

// While it lives, the first interrupt (or one that came before) requests signal:
// the run it belongs to ends, on whatever thread it runs.
class CancelOnInterrupt {
public:
    explicit CancelOnInterrupt(CancelSignal& signal);
    ~CancelOnInterrupt();
    CancelOnInterrupt(const CancelOnInterrupt&) = delete;
    CancelOnInterrupt& operator=(const CancelOnInterrupt&) = delete;
};
