/*
 * Tests ParseCommandLine for the search, check and table commands. It covers the five search
 * values in short, long and "=" forms; format, report and language; and the options for gears,
 * order, best, clearance, pairs and closest sets. It also pins the exact words of every refusal,
 * with the Polish text for chart inputs. Most cases are lines split at blanks by Words. Arguments
 * that must keep a blank or a control character inside one word go through the vector overload
 * instead. Each table-driven check prints its line on failure, so the failing case can be found.
 */
#include "cli_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits a command line at blanks (no argument below contains one).
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    // Extraction with >> skips any run of blanks. An empty line therefore gives no words, which
    // the "" case needs to get "missing option -L/--numerator".
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::variant<CliOptions, UsageError> Parse(const std::vector<std::string>& words)
{
    // The views point into words, which outlives the call; what the parse keeps, it returns by
    // value.
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    return ParseCommandLine(arguments);
}

std::variant<CliOptions, UsageError> Parse(const std::string& line)
{
    // Words splits at any whitespace, newlines included. Arguments holding a blank or a newline
    // must therefore use the vector overload.
    return Parse(Words(line));
}

// A complete, valid search that other tests extend with the option under test. Appended options
// come after all five required values.
constexpr const char* kExample = "-L 30 -M 71 --min 20 --max 40 --places 4";

TEST(ParseCommandLine, ReadsTheFiveValuesInEitherForm)
{
    // The third line gives every value with "=" and in reverse order, showing that neither the
    // form nor the order changes the result.
    for (const char* line : {"-L 30 -M 71 --min 20 --max 40 --places 4",
                             "--numerator 30 --denominator 71 --min 20 --max 40 --places 4",
                             "--places=4 --max=40 --min=20 --denominator=71 --numerator=30"}) {
        const auto parsed = Parse(line);
        ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed)) << line << ": " << std::get<UsageError>(parsed).message;
        const CliOptions& options = std::get<CliOptions>(parsed);
        EXPECT_EQ(options.action, CliAction::Search);
        EXPECT_EQ(options.search.numeratorL, 30.0);
        EXPECT_EQ(options.search.denominatorM, 71.0);
        EXPECT_EQ(options.search.minTeeth, 20);
        EXPECT_EQ(options.search.maxTeeth, 40);
        EXPECT_EQ(options.search.decimalPlaces, 4);
        // With no --format, --report or --lang given, the result is a table, no report and no
        // language.
        EXPECT_EQ(options.format, OutputFormat::Table);
        EXPECT_FALSE(options.reportPath.has_value());
        EXPECT_FALSE(options.language.has_value());
    }
}

TEST(ParseCommandLine, AcceptsWhatTheSearchItselfCanTake)
{
    struct Case {
        const char* line;
        double l, m;
        int min, max, places;
    };
    // These must parse because the search gives them a meaning. "-12,5" with a decimal comma reads
    // as -12.5. A --min above --max is a search that finds nothing. Places outside 1..10 pass
    // through unclamped. The last case takes extremes: L of 0, M of 1e-300 just above the zero
    // that is refused, and 2147483647, the largest 32-bit int, for both counts.
    const Case cases[] = {
        // a negative L and a decimal comma
        {"-L -12,5 -M 0,5 --min 1 --max 2 --places 3", -12.5, 0.5, 1, 2, 3},
        // a highest count below the lowest: a valid search that finds nothing
        {"-L 1 -M 1 --min 40 --max 20 --places 3", 1, 1, 40, 20, 3},
        // places outside 1..10 are kept as given; the search clamps them
        {"-L 1 -M 1 --min 1 --max 2 --places 0", 1, 1, 1, 2, 0},
        {"-L 1 -M 1 --min 1 --max 2 --places -7", 1, 1, 1, 2, -7},
        {"-L 1 -M 1 --min 1 --max 2 --places 11", 1, 1, 1, 2, 11},
        {"-L 0 -M 1e-300 --min 2147483647 --max 2147483647 --places 10", 0, 1e-300, 2147483647, 2147483647, 10},
    };
    for (const Case& test : cases) {
        const auto parsed = Parse(test.line);
        ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed)) << test.line;
        const SearchParams& search = std::get<CliOptions>(parsed).search;
        // EXPECT_EQ on doubles is exact. The expected values -12.5 and 0.5 are exactly
        // representable, so any correct decimal conversion must hit them bit for bit.
        EXPECT_EQ(search.numeratorL, test.l) << test.line;
        EXPECT_EQ(search.denominatorM, test.m) << test.line;
        EXPECT_EQ(search.minTeeth, test.min) << test.line;
        EXPECT_EQ(search.maxTeeth, test.max) << test.line;
        EXPECT_EQ(search.decimalPlaces, test.places) << test.line;
    }
}

