#include "chart_command.h"

#include <clocale>

#include "interrupts.h"
#include "job_work.h"
#include "report_language.h"

int RunChartCommand(const CliOptions& options, const CommandStreams& streams)
{
    CancelSignal stop;
    const CancelOnInterrupt interrupts(stop);

    JobWork work = *options.chart;
    RunWork(work, [&stop](size_t, size_t) { return !stop.Requested(); });
    // For people, as the search's table: the numbers in the user's locale.
    streams.out << WriteWork(work, options.format, options.language.value_or(UserLanguage()), *std::localeconv()->decimal_point);
    streams.out.flush();
    if (streams.out.bad()) return kExitWriteError;
    if (WorkComplete(work)) return kExitSuccess;
    streams.err << "zembix-cli: cancelled; the rows listed are those done before\n";
    return kExitCancelled;
}
