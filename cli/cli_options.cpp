/*
 * Turns zembix-cli's arguments into CliOptions or the first UsageError met. ParseCommandLine picks
 * the command from its word and reads the raw command line, then runs its steps in a fixed order:
 * each option's value in the order given (Apply takes format, report, language, sort and set),
 * then the chosen machine, then CheckTogether, which reads L, M and the settings through ReadWork,
 * ReadSearch or ReadCheck and refuses combinations the command cannot honour. The options object
 * is filled step by step, so later steps see what earlier ones set, and a failed step stops every
 * step after it. UsageText is the help for every command.
 */
#include "cli_options.h"

#include <array>

#include "input_problem_texts.h"
#include "job_number_reader.h"
#include "job_inputs.h"
#include "list_items.h"
#include "number_parsing.h"
#include "machine_options.h"
#include "quoted.h"
#include "report_language.h"
#include "refusal.h"
#include "job_reading.h"
#include "search_settings_reader.h"

namespace {

// A refusal naming the option as it is shown on the command line.
UsageError Error(Option option, CommandLineTextId id)
{
    return Refusal(ShownName(option), id);
}

// Four counts for a set, six for a three-pair train.
std::optional<UsageError> ApplySet(Option option, std::string_view value, CliOptions& options)
{
    // Anything SplitListItems gives other than a plain list of items leaves counts null, and the
    // value is refused below.
    const auto items = SplitListItems(value);
    const auto* counts = std::get_if<std::vector<std::string_view>>(&items);
    std::int32_t teeth[6] = {};
    // Only four or six counts are accepted, each a whole number of at least 1: "20,40,30,60" makes
    // a set, "20,30,40,50,60,70" a train, and "20,30,40" or "20,0,30,40" is refused.
    bool good = counts != nullptr && (counts->size() == 4 || counts->size() == 6);
    for (size_t at = 0; good && at < counts->size(); ++at)
        good = ParseInt32((*counts)[at], teeth[at]) == NumberError::None && teeth[at] >= 1;
    if (!good) return Refusal(ShownName(option), CommandLineTextId::SetCounts, Quoted(value));
    // The counts go into the set or train in the order typed.
    if (counts->size() == 6)
        options.train = ThreePairTrain{double(teeth[0]), double(teeth[1]), double(teeth[2]), double(teeth[3]),
                                  double(teeth[4]), double(teeth[5]), 0.0};
    else
        options.set = GearSet{double(teeth[0]), double(teeth[1]), double(teeth[2]), double(teeth[3]), 0.0};
    return std::nullopt;
}

// A search's inputs: L and M as a check reads them, then the settings as every
// job reads them, but for the plain search's own limits.
std::optional<JobInputProblem> ReadSearch(const FieldTexts& texts, CliOptions& options)
{
    using Kind = JobInputProblem::Kind;
    // L need only be finite, while M must be above zero; each is kept both as a double for the
    // search and as its exact decimal for the exactness test.
    TypedNumber numerator, denominator;
    const std::optional<std::string>& numeratorText = texts.Text(JobField::Numerator);
    if (!numeratorText) return JobProblem(JobField::Numerator, Kind::Missing);
    if (auto problem = ReadFiniteNumber(JobField::Numerator, *numeratorText, numerator)) return problem;
    const std::optional<std::string>& denominatorText = texts.Text(JobField::Denominators);
    if (!denominatorText) return JobProblem(JobField::Denominators, Kind::Missing);
    if (auto problem = ReadPositiveNumber(JobField::Denominators, *denominatorText, denominator)) return problem;
    options.search.numeratorL = numerator.value;
    options.exactL = numerator.exact;
    options.search.denominatorM = denominator.value;
    options.exactM = denominator.exact;
    // A check stops after L and M; its own settings are read by ReadCheck.
    if (options.action == CliAction::Check) return std::nullopt;
    const JobSearchTexts search = SearchTextsOf(texts);
    JobSearchSettings settings;
    if (auto problem = ReadSearchSettings(search, settings, true, SettingsFor::PlainSearch)) return problem;
    // With --gears the whole inventory is kept; otherwise only its lowest and highest counts reach
    // the search, as --min and --max.
    if (search.gears) {
        options.gears = settings.inventory;
    } else {
        options.search.minTeeth = settings.inventory.Lowest();
        options.search.maxTeeth = settings.inventory.Highest();
    }
    options.search.decimalPlaces = settings.decimalPlaces;
    options.closest = settings.closest;
    // The best count is set only when --best was given, so best stays empty otherwise; the other
    // settings are always copied, defaults included.
    if (search.best) options.best = settings.bestCount;
    options.clearance = settings.clearance;
    options.pairs = settings.pairs;
    return std::nullopt;
}

// A check's settings, each as a search reads it; five places unless given.
std::optional<JobInputProblem> ReadCheck(const FieldTexts& texts, CliOptions& options)
{
    // Set before reading, so a check without --places keeps 5.
    options.search.decimalPlaces = 5;
    if (const auto& places = texts.Text(JobField::Places))
        if (auto problem = ReadPlaces(*places, options.search.decimalPlaces)) return problem;
    if (const auto& clearance = texts.Text(JobField::Clearance))
        if (auto problem = ReadClearance(*clearance, options.clearance)) return problem;
    if (const auto& pairs = texts.Text(JobField::Pairs))
        if (auto problem = ReadPairs(*pairs, options.pairs)) return problem;
    return std::nullopt;
}

// L, M and the settings of the command, each read by the readers the windows
// use; a refusal in both languages.
std::optional<UsageError> ReadInputs(const FieldTexts& texts, const CommandLine& line, CliOptions& options)
{
    std::optional<JobInputProblem> problem;
    if (options.action == CliAction::Chart) {
        // A chart is read whole by the job reader; for JobKind::Index its work must hold an
        // IndexWork, or std::get throws.
        auto read = ReadWork(JobKind::Index, texts);
        if (auto* work = std::get_if<JobWork>(&read)) options.chart = std::get<IndexWork>(std::move(*work));
        else problem = std::get<JobInputProblem>(std::move(read));
    } else {
        problem = ReadSearch(texts, options);
    }
    // --set is demanded only once L and M have read cleanly, and its absence is refused without an
    // option name.
    if (!problem && options.action == CliAction::Check) {
        if (!line.Given(Option::Set)) return Refusal("", CommandLineTextId::MissingSet);
        problem = ReadCheck(texts, options);
    }
    // The field's problem becomes a refusal in the language --lang gave, if any.
    if (problem) return InputRefusal(*problem, line, options.language);
    return std::nullopt;
}

// Applies one option's value; an error message when the value is refused.
std::optional<UsageError> Apply(Option option, std::string_view value, const CommandLine& line, CliOptions& options)
{
    switch (option) {
    case Option::Format: {
        // The format is read from the whole line, not from this value alone.
        auto format = ReadFormat(line);
        if (auto* error = std::get_if<UsageError>(&format)) return std::move(*error);
        options.format = std::get<OutputFormat>(format);
        return std::nullopt;
    }
    case Option::Report:
        // An empty file name is refused; any other is kept as given.
        if (value.empty()) return Error(option, CommandLineTextId::FileNameEmpty);
        options.reportPath = std::string(value);
        return std::nullopt;
    case Option::Lang: {
        auto language = ReadLanguage(line, Language::English);
        if (auto* error = std::get_if<UsageError>(&language)) return std::move(*error);
        options.language = std::get<Language>(language);
        return std::nullopt;
    }
    case Option::Sort:
        // Only these two exact words are taken; any other, "Deviation" among them, is refused with
        // the value quoted.
        if (value == "search") options.order = SetOrder::Search;
        else if (value == "deviation") options.order = SetOrder::Deviation;
        else return Refusal(ShownName(option), CommandLineTextId::UnknownOrder, Quoted(value));
        return std::nullopt;
    case Option::Set:
        return ApplySet(option, value, options);
    default:
        // The machine's options are read once every value is (TakeChosenMachine),
        // the fields' texts by their readers (ReadInputs).
        break;
    }
    return std::nullopt;
}

// What the options ask for as a whole, once each has been read.
std::optional<UsageError> CheckTogether(const CommandLine& line, const FieldTexts& texts, CliOptions& options)
{
    // Whether an option was given on the line, whatever value it read as.
    auto given = [&](Option option) { return line.Given(option); };
    // A chart refuses --gears beside --min or --max before anything else is read.
    if (options.action == CliAction::Chart) {
        // The chart's reader takes the range beside a gear list, as its window has both.
        if (given(Option::Gears) && (given(Option::Min) || given(Option::Max)))
            return InputRefusal(JobProblem(JobField::Gears, JobInputProblem::Kind::GearsAndRange), line,
                                options.language);
    }
    if (auto problem = ReadInputs(texts, line, options)) return problem;
    // A chart's checks end here; none of the search's rules below apply to it.
    if (options.action == CliAction::Chart) return std::nullopt;
    options.pairsGiven = given(Option::Pairs);
    if (options.action == CliAction::Check) {
        // --pairs 3 with four counts asks for six, --pairs 2 with six asks for four; without
        // --pairs, six counts make it a three-pair check.
        if (given(Option::Pairs) && (options.pairs == 3) != options.train.has_value())
            return Error(Option::Set, options.pairs == 3 ? CommandLineTextId::SixCountsForThreePairs
                                                         : CommandLineTextId::FourCountsForTwoPairs);
        if (options.train) options.pairs = 3;
        return std::nullopt;
    }
    // The window's report names a range of counts and lists every set in the
    // search's order: it has no place for these.
    for (Option id : {Option::Gears, Option::Sort, Option::Best, Option::Clearance, Option::Closest})
        if (given(Option::Report) && given(id))
            return Refusal(ShownName(Option::Report), CommandLineTextId::ReportCannotDescribe, ShownName(id));
    // A report has no place for three-pair trains either.
    if (given(Option::Report) && options.pairs == 3)
        return Error(Option::Report, CommandLineTextId::ThreePairsNotInReport);
    // --best lists by deviation, so an explicit --sort search beside it is refused; --closest
    // takes deviation only when --sort is absent, so --closest 10 --sort search keeps the search
    // order.
    if (options.best && given(Option::Sort) && options.order == SetOrder::Search)
        return Error(Option::Sort, CommandLineTextId::SearchOrderWithBest);
    // The closest sets, as the best, come by deviation unless --sort says otherwise.
    if (options.best || (options.closest && !given(Option::Sort))) options.order = SetOrder::Deviation;
    return std::nullopt;
}

}  // namespace