TEST(ParseCommandLine, ReadsFormatReportAndLanguage)
{
    struct Case {
        const char* extra;
        OutputFormat format;
        const char* report;  // nullptr: none
        std::optional<Language> language;
    };
    // Each extra is appended to kExample, so the five required values are always there. Report and
    // language may be given with a blank or with "=".
    const Case cases[] = {
        {"--format table", OutputFormat::Table, nullptr, std::nullopt},
        {"--format tsv", OutputFormat::Tsv, nullptr, std::nullopt},
        {"--format=csv", OutputFormat::Csv, nullptr, std::nullopt},
        {"--format json --report out.txt", OutputFormat::Json, "out.txt", std::nullopt},
        {"--report=a/b.txt --lang pl", OutputFormat::Table, "a/b.txt", Language::Polish},
        {"--lang=en", OutputFormat::Table, nullptr, Language::English},
    };
    for (const Case& test : cases) {
        const std::string line = std::string(kExample) + " " + test.extra;
        const auto parsed = Parse(line);
        ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed)) << line;
        const CliOptions& options = std::get<CliOptions>(parsed);
        EXPECT_EQ(options.format, test.format) << line;
        // A case's nullptr report means reportPath must be empty.
        EXPECT_EQ(options.reportPath, test.report ? std::optional<std::string>(test.report) : std::nullopt) << line;
        EXPECT_EQ(options.language, test.language) << line;
    }
}

// The search refuses what check and table refuse: an infinity would search for
// the target 0 or infinity, NaN for nothing.
TEST(ParseCommandLine, SearchRefusesInfinitiesAndNaNAsCheckAndTableDo)
{
    // Infinities and NaN are refused in any case and with a sign. The message names the option and
    // quotes the value exactly as typed.
    for (const char* value : {"inf", "-inf", "infinity", "INF", "nan", "-nan", "NaN"}) {
        const std::string l = std::string("-L ") + value + " -M 71 --min 20 --max 40 --places 4";
        const auto parsedL = Parse(l);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsedL)) << l;
        EXPECT_EQ(std::get<UsageError>(parsedL).message, "-L/--numerator: must be a finite decimal number, got '" +
                                                             std::string(value) + "'") << l;
    }
    // M gets the same check and the same wording under its own option name, ahead of its own
    // "greater than 0" rule.
    for (const char* value : {"inf", "infinity", "Infinity", "nan"}) {
        const std::string m = std::string("-L 30 -M ") + value + " --min 20 --max 40 --places 4";
        const auto parsedM = Parse(m);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsedM)) << m;
        EXPECT_EQ(std::get<UsageError>(parsedM).message, "-M/--denominator: must be a finite decimal number, got '" +
                                                             std::string(value) + "'") << m;
    }
}

TEST(ParseCommandLine, HelpAndVersionNeedNothingElse)
{
    struct Case {
        const char* line;
        CliAction action;
    };
    // Help and version win over everything else on the line. A bad value such as "-L x", an
    // unknown "--bogus", missing options and a table's out-of-range "--best 99" are not reported
    // once either is present.
    const Case cases[] = {
        {"--help", CliAction::Help},
        {"-h", CliAction::Help},
        {"--version", CliAction::Version},
        {"-L 30 --version", CliAction::Version},
        {"-L 30 -M 71 --help --bogus", CliAction::Help},
        // Whatever the values before them, as in every command.
        {"-L x -M 0 --min 0 --version", CliAction::Version},
        {"table -L 0 --best 99 --help", CliAction::Help},
    };
    for (const Case& test : cases) {
        const auto parsed = Parse(test.line);
        ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed)) << test.line;
        EXPECT_EQ(std::get<CliOptions>(parsed).action, test.action) << test.line;
    }
}

