#include "cli_options.h"

#include <array>
#include <cmath>

#include "closest_sets.h"
#include "denominator_list.h"
#include "exact_decimal_text.h"
#include "gear_list.h"
#include "input_problem_texts.h"
#include "job_inputs.h"
#include "list_items.h"
#include "list_problems.h"
#include "machine_options.h"
#include "number_parsing.h"
#include "quoted.h"
#include "report_language.h"
#include "train_index.h"

namespace {

// Which commands write a format.
enum FormatMask : unsigned { kSearch = 1, kCheck = 2, kChart = 4, kAll = 7 };

unsigned MaskOf(CliAction action)
{
    return action == CliAction::Check ? kCheck : action == CliAction::Chart ? kChart : kSearch;
}

UsageError Error(Option option, const std::string& what)
{
    return UsageError{std::string(ShownName(option)) + ": " + what};
}

std::optional<UsageError> NumberProblem(Option option, std::string_view text, NumberError error)
{
    const std::string quoted = Quoted(text);
    switch (error) {
    case NumberError::None:
        return std::nullopt;
    case NumberError::NotANumber:
        return Error(option, quoted + " is not a number");
    case NumberError::TrailingGarbage:
        return Error(option, quoted + " has characters after the number");
    case NumberError::OutOfRange:
        break;
    }
    return Error(option, quoted + (option == Option::Numerator || option == Option::Denominator
                                       ? " is out of the range of a double"
                                       : " is outside the 32-bit integer range"));
}

// A whole number of at least least.
std::optional<UsageError> ApplyCount(Option option, std::string_view value, std::int32_t least,
                                     std::int32_t& count)
{
    if (auto problem = NumberProblem(option, value, ParseInt32(value, count))) return problem;
    if (count < least)
        return Error(option, (least == 0 ? "must be 0 or more, got " : "must be greater than 0, got ") + Quoted(value));
    return std::nullopt;
}

std::optional<UsageError> ApplyFormat(Option option, std::string_view value, CliOptions& options)
{
    struct Known {
        const char* name;
        OutputFormat format;
        unsigned commands;
    };
    constexpr Known kFormats[] = {{"table", OutputFormat::Table, kAll},
                                  {"tsv", OutputFormat::Tsv, kSearch | kChart},
                                  {"csv", OutputFormat::Csv, kSearch | kChart},
                                  {"json", OutputFormat::Json, kAll},
                                  {"html", OutputFormat::Html, kChart}};
    std::string names;
    for (const Known& known : kFormats) {
        if ((known.commands & MaskOf(options.action)) == 0) continue;
        if (value == known.name) {
            options.format = known.format;
            return std::nullopt;
        }
        names += names.empty() ? "" : ", ";
        names += known.name;
    }
    const size_t last = names.rfind(", ");
    if (last != std::string::npos) names.replace(last, 2, " or ");
    return Error(option, "unknown format " + Quoted(value) + " (use " + names + ")");
}

// Four counts for a set, six for a three-pair train.
std::optional<UsageError> ApplySet(Option option, std::string_view value, CliOptions& options)
{
    const auto items = SplitListItems(value);
    const auto* counts = std::get_if<std::vector<std::string_view>>(&items);
    std::int32_t teeth[6] = {};
    bool good = counts != nullptr && (counts->size() == 4 || counts->size() == 6);
    for (size_t at = 0; good && at < counts->size(); ++at)
        good = ParseInt32((*counts)[at], teeth[at]) == NumberError::None && teeth[at] >= 1;
    if (!good)
        return Error(option, "give four tooth counts A,B,C,D or six A,B,C,D,E,F, each at least 1, got " + Quoted(value));
    if (counts->size() == 6)
        options.train = GearTrain{double(teeth[0]), double(teeth[1]), double(teeth[2]), double(teeth[3]),
                                  double(teeth[4]), double(teeth[5]), 0.0};
    else
        options.set = GearSet{double(teeth[0]), double(teeth[1]), double(teeth[2]), double(teeth[3]), 0.0};
    return std::nullopt;
}

// Where table keeps an option's text for the chart's reader; nullptr: not one of its inputs.
std::optional<std::string>* ChartTextOf(Option option, ChartInputTexts& texts)
{
    switch (option) {
    case Option::Numerator: return &texts.numeratorL;
    case Option::Denominator: return &texts.denominators;
    case Option::Min: return &texts.lowest;
    case Option::Max: return &texts.highest;
    case Option::Gears: return &texts.gearList;
    case Option::Places: return &texts.places;
    case Option::Closest: return &texts.closest;
    case Option::Best: return &texts.best;
    case Option::Clearance: return &texts.clearance;
    case Option::Pairs: return &texts.pairs;
    default: return nullptr;
    }
}

// A chart's inputs, read all at once by the reader the chart window uses.
std::optional<UsageError> ReadChart(const ChartInputTexts& texts, const CommandLine& line, CliOptions& options)
{
    auto read = ReadChartInputs(texts);
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) return InputRefusal(*problem, line, options.language);
    options.chart = std::move(std::get<ChartInputs>(read));
    return std::nullopt;
}

