// zembix-cli as a shell runs it: interrupts at awkward moments, and standard
// output that cannot be written.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "cli_process.h"
#include "temp_folder.h"

namespace {

using namespace std::chrono_literals;

// Far too long to finish, with few sets: it runs until it is interrupted.
const std::vector<std::string> kEndless = {"-L", "1", "-M", "2.718281828459045", "--min", "20",
                                           "--max", "5000", "--places", "9", "--format", "json"};
// 90,169 sets in half a second: a report of 5 MB, long enough to be interrupted in.
const std::vector<std::string> kManySets = {"-L", "1", "-M", "1", "--min", "20", "--max", "60",
                                            "--places", "1", "--format", "json"};

// Takes the base list by value and appends to the copy, so kEndless and kManySets stay the same
// from case to case.
std::vector<std::string> With(std::vector<std::string> arguments, std::initializer_list<std::string> more)
{
    arguments.insert(arguments.end(), more);
    return arguments;
}

// The JSON's count, which must equal the number of sets listed and the report's count.
int FoundCount(const std::string& json)
{
    std::smatch match;
    // The pattern is anchored at the end of the output. The JSON must end with exactly one
    // outcome, the counts and a list of primes, then "}\n", so a cut-off or doubled ending fails.
    // On failure, the last 200 characters are shown.
    EXPECT_TRUE(std::regex_search(json, match, std::regex("\\],\"outcome\":\"(\\w+)\",\"foundCount\":(\\d+),\"exactCount\":\\d+,\"exactBlockedBy\":\\[[\\d,]*\\]\\}\n$")))
        << json.substr(json.size() > 200 ? json.size() - 200 : 0);
    // Without a match, -1 is returned, so the caller's report check also fails.
    if (match.empty()) return -1;
    // Group 2 is foundCount; group 1, the outcome word, is not used here.
    const int found = std::stoi(match[2]);
    size_t listed = 0;
    // Each set object starts with {"a":, and the search resumes one character past each hit to
    // count them all.
    for (size_t at = json.find("{\"a\":"); at != std::string::npos; at = json.find("{\"a\":", at + 1)) ++listed;
    EXPECT_EQ(listed, static_cast<size_t>(found));
    return found;
}

void ExpectReportOf(const std::string& path, int found)
{
    const std::string report = ReadFileBytes(path);
    // The report uses CRLF line endings and ends with a blank line and the count, so a report cut
    // off mid-write does not match.
    const std::string ending = "\r\n\r\nNumber of sets found: " + std::to_string(found) + "\r\n";
    ASSERT_GE(report.size(), ending.size());
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
}

TEST(interrupt, TwoInterruptsApartDuringTheSearchEndItOnceAndCompletely)
{
    // The first and second signal and the pause between them. The spread of gaps lands the second
    // signal at different points of the shutdown the first one starts.
    struct Case {
        int first, second;
        std::chrono::milliseconds gap;
    } const cases[] = {{SIGINT, SIGINT, 15ms}, {SIGINT, SIGINT, 22ms}, {SIGINT, SIGINT, 30ms}, {SIGTERM, SIGINT, 20ms}};
    for (const Case& test : cases) {
        TempFolder folder;
        const std::string report = folder / "raport.txt";
        CliProcess cli(With(kEndless, {"--lang", "en", "--report", report}));
        // Rows go out at the first progress message: the search runs.
        ASSERT_TRUE(cli.WaitForOutput("\"sets\":[\n"));
        cli.Signal(test.first);
        std::this_thread::sleep_for(test.gap);
        cli.Signal(test.second);
        // Finish waits for the process to end and gathers its status, signal and both streams.
        const CliProcess::Ending ending = cli.Finish();

        // Signal 0 means the process exited by itself and was not killed by the second signal. The
        // gap is printed to show which timing failed.
        EXPECT_EQ(ending.signal, 0) << test.gap.count();
        EXPECT_EQ(ending.exitStatus, 130);
        // Exactly one message line, so the second signal adds no second ending.
        EXPECT_EQ(ending.err, "zembix-cli: cancelled; the sets listed are those found before\n");
        EXPECT_NE(ending.out.find("\"outcome\":\"cancelled\""), std::string::npos);
        // The report's count must equal the JSON count, which FoundCount has already checked
        // against the sets listed.
        ExpectReportOf(report, FoundCount(ending.out));
        // Only the report itself remains in the folder.
        EXPECT_EQ(folder.Entries(), 1u) << "no temporary file is left";
    }
}

TEST(interrupt, InterruptsWhileTheReportIsWrittenLeaveItComplete)
{
    TempFolder folder;
    const std::string report = folder / "raport.txt";
    CliProcess cli(With(kManySets, {"--lang", "en", "--report", report}));
    // The whole output is out: the report is being built and written. Interrupts
    // follow every millisecond until the process has ended.
    ASSERT_TRUE(cli.WaitForOutput("],\"outcome\":\"finished\""));
    // The first SIGINT arrives after the JSON's last part is out, while the report is still being
    // written.
    const CliProcess::Ending ending = cli.Finish(SIGINT, 1ms);

    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.exitStatus, 130);
    // A different message from a cancelled search: the sets already listed are the full result,
    // though the exit status is still 130.
    EXPECT_EQ(ending.err, "zembix-cli: interrupted after the search had ended; the sets listed are complete\n");
    const int found = FoundCount(ending.out);
    // Matches the 90,169 sets that kManySets is known to give.
    EXPECT_EQ(found, 90169);
    ExpectReportOf(report, found);
    EXPECT_EQ(folder.Entries(), 1u) << "no temporary file is left";
}