TEST(ParseCommandLine, RefusesBadInputWithAMessageNamingTheOption)
{
    struct Case {
        const char* line;
        const char* message;
    };
    // Every message starts with the option in the form "-L/--numerator" or "--min". "1e999"
    // overflows a double. M must be above 0, so both 0 and -71 fail. The counts must be whole, so
    // "20.5" has trailing characters. --max 2147483648 is one past the 32-bit range. A missing
    // option is reported in the order L, M, --min, --max, --places. "-L30" is unknown because a
    // short option takes no value joined to it. "--help=yes" fails because help takes no value.
    const Case cases[] = {
        {"-L 30x -M 71 --min 20 --max 40 --places 4", "-L/--numerator: '30x' has characters after the number"},
        {"-L abc -M 71 --min 20 --max 40 --places 4", "-L/--numerator: 'abc' is not a number"},
        {"-L 1e999 -M 71 --min 20 --max 40 --places 4", "-L/--numerator: '1e999' is out of the range of a double"},
        {"-L 30 -M 0 --min 20 --max 40 --places 4", "-M/--denominator: must be greater than 0, got '0'"},
        {"-L 30 -M -71 --min 20 --max 40 --places 4", "-M/--denominator: must be greater than 0, got '-71'"},
        {"-L 30 -M 7.1.2 --min 20 --max 40 --places 4", "-M/--denominator: '7.1.2' has characters after the number"},
        {"-L 30 -M 71 --min 0 --max 40 --places 4", "--min: must be at least 1, got '0'"},
        {"-L 30 -M 71 --min -3 --max 40 --places 4", "--min: must be at least 1, got '-3'"},
        {"-L 30 -M 71 --min 20.5 --max 40 --places 4", "--min: '20.5' has characters after the number"},
        {"-L 30 -M 71 --min 20 --max 2147483648 --places 4", "--max: '2147483648' is outside the 32-bit integer range"},
        {"-L 30 -M 71 --min 20 --max 40 --places many", "--places: 'many' is not a number"},
        {"-L 30 -M 71 --min 20 --max 40 --places -2147483649", "--places: '-2147483649' is outside the 32-bit integer range"},
        {"-M 71 --min 20 --max 40 --places 4", "missing option -L/--numerator"},
        {"-L 30 --min 20 --max 40 --places 4", "missing option -M/--denominator"},
        {"-L 30 -M 71 --max 40 --places 4", "missing option --min"},
        {"-L 30 -M 71 --min 20 --places 4", "missing option --max"},
        {"-L 30 -M 71 --min 20 --max 40", "missing option --places"},
        {"", "missing option -L/--numerator"},
        {"-L 30 -M 71 --min 20 --max 40 --places", "--places: a value is missing"},
        {"-L 30 -L 31 -M 71 --min 20 --max 40 --places 4", "-L/--numerator: given more than once"},
        {"-L 30 -M 71 --min 20 --max 40 --places 4 --bogus", "unknown option '--bogus'"},
        {"-L 30 -M 71 --min 20 --max 40 --places 4 -x", "unknown option '-x'"},
        {"-L30 -M 71 --min 20 --max 40 --places 4", "unknown option '-L30'"},
        {"-L 30 -M 71 --min 20 --max 40 --places 4 --format xml",
         "--format: unknown format 'xml' (use table, tsv, csv or json)"},
        {"-L 30 -M 71 --min 20 --max 40 --places 4 --lang de", "--lang: unknown language 'de' (use pl or en)"},
        {"-L 30 -M 71 --min 20 --max 40 --places 4 --report=", "--report: the file name is empty"},
        {"--help=yes", "--help: takes no value"},
    };
    for (const Case& test : cases) {
        // Each line must be refused, and with exactly this message.
        const auto parsed = Parse(test.line);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << test.line;
        EXPECT_EQ(std::get<UsageError>(parsed).message, test.message) << test.line;
    }
}