// Applies one option's value; an error message when the value is refused.
std::optional<UsageError> Apply(Option option, std::string_view value, CliOptions& options)
{
    SearchParams& search = options.search;
    switch (option) {
    case Option::Numerator:
        if (auto problem = NumberProblem(option, value, ParseDecimal(value, search.numeratorL))) return problem;
        options.exactL = ParseExactDecimal(value);
        return std::nullopt;
    case Option::Denominator: {
        if (auto problem = NumberProblem(option, value, ParseDecimal(value, search.denominatorM))) return problem;
        // Written so that NaN, which compares false, is refused too.
        if (!(search.denominatorM > 0.0))
            return Error(option, "must be greater than 0, got " + Quoted(value));
        options.exactM = ParseExactDecimal(value);
        return std::nullopt;
    }
    case Option::Min:
        return ApplyCount(option, value, 1, search.minTeeth);
    case Option::Max:
        return NumberProblem(option, value, ParseInt32(value, search.maxTeeth));
    case Option::Places:
        return NumberProblem(option, value, ParseInt32(value, search.decimalPlaces));
    case Option::Format:
        return ApplyFormat(option, value, options);
    case Option::Report:
        if (value.empty()) return Error(option, "the file name is empty");
        options.reportPath = std::string(value);
        return std::nullopt;
    case Option::Lang:
        if (value == "pl") options.language = Language::Polish;
        else if (value == "en") options.language = Language::English;
        else return Error(option, "unknown language " + Quoted(value) + " (use pl or en)");
        return std::nullopt;
    case Option::Gears: {
        auto list = ParseGearList(value);
        if (const auto* problem = std::get_if<GearListProblem>(&list)) return Error(option, DescribeProblem(*problem));
        options.gears = std::move(std::get<GearInventory>(list));
        return std::nullopt;
    }
    case Option::Sort:
        if (value == "search") options.order = SetOrder::Search;
        else if (value == "deviation") options.order = SetOrder::Deviation;
        else return Error(option, "unknown order " + Quoted(value) + " (use search or deviation)");
        return std::nullopt;
    case Option::Best:
    case Option::Closest: {
        std::int32_t count = 0;
        if (auto problem = ApplyCount(option, value, 1, count)) return problem;
        (option == Option::Best ? options.best : options.closest) = count;
        return std::nullopt;
    }
    case Option::Clearance: {
        std::int32_t clearance = 0;
        if (auto problem = ApplyCount(option, value, 0, clearance)) return problem;
        options.clearance = clearance;
        return std::nullopt;
    }
    case Option::Set:
        return ApplySet(option, value, options);
    case Option::Pairs:
        if (value == "2") options.pairs = 2;
        else if (value == "3") options.pairs = 3;
        else return Error(option, "must be 2 or 3, got " + Quoted(value));
        return std::nullopt;
    default:
        // The machine's options are read once every value is (TakeChosenMachine).
        break;
    }
    return std::nullopt;
}

std::optional<UsageError> Missing(const CommandLine& line, std::initializer_list<Option> required)
{
    for (Option option : required)
        if (!line.Given(option)) return UsageError{"missing option " + std::string(ShownName(option))};
    return std::nullopt;
}

// Whether the tables a search over these counts needs stay within their limits:
// those of three-pair trains, and the pairs of counts of the closest sets.
std::optional<UsageError> CheckTables(const CliOptions& options)
{
    const GearInventory gears = options.Inventory();
    const Option counts = options.gears ? Option::Gears : Option::Max;
    const std::int64_t distinct = gears.DistinctTeethCount();
    if (options.pairs == 3 && !TrainIndex::Fits(gears))
        return Error(counts, ThreePairTablesWords(distinct, Language::English));
    if (options.closest && !ClosestSetsFit(*options.closest, options.pairs))
        return Error(Option::Closest, ClosestSetsWords(*options.closest, options.pairs, Language::English));
    if (options.pairs == 2 && options.closest && distinct > GearInventory::kMaxDistinctTeeth)
        return Error(counts, "--closest takes at most " + std::to_string(GearInventory::kMaxDistinctTeeth) +
                                 " tooth counts, got " + std::to_string(distinct));
    return std::nullopt;
}

