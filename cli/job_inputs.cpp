#include "exact_decimal_text.h"
#include "job_inputs.h"

#include <cmath>

#include "denominator_list.h"
#include "environment.h"
#include "exact_ratio.h"
#include "job_texts.h"
#include "list_problems.h"
#include "number_parsing.h"
#include "quoted.h"
#include "report_language.h"

namespace {

UsageError Refused(JobOption option, const std::string& what)
{
    return UsageError{std::string(ShownName(option)) + ": " + what};
}

UsageError Missing(JobOption option)
{
    return UsageError{"missing option " + std::string(ShownName(option))};
}

// A decimal greater than 0, with the exact value as typed.
std::variant<TypedNumber, UsageError> PositiveNumber(JobOption option, const std::string& text)
{
    double value = 0.0;
    switch (ParseDecimal(text, value)) {
    case NumberError::None: break;
    case NumberError::NotANumber: return Refused(option, Quoted(text) + " is not a number");
    case NumberError::TrailingGarbage: return Refused(option, Quoted(text) + " has characters after the number");
    case NumberError::OutOfRange: return Refused(option, Quoted(text) + " is out of the range of a double");
    }
    const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
    if (!exact || !std::isfinite(value)) return Refused(option, "must be a finite decimal number, got " + Quoted(text));
    if (!(value > 0.0)) return Refused(option, "must be greater than 0, got " + Quoted(text));
    return TypedNumber{value, *exact};
}

// A whole number from least to most.
std::variant<std::int32_t, UsageError> Whole(JobOption option, const std::string& text, std::int32_t least,
                                             std::int32_t most = INT32_MAX)
{
    std::int32_t value = 0;
    switch (ParseInt32(text, value)) {
    case NumberError::None: break;
    case NumberError::NotANumber: return Refused(option, Quoted(text) + " is not a number");
    case NumberError::TrailingGarbage: return Refused(option, Quoted(text) + " has characters after the number");
    case NumberError::OutOfRange: return Refused(option, Quoted(text) + " is outside the 32-bit integer range");
    }
    if (value < least || value > most)
        return Refused(option, "must be " +
                                   (most == INT32_MAX ? "at least " + std::to_string(least)
                                                      : "from " + std::to_string(least) + " to " + std::to_string(most)) +
                                   ", got " + Quoted(text));
    return value;
}

template <class Value>
const UsageError* ProblemOf(const std::variant<Value, UsageError>& read)
{
    return std::get_if<UsageError>(&read);
}

// The starts, 1 by default.
std::variant<std::int32_t, UsageError> Starts(const JobArguments& arguments)
{
    const std::string* text = arguments.Value(JobOption::Starts);
    return text ? Whole(JobOption::Starts, *text, 1) : std::variant<std::int32_t, UsageError>(1);
}

// The search's settings: the gears (options, else the machine's), places,
// best count, clearance (options, else the machine's) and pairs.
std::optional<UsageError> ReadSearchSettings(const JobArguments& arguments, const Machine* machine,
                                             JobSearchSettings& settings, bool placesRequired)
{
    const bool range = arguments.Given(JobOption::Min) || arguments.Given(JobOption::Max);
    if (range && arguments.Given(JobOption::Gears))
        return Refused(JobOption::Gears, "give either --gears or --min and --max, not both");
    if (const std::string* gears = arguments.Value(JobOption::Gears)) {
        auto list = ParseGearList(*gears);
        if (const auto* problem = std::get_if<GearListProblem>(&list)) return Refused(JobOption::Gears, DescribeProblem(*problem));
        settings.inventory = std::get<GearInventory>(std::move(list));
    } else if (range) {
        if (!arguments.Given(JobOption::Min)) return Missing(JobOption::Min);
        if (!arguments.Given(JobOption::Max)) return Missing(JobOption::Max);
        const auto lowest = Whole(JobOption::Min, *arguments.Value(JobOption::Min), 1);
        if (const auto* problem = ProblemOf(lowest)) return *problem;
        const auto highest = Whole(JobOption::Max, *arguments.Value(JobOption::Max), 1);
        if (const auto* problem = ProblemOf(highest)) return *problem;
        settings.inventory = GearInventory::Range(std::get<std::int32_t>(lowest), std::get<std::int32_t>(highest));
    } else if (machine && machine->gears) {
        settings.inventory = *machine->gears;
    } else {
        return UsageError{"missing option --gears (or --min and --max, or a --machine with gears)"};
    }
    if (settings.inventory.DistinctTeethCount() > GearInventory::kMaxDistinctTeeth)
        return Refused(arguments.Given(JobOption::Gears) ? JobOption::Gears : JobOption::Max,
                       "takes at most " + std::to_string(GearInventory::kMaxDistinctTeeth) + " tooth counts");
    if (const std::string* places = arguments.Value(JobOption::Places)) {
        std::int32_t value = 0;
        if (ParseInt32(*places, value) != NumberError::None)
            return Refused(JobOption::Places, Quoted(*places) + " is not a whole number");
        settings.decimalPlaces = value;
    } else if (placesRequired) {
        return Missing(JobOption::Places);
    }
    if (const std::string* best = arguments.Value(JobOption::Best)) {
        const auto count = Whole(JobOption::Best, *best, 1);
        if (const auto* problem = ProblemOf(count)) return *problem;
        settings.bestCount = std::get<std::int32_t>(count);
    }
    if (const std::string* clearance = arguments.Value(JobOption::Clearance)) {
        const auto teeth = Whole(JobOption::Clearance, *clearance, 0);
        if (const auto* problem = ProblemOf(teeth)) return *problem;
        settings.clearance = std::get<std::int32_t>(teeth);
    } else if (machine && machine->clearance) {
        settings.clearance = machine->clearance;
    }
    // Three-pair trains come with their own search: until then a job takes two.
    std::int32_t pairs = machine && machine->pairs ? *machine->pairs : 2;
    if (const std::string* given = arguments.Value(JobOption::Pairs)) {
        const auto count = Whole(JobOption::Pairs, *given, 2, 3);
        if (const auto* problem = ProblemOf(count)) return *problem;
        pairs = std::get<std::int32_t>(count);
    }
    if (pairs != 2)
        return Refused(arguments.Given(JobOption::Pairs) ? JobOption::Pairs : JobOption::Machine,
                       "three-pair trains are not available for this job yet; give --pairs 2");
    return std::nullopt;
}

// The thread options: one kind of thread as a list, starts, the leadscrew
// (options, else the machine's) and the fixed ratio.
std::optional<UsageError> ReadThreads(const JobArguments& arguments, const Machine* machine,
                                      std::vector<ThreadSize>& sizes, ThreadDrive& drive)
{
    constexpr std::pair<JobOption, ThreadKind> kKinds[] = {{JobOption::Pitch, ThreadKind::Pitch},
                                                           {JobOption::Tpi, ThreadKind::Tpi},
                                                           {JobOption::Module, ThreadKind::Module},
                                                           {JobOption::Dp, ThreadKind::DiametralPitch}};
    const std::pair<JobOption, ThreadKind>* chosen = nullptr;
    for (const auto& kind : kKinds) {
        if (!arguments.Given(kind.first)) continue;
        if (chosen != nullptr)
            return Refused(kind.first, std::string("cannot go with ") + ShownName(chosen->first) + ": give one kind of thread");
        chosen = &kind;
    }
    if (chosen == nullptr) return UsageError{"missing option --pitch, --tpi, --module or --dp"};
    auto list = ParseDenominatorList(*arguments.Value(chosen->first));
    if (const auto* problem = std::get_if<DenominatorListProblem>(&list)) {
        // The list reader speaks of M; here the items are threads.
        std::string words = DescribeProblem(*problem);
        if (problem->kind == DenominatorListProblem::Kind::NotPositive) words = "every value must be greater than 0, got " + Quoted(problem->item);
        if (problem->kind == DenominatorListProblem::Kind::Empty) words = "the list is empty";
        return Refused(chosen->first, words);
    }
    for (const TypedNumber& value : std::get<std::vector<TypedNumber>>(list)) sizes.push_back(ThreadSize{chosen->second, value});

    const auto starts = Starts(arguments);
    if (const auto* problem = ProblemOf(starts)) return *problem;
    drive.starts = std::get<std::int32_t>(starts);

    if (arguments.Given(JobOption::Leadscrew) && arguments.Given(JobOption::LeadscrewTpi))
        return Refused(JobOption::LeadscrewTpi, "cannot go with --leadscrew: give the leadscrew once");
    for (const JobOption option : {JobOption::Leadscrew, JobOption::LeadscrewTpi}) {
        if (const std::string* text = arguments.Value(option)) {
            const auto lead = PositiveNumber(option, *text);
            if (const auto* problem = ProblemOf(lead)) return *problem;
            drive.leadscrew = Leadscrew{option == JobOption::LeadscrewTpi, std::get<TypedNumber>(lead)};
        }
    }
    if (!arguments.Given(JobOption::Leadscrew) && !arguments.Given(JobOption::LeadscrewTpi)) {
        if (!machine || !machine->leadscrew)
            return UsageError{"missing option --leadscrew or --leadscrew-tpi (or a --machine with a leadscrew)"};
        drive.leadscrew = *machine->leadscrew;
    }
    if (const std::string* fixed = arguments.Value(JobOption::Fixed)) {
        const std::size_t slash = fixed->find('/');
        const std::string numerator = fixed->substr(0, slash);
        const auto top = PositiveNumber(JobOption::Fixed, numerator);
        if (const auto* problem = ProblemOf(top)) return *problem;
        drive.fixedNumerator = std::get<TypedNumber>(top);
        if (slash != std::string::npos) {
            const auto bottom = PositiveNumber(JobOption::Fixed, fixed->substr(slash + 1));
            if (const auto* problem = ProblemOf(bottom)) return *problem;
            drive.fixedDenominator = std::get<TypedNumber>(bottom);
        }
    }
    return std::nullopt;
}

// D°M'S" or "D M S" (minutes and seconds optional, D and M whole, S a decimal
// below 60), or a decimal number of degrees.
std::optional<HelixAngle> ParseAngle(const std::string& text)
{
    double value = 0.0;
    if (ParseDecimal(text, value) == NumberError::None) {
        const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
        if (!exact) return std::nullopt;
        return HelixAngle{value, exact->negative == false && exact->digits == "3" && exact->exponent == 1};
    }
    // Split into up to three numbers at the marks or blanks.
    std::vector<std::string> parts(1);
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = std::string_view(text).substr(at);
        std::size_t mark = 0;
        for (const char* sign : {"\u00b0", "\u00ba", "\u2032", "\u2033", "'", "\"", " "})
            if (rest.substr(0, std::char_traits<char>::length(sign)) == sign) mark = std::char_traits<char>::length(sign);
        if (mark == 0) {
            parts.back() += text[at++];
            continue;
        }
        if (!parts.back().empty()) parts.emplace_back();
        at += mark;
    }
    if (parts.back().empty()) parts.pop_back();
    if (parts.empty() || parts.size() > 3) return std::nullopt;
    std::int32_t degrees = 0, minutes = 0;
    double seconds = 0.0;
    if (ParseInt32(parts[0], degrees) != NumberError::None) return std::nullopt;
    if (parts.size() > 1 && (ParseInt32(parts[1], minutes) != NumberError::None || minutes < 0 || minutes >= 60))
        return std::nullopt;
    std::optional<ExactDecimal> exactSeconds = ParseExactDecimal("0");
    if (parts.size() > 2) {
        exactSeconds = ParseExactDecimal(parts[2]);
        if (ParseDecimal(parts[2], seconds) != NumberError::None || !exactSeconds || !(seconds >= 0.0) || seconds >= 60.0)
            return std::nullopt;
    }
    const bool thirty = degrees == 30 && minutes == 0 && exactSeconds->digits.empty();
    return HelixAngle{degrees + minutes / 60.0 + seconds / 3600.0, thirty};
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
    auto machines = LoadMachines(*path);
    if (const auto* problem = std::get_if<MachineFileProblem>(&machines))
        return UsageError{DescribeMachineProblem(*problem, *path, language)};
    return std::get<std::vector<Machine>>(std::move(machines));
}