TEST(ParseCommandLine, AMessageStaysOnOneLineWhateverTheArgumentHolds)
{
    // The vector overload keeps the newline inside the one -L argument.
    const auto parsed = Parse(std::vector<std::string>{"-L", "3\n0", "-M", "71", "--min", "20", "--max", "40",
                                                       "--places", "4"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    // Control characters in an argument are written as \xHH in capitals: newline as \x0A, carriage
    // return as \x0D, DEL as \x7F. This keeps the message on one line.
    EXPECT_EQ(std::get<UsageError>(parsed).message, "-L/--numerator: '3\\x0A0' has characters after the number");
    const auto unknown = Parse(std::vector<std::string>{"-L", "30", "--x\r\x7F"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(unknown));
    EXPECT_EQ(std::get<UsageError>(unknown).message, "unknown option '--x\\x0D\\x7F'");
}

// After an option that takes a value, the next word is taken whatever it looks like. "-5" is L's
// value, and "--lang" becomes the report's file name rather than an option.
TEST(ParseCommandLine, TakesAnyArgumentAfterAnOptionAsItsValue)
{
    // A negative L looks like an option but is the value of -L.
    const auto parsed = Parse(std::vector<std::string>{"-L", "-5", "-M", "1", "--min", "1", "--max", "2",
                                                       "--places", "1", "--report", "--lang"});
    ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed));
    EXPECT_EQ(std::get<CliOptions>(parsed).search.numeratorL, -5.0);
    EXPECT_EQ(std::get<CliOptions>(parsed).reportPath, "--lang");
}

}  // namespace