// What the options ask for as a whole, once each has been read.
std::optional<UsageError> CheckTogether(const CommandLine& line, const ChartInputTexts& chartTexts, CliOptions& options)
{
    auto given = [&](Option option) { return line.Given(option); };
    if (options.action == CliAction::Chart) {
        if (given(Option::Gears) && (given(Option::Min) || given(Option::Max)))
            return Error(Option::Gears, "give either --gears or --min and --max, not both");
        if (given(Option::Places) && given(Option::Closest))
            return Error(Option::Closest, "give either --places or --closest, not both");
        if (given(Option::Best) && given(Option::Closest))
            return Error(Option::Best, "cannot go with --closest, which keeps the closest sets already");
        return ReadChart(chartTexts, line, options);
    }
    if (options.action == CliAction::Check) {
        if (auto missing = Missing(line, {Option::Numerator, Option::Denominator, Option::Set})) return missing;
        if (!given(Option::Places)) options.search.decimalPlaces = 5;
        if (given(Option::Pairs) && (options.pairs == 3) != options.train.has_value())
            return Error(Option::Set, options.pairs == 3 ? "give six tooth counts with --pairs 3"
                                                           : "give four tooth counts with --pairs 2");
        if (options.train) options.pairs = 3;
    } else {
        if (auto missing = Missing(line, {Option::Numerator, Option::Denominator})) return missing;
        if (given(Option::Gears) && (given(Option::Min) || given(Option::Max)))
            return Error(Option::Gears, "give either --gears or --min and --max, not both");
        if (!given(Option::Gears))
            if (auto missing = Missing(line, {Option::Min, Option::Max})) return missing;
        if (given(Option::Places) && given(Option::Closest))
            return Error(Option::Closest, "give either --places or --closest, not both");
        if (!given(Option::Closest))
            if (auto missing = Missing(line, {Option::Places})) return missing;
        if (auto problem = CheckTables(options)) return problem;
    }
    options.pairsGiven = given(Option::Pairs);
    if (options.best && options.closest)
        return Error(Option::Best, "cannot go with --closest, which keeps the closest sets already");
    if (options.action == CliAction::Search) {
        // An infinity would search for the target 0 or infinity; checks and charts
        // refuse it with the same words.
        if (!std::isfinite(options.search.numeratorL))
            return Error(Option::Numerator, "must be a finite decimal number");
        if (!std::isfinite(options.search.denominatorM))
            return Error(Option::Denominator, "must be a finite decimal number");
        // The window's report names a range of counts and lists every set in the
        // search's order: it has no place for these.
        for (Option id : {Option::Gears, Option::Sort, Option::Best, Option::Clearance, Option::Closest})
            if (given(Option::Report) && given(id))
                return Error(Option::Report, "cannot be given with " + std::string(ShownName(id)) +
                                                   ", which the window's report cannot describe");
        if (given(Option::Report) && options.pairs == 3)
            return Error(Option::Report, "cannot be given with --pairs 3, which the window's report cannot describe");
        if (options.best && given(Option::Sort) && options.order == SetOrder::Search)
            return Error(Option::Sort, "search order cannot go with --best, which takes the sets of least deviation");
        // The closest sets, as the best, come by deviation unless --sort says otherwise.
        if (options.best || (options.closest && !given(Option::Sort))) options.order = SetOrder::Deviation;
        return std::nullopt;
    }
    // Checks say which sets are exact: L and M must be plain decimals.
    if (!options.exactL) return Error(Option::Numerator, "must be a finite decimal number");
    if (!options.exactM) return Error(Option::Denominator, "must be a finite decimal number");
    return std::nullopt;
}

}  // namespace

std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments)
{
    auto [command, rest] = CommandOf(arguments);
    // The jobs have their own runner: here their word is no option.
    if (IsJob(command)) {
        command = Command::Search;
        rest = arguments;
    }
    CliOptions options;
    options.action = command == Command::Check ? CliAction::Check : command == Command::Table ? CliAction::Chart
                                                                                               : CliAction::Search;
    ChartInputTexts chartTexts;
    // Each value is read as it comes (a chart's all at once by the chart's reader).
    const auto apply = [&](Option option, std::string_view value) -> std::optional<UsageError> {
        std::optional<std::string>* chartText = command == Command::Table ? ChartTextOf(option, chartTexts) : nullptr;
        if (chartText == nullptr) return Apply(option, value, options);
        *chartText = std::string(value);
        return std::nullopt;
    };
    auto read = ReadCommandLine(command, rest, apply);
    if (auto* error = std::get_if<UsageError>(&read)) return std::move(*error);
    CommandLine& line = std::get<CommandLine>(read);
    if (line.help || line.version) {
        options.action = line.help ? CliAction::Help : CliAction::Version;
        return options;
    }
    const std::size_t typed = line.values.size();
    if (auto problem = TakeChosenMachine(line, options.language.value_or(UserLanguage()))) return *problem;
    for (std::size_t at = typed; at < line.values.size(); ++at)
        if (auto problem = apply(line.values[at].first, line.values[at].second)) return *problem;
    if (auto problem = CheckTogether(line, chartTexts, options)) return *problem;
    return options;
}