std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments)
{
    // Job commands hand the whole argument list, their word included, to the plain command-line
    // reader.
    auto [command, rest] = CommandOf(arguments);
    // The jobs have their own runner: here their word is no option.
    if (IsJob(command)) {
        command = Command::Search;
        rest = arguments;
    }
    CliOptions options;
    // check and table have actions of their own; every other command, the jobs among them, becomes
    // a search.
    options.action = command == Command::Check ? CliAction::Check : command == Command::Table ? CliAction::Chart
                                                                                               : CliAction::Search;
    auto read = ReadCommandLine(command, rest);
    if (auto* error = std::get_if<UsageError>(&read)) return std::move(*error);
    CommandLine& line = std::get<CommandLine>(read);
    // Help and version end parsing before any value is applied, so no other option is checked.
    if (line.help || line.version) {
        options.action = line.help ? CliAction::Help : CliAction::Version;
        return options;
    }
    // Each value in the order given, then the machine's in the language asked
    // for; L, M and the settings are read by their readers once all are there.
    std::optional<UsageError> problem;
    // Only the first problem is kept: once one is found, later values are not applied.
    for (const auto& [option, value] : line.values)
        if (!problem) problem = Apply(option, value, line, options);
    // The machine's texts are in the language --lang set, or the user's own when it set none.
    if (!problem) problem = TakeChosenMachine(line, options.language.value_or(UserLanguage()));
    // Fields are read last, so every option is known before L, M and the settings are checked.
    if (!problem) problem = CheckTogether(line, FieldTextsOf(line), options);
    if (!problem) return options;
    // In the language --lang asks for, wherever it stands.
    if (!problem->language) problem->language = LanguageAsked(line);
    return std::move(*problem);
}

const char* UsageText()
{
    // A single string literal, so the pointer stays valid for the whole program.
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