TEST(ParseCommandLine, ReadsTheToolkitsOptions)
{
    // --gears replaces --min and --max as the source of the gears; --sort and --clearance are
    // taken alongside.
    const auto search = Parse("-L 24 -M 127 --gears 20-24,25x2 --places 5 --sort deviation --clearance 15");
    ASSERT_TRUE(std::holds_alternative<CliOptions>(search)) << std::get<UsageError>(search).message;
    const CliOptions& options = std::get<CliOptions>(search);
    EXPECT_EQ(options.action, CliAction::Search);
    ASSERT_TRUE(options.gears.has_value());
    // The list is described back with a blank after each comma. Inventory gives that list when
    // --gears is given.
    EXPECT_EQ(options.gears->Describe(), "20-24, 25x2");
    EXPECT_EQ(options.Inventory().Describe(), "20-24, 25x2");
    EXPECT_EQ(options.order, SetOrder::Deviation);
    EXPECT_EQ(options.clearance, 15);
    EXPECT_FALSE(options.best.has_value());
    // Besides the doubles, L and M keep the digits exactly as typed.
    EXPECT_EQ(options.exactL->digits, "24");
    EXPECT_EQ(options.exactM->digits, "127");

    // --best implies the order of deviation.
    const CliOptions best = std::get<CliOptions>(Parse(std::string(kExample) + " --best 3"));
    EXPECT_EQ(best.best, 3);
    EXPECT_EQ(best.order, SetOrder::Deviation);
    // With no --gears, the inventory is the --min..--max range, 20..40 from kExample.
    EXPECT_EQ(best.Inventory().Describe(), "20..40");

    // The --set argument holds commas and a blank, "49, 71 20,40", and still reads as four counts.
    // Passing it through the vector overload keeps it one argument. L's "24,5" uses the decimal
    // comma.
    const auto check = Parse(std::vector<std::string>{"check", "-L", "24,5", "-M", "71", "--set", "49, 71 20,40"});
    ASSERT_TRUE(std::holds_alternative<CliOptions>(check)) << std::get<UsageError>(check).message;
    const CliOptions& checked = std::get<CliOptions>(check);
    EXPECT_EQ(checked.action, CliAction::Check);
    EXPECT_EQ(checked.search.decimalPlaces, 5);  // not given: five
    EXPECT_EQ((std::vector<double>{checked.set.a, checked.set.b, checked.set.c, checked.set.d}),
              (std::vector<double>{49, 71, 20, 40}));
    // Check takes --places and json too, and an explicit 9 replaces the default five.
    EXPECT_EQ(std::get<CliOptions>(Parse("check -L 1 -M 1 --set 1,1,1,1 --places 9 --format json")).search.decimalPlaces, 9);

    // Three pairs, the closest sets, a train to check.
    const CliOptions trains = std::get<CliOptions>(Parse("-L 12 -M 300 --min 24 --max 100 --closest 10 --pairs 3"));
    EXPECT_EQ(trains.pairs, 3);
    EXPECT_TRUE(trains.pairsGiven);
    EXPECT_EQ(trains.closest, 10);
    EXPECT_EQ(std::get<CliOptions>(Parse(kExample)).pairs, 2);
    EXPECT_FALSE(std::get<CliOptions>(Parse(kExample)).pairsGiven);
    // Six counts in --set make a three-pair train A..F, so pairs becomes 3 with no --pairs given.
    const CliOptions train = std::get<CliOptions>(Parse("check -L 12 -M 300 --set 24,36,24,96,24,100"));
    ASSERT_TRUE(train.train.has_value());
    EXPECT_EQ(train.pairs, 3);
    EXPECT_EQ((std::vector<double>{train.train->a, train.train->b, train.train->c, train.train->d, train.train->e,
                                   train.train->f}),
              (std::vector<double>{24, 36, 24, 96, 24, 100}));

    // "-M 10..12,127" mixes a range and a single value, giving 10, 11, 12 and 127: four
    // denominators, with 127 at index 3. Table accepts html, which a search refuses.
    const auto chart = Parse("table -L 24 -M 10..12,127 --min 20 --max 120 --places 5 --best 2 --format html --lang en");
    ASSERT_TRUE(std::holds_alternative<CliOptions>(chart)) << std::get<UsageError>(chart).message;
    const CliOptions& charted = std::get<CliOptions>(chart);
    EXPECT_EQ(charted.action, CliAction::Chart);
    ASSERT_TRUE(charted.chart.has_value());
    const ChartInputs& inputs = charted.chart->inputs;
    ASSERT_EQ(inputs.denominators.size(), 4u);
    EXPECT_EQ(inputs.denominators[3].value, 127.0);
    EXPECT_EQ(charted.format, OutputFormat::Html);
    EXPECT_EQ(inputs.bestCount, 2);
    EXPECT_EQ(inputs.pairs, 2);
    // The chart's pairs is 2 by default and 3 when --pairs 3 is given.
    EXPECT_EQ(std::get<CliOptions>(Parse("table -L 12 -M 300 --min 24 --max 100 --places 6 --pairs 3")).chart->inputs.pairs,
              3);
}

