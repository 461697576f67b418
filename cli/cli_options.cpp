#include "cli_options.h"

#include <array>
#include <bitset>
#include <cmath>

#include "closest_sets.h"
#include "denominator_list.h"
#include "exact_decimal_text.h"
#include "gear_list.h"
#include "input_problem_texts.h"
#include "list_items.h"
#include "list_problems.h"
#include "number_parsing.h"
#include "quoted.h"
#include "train_index.h"

namespace {

enum class OptionId {
    Numerator, Denominator, Min, Max, Places, Format, Report, Lang,
    Gears, Sort, Best, Clearance, Set, Pairs, Closest, Help, Version
};

// Which commands take an option.
enum CommandMask : unsigned { kSearch = 1, kCheck = 2, kChart = 4, kAll = 7 };

struct OptionEntry {
    OptionId id;
    const char* shortName;  // nullptr: long form only
    const char* longName;
    const char* shownName;  // how messages name it
    bool takesValue;
    unsigned commands;
};

constexpr std::array<OptionEntry, 17> kOptions{{
    {OptionId::Numerator, "-L", "--numerator", "-L/--numerator", true, kAll},
    {OptionId::Denominator, "-M", "--denominator", "-M/--denominator", true, kAll},
    {OptionId::Min, nullptr, "--min", "--min", true, kSearch | kChart},
    {OptionId::Max, nullptr, "--max", "--max", true, kSearch | kChart},
    {OptionId::Places, nullptr, "--places", "--places", true, kAll},
    {OptionId::Format, nullptr, "--format", "--format", true, kAll},
    {OptionId::Report, nullptr, "--report", "--report", true, kSearch},
    {OptionId::Lang, nullptr, "--lang", "--lang", true, kAll},
    {OptionId::Gears, nullptr, "--gears", "--gears", true, kSearch | kChart},
    {OptionId::Sort, nullptr, "--sort", "--sort", true, kSearch},
    {OptionId::Best, nullptr, "--best", "--best", true, kSearch | kChart},
    {OptionId::Clearance, nullptr, "--clearance", "--clearance", true, kAll},
    {OptionId::Set, nullptr, "--set", "--set", true, kCheck},
    {OptionId::Pairs, nullptr, "--pairs", "--pairs", true, kAll},
    {OptionId::Closest, nullptr, "--closest", "--closest", true, kSearch | kChart},
    {OptionId::Help, "-h", "--help", "--help", false, kAll},
    {OptionId::Version, nullptr, "--version", "--version", false, kAll},
}};

// Options are looked up and marked as seen by their id.
constexpr bool InIdOrder()
{
    for (size_t index = 0; index < kOptions.size(); ++index)
        if (static_cast<size_t>(kOptions[index].id) != index) return false;
    return true;
}
static_assert(InIdOrder());

using Seen = std::bitset<kOptions.size()>;

const OptionEntry& EntryOf(OptionId id)
{
    return kOptions[static_cast<size_t>(id)];
}

unsigned MaskOf(CliAction action)
{
    return action == CliAction::Check ? kCheck : action == CliAction::Chart ? kChart : kSearch;
}

const char* CommandName(CliAction action)
{
    return action == CliAction::Check ? "check" : action == CliAction::Chart ? "table" : "a search";
}

UsageError Error(const OptionEntry& option, const std::string& what)
{
    return UsageError{std::string(option.shownName) + ": " + what};
}

UsageError Error(OptionId id, const std::string& what)
{
    return Error(EntryOf(id), what);
}

std::optional<UsageError> NumberProblem(const OptionEntry& option, std::string_view text, NumberError error)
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
    return Error(option, quoted + (option.id == OptionId::Numerator || option.id == OptionId::Denominator
                                       ? " is out of the range of a double"
                                       : " is outside the 32-bit integer range"));
}

// A whole number of at least least.
std::optional<UsageError> ApplyCount(const OptionEntry& option, std::string_view value, std::int32_t least,
                                     std::int32_t& count)
{
    if (auto problem = NumberProblem(option, value, ParseInt32(value, count))) return problem;
    if (count < least)
        return Error(option, (least == 0 ? "must be 0 or more, got " : "must be greater than 0, got ") + Quoted(value));
    return std::nullopt;
}

