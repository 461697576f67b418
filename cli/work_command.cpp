/*
 * Runs a job's work until it ends or an interrupt cancels it. It writes what was done and turns
 * the output's state and the work's completeness into an exit status.
 */
#include "work_command.h"

#include <clocale>

#include "cancel_signal.h"
#include "interrupts.h"
#include "report_language.h"

int FinishOutput(const CommandStreams& streams, bool complete, const char* cancelled)
{
    streams.out.flush();
    // A write error comes before a cancel, so no cancel message follows it.
    if (streams.out.bad()) return kExitWriteError;
    if (complete) return kExitSuccess;
    streams.err << cancelled;
    return kExitCancelled;
}

int RunWorkCommand(JobWork work, OutputFormat format, Language language, const char* cancelled,
                   const CommandStreams& streams)
{
    CancelSignal stop;
    const CancelOnInterrupt interrupts(stop);
    RunWork(work, [&stop](std::size_t, std::size_t) { return !stop.Requested(); });
    // Written even after a cancel, using the locale's decimal point.
    streams.out << WriteWork(work, format, language, *std::localeconv()->decimal_point);
    return FinishOutput(streams, WorkComplete(work), cancelled);
}
