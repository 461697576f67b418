#include "job_commands.h"

#include <clocale>

#include "advice_sheet.h"
#include "interrupts.h"
#include "job_input_texts.h"
#include "job_inputs.h"
#include "job_usage.h"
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

int RunThread(const ThreadChartInputs& inputs, OutputFormat format, const JobWords& words, const CommandStreams& streams)
{
    const ThreadChart chart = BuildThreadChart(inputs, KeepGoing);
    switch (format) {
    case OutputFormat::Table: streams.out << ThreadChartText(inputs, chart, words, LocalePoint()); break;
    case OutputFormat::Tsv: streams.out << ThreadChartDelimited(inputs, chart, '\t'); break;
    case OutputFormat::Csv: streams.out << ThreadChartDelimited(inputs, chart, ','); break;
    case OutputFormat::Json: streams.out << ThreadChartJson(inputs, chart); break;
    case OutputFormat::Html: streams.out << ThreadChartHtml(inputs, chart, words); break;
    }
    return Finish(streams, chart.chart.complete);
}

int RunHelix(const HelixChartInputs& inputs, OutputFormat format, const JobWords& words, const CommandStreams& streams)
{
    const HelixChart chart = BuildHelixChart(inputs, KeepGoing);
    switch (format) {
    case OutputFormat::Table: streams.out << HelixChartText(inputs, chart, words, LocalePoint()); break;
    case OutputFormat::Tsv: streams.out << HelixChartDelimited(inputs, chart, '\t'); break;
    case OutputFormat::Csv: streams.out << HelixChartDelimited(inputs, chart, ','); break;
    case OutputFormat::Json: streams.out << HelixChartJson(inputs, chart); break;
    case OutputFormat::Html: streams.out << HelixChartHtml(inputs, chart, words); break;
    }
    return Finish(streams, chart.chart.complete);
}

// Each job as the reader of a format knows it: "M 71", "1.5 mm", "8 TPI".
std::vector<std::string> AdviceLabels(const AdviceRequest& request, const JobWords& words, char point)
{
    return AdviceJobLabels(request.denominators, request.threads, words, point);
}

int RunAdvice(const AdviceRequest& request, OutputFormat format, const JobWords& words, const CommandStreams& streams)
{
    const Advice advice = AdviseGears(request.inputs, KeepGoing);
    const AdviceInputs& inputs = request.inputs;
    const std::vector<std::string> forPrograms = AdviceLabels(request, JobWordsIn(Language::English), '.');
    switch (format) {
    case OutputFormat::Table:
        streams.out << AdviceText(inputs, advice, AdviceLabels(request, words, LocalePoint()), words);
        break;
    case OutputFormat::Tsv: streams.out << AdviceDelimited(inputs, advice, forPrograms, '\t'); break;
    case OutputFormat::Csv: streams.out << AdviceDelimited(inputs, advice, forPrograms, ','); break;
    case OutputFormat::Json: streams.out << AdviceJson(inputs, advice, forPrograms); break;
    case OutputFormat::Html:
        streams.out << AdviceHtml(inputs, advice, AdviceLabels(request, words, words.chart.decimalPoint), words);
        break;
    }
    return Finish(streams, advice.complete);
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
        return RunThread(std::get<ThreadChartInputs>(inputs), std::get<OutputFormat>(format), words, streams);
    }
    case Command::Helix: {
        const auto inputs = ReadHelixInputs(line, std::get<Language>(language));
        if (const auto* error = std::get_if<UsageError>(&inputs)) return Usage(command, *error, streams);
        return RunHelix(std::get<HelixChartInputs>(inputs), std::get<OutputFormat>(format), words, streams);
    }
    default:
        break;
    }
    const auto request = ReadAdviceInputs(line, std::get<Language>(language));
    if (const auto* error = std::get_if<UsageError>(&request)) return Usage(command, *error, streams);
    return RunAdvice(std::get<AdviceRequest>(request), std::get<OutputFormat>(format), words, streams);
}
