/*
 * Prints a command-line refusal as one line on the error stream and returns the status of bad
 * usage.
 */
#include "refusal.h"

#include "command_streams.h"
#include "input_problem_texts.h"
#include "job_input_texts.h"
#include "report_language.h"

int Refuse(Command command, const UsageError& error, std::ostream& err)
{
    // An interrupted refusal is answered as an interrupt, with no usage message.
    if (error.interrupted) return ReportInterrupted(err);
    // In English unless the refusal has its Polish words and Polish is chosen.
    const bool polish = error.language.value_or(UserLanguage()) == Language::Polish && !error.polishMessage.empty();
    const Language language = polish ? Language::Polish : Language::English;
    err << "zembix-cli: " << error.MessageIn(language) << ' '
        << (IsJob(command) ? JobSeeHelpText(CommandWord(command), language) : SeeHelpText(language)) << '\n';
    return kExitUsage;
}