std::optional<UsageError> ApplyFormat(const OptionEntry& option, std::string_view value, CliOptions& options)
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
std::optional<UsageError> ApplySet(const OptionEntry& option, std::string_view value, CliOptions& options)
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
std::optional<std::string>* ChartTextOf(OptionId id, ChartInputTexts& texts)
{
    switch (id) {
    case OptionId::Numerator: return &texts.numeratorL;
    case OptionId::Denominator: return &texts.denominators;
    case OptionId::Min: return &texts.lowest;
    case OptionId::Max: return &texts.highest;
    case OptionId::Gears: return &texts.gearList;
    case OptionId::Places: return &texts.places;
    case OptionId::Closest: return &texts.closest;
    case OptionId::Best: return &texts.best;
    case OptionId::Clearance: return &texts.clearance;
    case OptionId::Pairs: return &texts.pairs;
    default: return nullptr;
    }
}

OptionId OptionOf(InputField field)
{
    switch (field) {
    case InputField::L: return OptionId::Numerator;
    case InputField::MList: return OptionId::Denominator;
    case InputField::Lowest: return OptionId::Min;
    case InputField::Highest: return OptionId::Max;
    case InputField::GearList: return OptionId::Gears;
    case InputField::Places: return OptionId::Places;
    case InputField::Closest: return OptionId::Closest;
    case InputField::Best: return OptionId::Best;
    case InputField::Pairs: return OptionId::Pairs;
    case InputField::Clearance: break;
    }
    return OptionId::Clearance;
}

// A chart's inputs, read all at once by the reader the chart window uses.
std::optional<UsageError> ReadChart(const ChartInputTexts& texts, CliOptions& options)
{
    auto read = ReadChartInputs(texts);
    if (const auto* problem = std::get_if<InputProblem>(&read)) {
        const char* name = EntryOf(OptionOf(problem->field)).shownName;
        return UsageError{OptionProblemText(*problem, name, Language::English),
                          OptionProblemText(*problem, name, Language::Polish), options.language};
    }
    options.chart = std::move(std::get<ChartInputs>(read));
    return std::nullopt;
}

// Applies one option's value; an error message when the value is refused.
std::optional<UsageError> Apply(const OptionEntry& option, std::string_view value, CliOptions& options)
{
    SearchParams& search = options.search;
    switch (option.id) {
    case OptionId::Numerator:
        if (auto problem = NumberProblem(option, value, ParseDecimal(value, search.numeratorL))) return problem;
        options.exactL = ParseExactDecimal(value);
        return std::nullopt;
    case OptionId::Denominator: {
        if (auto problem = NumberProblem(option, value, ParseDecimal(value, search.denominatorM))) return problem;
        // Written so that NaN, which compares false, is refused too.
        if (!(search.denominatorM > 0.0))
            return Error(option, "must be greater than 0, got " + Quoted(value));
        options.exactM = ParseExactDecimal(value);
        return std::nullopt;
    }
    case OptionId::Min:
        return ApplyCount(option, value, 1, search.minTeeth);
    case OptionId::Max:
        return NumberProblem(option, value, ParseInt32(value, search.maxTeeth));
    case OptionId::Places:
        return NumberProblem(option, value, ParseInt32(value, search.decimalPlaces));
    case OptionId::Format:
        return ApplyFormat(option, value, options);
    case OptionId::Report:
        if (value.empty()) return Error(option, "the file name is empty");
        options.reportPath = std::string(value);
        return std::nullopt;
    case OptionId::Lang:
        if (value == "pl") options.language = Language::Polish;
        else if (value == "en") options.language = Language::English;
        else return Error(option, "unknown language " + Quoted(value) + " (use pl or en)");
        return std::nullopt;
    case OptionId::Gears: {
        auto list = ParseGearList(value);
        if (const auto* problem = std::get_if<GearListProblem>(&list)) return Error(option, DescribeProblem(*problem));
        options.gears = std::move(std::get<GearInventory>(list));
        return std::nullopt;
    }
    case OptionId::Sort:
        if (value == "search") options.order = SetOrder::Search;
        else if (value == "deviation") options.order = SetOrder::Deviation;
        else return Error(option, "unknown order " + Quoted(value) + " (use search or deviation)");
        return std::nullopt;
    case OptionId::Best:
    case OptionId::Closest: {
        std::int32_t count = 0;
        if (auto problem = ApplyCount(option, value, 1, count)) return problem;
        (option.id == OptionId::Best ? options.best : options.closest) = count;
        return std::nullopt;
    }
    case OptionId::Clearance: {
        std::int32_t clearance = 0;
        if (auto problem = ApplyCount(option, value, 0, clearance)) return problem;
        options.clearance = clearance;
        return std::nullopt;
    }
    case OptionId::Set:
        return ApplySet(option, value, options);
    case OptionId::Pairs:
        if (value == "2") options.pairs = 2;
        else if (value == "3") options.pairs = 3;
        else return Error(option, "must be 2 or 3, got " + Quoted(value));
        return std::nullopt;
    case OptionId::Help:
    case OptionId::Version:
        break;
    }
    return std::nullopt;
}