std::variant<std::optional<Machine>, UsageError> ChosenMachine(const JobArguments& arguments, Language language)
{
    auto machines = ReadMachinesFile(arguments, language);
    if (const auto* problem = std::get_if<UsageError>(&machines)) return *problem;
    const std::string* name = arguments.Value(JobOption::Machine);
    if (name == nullptr) return std::optional<Machine>{};
    const Machine* machine = FindMachine(std::get<std::vector<Machine>>(machines), *name);
    if (machine == nullptr)
        return Refused(JobOption::Machine, DescribeUnknownMachine(*name, MachinesFilePath(arguments).value_or("machines.json"), language));
    return std::optional<Machine>(*machine);
}

std::variant<ThreadChartInputs, UsageError> ReadThreadInputs(const JobArguments& arguments, const Machine* machine)
{
    ThreadChartInputs inputs;
    if (auto problem = ReadThreads(arguments, machine, inputs.sizes, inputs.drive)) return *problem;
    if (const std::string* length = arguments.Value(JobOption::Length)) {
        const auto read = PositiveNumber(JobOption::Length, *length);
        if (const auto* problem = ProblemOf(read)) return *problem;
        inputs.length = std::get<TypedNumber>(read).value;
    }
    if (auto problem = ReadSearchSettings(arguments, machine, inputs.search, true)) return *problem;
    return inputs;
}

