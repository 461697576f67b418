/*
 * RunJobCommand runs thread, helix, advise and machines in a fixed order. It reads the command
 * line, answers help, then reads the format and the language. Machines lists the machines file;
 * the other commands apply the chosen machine, read the job's work and run it. Each failing step
 * returns Refuse's exit status for the command.
 */
#include "job_commands.h"

#include <clocale>

#include "job_inputs.h"
#include "job_usage.h"
#include "machine_options.h"
#include "machines_listing.h"
#include "refusal.h"
#include "report_language.h"
#include "work_command.h"

namespace {

// The cancellation message that FinishOutput and RunWorkCommand write when an interrupt stopped
// the output.
constexpr const char* kCancelled = "zembix-cli: cancelled; what is listed was done before\n";

}  // namespace

int RunJobCommand(Command command, const std::vector<std::string_view>& options, const CommandStreams& streams)
{
    auto parsed = ReadCommandLine(command, options);
    if (const auto* error = std::get_if<UsageError>(&parsed)) return Refuse(command, *error, streams.err);
    CommandLine& line = std::get<CommandLine>(parsed);
    if (line.help) {
        streams.out << JobUsageText(command);
        // Help is finished like any listing, so a failed write or an interrupt still gives its own
        // status.
        return FinishOutput(streams, true, kCancelled);
    }
    const auto format = ReadFormat(line);
    if (const auto* error = std::get_if<UsageError>(&format)) return Refuse(command, *error, streams.err);
    // UserLanguage is the default when the line names none.
    const auto language = ReadLanguage(line, UserLanguage());
    if (const auto* error = std::get_if<UsageError>(&language)) return Refuse(command, *error, streams.err);

    if (command == Command::Machines) {
        const auto machines = ReadMachinesFile(line, std::get<Language>(language));
        if (const auto* error = std::get_if<UsageError>(&machines)) return Refuse(command, *error, streams.err);
        // Without a path the listing is given an empty string.
        const std::string path = MachinesFilePath(line).value_or("");
        streams.out << WriteMachines(std::get<std::vector<Machine>>(machines), path, std::get<OutputFormat>(format),
                                     std::get<Language>(language), *std::localeconv()->decimal_point);
        return FinishOutput(streams, true, kCancelled);
    }
    // The machine fills the options the line leaves out before the work is read, so ReadJobWork
    // sees them as if typed.
    if (auto error = TakeChosenMachine(line, std::get<Language>(language))) return Refuse(command, *error, streams.err);
    // Machines has already returned, so every command other than Thread and Helix is Advice here.
    const JobKind kind = command == Command::Thread ? JobKind::Thread
                         : command == Command::Helix ? JobKind::Helix
                                                     : JobKind::Advice;
    auto work = ReadJobWork(kind, line, std::get<Language>(language));
    if (const auto* error = std::get_if<UsageError>(&work)) return Refuse(command, *error, streams.err);
    return RunWorkCommand(std::get<JobWork>(std::move(work)), std::get<OutputFormat>(format), std::get<Language>(language),
                          kCancelled, streams);
}
