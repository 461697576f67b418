/*
 * Tests RunSearchCommand, the command-line search, with in-memory output and error streams. It
 * checks JSON, table and delimited output, the report file and the exit status. Options builds
 * CliOptions the way the command line would, and RunCommand runs the command with the progress
 * line off and returns status and text. Reports are compared byte for byte with WindowsReport,
 * which runs the same search separately and builds the report from table rows. Other tests cover
 * clamping of places, replacing or refusing report files, cancelling through the callback run
 * after each set, and output streams that fail mid-search.
 */
#include "search_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "exact_decimal_text.h"
#include "file_size_limit.h"
#include "locale_guard.h"
#include "memory_table.h"
#include "number_text.h"
#include "report_language.h"
#include "search_inputs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The format defaults to JSON, whose fixed keys the tests search for.
CliOptions Options(double l, double m, int lo, int hi, int places, OutputFormat format = OutputFormat::Json)
{
    CliOptions options;
    options.search = SearchInputs(l, m, lo, hi, places);
    // As the command line gives them: L and M also as the decimals typed.
    options.exactL = ParseExactDecimal(ShortestNumber(l));
    options.exactM = ParseExactDecimal(ShortestNumber(m));
    options.format = format;
    return options;
}

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// afterEachSet gets the run's CancelSignal after each set, so a test can ask to cancel from inside
// the search.
CommandRun RunCommand(const CliOptions& options, const std::function<void(CancelSignal&)>& afterEachSet = {})
{
    std::ostringstream out;
    std::ostringstream err;
    // No progress line: whether one shows depends on the clock (ProgressLine's own
    // tests cover it), and a loaded machine would put one into err.
    const int status = RunSearchCommand(options, CommandStreams{out, err, false}, afterEachSet);
    return CommandRun{status, out.str(), err.str()};
}

// What the window's Save writes after the same search: the search run on its
// own, its rows written into a table the window's way, the report built from it.
std::string WindowsReport(SearchParams params, Language language)
{
    // Writes each set as a table row the moment it is found, numbering from 0, and never asks to
    // cancel. The table is declared before the writer, so it exists when the writer is built with
    // a reference to it.
    class Hooks final : public SearchHooks {
    public:
        void ReportProgress(double) override {}
        void ReportFound(const GearSet& set) override { writer.WriteRow(rows++, set); }
        bool CancelRequested() override { return false; }
        MemoryTable table;
        TableRowWriter writer{table};
        int rows = 0;
    } hooks;
    RunGearSetSearch(params, hooks);
    // The report is built from the filled table after the search has ended.
    return BuildReport(params, language, hooks.table);
}

TEST(SearchCommand, WritesTheReportTheWindowWouldSave)
{
    struct Case {
        LocaleGuard::Kind locale;
        std::optional<Language> asked;
        Language written;
        int places;
    };
    // Unasked, the language is the user's language of messages, whatever the
    // numeric locale is.
    const Case cases[] = {
        {LocaleGuard::Kind::DecimalPoint, std::nullopt, UserLanguage(), 4},
        {LocaleGuard::Kind::DecimalPoint, Language::Polish, Language::Polish, 4},
        {LocaleGuard::Kind::Polish, std::nullopt, UserLanguage(), 4},
        {LocaleGuard::Kind::Polish, Language::English, Language::English, 12},
    };
    for (const Case& test : cases) {
        LocaleGuard locale(test.locale);
        // Stops the test if the locale is not installed, rather than comparing reports made in
        // another locale.
        ASSERT_TRUE(locale.Active());
        TempFolder folder;
        CliOptions options = Options(30, 71, 20, 40, test.places);
        options.reportPath = folder / "report.txt";
        options.language = test.asked;
        const CommandRun run = RunCommand(options);
        EXPECT_EQ(run.status, kExitSuccess);
        EXPECT_EQ(run.err, "");
        SearchParams params = options.search;
        // WindowsReport runs a search of its own from a copy of the same inputs.
        EXPECT_EQ(ReadFileBytes(*options.reportPath), WindowsReport(params, test.written));
        EXPECT_EQ(folder.Entries(), 1u) << "no temporary file is left";
    }
}

TEST(SearchCommand, ClampsThePlacesAsTheSearchDoes)
{
    // Places below 1 become 1 and places above 10 become 10, so 0 and -3 give 1, 11 gives 10, and
    // 7 stays.
    for (const auto& [given, used] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{11, 10}, std::pair{7, 7}}) {
        const CommandRun run = RunCommand(Options(30, 71, 20, 21, given));
        EXPECT_NE(run.out.find("\"decimalPlaces\":" + std::to_string(used) + ","), std::string::npos) << given;
    }
}