std::variant<HelixChartInputs, UsageError> ReadHelixInputs(const JobArguments& arguments, const Machine* machine)
{
    HelixChartInputs inputs;
    HelixJob& job = inputs.job;
    if (const std::string* constant = arguments.Value(JobOption::Constant)) {
        const auto read = PositiveNumber(JobOption::Constant, *constant);
        if (const auto* problem = ProblemOf(read)) return *problem;
        job.constant = std::get<TypedNumber>(read);
    } else if (machine && machine->differentialConstant) {
        job.constant = *machine->differentialConstant;
    } else {
        return UsageError{"missing option --constant (or a --machine with a differential constant)"};
    }
    const std::string* module = arguments.Value(JobOption::Module);
    if (module == nullptr) return Missing(JobOption::Module);
    const auto read = PositiveNumber(JobOption::Module, *module);
    if (const auto* problem = ProblemOf(read)) return *problem;
    job.normalModule = std::get<TypedNumber>(read);
    const std::string* angle = arguments.Value(JobOption::Angle);
    if (angle == nullptr) return Missing(JobOption::Angle);
    const std::optional<HelixAngle> beta = ParseAngle(*angle);
    if (!beta)
        return Refused(JobOption::Angle, "give degrees as a decimal, or as 20°30'15\" or \"20 30 15\", got " + Quoted(*angle));
    if (!(beta->degrees > 0.0 && beta->degrees < 90.0))
        return Refused(JobOption::Angle, "must lie between 0 and 90 degrees (both excluded), got " + Quoted(*angle));
    job.angle = *beta;
    const auto starts = Starts(arguments);
    if (const auto* problem = ProblemOf(starts)) return *problem;
    job.starts = std::get<std::int32_t>(starts);
    if (const std::string* teeth = arguments.Value(JobOption::Teeth)) {
        const auto count = Whole(JobOption::Teeth, *teeth, 1);
        if (const auto* problem = ProblemOf(count)) return *problem;
        job.teeth = std::get<std::int32_t>(count);
    }
    if (auto problem = ReadSearchSettings(arguments, machine, inputs.search, true)) return *problem;
    return inputs;
}