// The signal masks the kernel shows for the running process.
std::uint64_t SignalMask(int pid, const std::string& field)
{
    // Reads /proc/<pid>/status, which exists only on Linux. If the file or field is missing, 0 is
    // returned and every Has check is false.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1), nullptr, 16);
    return 0;
}

bool Has(std::uint64_t mask, int signalNumber)
{
    // Signal n is bit n - 1, so SIGINT (2) is bit 1.
    return (mask >> (signalNumber - 1) & 1) != 0;
}

TEST(interrupt, AreCaughtForTheProcessLifeUnlessIgnoredAtItsStart)
{
    for (const bool startedIgnoringInterrupts : {false, true}) {
        // A command started in the background by a shell without job control
        // ignores SIGINT, and must go on doing so.
        struct sigaction ignore {}, previous {};
        // The test's own SIGINT disposition is set only around the spawn, because the child
        // inherits an ignored signal across exec. It is restored straight after, so the test
        // process is not left ignoring SIGINT.
        ignore.sa_handler = startedIgnoringInterrupts ? SIG_IGN : SIG_DFL;
        sigaction(SIGINT, &ignore, &previous);
        CliProcess cli(kEndless);
        sigaction(SIGINT, &previous, nullptr);
        // Waiting for the sets array means the handlers are installed before the masks are read.
        ASSERT_TRUE(cli.WaitForOutput("\"sets\":[\n"));

        const std::uint64_t caught = SignalMask(cli.Pid(), "SigCgt");
        const std::uint64_t ignored = SignalMask(cli.Pid(), "SigIgn");
        // SIGINT is caught exactly when it was not ignored at start, and ignored exactly when it
        // was, so the two masks never both hold it.
        EXPECT_EQ(Has(caught, SIGINT), !startedIgnoringInterrupts);
        EXPECT_EQ(Has(ignored, SIGINT), startedIgnoringInterrupts);
        EXPECT_TRUE(Has(caught, SIGTERM));
        // The report-size test below depends on this: writing past the limit gives an error
        // instead of ending the process.
        EXPECT_TRUE(Has(ignored, SIGXFSZ)) << "a write past the file-size limit fails instead";
        // SIGPIPE is left at its default, which the pipe test below depends on.
        EXPECT_FALSE(Has(caught, SIGPIPE) || Has(ignored, SIGPIPE)) << "a closed pipe still ends it quietly";
        // SIGTERM still ends the run with 130 in the round where SIGINT is ignored.
        cli.Signal(SIGTERM);
        EXPECT_EQ(cli.Finish().exitStatus, 130);
    }
}