TEST(SearchCommand, ReplacesAnExistingReportEntirely)
{
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    TempFolder folder;
    CliOptions options = Options(30, 71, 20, 40, 4);
    options.reportPath = folder / "report.txt";
    options.language = Language::English;
    // 5000 bytes, far more than the new report, so any leftover 'x' would show the file was
    // written over in place instead of replaced.
    WriteFileBytes(*options.reportPath, std::string(5000, 'x'));
    EXPECT_EQ(RunCommand(options).status, kExitSuccess);
    EXPECT_EQ(ReadFileBytes(*options.reportPath), WindowsReport(options.search, Language::English));
}

TEST(SearchCommand, AReportThatCannotBeCreatedIsAnErrorAfterTheSets)
{
    TempFolder folder;
    const std::string missing = folder / "no-such-folder";
    const std::string intoMissing = (fs::path(missing) / "report.txt").string();
    // folder / "" names the folder itself with a trailing separator: it exists but is not a
    // regular file.
    for (const std::string& path : {intoMissing, folder / ""}) {
        CliOptions options = Options(30, 71, 20, 40, 4);
        options.reportPath = path;
        const CommandRun run = RunCommand(options);
        EXPECT_EQ(run.status, kExitReportFailed) << path;
        EXPECT_EQ(run.err, "zembix-cli: cannot create the report file '" + path +
                               "' (missing folder, no permission, or not a regular file)\n");
        // The report is tried only after the sets are printed, so its failure leaves them in the
        // output.
        EXPECT_NE(run.out.find("\"foundCount\":3,"), std::string::npos) << "the sets are printed all the same";
    }
    // The missing folder is not created on the way.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(folder.Entries(), 0u);
}