// A chart's inputs are refused in Polish too, the option named as typed; other
// refusals have their English words only.
TEST(ParseCommandLine, RefusesAChartsInputsInEitherLanguage)
{
    struct Case {
        const char* line;
        const char* polish;
        std::optional<Language> language;
    };
    // polish is the expected Polish text, and language is what --lang set, before or after the
    // faulty option. The second case shows that --lang en does not remove the Polish text. The 406
    // counts are one past what three pairs fit in the 512 MB allowed. The last case shows a
    // search's --best refusal carries Polish words too.
    const Case cases[] = {
        {"table -L 24 -M 71 --min 60 --max 20 --places 5 --lang pl",
         "--max: '20' jest mniejsze od --min '60': podaj zakres od mniejszej do większej liczby zębów", Language::Polish},
        {"table --lang en -L 24 -M 71 --min 20 --max 60 --places 5 --best 11",
         "--best: musi wynosić od 1 do 10, a podano '11'", Language::English},
        {"table -L 24 -M 10,,5 --min 20 --max 60 --places 5", "-M/--denominator: '10,,5' ma pusty element", std::nullopt},
        {"table -L 24 -M 71 --gears 30-20 --places 5", "--gears: '30-20' jest zakresem od większej do mniejszej liczby",
         std::nullopt},
        {"table -L 24 -M 71 --min 20 --max 60 --places 5 --pairs 4", "--pairs: musi wynosić 2 lub 3, a podano '4'", std::nullopt},
        {"table -L 24 -M 71 --min 20 --max 60 --places 5 --lang pl --pairs", "--pairs: brak wartości", Language::Polish},
        {"table -L 24 -M 71 --min 1 --max 406 --places 5 --pairs 3",
         "--max: trzy pary przy 406 liczbach zębów wymagają tablic o rozmiarze 515 MB, więcej niż dozwolone 512 MB", std::nullopt},
        {"table -L 24 -M 71 --gears 20-30", "brak opcji --places", std::nullopt},
        // A search's too.
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --best 0 --lang pl", "--best: musi wynosić co najmniej 1, a podano '0'",
         Language::Polish},
    };
    for (const Case& test : cases) {
        const auto parsed = Parse(test.line);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << test.line;
        const UsageError& error = std::get<UsageError>(parsed);
        // Every refusal here has Polish words, and MessageIn(Polish) must return exactly them.
        EXPECT_EQ(error.polishMessage, test.polish) << test.line;
        EXPECT_EQ(error.MessageIn(Language::Polish), *test.polish != '\0' ? test.polish : error.message) << test.line;
        EXPECT_EQ(error.language, test.language) << test.line;
    }
}

