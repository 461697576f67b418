#include "job_commands.h"

#include <clocale>

#include "interrupts.h"
#include "job_input_texts.h"
#include "job_inputs.h"
#include "job_usage.h"
#include "job_work.h"
#include "job_texts.h"
#include "machine_options.h"
#include "machine_sheet.h"
#include "refusal.h"
#include "report_language.h"

namespace {

// For people, as the search's table: the numbers in the user's locale.
char LocalePoint()
{
    return *std::localeconv()->decimal_point;
}

bool KeepGoing(std::size_t, std::size_t)
{
    return !InterruptReceived();
}

int Finish(const CommandStreams& streams, bool complete)
{
    streams.out.flush();
    if (streams.out.bad()) return kExitWriteError;
    if (complete) return kExitSuccess;
    streams.err << "zembix-cli: cancelled; what is listed was done before\n";
    return kExitCancelled;
}

// Runs the work read from the options and writes its result, as the windows do.
int RunWorkCommand(JobWork work, OutputFormat format, Language language, const CommandStreams& streams)
{
    RunWork(work, KeepGoing);
    streams.out << WriteWork(work, format, language, LocalePoint());
    return Finish(streams, WorkComplete(work));
}

}  // namespace

int RunJobCommand(Command command, const std::vector<std::string_view>& options, const CommandStreams& streams)
{
    auto parsed = ReadCommandLine(command, options);
    if (const auto* error = std::get_if<UsageError>(&parsed)) return Refuse(command, *error, streams.err);
    CommandLine& line = std::get<CommandLine>(parsed);
    if (line.help) {
        streams.out << JobUsageText(command);
        return Finish(streams, true);
    }
    const auto format = ReadFormat(line);
    if (const auto* error = std::get_if<UsageError>(&format)) return Refuse(command, *error, streams.err);
    const auto language = ReadLanguage(line, UserLanguage());
    if (const auto* error = std::get_if<UsageError>(&language)) return Refuse(command, *error, streams.err);
    const JobWords words = JobWordsIn(std::get<Language>(language));

    if (command == Command::Machines) {
        const auto machines = ReadMachinesFile(line, std::get<Language>(language));
        if (const auto* error = std::get_if<UsageError>(&machines)) return Refuse(command, *error, streams.err);
        const std::string path = MachinesFilePath(line).value_or("");
        const auto& list = std::get<std::vector<Machine>>(machines);
        streams.out << (std::get<OutputFormat>(format) == OutputFormat::Json ? MachinesJson(list, path)
                                                                             : MachinesText(list, path, words, LocalePoint()));
        return Finish(streams, true);
    }
    if (auto error = TakeChosenMachine(line, std::get<Language>(language))) return Refuse(command, *error, streams.err);
    const JobKind kind = command == Command::Thread ? JobKind::Thread
                         : command == Command::Helix ? JobKind::Helix
                                                     : JobKind::Advice;
    auto work = ReadJobWork(kind, line, std::get<Language>(language));
    if (const auto* error = std::get_if<UsageError>(&work)) return Refuse(command, *error, streams.err);
    return RunWorkCommand(std::get<JobWork>(std::move(work)), std::get<OutputFormat>(format), std::get<Language>(language),
                          streams);
}
