#include "job_inputs.h"

#include <initializer_list>
#include <utility>

#include "environment.h"
#include "interrupts.h"
#include "job_input_texts.h"
#include "job_texts.h"
#include "machine_choice.h"
#include "quoted.h"
#include "report_language.h"

namespace {

UsageError Refused(JobOption option, const std::string& what)
{
    return UsageError{std::string(ShownName(option)) + ": " + what};
}

// The option that gives a job's input.
JobOption OptionOf(JobField field)
{
    switch (field) {
    case JobField::Pitch: return JobOption::Pitch;
    case JobField::Tpi: return JobOption::Tpi;
    case JobField::Module: return JobOption::Module;
    case JobField::Dp: return JobOption::Dp;
    case JobField::Starts: return JobOption::Starts;
    case JobField::Leadscrew: return JobOption::Leadscrew;
    case JobField::LeadscrewTpi: return JobOption::LeadscrewTpi;
    case JobField::Fixed: return JobOption::Fixed;
    case JobField::Length: return JobOption::Length;
    case JobField::Constant: return JobOption::Constant;
    case JobField::Angle: return JobOption::Angle;
    case JobField::Teeth: return JobOption::Teeth;
    case JobField::Numerator: return JobOption::Numerator;
    case JobField::Denominators: return JobOption::Denominator;
    case JobField::Lowest: return JobOption::Min;
    case JobField::Highest: return JobOption::Max;
    case JobField::Gears: return JobOption::Gears;
    case JobField::Places: return JobOption::Places;
    case JobField::Closest: return JobOption::Closest;
    case JobField::Best: return JobOption::Best;
    case JobField::Clearance: return JobOption::Clearance;
    case JobField::Pairs: return JobOption::Pairs;
    case JobField::Buy: return JobOption::Buy;
    case JobField::Candidates: return JobOption::Candidates;
    case JobField::Machine: break;
    }
    return JobOption::Machine;
}

// The refusal in both languages, to be told in language.
UsageError Refused(const JobInputProblem& problem, Language language)
{
    const auto names = [](JobField field) { return std::string(ShownName(OptionOf(field))); };
    return UsageError{JobOptionProblemText(problem, names, Language::English),
                      JobOptionProblemText(problem, names, Language::Polish), language};
}

std::optional<std::string> Text(const JobArguments& arguments, JobOption option)
{
    const std::string* value = arguments.Value(option);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// The texts the options give, each into its member.
template <class Texts>
Texts TextsOf(const JobArguments& arguments,
              std::initializer_list<std::pair<std::optional<std::string> Texts::*, JobOption>> members)
{
    Texts texts;
    for (const auto& [member, option] : members) texts.*member = Text(arguments, option);
    return texts;
}

JobSearchTexts SearchTexts(const JobArguments& arguments)
{
    return TextsOf<JobSearchTexts>(arguments, {{&JobSearchTexts::gears, JobOption::Gears},
                                               {&JobSearchTexts::lowest, JobOption::Min},
                                               {&JobSearchTexts::highest, JobOption::Max},
                                               {&JobSearchTexts::places, JobOption::Places},
                                               {&JobSearchTexts::closest, JobOption::Closest},
                                               {&JobSearchTexts::best, JobOption::Best},
                                               {&JobSearchTexts::clearance, JobOption::Clearance},
                                               {&JobSearchTexts::pairs, JobOption::Pairs}});
}

ThreadTexts ThreadOptionTexts(const JobArguments& arguments)
{
    return TextsOf<ThreadTexts>(arguments, {{&ThreadTexts::pitch, JobOption::Pitch},
                                            {&ThreadTexts::tpi, JobOption::Tpi},
                                            {&ThreadTexts::module, JobOption::Module},
                                            {&ThreadTexts::dp, JobOption::Dp},
                                            {&ThreadTexts::starts, JobOption::Starts},
                                            {&ThreadTexts::leadscrew, JobOption::Leadscrew},
                                            {&ThreadTexts::leadscrewTpi, JobOption::LeadscrewTpi},
                                            {&ThreadTexts::fixed, JobOption::Fixed}});
}

// The reader's inputs, or its problem worded as the command line's refusal.
template <class Inputs>
std::variant<Inputs, UsageError> Worded(std::variant<Inputs, JobInputProblem> read, Language language)
{
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) return Refused(*problem, language);
    return std::get<Inputs>(std::move(read));
}

}  // namespace