std::variant<AdviceRequest, UsageError> ReadAdviceInputs(const JobArguments& arguments, const Machine* machine)
{
    AdviceRequest request;
    AdviceInputs& inputs = request.inputs;
    const bool index = arguments.Given(JobOption::Numerator) || arguments.Given(JobOption::Denominator);
    // -M alone takes L from the machine's index constant.
    if (index) {
        for (const JobOption thread : {JobOption::Pitch, JobOption::Tpi, JobOption::Module, JobOption::Dp})
            if (arguments.Given(thread))
                return Refused(thread, "cannot go with -L and -M: give an index chart or threads");
        const std::string* m = arguments.Value(JobOption::Denominator);
        if (m == nullptr) return Missing(JobOption::Denominator);
        std::variant<TypedNumber, UsageError> numerator = Missing(JobOption::Numerator);
        if (const std::string* l = arguments.Value(JobOption::Numerator)) numerator = PositiveNumber(JobOption::Numerator, *l);
        else if (machine && machine->indexConstant) numerator = *machine->indexConstant;
        if (const auto* problem = ProblemOf(numerator)) return *problem;
        auto list = ParseDenominatorList(*m);
        if (const auto* problem = std::get_if<DenominatorListProblem>(&list))
            return Refused(JobOption::Denominator, DescribeProblem(*problem));
        const auto starts = Starts(arguments);
        if (const auto* problem = ProblemOf(starts)) return *problem;
        const TypedNumber perStart = std::get<TypedNumber>(numerator);
        for (const TypedNumber& denominator : std::get<std::vector<TypedNumber>>(list)) {
            request.denominators.push_back(denominator.value);
            inputs.jobs.push_back(IndexTarget(perStart, std::get<std::int32_t>(starts), denominator));
        }
    } else {
        ThreadDrive drive;
        if (auto problem = ReadThreads(arguments, machine, request.threads, drive)) return *problem;
        for (const ThreadSize& size : request.threads) inputs.jobs.push_back(ThreadTarget(size, drive));
    }
    if (!arguments.Given(JobOption::Gears) && !(machine && machine->gears))
        return UsageError{"missing option --gears (the gears owned, or a --machine with gears)"};
    if (auto problem = ReadSearchSettings(arguments, machine, inputs.owned, false)) return *problem;
    if (const std::string* buy = arguments.Value(JobOption::Buy)) {
        const auto count = Whole(JobOption::Buy, *buy, 1, 2);
        if (const auto* problem = ProblemOf(count)) return *problem;
        inputs.buy = std::get<std::int32_t>(count);
    }
    if (const std::string* candidates = arguments.Value(JobOption::Candidates)) {
        const std::size_t dots = candidates->find("..");
        std::int32_t lowest = 0, highest = 0;
        if (dots == std::string::npos || ParseInt32(candidates->substr(0, dots), lowest) != NumberError::None ||
            ParseInt32(candidates->substr(dots + 2), highest) != NumberError::None || lowest < 1)
            return Refused(JobOption::Candidates, "give a range A..B of whole numbers of at least 1, got " + Quoted(*candidates));
        if (highest < lowest) return Refused(JobOption::Candidates, "the range " + Quoted(*candidates) + " runs from high to low");
        inputs.lowestCandidate = lowest;
        inputs.highestCandidate = highest;
    }
    if (AdviceInventory(inputs).DistinctTeethCount() > GearInventory::kMaxDistinctTeeth)
        return Refused(JobOption::Candidates, "the gears owned and the candidates make more than " +
                                                  std::to_string(GearInventory::kMaxDistinctTeeth) + " tooth counts");
    return request;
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