TEST(interrupt, StopsAChartAndWritesTheRowsDone)
{
    // A chart whose first row alone has billions of sets. It writes nothing before
    // its end, so the interrupt waits until the kernel shows it would be caught.
    CliProcess cli({"table", "-L", "1", "-M", "1..1000", "--min", "20", "--max", "600", "--places", "1", "--format", "json"});
    // Polls for about five seconds until SIGINT shows as caught. Sent earlier, it would meet the
    // default action and kill the process outright. After the polls the signal is sent anyway, so
    // the test cannot hang.
    for (int tries = 0; tries < 5000 && !Has(SignalMask(cli.Pid(), "SigCgt"), SIGINT); ++tries)
        std::this_thread::sleep_for(1ms);
    cli.Signal(SIGINT);
    const CliProcess::Ending ending = cli.Finish();
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.exitStatus, 130);
    EXPECT_EQ(ending.err, "zembix-cli: cancelled; the rows listed are those done before\n");
    // The chart's JSON ends by closing the rows array and naming the outcome, with no counts.
    EXPECT_EQ(ending.out.substr(ending.out.rfind("],")), "],\"outcome\":\"cancelled\"}\n");
}

TEST(interrupt, StopsAThreePairChartOverTheMostCountsItTakes)
{
    // Its tables alone take seconds to build, and its one row tens of seconds
    // more: the interrupt stops whichever is under way.
    CliProcess cli({"table", "-L", "12", "-M", "300", "--min", "1", "--max", "405", "--places", "10", "--pairs", "3",
                    "--format", "json"});
    for (int tries = 0; tries < 5000 && !Has(SignalMask(cli.Pid(), "SigCgt"), SIGINT); ++tries)
        std::this_thread::sleep_for(1ms);
    cli.Signal(SIGINT);
    const CliProcess::Ending ending = cli.Finish();
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.exitStatus, 130);
    EXPECT_EQ(ending.err, "zembix-cli: cancelled; the rows listed are those done before\n");
    // The header written before the rows must be complete up to ",\"rows\"", whether the interrupt
    // came while the tables were built or during the row.
    EXPECT_EQ(ending.out.substr(0, ending.out.find(",\"rows\"")),
              "{\"numeratorL\":12,\"pairs\":3,\"decimalPlaces\":10,\"minTeeth\":1,\"maxTeeth\":405,\"clearance\":null");
    EXPECT_EQ(ending.out.substr(ending.out.rfind("],")), "],\"outcome\":\"cancelled\"}\n");
}

TEST(output, WriteErrorsEndTheCommandWithOneLineAndStatus1)
{
    // DevFull points standard output at a full device, and Closed starts the process with it
    // closed. The messages carry the matching system error text.
    struct Case {
        CliProcess::Output output;
        const char* message;
    } const cases[] = {
        {CliProcess::Output::DevFull, "zembix-cli: write error: No space left on device\n"},
        {CliProcess::Output::Closed, "zembix-cli: write error: Bad file descriptor\n"},
    };
    for (const Case& test : cases) {
        // --help also writes to standard output, so its failure must be handled the same way as a
        // search's.
        for (const bool asksForHelp : {false, true}) {
            TempFolder folder;
            CliProcess cli(asksForHelp ? std::vector<std::string>{"--help"}
                                       : With(kManySets, {"--report", folder / "raport.txt"}),
                           test.output);
            const CliProcess::Ending ending = cli.Finish();
            EXPECT_EQ(ending.exitStatus, 1) << test.message;
            EXPECT_EQ(ending.err, test.message);
            // After a failed write, no report is made, even though one was asked for.
            EXPECT_EQ(folder.Entries(), 0u) << "no report, and no temporary file either";
        }
    }
}

