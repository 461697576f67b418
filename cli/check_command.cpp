/*
 * Checks one set or train for L / M: gathers the numbers, places, clearance and train parsed from
 * the command line into a CheckWork, runs the check in place, writes its report to the output
 * stream and returns success.
 */
#include "check_command.h"

#include "check_work.h"
#include "report_language.h"

int RunCheckCommand(const CliOptions& options, const CommandStreams& streams)
{
    CheckWork work{CheckInputs{TypedNumber{options.search.numeratorL, *options.exactL},
                               TypedNumber{options.search.denominatorM, *options.exactM}, options.set,
                               options.search.decimalPlaces, options.clearance, options.train},
                   {}};
    RunCheck(work);
    streams.out << WriteCheck(work, options.format, options.language.value_or(UserLanguage()));
    streams.out.flush();
    return kExitSuccess;
}