// The option an argument names, and the value written into it with '=' if any.
const OptionEntry* Lookup(std::string_view argument, std::optional<std::string_view>& inlineValue)
{
    const size_t equals = argument.find('=');
    const bool longForm = argument.substr(0, 2) == "--" && equals != std::string_view::npos;
    const std::string_view name = longForm ? argument.substr(0, equals) : argument;
    for (const OptionEntry& option : kOptions) {
        if (name == option.longName || (option.shortName != nullptr && !longForm && name == option.shortName)) {
            if (longForm) inlineValue = argument.substr(equals + 1);
            return &option;
        }
    }
    return nullptr;
}

std::optional<UsageError> Missing(const Seen& seen, std::initializer_list<OptionId> required)
{
    for (OptionId id : required)
        if (!seen[static_cast<size_t>(id)]) return UsageError{"missing option " + std::string(EntryOf(id).shownName)};
    return std::nullopt;
}

// Whether the tables a search over these counts needs stay within their limits:
// those of three-pair trains, and the pairs of counts of the closest sets.
std::optional<UsageError> CheckTables(const CliOptions& options)
{
    const GearInventory gears = options.Inventory();
    const OptionId counts = options.gears ? OptionId::Gears : OptionId::Max;
    const std::int64_t distinct = gears.DistinctTeethCount();
    if (options.pairs == 3 && !TrainIndex::Fits(gears))
        return Error(counts, ThreePairTablesWords(distinct, Language::English));
    if (options.closest && !ClosestSetsFit(*options.closest, options.pairs))
        return Error(OptionId::Closest, ClosestSetsWords(*options.closest, options.pairs, Language::English));
    if (options.pairs == 2 && options.closest && distinct > GearInventory::kMaxDistinctTeeth)
        return Error(counts, "--closest takes at most " + std::to_string(GearInventory::kMaxDistinctTeeth) +
                                 " tooth counts, got " + std::to_string(distinct));
    return std::nullopt;
}

