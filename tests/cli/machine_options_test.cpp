/*
 * Tests FillFromMachine: each test parses a command line, lets a machine fill in what the options
 * leave out, then reads the job with ReadJobWork and checks which values came from the machine and
 * which from the options. Lathe builds the machine the tests share, and Read and WorkRead record a
 * failure when parsing yields the wrong alternative.
 */
#include "machine_options.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "cli_options.h"
#include "job_inputs.h"

namespace {

// Gears 20 to 120, clearance 15, a leadscrew of 8 flagged as TPI, differential constant 9 and
// index constant 24, values the tests below look for.
Machine Lathe()
{
    Machine lathe;
    lathe.name = "Lathe";
    lathe.leadscrew = Leadscrew{true, TypedNumber{8.0, ExactDecimal{false, "8", 0}}};
    lathe.gears = GearInventory::Range(20, 120);
    lathe.differentialConstant = TypedNumber{9.0, ExactDecimal{false, "9", 0}};
    lathe.indexConstant = TypedNumber{24.0, ExactDecimal{false, "24", 0}};
    lathe.clearance = 15;
    return lathe;
}

CommandLine Read(Command command, const std::vector<std::string_view>& options)
{
    auto read = ReadCommandLine(command, options);
    // EXPECT_TRUE does not stop the test, so on a wrong alternative std::get throws and gtest
    // reports the exception.
    EXPECT_TRUE(std::holds_alternative<CommandLine>(read));
    return std::get<CommandLine>(std::move(read));
}

// The work of kind read from the line, which the test expects to be taken.
template <class Work>
Work WorkRead(JobKind kind, const CommandLine& line)
{
    auto read = ReadJobWork(kind, line, Language::English);
    EXPECT_TRUE(std::holds_alternative<JobWork>(read));
    return std::get<Work>(std::get<JobWork>(std::move(read)));
}

}  // namespace

// What a machine has fills what the options leave out; what they give wins.
TEST(FillFromMachine, TakesWhatTheOptionsLeaveOutFromTheMachine)
{
    const Machine lathe = Lathe();
    // No gears, clearance or leadscrew are given, so all three must come from the lathe.
    CommandLine thread = Read(Command::Thread, {"--pitch", "1.5, 2", "--places", "4"});
    FillFromMachine(thread, lathe, 1);
    const ThreadChartInputs threadInputs = WorkRead<ThreadWork>(JobKind::Thread, thread).inputs;
    EXPECT_EQ(threadInputs.search.inventory.Describe(), "20..120");
    EXPECT_EQ(threadInputs.search.clearance, 15);
    EXPECT_EQ(threadInputs.drive.leadscrew.value.value, 8.0);
    EXPECT_TRUE(threadInputs.drive.leadscrew.inTpi);

    // --max 100 and --clearance 3 override the lathe's 120 and 15, while the constant 9 still
    // comes from the lathe.
    CommandLine helix = Read(Command::Helix, {"--module", "2.5", "--angle", "20", "--min", "20", "--max", "100", "--closest",
                                              "3", "--clearance", "3"});
    FillFromMachine(helix, lathe, 1);
    const HelixChartInputs helixInputs = WorkRead<HelixWork>(JobKind::Helix, helix).inputs;
    EXPECT_EQ(helixInputs.job.constant.value, 9.0);
    EXPECT_EQ(helixInputs.search.clearance, 3);
    EXPECT_EQ(helixInputs.search.inventory.Describe(), "20..100");

    // Two values, so jobs[1] is the 127 job, and two starts times the index constant 24 make 48.
    CommandLine advice = Read(Command::Advise, {"-M", "113, 127", "--starts", "2"});
    FillFromMachine(advice, lathe, 1);
    const AdviceInputs request = WorkRead<AdviceWork>(JobKind::Advice, advice).inputs;
    // L per start times the starts: 48 / 127.
    EXPECT_EQ(request.jobs[1].ratio, 48.0 / 127.0);
    EXPECT_EQ(request.owned.inventory.Describe(), "20..120");
}

// A search and a chart take L as the index constant times the starts.
TEST(FillFromMachine, MultipliesTheIndexConstantForASearch)
{
    CommandLine search = Read(Command::Search, {"-M", "71"});
    // The third argument 3 multiplies the index constant: 24 times 3 gives the numerator 72.
    FillFromMachine(search, Lathe(), 3);
    ASSERT_NE(search.Value(Option::Numerator), nullptr);
    EXPECT_EQ(*search.Value(Option::Numerator), "72");
    EXPECT_EQ(search.Value(Option::Leadscrew), nullptr);  // a search has none
    EXPECT_EQ(search.Value(Option::Constant), nullptr);
}

// Three pairs, the machine's unless given; the machine's gears named by the
// machine when their tables do not fit.
TEST(FillFromMachine, TakesThreePairsWhenTheirTablesFit)
{
    Machine large = Lathe();
    large.pairs = 3;
    // A small range of 20 to 60 keeps the three-pair tables within what is accepted.
    const std::vector<std::string_view> options{"--pitch", "1.5", "--gears", "20-60", "--places", "4"};
    CommandLine line = Read(Command::Thread, options);
    FillFromMachine(line, large, 1);
    EXPECT_EQ(WorkRead<ThreadWork>(JobKind::Thread, line).inputs.search.pairs, 3);

    // 2000 tooth counts make the three-pair tables too large, so reading refuses with a usage
    // error.
    large.gears = GearInventory::Range(1, 2000);
    line = Read(Command::Thread, {"--pitch", "1.5", "--places", "4"});
    FillFromMachine(line, large, 1);
    const auto refused = ReadJobWork(JobKind::Thread, line, Language::English);
    ASSERT_TRUE(std::holds_alternative<UsageError>(refused));
    // rfind at position 0 returning 0 checks that the message starts with this text.
    EXPECT_EQ(std::get<UsageError>(refused).message.rfind("--machine: three pairs over 2000 tooth counts need tables of ", 0),
              0u);

    line = Read(Command::Thread, {"--pitch", "1.5", "--places", "4", "--pairs", "2"});  // given, it wins
    FillFromMachine(line, large, 1);
    EXPECT_EQ(WorkRead<ThreadWork>(JobKind::Thread, line).inputs.search.pairs, 2);
}
