/*
 * Locates and reads the machines file and fills a parsed command line from the chosen machine.
 * TakeChosenMachine is the entry point: it reads the file, lets ChooseMachine pick a machine (or
 * none), checks --starts and then calls FillFromMachine. FillFromMachine appends each value the
 * machine has and the command line lacks, recording every added option in fromMachine as well as
 * in values. Options the user gave keep precedence, and Open keeps out any option group whose
 * first option the command does not take.
 */
#include "machine_options.h"

#include <initializer_list>

#include "environment.h"
#include "exact_decimal_text.h"
#include "interrupts.h"
#include "job_input_texts.h"
#include "job_target.h"
#include "job_texts.h"
#include "machine_choice.h"
#include "machine_field_texts.h"
#include "number_parsing.h"
#include "quoted.h"
#include "refusal.h"

namespace {

// Whether the machine may give what options give: the command takes the first
// of them and none is given.
bool Open(const CommandLine& line, std::initializer_list<Option> options)
{
    // Only the first option is checked against the command, so each group passed must lead with
    // the option that decides it.
    if (!Takes(line.command, *options.begin())) return false;
    for (Option given : options)
        if (line.Given(given)) return false;
    return true;
}

// fromMachine records, in the order added, which values came from the machine rather than from the
// user.
void Add(CommandLine& line, Option option, const std::string& text)
{
    line.values.emplace_back(option, text);
    line.fromMachine.push_back(option);
}

}  // namespace

std::optional<std::string> MachinesFilePath(const CommandLine& line)
{
    // An explicit --machines FILE is used as given. Otherwise the default path is built from
    // environment variables, for the platform chosen at compile time.
    if (const std::string* file = line.Value(Option::Machines)) return *file;
#ifdef _WIN32
    constexpr bool kWindows = true;
#else
    constexpr bool kWindows = false;
#endif
    return DefaultMachinesFile(EnvironmentVariable, kWindows);
}

std::variant<std::vector<Machine>, UsageError> ReadMachinesFile(const CommandLine& line, Language language)
{
    // An explicitly empty file name is refused before any path is looked up, so it never falls
    // back to the default file.
    if (const std::string* file = line.Value(Option::Machines); file && file->empty())
        return Refusal(ShownName(Option::Machines), CommandLineTextId::FileNameEmpty);
    const std::optional<std::string> path = MachinesFilePath(line);
    // No path reads as an empty machine list rather than an error.
    if (!path) return std::vector<Machine>{};
    // The callback lets the load stop once an interrupt has arrived; that comes back as the
    // Stopped kind.
    auto machines = LoadMachines(*path, [] { return !InterruptReceived(); });
    if (const auto* problem = std::get_if<MachineFileProblem>(&machines)) {
        if (problem->kind == MachineFileProblem::Kind::Stopped) {
            // A stop becomes an interrupted refusal, which Refuse answers with the interrupt's
            // status instead of a usage message.
            UsageError stopped{"cancelled"};
            stopped.interrupted = true;
            return stopped;
        }
        // Messages are built in both languages, so the refusal can be shown in whichever one is
        // chosen when it is printed.
        return UsageError{DescribeMachineProblem(*problem, *path, Language::English),
                          DescribeMachineProblem(*problem, *path, Language::Polish), language};
    }
    return std::get<std::vector<Machine>>(std::move(machines));
}

void FillFromMachine(CommandLine& line, const Machine& machine, std::int32_t starts)
{
    // The machine's fields are turned into texts with '.' as the decimal separator, as they will
    // sit on the command line.
    const MachineFieldTexts texts = FieldTextsOf(machine, '.');
    // The advice's jobs are threads unless -M gives an index chart.
    const bool index = line.command != Command::Advise || line.Given(Option::Denominator);
    if (machine.indexConstant && index && Open(line, {Option::Numerator}))
        Add(line, Option::Numerator, PlainDecimalText(IndexNumerator(*machine.indexConstant, starts).exact));
    // Gears, min and max form one group: giving any of them keeps all the machine's gear values
    // out. When the machine has both a list and a range, both are added.
    if (Open(line, {Option::Gears, Option::Min, Option::Max})) {
        if (texts.gearList) Add(line, Option::Gears, *texts.gearList);
        if (texts.lowest && texts.highest) {
            Add(line, Option::Min, *texts.lowest);
            Add(line, Option::Max, *texts.highest);
        }
    }
    if (texts.clearance && Open(line, {Option::Clearance})) Add(line, Option::Clearance, *texts.clearance);
    // Two pairs are what every command takes without --pairs, which a search
    // would take as asked for.
    if (texts.pairs == "3" && Open(line, {Option::Pairs})) Add(line, Option::Pairs, *texts.pairs);
    if (texts.differentialConstant && Open(line, {Option::Constant}))
        Add(line, Option::Constant, *texts.differentialConstant);
    // The leadscrew goes in under whichever option matches the machine's unit, and giving either
    // option blocks it.
    if (texts.leadscrew && Open(line, {Option::Leadscrew, Option::LeadscrewTpi}))
        Add(line, texts.leadscrewInTpi ? Option::LeadscrewTpi : Option::Leadscrew, *texts.leadscrew);
}

std::optional<UsageError> TakeChosenMachine(CommandLine& line, Language language)
{
    // A search and a chart take the starts only to multiply the machine's index
    // constant; the jobs read them as their own input (advise multiplies L by them).
    const bool startsForMachine = line.command == Command::Search || line.command == Command::Table;
    // For a search or chart without --machine, --starts and --machines are refused. Job commands
    // go on to call ChooseMachine even without a name.
    if (startsForMachine && !line.Given(Option::Machine)) {
        for (const Option option : {Option::Starts, Option::Machines})
            if (line.Given(option)) return Refusal(ShownName(option), CommandLineTextId::GoesWithMachine);
        return std::nullopt;
    }
    auto machines = ReadMachinesFile(line, language);
    if (const auto* problem = std::get_if<UsageError>(&machines)) return *problem;
    auto chosen = ChooseMachine(std::get<std::vector<Machine>>(machines),
                                line.Given(Option::Machine) ? std::optional(*line.Value(Option::Machine)) : std::nullopt,
                                MachinesFilePath(line).value_or("machines.json"));
    if (const auto* problem = std::get_if<JobInputProblem>(&chosen)) {
        // Every field a problem mentions is named as --machine, since the machine's name is the
        // only input here.
        const auto names = [](JobField) { return std::string(ShownName(Option::Machine)); };
        return UsageError{JobOptionProblemText(*problem, names, Language::English),
                          JobOptionProblemText(*problem, names, Language::Polish), language};
    }
    const std::optional<Machine>& machine = std::get<std::optional<Machine>>(chosen);
    // When no machine is chosen, the command line is left as it was.
    if (!machine) return std::nullopt;
    std::int32_t starts = 1;
    // starts stays 1 for job commands, which read --starts themselves. For a search or chart,
    // --starts 3 with a constant of 40 makes -L 120.
    if (const std::string* text = line.Value(Option::Starts); text && startsForMachine) {
        if (line.Given(Option::Numerator))
            return Refusal(ShownName(Option::Starts), CommandLineTextId::StartsWithNumerator);
        if (ParseInt32(*text, starts) != NumberError::None || starts < 1)
            return Refusal(ShownName(Option::Starts), CommandLineTextId::StartsNotWhole, Quoted(*text));
    }
    FillFromMachine(line, *machine, starts);
    return std::nullopt;
}