TEST(ParseCommandLine, RefusesBadToolkitInputWithAMessageNamingTheOption)
{
    struct Case {
        const char* line;
        const char* message;
    };
    // Refusals of the options beyond the five values. The exclusive pairs are --gears against
    // --min/--max, --places against --closest, and --best against --closest or against --sort
    // search. --report is refused with any option the window's report cannot describe. The count
    // in --set must match --pairs. Each command has its own options and formats: check takes table
    // or json, a search no html. The limits are 2000 tooth counts and, for three pairs, 512 MB of
    // tables.
    const Case cases[] = {
        {"-L 24 -M 71 --gears 20-24 --min 20 --places 5", "--gears: give either --gears or --min and --max, not both"},
        {"-L 24 -M 71 --max 40 --gears 20-24 --places 5", "--gears: give either --gears or --min and --max, not both"},
        {"-L 24 -M 71 --gears= --places 5", "--gears: the list of gears is empty"},
        {"-L 24 -M 71 --gears 20,,30 --places 5", "--gears: '20,,30' has an empty item"},
        {"-L 24 -M 71 --gears 20x0 --places 5", "--gears: '20x0' owns no gear: K must be at least 1"},
        {"-L 24 -M 71 --gears 0 --places 5", "--gears: '0' has a tooth count below 1"},
        {"-L 24 -M 71 --gears 30-20 --places 5", "--gears: '30-20' is a range from high to low"},
        {"-L 24 -M 71 --gears 20-x --places 5", "--gears: '20-x' is none of N, NxK and A-B (whole numbers)"},
        {"-L 24 -M 71 --gears 1-3000 --places 5",
         "--gears: '1-3000' makes more than 2000 different tooth counts or 1000000 gears"},
        {"-L 24 -M 71 --gears 9999999999 --places 5", "--gears: '9999999999' has a number beyond 2147483647"},
        {"-L 24 -M 71 --gears 20-40", "missing option --places"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --best 0", "--best: must be at least 1, got '0'"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --best x", "--best: 'x' is not a number"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --clearance -1", "--clearance: must be at least 0, got '-1'"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --sort size", "--sort: unknown order 'size' (use search or deviation)"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --sort search --best 2",
         "--sort: search order cannot go with --best, which takes the sets of least deviation"},
        {"-L 24 -M 71 --gears 20-40 --places 5 --report r.txt",
         "--report: cannot be given with --gears, which the window's report cannot describe"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --sort search --report r.txt",
         "--report: cannot be given with --sort, which the window's report cannot describe"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --best 1 --report r.txt",
         "--report: cannot be given with --best, which the window's report cannot describe"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --clearance 0 --report r.txt",
         "--report: cannot be given with --clearance, which the window's report cannot describe"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --set 1,2,3,4", "--set: not an option of a search"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --format html",
         "--format: unknown format 'html' (use table, tsv, csv or json)"},
        {"check -L 24 -M 71 --set 20,30,40", "--set: give four tooth counts A,B,C,D or six A,B,C,D,E,F, each at least 1, got '20,30,40'"},
        {"check -L 24 -M 71 --set 20,30,40,50,60", "--set: give four tooth counts A,B,C,D or six A,B,C,D,E,F, each at least 1, got '20,30,40,50,60'"},
        {"check -L 24 -M 71 --set 20,0,40,50", "--set: give four tooth counts A,B,C,D or six A,B,C,D,E,F, each at least 1, got '20,0,40,50'"},
        {"check -L 24 -M 71 --set 20,x,40,50", "--set: give four tooth counts A,B,C,D or six A,B,C,D,E,F, each at least 1, got '20,x,40,50'"},
        {"check -L 24 -M 71 --set 20,30,40,50,60,70,80",
         "--set: give four tooth counts A,B,C,D or six A,B,C,D,E,F, each at least 1, got '20,30,40,50,60,70,80'"},
        {"check -L 24 -M 71 --set 20,30,40,50,60,70 --pairs 2", "--set: give four tooth counts with --pairs 2"},
        {"check -L 24 -M 71 --set 20,30,40,50 --pairs 3", "--set: give six tooth counts with --pairs 3"},
        {"check -L 24 -M 71 --set 20,30,40,50 --closest 3", "--closest: not an option of check"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --pairs 4", "--pairs: must be 2 or 3, got '4'"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --pairs x", "--pairs: must be 2 or 3, got 'x'"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --closest 3", "--closest: give either --places or --closest, not both"},
        {"-L 24 -M 71 --min 20 --max 40 --closest 0", "--closest: must be at least 1, got '0'"},
        {"-L 24 -M 71 --min 20 --max 40 --closest 9999999999", "--closest: '9999999999' is outside the 32-bit integer range"},
        {"-L 24 -M 71 --min 20 --max 40 --closest 3 --best 2",
         "--best: cannot go with --closest, which keeps the closest sets already"},
        {"-L 24 -M 71 --min 20 --max 40 --closest 3 --report r.txt",
         "--report: cannot be given with --closest, which the window's report cannot describe"},
        {"-L 24 -M 71 --min 20 --max 40 --places 5 --pairs 3 --report r.txt",
         "--report: cannot be given with --pairs 3, which the window's report cannot describe"},
        {"-L 24 -M 71 --min 1 --max 406 --places 5 --pairs 3",
         "--max: three pairs over 406 tooth counts need tables of 515 MB, more than the 512 MB allowed"},
        {"-L 24 -M 71 --gears 1-406 --closest 1 --pairs 3",
         "--gears: three pairs over 406 tooth counts need tables of 515 MB, more than the 512 MB allowed"},
        {"-L 24 -M 71 --min 1 --max 2147483647 --places 5 --pairs 3",
         "--max: three pairs over 2147483647 tooth counts need tables of far more than the 512 MB allowed"},
        {"-L 24 -M 71 --min 1 --max 2001 --closest 3", "--max: takes at most 2000 tooth counts"},
        // A chart of three pairs: the same words as a search's.
        {"table -L 24 -M 71 --min 20 --max 40 --places 5 --pairs 4", "--pairs: must be 2 or 3, got '4'"},
        {"table -L 24 -M 71 --min 20 --max 40 --places 5 --pairs=", "--pairs: must be 2 or 3, got ''"},
        {"table -L 24 -M 71 --min 20 --max 40 --places 5 --pairs", "--pairs: a value is missing"},
        {"table -L 24 -M 71 --min 1 --max 406 --places 5 --pairs 3",
         "--max: three pairs over 406 tooth counts need tables of 515 MB, more than the 512 MB allowed"},
        {"table -L 24 -M 71 --gears 1-406 --closest 1 --pairs 3",
         "--gears: three pairs over 406 tooth counts need tables of 515 MB, more than the 512 MB allowed"},
        {"table -L 24 -M 71 --min 20 --max 40 --places 5 --closest 2", "--closest: give either --places or --closest, not both"},
        {"table -L 24 -M 71 --min 20 --max 40 --closest 2 --best 2",
         "--best: cannot go with --closest, which keeps the closest sets already"},
        {"check -L 24 -M 71", "missing option --set"},
        {"check -L 24 -M 71 --set 1,2,3,4 --min 20", "--min: not an option of check"},
        {"check -L 24 -M 71 --set 1,2,3,4 --format csv", "--format: unknown format 'csv' (use table or json)"},
        {"check -L inf -M 71 --set 1,2,3,4", "-L/--numerator: must be a finite decimal number, got 'inf'"},
        // One table of options: a check takes no machine, which a search takes.
        {"check --machine Lathe -L 24 -M 71 --set 1,2,3,4", "--machine: not an option of check"},
        {"--pitch 1.5 -L 24 -M 71", "unknown option '--pitch'"},
        {"check -L 24 -M inf --set 1,2,3,4", "-M/--denominator: must be a finite decimal number, got 'inf'"},
        {"table -L 24 -M 10..20 --min 20 --max 120", "missing option --places"},
        {"table -L 24 -M 0..20 --min 20 --max 120 --places 5", "-M/--denominator: every M must be greater than 0, got '0..20'"},
        {"table -L 24 -M 10,0 --min 20 --max 120 --places 5", "-M/--denominator: every M must be greater than 0, got '0'"},
        {"table -L 24 -M 10..5 --min 20 --max 120 --places 5", "-M/--denominator: '10..5' is a range from high to low"},
        {"table -L 24 -M 10-5 --min 20 --max 120 --places 5", "-M/--denominator: '10-5' is a range from high to low"},
        // The window's limit: a search's --best is not a chart's.
        {"table -L 24 -M 71 --min 20 --max 120 --places 5 --best 11", "--best: must be from 1 to 10, got '11'"},
        {"table -L 24 -M 71,5 --min 20 --max 120 --places 5 --sort deviation", "--sort: not an option of table"},
        {"table -L 24 -M 71 --min 20 --max 120 --places 5 --report r.txt", "--report: not an option of table"},
        {"table -L 24 -M 7,1 --min 1 --max 2001 --places 5", "--max: takes at most 2000 tooth counts"},
        {"table -L nan -M 71 --min 20 --max 120 --places 5", "-L/--numerator: must be a finite decimal number, got 'nan'"},
        {"table -L 24 -M 71 --gears 20-24 --max 120 --places 5", "--gears: give either --gears or --min and --max, not both"},
        // As the chart window: up to below from is refused, not a chart of dashes.
        {"table -L 24 -M 71 --min 60 --max 20 --places 5",
         "--max: '20' is below --min '60': give the range from the lower to the higher count"},
        {"table -L 24 -M 71 --min 0 --max 20 --places 5", "--min: must be at least 1, got '0'"},
        {"table -L 24 -M 71 --min 20 --max 60 --places 5 --clearance x", "--clearance: 'x' is not a number"},
        {"table -L 24 -M 71 --min 20 --max 60", "missing option --places"},
        {"table -L 24 -M 71 --places 5", "missing option --gears (or --min and --max, or a --machine with gears)"},
    };
    // Each line must be refused with exactly this English message.
    for (const Case& test : cases) {
        const auto parsed = Parse(test.line);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << test.line;
        EXPECT_EQ(std::get<UsageError>(parsed).message, test.message) << test.line;
    }
}