std::optional<std::string> MachinesFilePath(const JobArguments& arguments)
{
    if (const std::string* file = arguments.Value(JobOption::Machines)) return *file;
#ifdef _WIN32
    constexpr bool kWindows = true;
#else
    constexpr bool kWindows = false;
#endif
    return DefaultMachinesFile(EnvironmentVariable, kWindows);
}

std::variant<std::vector<Machine>, UsageError> ReadMachinesFile(const JobArguments& arguments, Language language)
{
    if (const std::string* file = arguments.Value(JobOption::Machines); file && file->empty())
        return Refused(JobOption::Machines, "the file name is empty");
    const std::optional<std::string> path = MachinesFilePath(arguments);
    if (!path) return std::vector<Machine>{};
    auto machines = LoadMachines(*path, [] { return !InterruptReceived(); });
    if (const auto* problem = std::get_if<MachineFileProblem>(&machines)) {
        if (problem->kind == MachineFileProblem::Kind::Stopped) {
            UsageError stopped{"cancelled"};
            stopped.interrupted = true;
            return stopped;
        }
        return UsageError{DescribeMachineProblem(*problem, *path, Language::English),
                          DescribeMachineProblem(*problem, *path, Language::Polish), language};
    }
    return std::get<std::vector<Machine>>(std::move(machines));
}

std::variant<std::optional<Machine>, UsageError> ChosenMachine(const JobArguments& arguments, Language language)
{
    auto machines = ReadMachinesFile(arguments, language);
    if (const auto* problem = std::get_if<UsageError>(&machines)) return *problem;
    return Worded(ChooseMachine(std::get<std::vector<Machine>>(machines), Text(arguments, JobOption::Machine),
                                MachinesFilePath(arguments).value_or("machines.json")),
                  language);
}

std::variant<ThreadChartInputs, UsageError> ReadThreadInputs(const JobArguments& arguments, const Machine* machine,
                                                             Language language)
{
    const ThreadJobTexts texts{ThreadOptionTexts(arguments), Text(arguments, JobOption::Length), SearchTexts(arguments)};
    return Worded(ReadThreadJob(texts, machine), language);
}

std::variant<HelixChartInputs, UsageError> ReadHelixInputs(const JobArguments& arguments, const Machine* machine,
                                                           Language language)
{
    const HelixJobTexts texts{Text(arguments, JobOption::Constant), Text(arguments, JobOption::Module),
                              Text(arguments, JobOption::Angle),    Text(arguments, JobOption::Starts),
                              Text(arguments, JobOption::Teeth),    SearchTexts(arguments)};
    return Worded(ReadHelixJob(texts, machine), language);
}

std::variant<AdviceRequest, UsageError> ReadAdviceInputs(const JobArguments& arguments, const Machine* machine,
                                                         Language language)
{
    const AdviceJobTexts texts{Text(arguments, JobOption::Numerator), Text(arguments, JobOption::Denominator),
                               ThreadOptionTexts(arguments),          SearchTexts(arguments),
                               Text(arguments, JobOption::Buy),       Text(arguments, JobOption::Candidates)};
    return Worded(ReadAdviceJob(texts, machine), language);
}

std::variant<OutputFormat, UsageError> ReadJobFormat(const JobArguments& arguments)
{
    const std::string* format = arguments.Value(JobOption::Format);
    if (format == nullptr) return OutputFormat::Table;
    const bool list = arguments.command == JobCommand::Machines;
    constexpr std::pair<const char*, OutputFormat> kFormats[] = {{"table", OutputFormat::Table},
                                                                 {"tsv", OutputFormat::Tsv},
                                                                 {"csv", OutputFormat::Csv},
                                                                 {"json", OutputFormat::Json},
                                                                 {"html", OutputFormat::Html}};
    for (const auto& [name, value] : kFormats)
        if (*format == name && (!list || value == OutputFormat::Table || value == OutputFormat::Json)) return value;
    return Refused(JobOption::Format, "unknown format " + Quoted(*format) +
                                          (list ? " (use table or json)" : " (use table, tsv, csv, json or html)"));
}

std::variant<Language, UsageError> ReadJobLanguage(const JobArguments& arguments)
{
    const std::string* lang = arguments.Value(JobOption::Lang);
    if (lang == nullptr) return UserLanguage();
    if (*lang == "pl") return Language::Polish;
    if (*lang == "en") return Language::English;
    return Refused(JobOption::Lang, "unknown language " + Quoted(*lang) + " (use pl or en)");
}
