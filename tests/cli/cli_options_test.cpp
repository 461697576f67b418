#include "cli_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits a command line at blanks (no argument below contains one).
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::variant<CliOptions, UsageError> Parse(const std::vector<std::string>& words)
{
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    return ParseCommandLine(arguments);
}

std::variant<CliOptions, UsageError> Parse(const std::string& line)
{
    return Parse(Words(line));
}

constexpr const char* kExample = "-L 30 -M 71 --min 20 --max 40 --places 4";

TEST(ParseCommandLine, ReadsTheFiveValuesInEitherForm)
{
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
        std::optional<ReportLanguage> language;
    };
    const Case cases[] = {
        {"--format table", OutputFormat::Table, nullptr, std::nullopt},
        {"--format tsv", OutputFormat::Tsv, nullptr, std::nullopt},
        {"--format=csv", OutputFormat::Csv, nullptr, std::nullopt},
        {"--format json --report out.txt", OutputFormat::Json, "out.txt", std::nullopt},
        {"--report=a/b.txt --lang pl", OutputFormat::Table, "a/b.txt", ReportLanguage::Polish},
        {"--lang=en", OutputFormat::Table, nullptr, ReportLanguage::English},
    };
    for (const Case& test : cases) {
        const std::string line = std::string(kExample) + " " + test.extra;
        const auto parsed = Parse(line);
        ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed)) << line;
        const CliOptions& options = std::get<CliOptions>(parsed);
        EXPECT_EQ(options.format, test.format) << line;
        EXPECT_EQ(options.reportPath, test.report ? std::optional<std::string>(test.report) : std::nullopt) << line;
        EXPECT_EQ(options.language, test.language) << line;
    }
}

TEST(ParseCommandLine, NaNForTheNumeratorIsLeftToTheSearch)
{
    const auto parsed = Parse("-L nan -M 71 --min 20 --max 40 --places 4");
    ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed));
    EXPECT_TRUE(std::isnan(std::get<CliOptions>(parsed).search.numeratorL));
}

TEST(ParseCommandLine, HelpAndVersionNeedNothingElse)
{
    struct Case {
        const char* line;
        CliAction action;
    };
    const Case cases[] = {
        {"--help", CliAction::Help},
        {"-h", CliAction::Help},
        {"--version", CliAction::Version},
        {"-L 30 --version", CliAction::Version},
        {"-L 30 -M 71 --help --bogus", CliAction::Help},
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
    const Case cases[] = {
        {"-L 30x -M 71 --min 20 --max 40 --places 4", "-L/--numerator: '30x' has characters after the number"},
        {"-L abc -M 71 --min 20 --max 40 --places 4", "-L/--numerator: 'abc' is not a number"},
        {"-L 1e999 -M 71 --min 20 --max 40 --places 4", "-L/--numerator: '1e999' is out of the range of a double"},
        {"-L 30 -M 0 --min 20 --max 40 --places 4", "-M/--denominator: must be greater than 0, got '0'"},
        {"-L 30 -M -71 --min 20 --max 40 --places 4", "-M/--denominator: must be greater than 0, got '-71'"},
        {"-L 30 -M nan --min 20 --max 40 --places 4", "-M/--denominator: must be greater than 0, got 'nan'"},
        {"-L 30 -M 7.1.2 --min 20 --max 40 --places 4", "-M/--denominator: '7.1.2' has characters after the number"},
        {"-L 30 -M 71 --min 0 --max 40 --places 4", "--min: must be greater than 0, got '0'"},
        {"-L 30 -M 71 --min -3 --max 40 --places 4", "--min: must be greater than 0, got '-3'"},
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
        const auto parsed = Parse(test.line);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << test.line;
        EXPECT_EQ(std::get<UsageError>(parsed).message, test.message) << test.line;
    }
}

TEST(ParseCommandLine, AMessageStaysOnOneLineWhateverTheArgumentHolds)
{
    const auto parsed = Parse(std::vector<std::string>{"-L", "3\n0", "-M", "71", "--min", "20", "--max", "40",
                                                       "--places", "4", "--x\r\x7F"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    EXPECT_EQ(std::get<UsageError>(parsed).message, "-L/--numerator: '3\\x0A0' has characters after the number");
}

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