TEST(SearchCommand, AReadOnlyReportIsRefusedAndLeftAsItWas)
{
    TempFolder folder;
    CliOptions options = Options(30, 71, 20, 40, 4);
    options.reportPath = folder / "report.txt";
    WriteFileBytes(*options.reportPath, "the previous report\n");
    // Removes every write permission to make the existing report read-only.
    fs::permissions(PathFromUtf8(*options.reportPath), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const CommandRun run = RunCommand(options);
    EXPECT_EQ(run.status, kExitReportFailed);
    EXPECT_EQ(run.err, "zembix-cli: the report file '" + *options.reportPath + "' is read-only; it was left as it was\n");
    EXPECT_EQ(ReadFileBytes(*options.reportPath), "the previous report\n");
    EXPECT_EQ(folder.Entries(), 1u);
    // The owner's write permission is given back before the folder is removed.
    fs::permissions(PathFromUtf8(*options.reportPath), fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
TEST(SearchCommand, AReportThatCannotBeWrittenLeavesTheOldFileAlone)
{
    // A file size limit below the report's size makes its writes fail, as a full
    // disk would.
    TempFolder folder;
    CliOptions options = Options(30, 71, 20, 40, 4);
    options.reportPath = folder / "report.txt";
    WriteFileBytes(*options.reportPath, "the previous report\n");

    const CommandRun run = [&] {
        // The limit lasts only for the lambda, so it applies to the command's writes but not to
        // the check that follows or the folder's cleanup. The old 20-byte file was written before
        // it took effect.
        FileSizeLimit limit(64);
        return RunCommand(options);
    }();

    EXPECT_EQ(run.status, kExitReportFailed);
    EXPECT_EQ(run.err, "zembix-cli: cannot write the report file '" + *options.reportPath +
                           "' completely (File too large); any earlier file of that name is unchanged\n");
    EXPECT_EQ(ReadFileBytes(*options.reportPath), "the previous report\n");
    EXPECT_EQ(folder.Entries(), 1u);
}
#endif

TEST(SearchCommand, ACancelledSearchPrintsItsSetsAndEndsWith130)
{
    // L = M = 1, 20..22, one place: the first triple (20, 20, 20) gives three sets,
    // and the poll after it sees the cancel request of the first one.
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    // In the CSV ending, the third set is (20, 20, 20, 22): i = 20/22 = 0.90909..., and r = 1 - i
    // = 0.0909....
    const std::pair<OutputFormat, const char*> cases[] = {
        {OutputFormat::Json, "],\"outcome\":\"cancelled\",\"foundCount\":3,\"exactCount\":1,\"exactBlockedBy\":[]}\n"},
        {OutputFormat::Table, "\nFound 3 sets\nOf which exact (i = L/M): 1\n"},
        {OutputFormat::Csv, "3,20,20,20,22,0.90909090909,0.09090909\n"},
    };
    for (const auto& [format, ending] : cases) {
        TempFolder folder;
        CliOptions options = Options(1, 1, 20, 22, 1, format);
        options.reportPath = folder / "report.txt";
        options.language = Language::English;
        // Cancelling is asked for after every set, but the search only checks once per triple, so
        // the first triple's three sets all get out.
        const CommandRun run = RunCommand(options, [](CancelSignal& run) { run.Request(); });
        EXPECT_EQ(run.status, kExitCancelled);
        EXPECT_EQ(run.err, "zembix-cli: cancelled; the sets listed are those found before\n");
        ASSERT_GE(run.out.size(), std::string(ending).size());
        EXPECT_EQ(run.out.substr(run.out.size() - std::string(ending).size()), ending) << run.out;
        // The report of a cancelled search holds the same three rows.
        const std::string report = ReadFileBytes(*options.reportPath);
        // Report rows are tab-separated, starting with the row number and then the named teeth,
        // and no fourth row follows.
        EXPECT_NE(report.find("#3\ta=20\tb=20\tc=20\td=22\t"), std::string::npos);
        EXPECT_EQ(report.find("#4\t"), std::string::npos);
        EXPECT_NE(report.find("Number of sets found: 3\r\n"), std::string::npos);
    }
}

TEST(SearchCommand, OutputThatCannotBeWrittenStopsTheSearchWithoutAReport)
{
    // Takes the first bytes, then fails as a full disk does.
    class FullAfter final : public std::streambuf {
    public:
        // No put area is ever set, so every character written calls overflow.
        explicit FullAfter(std::streamsize room) : m_room(room) {}

    protected:
        int_type overflow(int_type character) override
        {
            // The first m_room characters are accepted. After that eof is returned, which makes
            // the ostream set badbit, the way a full disk would.
            return m_room-- > 0 ? traits_type::not_eof(character) : traits_type::eof();
        }

    private:
        std::streamsize m_room;
    };
    for (const OutputFormat format : {OutputFormat::Json, OutputFormat::Tsv, OutputFormat::Table}) {
        TempFolder folder;
        CliOptions options = Options(1, 1, 20, 60, 1, format);  // 90,169 sets in full
        options.reportPath = folder / "report.txt";
        FullAfter full(1000);
        std::ostream out(&full);
        std::ostringstream err;
        const int status = RunSearchCommand(options, CommandStreams{out, err, false});
        EXPECT_EQ(status, kExitWriteError);
        // RunSearchCommand only returns kExitWriteError, and the message is left to its caller.
        EXPECT_EQ(err.str(), "") << "the caller names the failure";
        EXPECT_EQ(folder.Entries(), 0u) << "no report";
        if (format != OutputFormat::Table) {  // the table shows its rows only at the end
            EXPECT_LT(g_params.foundCount, 1000) << "the search stops soon after the failure";
        }
    }
}

}  // namespace

TEST(SearchCommand, OwnedGearsFarApartCostTheirCountsNotTheirSpan)
{
    // Over the span 20..5000 this took 21 minutes; over the two counts owned it is
    // a handful of quotients. (A gear of each: no set can use one count twice.)
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    struct Case {
        std::vector<OwnedGears> owned;
        const char* ending;
    } const cases[] = {
        {{{20, 1}, {5000, 1}}, "],\"outcome\":\"finished\",\"foundCount\":0,"},
        {{{20, 2}, {5000, 2}}, "],\"outcome\":\"finished\",\"foundCount\":0,"},
        {{{20, 4}, {5000, 4}, {1000000, 1}}, "],\"outcome\":\"finished\",\"foundCount\":0,"},
    };
    for (const Case& test : cases) {
        // Zero for the minimum and maximum, because the owned gears set the counts.
        CliOptions options = Options(24, 127, 0, 0, 4);
        // Each case owns 20 and 5000, and the third also owns 1000000. For L = 24 and M = 127, all
        // three find nothing.
        options.gears = GearInventory::Owned(test.owned);
        const CommandRun run = RunCommand(options);
        EXPECT_EQ(run.status, kExitSuccess);
        EXPECT_NE(run.out.find(test.ending), std::string::npos) << run.out;
    }
    // L = M: (20, 20, 5000, 5000) alone, which takes two gears of each count.
    CliOptions options = Options(1, 1, 0, 0, 4);
    // Two gears each of 20 and 5000 allow i = (20/20)*(5000/5000) = 1 = L/M.
    options.gears = GearInventory::Owned({{20, 2}, {5000, 2}});
    const CommandRun run = RunCommand(options);
    EXPECT_NE(run.out.find("{\"a\":20,\"b\":20,\"c\":5000,\"d\":5000"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("],\"outcome\":\"finished\",\"foundCount\":1,"), std::string::npos) << run.out;
}
