/*
 * Tests AdviseGears, which proposes gears to buy so that more jobs get an exact or an accepted
 * set. Jobs are built either as thread targets on a leadscrew or as index fractions, and the owned
 * gears come from a GearInventory. The helper Tried works out what a candidate does the plain way.
 * It adds the bought gears to the inventory and runs FindJobSets over all the jobs. This lets the
 * last test check every reported candidate, and the best one, against a brute force over every
 * tooth count in the candidate range.
 */
#include <gtest/gtest.h>

#include <map>

#include "exact_decimal_text.h"
#include "decimal_product.h"
#include "gear_advice.h"
#include "job_test_numbers.h"
#include "thread_job.h"

namespace {

// Pushes one entry of one gear per listed count. A repeated count becomes two separate entries
// rather than one entry of two.
GearInventory OwnedList(const std::vector<std::int32_t>& teeth)
{
    std::vector<OwnedGears> gears;
    for (const std::int32_t count : teeth) gears.push_back(OwnedGears{count, 1});
    return GearInventory::Owned(gears);
}

// Both texts are dereferenced after parsing without a check, so each one must parse.
JobTarget IndexJob(const char* l, const char* m)
{
    return FractionTarget(*ParseExactDecimal(l), *ParseExactDecimal(m));
}

// What a candidate does, tried the plain way: a chart over the gears owned and it.
std::pair<std::int64_t, std::int64_t> Tried(const AdviceInputs& inputs, const std::vector<std::int32_t>& bought)
{
    // Starts from the owned gears and appends each bought count as one more gear. It then charts
    // again with the same settings, apart from the inventory.
    std::vector<OwnedGears> gears = inputs.owned.inventory.Owned();
    for (const std::int32_t teeth : bought) gears.push_back(OwnedGears{teeth, 1});
    JobSearchSettings settings = inputs.owned;
    settings.inventory = GearInventory::Owned(gears);
    const Chart chart = FindJobSets(settings, inputs.jobs);
    // first counts the jobs with at least one exact set, and second the jobs with at least one
    // found set. Pairs compare by exact count first, so std::max below ranks candidates that way.
    std::pair<std::int64_t, std::int64_t> counts{0, 0};
    for (const ChartRow& row : chart.rows) {
        counts.first += row.exactCount > 0 ? 1 : 0;
        counts.second += row.foundCount > 0 ? 1 : 0;
    }
    return counts;
}

}  // namespace

TEST(GearAdvice, OneGearOf127MakesEveryIsoPitchExactOnAnInchLeadscrew)
{
    AdviceInputs inputs;
    ThreadDrive drive;
    drive.leadscrew = Leadscrew{true, Typed("8")};
    for (const char* pitch : {"0.5", "0.7", "0.8", "1", "1.25", "1.5", "1.75", "2", "2.5", "3"})
        inputs.jobs.push_back(ThreadTarget(ThreadSize{ThreadKind::Pitch, Typed(pitch)}, drive));
    std::vector<std::int32_t> fives;
    // Multiples of five from 20 to 100 contain no multiple of 127. That is why no ISO pitch is
    // exact before buying, and the advice's own exactCount is 0.
    for (std::int32_t teeth = 20; teeth <= 100; teeth += 5) fives.push_back(teeth);
    inputs.owned.inventory = OwnedList(fives);
    inputs.owned.decimalPlaces = 5;
    const Advice advice = AdviseGears(inputs);
    EXPECT_TRUE(advice.complete);
    EXPECT_EQ(advice.exactCount, 0);
    ASSERT_FALSE(advice.best.empty());
    const Candidate& first = advice.best.front();
    // Buying the single 127 makes all ten pitches exact. gains then lists every job index in
    // order, each one marked exact.
    EXPECT_EQ(first.gears, std::vector<std::int32_t>{127});
    EXPECT_EQ(first.exactCount, 10);
    ASSERT_EQ(first.gains.size(), 10u);
    for (std::size_t job = 0; job < 10; ++job) {
        EXPECT_EQ(first.gains[job].job, job);
        EXPECT_TRUE(first.gains[job].exact);
    }
    // No other count up to 150 is a multiple of 127: the rest gain acceptance at most.
    for (std::size_t at = 1; at < advice.best.size(); ++at) EXPECT_EQ(advice.best[at].exactCount, 0);
}

