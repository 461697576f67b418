/*
 * Runs the chart through the shared work runner, in the language asked for or else the user's,
 * with the notice written when an interrupt cuts it short.
 */
#include "chart_command.h"

#include "report_language.h"
#include "work_command.h"

int RunChartCommand(const CliOptions& options, const CommandStreams& streams)
{
    return RunWorkCommand(*options.chart, options.format, options.language.value_or(UserLanguage()),
                          "zembix-cli: cancelled; the rows listed are those done before\n", streams);
}
