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

namespace {

// In English unless the refusal has its Polish words and Polish is chosen.
int Usage(Command command, const UsageError& error, const CommandStreams& streams)
{
    if (error.interrupted) return ReportInterrupted(streams.err);
    const bool polish = error.language == Language::Polish && !error.polishMessage.empty();
    const Language language = polish ? Language::Polish : Language::English;
    streams.err << "zembix-cli: " << error.MessageIn(language) << ' ' << JobSeeHelpText(CommandWord(command), language)
                << '\n';
    return kExitUsage;
}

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
    if (const auto* error = std::get_if<UsageError>(&parsed)) return Usage(command, *error, streams);
    CommandLine& line = std::get<CommandLine>(parsed);
    if (line.help) {
        streams.out << JobUsageText(command);
        return Finish(streams, true);
    }
    const auto format = ReadJobFormat(line);
    if (const auto* error = std::get_if<UsageError>(&format)) return Usage(command, *error, streams);
    const auto language = ReadJobLanguage(line);
    if (const auto* error = std::get_if<UsageError>(&language)) return Usage(command, *error, streams);
    const JobWords words = JobWordsIn(std::get<Language>(language));

    if (command == Command::Machines) {
        const auto machines = ReadMachinesFile(line, std::get<Language>(language));
        if (const auto* error = std::get_if<UsageError>(&machines)) return Usage(command, *error, streams);
        const std::string path = MachinesFilePath(line).value_or("");
        const auto& list = std::get<std::vector<Machine>>(machines);
        streams.out << (std::get<OutputFormat>(format) == OutputFormat::Json ? MachinesJson(list, path)
                                                                             : MachinesText(list, path, words, LocalePoint()));
        return Finish(streams, true);
    }
    if (auto error = TakeChosenMachine(line, std::get<Language>(language))) return Usage(command, *error, streams);
    switch (command) {
    case Command::Thread: {
        const auto inputs = ReadThreadInputs(line, std::get<Language>(language));
        if (const auto* error = std::get_if<UsageError>(&inputs)) return Usage(command, *error, streams);
        return RunWorkCommand(ThreadWork{std::get<ThreadChartInputs>(inputs), {}}, std::get<OutputFormat>(format),
                              std::get<Language>(language), streams);
    }
    case Command::Helix: {
        const auto inputs = ReadHelixInputs(line, std::get<Language>(language));
        if (const auto* error = std::get_if<UsageError>(&inputs)) return Usage(command, *error, streams);
        return RunWorkCommand(HelixWork{std::get<HelixChartInputs>(inputs), {}}, std::get<OutputFormat>(format),
                              std::get<Language>(language), streams);
    }
    default:
        break;
    }
    const auto request = ReadAdviceInputs(line, std::get<Language>(language));
    if (const auto* error = std::get_if<UsageError>(&request)) return Usage(command, *error, streams);
    const AdviceRequest& advice = std::get<AdviceRequest>(request);
    return RunWorkCommand(AdviceWork{advice.inputs, advice.denominators, advice.threads, {}}, std::get<OutputFormat>(format),
                          std::get<Language>(language), streams);
}