// What the options ask for as a whole, once each has been read.
std::optional<UsageError> CheckTogether(const Seen& seen, const ChartInputTexts& chartTexts, CliOptions& options)
{
    auto given = [&](OptionId id) { return seen[static_cast<size_t>(id)]; };
    if (options.action == CliAction::Chart) {
        if (given(OptionId::Gears) && (given(OptionId::Min) || given(OptionId::Max)))
            return Error(OptionId::Gears, "give either --gears or --min and --max, not both");
        if (given(OptionId::Places) && given(OptionId::Closest))
            return Error(OptionId::Closest, "give either --places or --closest, not both");
        if (given(OptionId::Best) && given(OptionId::Closest))
            return Error(OptionId::Best, "cannot go with --closest, which keeps the closest sets already");
        return ReadChart(chartTexts, options);
    }
    if (options.action == CliAction::Check) {
        if (auto missing = Missing(seen, {OptionId::Numerator, OptionId::Denominator, OptionId::Set})) return missing;
        if (!given(OptionId::Places)) options.search.decimalPlaces = 5;
        if (given(OptionId::Pairs) && (options.pairs == 3) != options.train.has_value())
            return Error(OptionId::Set, options.pairs == 3 ? "give six tooth counts with --pairs 3"
                                                           : "give four tooth counts with --pairs 2");
        if (options.train) options.pairs = 3;
    } else {
        if (auto missing = Missing(seen, {OptionId::Numerator, OptionId::Denominator})) return missing;
        if (given(OptionId::Gears) && (given(OptionId::Min) || given(OptionId::Max)))
            return Error(OptionId::Gears, "give either --gears or --min and --max, not both");
        if (!given(OptionId::Gears))
            if (auto missing = Missing(seen, {OptionId::Min, OptionId::Max})) return missing;
        if (given(OptionId::Places) && given(OptionId::Closest))
            return Error(OptionId::Closest, "give either --places or --closest, not both");
        if (!given(OptionId::Closest))
            if (auto missing = Missing(seen, {OptionId::Places})) return missing;
        if (auto problem = CheckTables(options)) return problem;
    }
    options.pairsGiven = given(OptionId::Pairs);
    if (options.best && options.closest)
        return Error(OptionId::Best, "cannot go with --closest, which keeps the closest sets already");
    if (options.action == CliAction::Search) {
        // An infinity would search for the target 0 or infinity; checks and charts
        // refuse it with the same words.
        if (!std::isfinite(options.search.numeratorL))
            return Error(OptionId::Numerator, "must be a finite decimal number");
        if (!std::isfinite(options.search.denominatorM))
            return Error(OptionId::Denominator, "must be a finite decimal number");
        // The window's report names a range of counts and lists every set in the
        // search's order: it has no place for these.
        for (OptionId id : {OptionId::Gears, OptionId::Sort, OptionId::Best, OptionId::Clearance, OptionId::Closest})
            if (given(OptionId::Report) && given(id))
                return Error(OptionId::Report, "cannot be given with " + std::string(EntryOf(id).shownName) +
                                                   ", which the window's report cannot describe");
        if (given(OptionId::Report) && options.pairs == 3)
            return Error(OptionId::Report, "cannot be given with --pairs 3, which the window's report cannot describe");
        if (options.best && given(OptionId::Sort) && options.order == SetOrder::Search)
            return Error(OptionId::Sort, "search order cannot go with --best, which takes the sets of least deviation");
        // The closest sets, as the best, come by deviation unless --sort says otherwise.
        if (options.best || (options.closest && !given(OptionId::Sort))) options.order = SetOrder::Deviation;
        return std::nullopt;
    }
    // Checks say which sets are exact: L and M must be plain decimals.
    if (!options.exactL) return Error(OptionId::Numerator, "must be a finite decimal number");
    if (!options.exactM) return Error(OptionId::Denominator, "must be a finite decimal number");
    return std::nullopt;
}

}  // namespace

std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments)
{
    CliOptions options;
    size_t at = 0;
    if (!arguments.empty() && (arguments[0] == "check" || arguments[0] == "table")) {
        options.action = arguments[0] == "check" ? CliAction::Check : CliAction::Chart;
        at = 1;
    }
    const CliAction command = options.action;
    Seen seen;
    ChartInputTexts chartTexts;
    for (; at < arguments.size(); ++at) {
        std::optional<std::string_view> value;
        const OptionEntry* option = Lookup(arguments[at], value);
        if (option == nullptr) return UsageError{"unknown option " + Quoted(arguments[at])};
        if (!option->takesValue) {
            if (value) return Error(*option, "takes no value");
            options.action = option->id == OptionId::Help ? CliAction::Help : CliAction::Version;
            return options;
        }
        if ((option->commands & MaskOf(command)) == 0)
            return Error(*option, std::string("not an option of ") + CommandName(command));
        if (!value) {
            // A chart's inputs are refused in the user's language: this too.
            if (at + 1 == arguments.size() && command == CliAction::Chart) {
                const std::string name = std::string(option->shownName) + ": ";
                return UsageError{name + ValueMissingText(Language::English), name + ValueMissingText(Language::Polish),
                                  options.language};
            }
            if (at + 1 == arguments.size()) return Error(*option, ValueMissingText(Language::English));
            value = arguments[++at];
        }
        const auto index = static_cast<size_t>(option->id);
        if (seen[index]) return Error(*option, "given more than once");
        seen[index] = true;
        std::optional<std::string>* chartText = command == CliAction::Chart ? ChartTextOf(option->id, chartTexts) : nullptr;
        if (chartText != nullptr) *chartText = std::string(*value);
        else if (auto problem = Apply(*option, *value, options)) return *problem;
    }
    if (auto problem = CheckTogether(seen, chartTexts, options)) return *problem;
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