TEST(output, APipeNobodyReadsEndsItQuietly)
{
    // With nobody reading the pipe, the process is killed by SIGPIPE and writes nothing to
    // standard error.
    const CliProcess::Ending ending = CliProcess(kManySets, CliProcess::Output::PipeWithoutReader).Finish();
    EXPECT_EQ(ending.signal, SIGPIPE);
    EXPECT_EQ(ending.err, "");
}

TEST(output, AReportBeyondTheFileSizeLimitIsAnErrorThatLeavesNoTrace)
{
    TempFolder folder;
    const std::string report = folder / "raport.txt";
    // An earlier report of 20 bytes, well under the limit.
    WriteFileBytes(report, "the previous report\n");
    // The third argument is the child's file-size limit, 512 bytes. The report for L = 30, M = 71
    // over 20 to 40 is larger than that.
    CliProcess cli({"-L", "30", "-M", "71", "--min", "20", "--max", "40", "--places", "4", "--report", report},
                   CliProcess::Output::Pipe, 512);
    const CliProcess::Ending ending = cli.Finish();
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.exitStatus, 1);
    EXPECT_EQ(ending.err, "zembix-cli: cannot write the report file '" + report +
                              "' completely (File too large); any earlier file of that name is unchanged\n");
    // The earlier file keeps its bytes, and no partial file is left beside it.
    EXPECT_EQ(ReadFileBytes(report), "the previous report\n");
    EXPECT_EQ(folder.Entries(), 1u);
}

}  // namespace

TEST(memory, TheTableKeepsNoRowsAndSortingThatRunsOutEndsWithOneLine)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The test is skipped under sanitizers, which reserve more address space than the limit
    // allows.
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#else
    // 978,372 sets: their table rows would take about 70 MB, their sets held for
    // sorting about 90 MB; the process may have 40 MB.
    constexpr long kMemory = 40L << 20;
    const std::vector<std::string> arguments = {"-L", "1", "-M", "1", "--min", "20", "--max", "100", "--places", "1",
                                                "--lang", "en"};
    {
        // The fourth argument limits the child's memory to 40L << 20 bytes, which is 40 MiB.
        // Without --format the output is a table.
        CliProcess cli(arguments, CliProcess::Output::Pipe, 0, kMemory);
        const CliProcess::Ending ending = cli.Finish();
        EXPECT_EQ(ending.exitStatus, 0);
        EXPECT_EQ(ending.err, "");
        // 978,372 sets are found, 6,351 of them exact.
        const std::string countLines = "\nFound 978372 sets\nOf which exact (i = L/M): 6351\n";
        ASSERT_GE(ending.out.size(), countLines.size());
        EXPECT_EQ(ending.out.substr(ending.out.size() - countLines.size()), countLines);
        // The # column is already six characters wide for the six-digit count, so the heading's
        // layout is settled without keeping every row.
        EXPECT_EQ(ending.out.substr(0, ending.out.find('\n') + 1), "     #    a    b    c    d              i           r\n");
    }
    {
        // Sorting by deviation needs all sets held at once, which goes beyond the limit.
        CliProcess cli(With(arguments, {"--sort", "deviation"}), CliProcess::Output::Pipe, 0, kMemory);
        const CliProcess::Ending ending = cli.Finish();
        EXPECT_EQ(ending.signal, 0);
        EXPECT_EQ(ending.exitStatus, 1);
        EXPECT_EQ(ending.err, "zembix-cli: out of memory; the output is incomplete\n");
        // Nothing is printed before the sort, so running out leaves standard output empty.
        EXPECT_EQ(ending.out, "");
    }
#endif
}