const char* UsageText()
{
    return "Usage: zembix-cli -L VALUE -M VALUE --min N --max N --places N\n"
           "                  [--format table|tsv|csv|json] [--report FILE] [--lang pl|en]\n"
           "       zembix-cli -L VALUE -M VALUE (--min N --max N | --gears LIST) --places N\n"
           "                  [--sort search|deviation] [--best K] [--clearance K]\n"
           "                  [--format table|tsv|csv|json] [--lang pl|en]\n"
           "       zembix-cli -L VALUE -M VALUE (--min N --max N | --gears LIST)\n"
           "                  (--places N | --closest K) [--pairs 2|3] [--sort search|deviation]\n"
           "                  [--best K] [--clearance K] [--format table|tsv|csv|json] [--lang pl|en]\n"
           "       zembix-cli check -L VALUE -M VALUE --set A,B,C,D[,E,F] [--pairs 2|3] [--places N]\n"
           "                  [--clearance K] [--format table|json] [--lang pl|en]\n"
           "       zembix-cli table -L VALUE -M LIST (--min N --max N | --gears LIST) (--places N | --closest K)\n"
           "                  [--pairs 2|3] [--best K] [--clearance K] [--format table|tsv|csv|json|html]\n"
           "                  [--lang pl|en]\n"
           "       zembix-cli thread|helix|advise|machines ...  (see zembix-cli COMMAND --help)\n"
           "\n"
           "Finds every set of change gears a, b, c, d (a <= c, b <= d) with tooth counts\n"
           "from --min to --max whose ratio ((a / b) * c) / d differs from L / M by less\n"
           "than one tenth to the power of --places.\n"
           "\n"
           "  -L, --numerator VALUE    L, the machine constant ('.' or ',' as decimal separator)\n"
           "  -M, --denominator VALUE  M, the number of teeth to cut; greater than 0\n"
           "      --min N              lowest tooth count of the change gears; greater than 0\n"
           "      --max N              highest tooth count (below --min: no sets)\n"
           "      --places N           decimal places of accuracy, 1 to 10 (others are clamped)\n"
           "      --format FORMAT      table (default), tsv, csv or json\n"
           "      --report FILE        also write the report file, as the window's Save does\n"
           "      --lang pl|en         language of the report and of the table's count line\n"
           "                           (default: Polish under a Polish locale, else English)\n"
           "      --gears LIST         the gears the shop owns, instead of --min and --max:\n"
           "                           N, NxK (K gears of N teeth) or A-B or A..B (one of each),\n"
           "                           separated by commas or blanks, e.g. '20-24, 25x2, 127'\n"
           "      --sort ORDER         search (default: the window's order) or deviation\n"
           "      --best K             only the K sets of least deviation\n"
           "      --clearance K        only sets that can be mounted with K teeth to spare\n"
           "      --pairs 2|3          sets of two pairs (default) or trains of three pairs\n"
           "                           a, b, c, d, e, f: drivers a, c, e, driven b, d, f\n"
           "      --closest K          the K sets closest to L / M, in place of --places\n"
           "      --machine NAME       a machine of machines.json fills what is not given: -L\n"
           "                           (its index constant times --starts K), the gears, the clearance\n"
           "      --machines FILE      the machines file to read instead of the user's own\n"
           "  -h, --help               show this text\n"
           "      --version            show the version\n"
           "\n"
           "check tells what one set does: its ratio and deviation, whether it is accepted\n"
           "at --places (5 if not given), the most places it meets, whether it is exact, and\n"
           "with --clearance how it mounts. --set takes the four counts (or a train's six)\n"
           "in any order.\n"
           "\n"
           "table makes a change-gear chart: for each M of the LIST (numbers with '.', or\n"
           "ranges A..B or A-B, separated by commas or blanks) the number of sets, how\n"
           "many are exact, and the best --best (default 1); with --pairs 3 trains of\n"
           "three pairs. html is a page to print.\n"
           "\n"
           "thread, helix and advise compute a lathe's threading train, a hobber's\n"
           "differential train and which gear to buy; machines lists the machines of\n"
           "machines.json, whose --machine NAME fills what their options leave out.\n"
           "\n"
           "Exit status: 0 done, 1 the report could not be written, 2 bad usage,\n"
           "130 cancelled with Ctrl+C (the sets found so far are printed).\n";
}