TEST(GearAdvice, TwoGearsForTwoPrimes)
{
    AdviceInputs inputs;
    // Each job needs its own prime, 127 or 113, in the train. With buy = 2 and candidates from 100
    // to 130, the pair of both primes ranks first, with both jobs exact.
    inputs.jobs = {IndexJob("24", "127"), IndexJob("24", "113")};
    std::vector<std::int32_t> owned;
    for (std::int32_t teeth = 20; teeth <= 60; ++teeth) owned.push_back(teeth);
    inputs.owned.inventory = OwnedList(owned);
    inputs.owned.decimalPlaces = 4;
    inputs.buy = 2;
    inputs.lowestCandidate = 100;
    inputs.highestCandidate = 130;
    const Advice advice = AdviseGears(inputs);
    ASSERT_GE(advice.best.size(), 3u);
    EXPECT_EQ(advice.best[0].gears, (std::vector<std::int32_t>{113, 127}));
    EXPECT_EQ(advice.best[0].exactCount, 2);
    // The single-gear candidates tie on one exact job each, and the test fixes 113 ahead of 127.
    EXPECT_EQ(advice.best[1].gears, std::vector<std::int32_t>{113});
    EXPECT_EQ(advice.best[2].gears, std::vector<std::int32_t>{127});
    EXPECT_EQ(advice.best[1].exactCount, 1);
    EXPECT_EQ(advice.best[2].exactCount, 1);
}

TEST(GearAdvice, AgreesWithAChartForEveryCandidate)
{
    struct Case {
        std::vector<std::int32_t> owned;
        std::int32_t places;
        std::optional<std::int64_t> clearance;
        std::int32_t buy;
        std::int32_t pairs;
    } const cases[] = {
        {{20, 24, 30, 36, 40}, 4, std::nullopt, 1, 2},
        {{20, 24, 30, 36, 40}, 6, 10, 2, 2},
        {{21, 22, 25, 33, 35, 35}, 3, std::nullopt, 2, 2},
        {{20, 30, 40, 50}, 5, 15, 1, 2},
        // Three-pair trains: the candidates searched with the triples of every count.
        {{20, 24, 30, 36, 40}, 6, std::nullopt, 1, 3},
        {{21, 22, 25, 33, 35, 35}, 5, 10, 2, 3},
    };
    for (const Case& c : cases) {
        AdviceInputs inputs;
        // The same jobs are used for every case; only the inventory, places, clearance, buy count
        // and pairs vary.
        inputs.jobs = {IndexJob("1", "3"), IndexJob("24", "71"), IndexJob("7", "11"), IndexJob("30", "37"),
                       IndexJob("2", "1"), IndexJob("5", "13")};
        ThreadDrive drive;
        drive.leadscrew = Leadscrew{false, Typed("6")};
        inputs.jobs.push_back(ThreadTarget(ThreadSize{ThreadKind::Module, Typed("1.5")}, drive));
        // Counts repeated teeth with a map, so the two 35s become one entry of two gears, unlike
        // OwnedList.
        std::map<std::int32_t, std::int64_t> counts;
        for (const std::int32_t teeth : c.owned) ++counts[teeth];
        std::vector<OwnedGears> gears;
        for (const auto& [teeth, count] : counts) gears.push_back(OwnedGears{teeth, count});
        inputs.owned.inventory = GearInventory::Owned(gears);
        inputs.owned.decimalPlaces = c.places;
        inputs.owned.clearance = c.clearance;
        inputs.buy = c.buy;
        inputs.owned.pairs = c.pairs;
        inputs.lowestCandidate = 20;
        inputs.highestCandidate = 75;
        const Advice advice = AdviseGears(inputs);
        // base is the chart with nothing bought, and the advice's own counts must match it.
        const auto base = Tried(inputs, {});
        EXPECT_EQ(advice.exactCount, base.first);
        EXPECT_EQ(advice.acceptedCount, base.second);
        std::pair<std::int64_t, std::int64_t> bestTried = base;
        // A brute force over the candidate range of 20 to 75. With buy = 2, y runs from x, so each
        // unordered pair, a doubled gear included, is tried once. With buy = 1, y is fixed at 75,
        // so the inner loop runs once per x and only {x} is tried.
        for (std::int32_t x = 20; x <= 75; ++x)
            for (std::int32_t y = c.buy == 2 ? x : 75; y <= 75; ++y) {
                const auto tried = Tried(inputs, c.buy == 2 ? std::vector<std::int32_t>{x, y} : std::vector<std::int32_t>{x});
                bestTried = std::max(bestTried, tried);
            }
        // Each reported candidate's exact and accepted counts must equal the plain recomputation
        // with its gears added.
        for (const Candidate& candidate : advice.best)
            EXPECT_EQ(Tried(inputs, candidate.gears), std::make_pair(candidate.exactCount, candidate.acceptedCount))
                << candidate.gears.front() << " of " << c.pairs << " pairs";
        // If no purchase beats base, the advice must be empty. Otherwise its first candidate must
        // reach the best pair the brute force found.
        if (bestTried == base) {
            EXPECT_TRUE(advice.best.empty());
        } else {
            ASSERT_FALSE(advice.best.empty());
            EXPECT_EQ(std::make_pair(advice.best[0].exactCount, advice.best[0].acceptedCount), bestTried);
        }
    }
}
