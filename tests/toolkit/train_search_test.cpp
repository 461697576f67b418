// Three-pair trains are found by meeting in the middle of sorted triples of
// counts, and the closest sets by widening a window; these tests prove both
// against plain loops that examine every train (or set) one by one: the same
// trains, bit for bit, in the same order, for ranges and owned gears, random
// targets and targets on the very edge of the tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "closest_sets.h"
#include "exact_decimal_text.h"
#include "gear_chart.h"
#include "gear_search.h"
#include "literal_trains.h"
#include "ratio_span.h"
#include "table_rows.h"
#include "train_index.h"

namespace {

// Draws inventories and targets from one seeded engine, so each test sees the same cases on every
// run.
class TrainCases {
public:
    explicit TrainCases(unsigned seed) : m_random(seed) {}

    // A whole number in [lo, hi], both ends included; each call makes a new distribution over the
    // one shared engine.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }

    // Up to `most` counts: a range, or owned gears with one to three of a count.
    // Now and then counts so great that the products of three pass 2^53.
    GearInventory Inventory(int most)
    {
        int lo = Pick(1, 40);
        // One time in eight, lo is pushed near the int32 maximum. It lies `most` plus 0 to 1000
        // below it, so hi = lo + at most most − 1 stays at or below the maximum minus one.
        if (Pick(0, 7) == 0) lo = std::numeric_limits<std::int32_t>::max() - most - Pick(0, 1000);
        const int hi = lo + Pick(0, most - 1);
        // One time in three the whole range lo..hi is used; otherwise each count is kept three
        // times in four, with one to three gears.
        if (Pick(0, 2) == 0) return GearInventory::Range(lo, hi);
        std::vector<OwnedGears> owned;
        for (int teeth = lo; teeth <= hi; ++teeth)
            if (Pick(0, 3) != 0) owned.push_back(OwnedGears{teeth, Pick(1, 3)});
        // If every count was dropped, lo alone with six gears is used, which is enough for one
        // train of six gears of that count.
        if (owned.empty()) owned.push_back(OwnedGears{lo, 6});
        return GearInventory::Owned(owned);
    }

    // A random ratio, or one unit in the last place around a train's ratio ±
    // the tolerance.
    double Target(const GearInventory& inventory, double tolerance)
    {
        const std::vector<std::int32_t> teeth = inventory.DistinctTeeth();
        // Picks one distinct count at random as a double; the inventory needs at least one count.
        auto any = [&] { return static_cast<double>(teeth[static_cast<std::size_t>(Pick(0, static_cast<int>(teeth.size()) - 1))]); };
        // One time in four a quotient of small whole numbers is returned, and one in four e^x for
        // x in [−3, 3], about 0.05 to 20. Otherwise the edge case below is used.
        switch (Pick(0, 3)) {
        case 0: return static_cast<double>(Pick(1, 100)) / Pick(1, 300);
        case 1: return std::exp(std::uniform_real_distribution<double>(-3.0, 3.0)(m_random));
        default: break;
        }
        // The ratio of a random train of the inventory's counts, moved by plus or minus the
        // tolerance, lies right on an edge of the accepted window around that train.
        double t = TrainRatio(ThreePairTrain{any(), any(), any(), any(), any(), any(), 0.0}) + (Pick(0, 1) ? tolerance : -tolerance);
        // Walks −2 to +2 units in the last place from that edge, so the target falls just inside
        // it, on it, or just outside it. For example, ulps = −2 steps down twice, and 0 leaves t
        // unchanged.
        for (int ulps = Pick(-2, 2); ulps != 0; ulps += ulps > 0 ? -1 : 1)
            t = std::nextafter(t, ulps > 0 ? INFINITY : -INFINITY);
        return t;
    }

private:
    std::mt19937 m_random;
};

// Turns an inventory into the loops' counts. A range gives each count six gears, enough for any
// three-pair train or two-pair set, so use is unlimited; owned gears keep their own numbers.
std::vector<LiteralCount> CountsOf(const GearInventory& inventory)
{
    std::vector<LiteralCount> counts;
    if (inventory.IsRange())
        for (const std::int32_t teeth : inventory.DistinctTeeth()) counts.push_back(LiteralCount{double(teeth), 6});
    else
        for (const OwnedGears& owned : inventory.Owned()) counts.push_back(LiteralCount{double(owned.teeth), owned.gears});
    return counts;
}

bool SameTrains(const std::vector<ThreePairTrain>& x, const std::vector<ThreePairTrain>& y)
{
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const ThreePairTrain& s, const ThreePairTrain& t) {
               return std::memcmp(&s, &t, sizeof s) == 0;
           });
}

// Collects the index's accepted trains in the order it reports them, and checks that each reported
// ratio equals TrainRatio of that train. No stop function is passed ({}), and mostCandidates is
// handed on unchanged.
std::vector<ThreePairTrain> IndexTrains(const TrainIndex& index, double target, double tolerance, std::uint64_t mostCandidates)
{
    std::vector<ThreePairTrain> trains;
    // The walk must also finish; a false return fails the test.
    EXPECT_TRUE(index.ForEachAcceptedTrain(
        target, tolerance,
        [&](const ThreePairTrain& train, double ratio) {
            EXPECT_EQ(ratio, TrainRatio(train));
            trains.push_back(train);
        },
        {}, mostCandidates));
    return trains;
}

// Writes the target and tolerance with %a so the exact doubles can be reproduced from a failure
// message; snprintf cuts the prefix at 96 characters.
std::string Describe(double target, const GearInventory& inventory, double tolerance)
{
    char text[96];
    std::snprintf(text, sizeof text, "t=%a tolerance %a gears ", target, tolerance);
    return text + inventory.Describe();
}

}  // namespace

TEST(TrainSearch, TrainsAreThoseOfSixPlainLoopsInTheirOrder)
{
    TrainCases cases(20261213);
    for (int i = 0; i < 400; ++i) {
        // Tolerances run from ten places down to one place.
        const int places = cases.Pick(1, 10);
        // Few places accept a good part of all trains: fewer counts keep the loops
        // short. Now and then as many as a shop's usual set, 20 to 40.
        const GearInventory inventory =
            i % 40 == 0 ? GearInventory::Range(20, 40) : cases.Inventory(places <= 2 ? 8 : 14);
        const double tolerance = ToleranceForPlaces(places);
        const double target = cases.Target(inventory, tolerance);
        // The reference trains come in the loops' own order; SameTrains then demands the same
        // order from the index.
        const std::vector<ThreePairTrain> expected = LiteralTrains(CountsOf(inventory), target, tolerance);
        // One index serves all three candidate limits, so only the walk differs between them.
        const TrainIndex index(inventory);
        // Every candidate at once, and then so few that the walk takes each narrower step.
        for (const std::uint64_t most : {TrainIndex::kMostCandidates, std::uint64_t{40}, std::uint64_t{1}})
            EXPECT_TRUE(SameTrains(IndexTrains(index, target, tolerance, most), expected))
                << Describe(target, inventory, tolerance) << " most " << most;
    }
}

TEST(TrainSearch, TheRatioFourTeethCannotReachIsExactWithThreePairs)
{
    // L 12, M 300 over 24..100: 24/36 · 24/96 · 24/100 = 0.04, below any two pairs' ratio.
    const GearInventory inventory = GearInventory::Range(24, 100);
    // The smallest two-pair ratio here is 24/100 · 24/100 = 0.0576, so 0.04 lies outside it even
    // with six places' tolerance.
    const std::optional<RatioSpan> two = RatioSpanOf(inventory, 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->smallest, RealisedRatio(24, 100, 24, 100));
    EXPECT_FALSE(SpanReaches(*two, 0.04, ToleranceForPlaces(6)));
    // Three pairs reach down to 0.24³ = 0.013824, below 0.04.
    const std::optional<RatioSpan> three = RatioSpanOf(inventory, 3);
    ASSERT_TRUE(three);
    EXPECT_TRUE(SpanReaches(*three, 0.04, ToleranceForPlaces(6)));
    std::vector<ThreePairTrain> trains = IndexTrains(TrainIndex(inventory), TargetRatio(12, 300), ToleranceForPlaces(10),
                                                TrainIndex::kMostCandidates);
    // 12 / 300 as exact decimals. The wanted train gives 24/36 · 24/96 · 24/100 = 2/3 · 1/4 · 6/25
    // = 1/25 = 0.04 exactly.
    const auto exact = *ExactRatio::Of(*ParseExactDecimal("12"), *ParseExactDecimal("300"));
    // The train carries the same target ratio the index was given, since SameTrains compares every
    // byte.
    const ThreePairTrain wanted{24, 36, 24, 96, 24, 100, TargetRatio(12, 300)};
    EXPECT_TRUE(exact.IsRealisedBy(wanted));
    EXPECT_NE(std::find_if(trains.begin(), trains.end(), [&](const ThreePairTrain& t) { return SameTrains({t}, {wanted}); }),
              trains.end());
}

// The stop function is asked as the walk goes on, and a false answer ends the walk.
TEST(TrainSearch, AStopIsReportedAndEndsTheWalk)
{
    const TrainIndex index(GearInventory::Range(20, 60));
    int asked = 0;
    int found = 0;
    const bool done = index.ForEachAcceptedTrain(
        0.5, ToleranceForPlaces(1), [&](const ThreePairTrain&, double) { ++found; }, [&] { return ++asked < 3; });
    EXPECT_FALSE(done);
    EXPECT_EQ(asked, 3);
}

TEST(TrainSearch, AStopWhileTheTablesAreBuiltLeavesNoIndexToWalk)
{
    const GearInventory inventory = GearInventory::Range(20, 120);
    const double tolerance = ToleranceForPlaces(10);
    int calls = 0;
    // A stop that never stops counts the questions a full build asks; that count, calls, bounds
    // the stop points below.
    const TrainIndex whole(inventory, [&] { return ++calls > 0; });
    ASSERT_TRUE(whole.Complete());
    // Counting the questions must not change the result: the trains match those of an index built
    // with no stop.
    EXPECT_TRUE(SameTrains(IndexTrains(whole, 0.37, tolerance, TrainIndex::kMostCandidates),
                           IndexTrains(TrainIndex(inventory), 0.37, tolerance, TrainIndex::kMostCandidates)));
    // Stopped at its first question, halfway, or at its last.
    for (const int stopAt : {1, calls / 2, calls}) {
        int asked = 0;
        // The stop answers false at question stopAt, and no further question is asked after it.
        const TrainIndex stopped(inventory, [&] { return ++asked < stopAt; });
        EXPECT_FALSE(stopped.Complete()) << stopAt;
        EXPECT_EQ(asked, stopAt);
        int found = 0;
        // An index stopped while being built reports no train and returns false at once.
        EXPECT_FALSE(stopped.ForEachAcceptedTrain(0.37, tolerance, [&](const ThreePairTrain&, double) { ++found; }));
        EXPECT_EQ(found, 0);
    }
}

TEST(TrainChart, AStopWhileTheLargestTablesAreBuiltEndsTheChartBeforeItsFirstRow)
{
    ChartInputs inputs;
    inputs.pairs = 3;
    inputs.numeratorL = TypedNumber{12, *ParseExactDecimal("12")};
    for (const char* m : {"300", "301"}) inputs.denominators.push_back(TypedNumber{std::stod(m), *ParseExactDecimal(m)});
    // 405 counts is the largest range Fits accepts, as the next test shows.
    inputs.inventory = GearInventory::Range(1, 405);  // the most counts whose tables are allowed
    ASSERT_TRUE(TrainIndex::Fits(inputs.inventory));
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    // The progress callback receives (rows done, rows in all) and lets the chart go on while fewer
    // than three calls have been made.
    const Chart chart = BuildChart(inputs, [&](std::size_t done, std::size_t all) {
        calls.emplace_back(done, all);
        return calls.size() < 3;
    });
    EXPECT_FALSE(chart.complete);
    EXPECT_TRUE(chart.rows.empty());
    // All three calls report (0, 2): two rows and none finished, so the stop falls while the
    // tables are built and no row is made.
    const std::vector<std::pair<std::size_t, std::size_t>> beforeTheFirstRow(3, {0, 2});
    EXPECT_EQ(calls, beforeTheFirstRow);
}

TEST(TrainSearch, TablesBeyondTheLimitAreRefusedBeforeTheyAreMade)
{
    struct Case {
        GearInventory inventory;
        bool fits;
    };
    // Fits decides from the inventory alone, before any table is made, so even the whole int32
    // range returns at once.
    const Case cases[] = {
        {GearInventory::Range(20, 120), true},
        {GearInventory::Range(1, 405), true},  // 11.2 million triples, 511 MiB
        {GearInventory::Range(1, 406), false},
        {GearInventory::Range(1, std::numeric_limits<std::int32_t>::max()), false},
        {GearInventory::Range(30, 20), true},  // no counts at all
    };
    for (const Case& c : cases) EXPECT_EQ(TrainIndex::Fits(c.inventory), c.fits) << c.inventory.Describe();
}

namespace {

// Every set of two pairs by four plain loops, kept when owned.
std::vector<GearSet> AllSets(const std::vector<LiteralCount>& counts, double target)
{
    // The reference for two-pair sets: c starts at a and d at b, and all four gears index into
    // counts.
    std::vector<GearSet> sets;
    const std::size_t n = counts.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            for (std::size_t c = a; c < n; ++c)
                for (std::size_t d = b; d < n; ++d) {
                    const std::size_t used[] = {a, b, c, d};
                    bool owned = true;
                    for (const std::size_t count : used)
                        owned = owned && std::count(std::begin(used), std::end(used), count) <= counts[count].gears;
                    if (owned) sets.push_back(GearSet{counts[a].teeth, counts[b].teeth, counts[c].teeth, counts[d].teeth, target});
                }
    return sets;
}

// The first count of all, stably sorted by deviation, and kept when they mount.
template <class Found, class Set>
std::vector<Found> KeepBest(const std::vector<Set>& all, std::int32_t count, const SetAppraiser& appraiser,
                            double (*ratioOf)(const Set&))
{
    // Pairs each mountable set with its deviation |ratio − target|, computed by ratioOf.
    std::vector<std::pair<double, Found>> ranked;
    for (const Set& set : all) {
        // The Found type's own mount field type, filled by Mountable when the set mounts.
        decltype(Found::mount) mount;
        // Sets that do not mount are dropped before ranking, so they never take a place among the
        // first count.
        if (!appraiser.Mountable(set, mount)) continue;
        ranked.emplace_back(std::fabs(ratioOf(set) - set.targetRatio), Found{set, appraiser.IsExact(set), mount});
    }
    // The stable sort keeps the loops' order among equal deviations, which the search must match.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Found> best;
    for (std::size_t at = 0; at < ranked.size() && best.size() < static_cast<std::size_t>(count); ++at)
        best.push_back(ranked[at].second);
    return best;
}

// Adapts two-pair sets to KeepBest's plain function-pointer signature.
double SetRatio(const GearSet& set)
{
    return ComputeRowValues(set).ratio;
}

// The same adapter for trains, so KeepBest can rank either kind.
double RatioOfTrain(const ThreePairTrain& train)
{
    return TrainRatio(train);
}

// Compares set, exactness and mounting entry by entry; the sets are compared byte by byte.
template <class Found>
void ExpectSameFound(const std::vector<Found>& actual, const std::vector<Found>& expected, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_EQ(std::memcmp(&actual[k].set, &expected[k].set, sizeof actual[k].set), 0) << what << " #" << k;
        EXPECT_EQ(actual[k].exact, expected[k].exact) << what << " #" << k;
        EXPECT_EQ(actual[k].mount, expected[k].mount) << what << " #" << k;
    }
}

}  // namespace

TEST(ClosestSets, TheClosestAreThoseAPlainLoopKeeps)
{
    TrainCases cases(4242);
    for (int i = 0; i < 150; ++i) {
        // Half the cases use three-pair trains, with at most 9 counts to keep the six loops short;
        // the rest use two-pair sets with up to 24 counts.
        const bool three = cases.Pick(0, 1) == 1;
        const GearInventory inventory = cases.Inventory(three ? 9 : 24);
        const double l = cases.Pick(1, 120);
        // Three times in four M is a whole number; otherwise M = L / edge target, so L / M lies
        // near some train's tolerance edge.
        const double m = cases.Pick(0, 3) ? cases.Pick(1, 300) : l / cases.Target(inventory, ToleranceForPlaces(cases.Pick(1, 10)));
        const double target = TargetRatio(l, m);
        // Usually 1 to 12 closest sets; one time in four up to 3000, which may exceed every set
        // there is.
        const std::int32_t count = cases.Pick(0, 3) ? cases.Pick(1, 12) : cases.Pick(1, 3000);
        std::optional<std::int64_t> clearance;
        if (cases.Pick(0, 2) == 0) clearance = cases.Pick(0, 40);
        // The search and the loops share this one appraiser, so whatever exact ratio it holds,
        // their exactness flags must agree.
        const auto exact = ExactRatio::Of(*ParseExactDecimal(std::to_string(int(l))), *ParseExactDecimal("1"));
        const SetAppraiser appraiser(exact, clearance);
        const std::string what = Describe(target, inventory, 0.0) + " count " + std::to_string(count) +
                                 (clearance ? " clearance " + std::to_string(*clearance) : "");
        const std::vector<LiteralCount> counts = CountsOf(inventory);
        if (three) {
            const Closest<FoundTrain> closest = ClosestTrains(TrainIndex(inventory), inventory, target, count, appraiser);
            EXPECT_TRUE(closest.complete);
            ExpectSameFound(closest.sets,
                            KeepBest<FoundTrain>(LiteralTrains(counts, target, INFINITY), count, appraiser, RatioOfTrain),
                            "three pairs " + what);
        } else {
            const Closest<FoundSet> closest = ClosestSets(RatioIndex(inventory), inventory, target, count, appraiser);
            EXPECT_TRUE(closest.complete);
            ExpectSameFound(closest.sets, KeepBest<FoundSet>(AllSets(counts, target), count, appraiser, SetRatio),
                            "two pairs " + what);
        }
    }
}

TEST(ClosestSets, NothingToMountOrNoTargetGivesNoSetsAtOnce)
{
    const GearInventory inventory = GearInventory::Range(20, 40);
    const SetAppraiser unmountable(std::nullopt, 100);  // no gear of 40 teeth at most clears 100
    // A 100-tooth clearance cannot be met with these gears, so both searches return nothing.
    EXPECT_TRUE(ClosestTrains(TrainIndex(inventory), inventory, 0.5, 3, unmountable).sets.empty());
    EXPECT_TRUE(ClosestSets(RatioIndex(inventory), inventory, 0.5, 3, unmountable).sets.empty());
    const SetAppraiser any(std::nullopt, std::nullopt);
    // An infinite target yields no sets.
    EXPECT_TRUE(ClosestTrains(TrainIndex(inventory), inventory, INFINITY, 3, any).sets.empty());
    const GearInventory fiveGears = GearInventory::Owned({{20, 2}, {30, 3}});
    // Five gears cannot fill a three-pair train, which uses six.
    EXPECT_TRUE(ClosestTrains(TrainIndex(fiveGears), fiveGears, 0.5, 3, any).sets.empty());
    // Asking for 100 returns all five two-pair sets that {20 ×2, 30 ×3} allows.
    EXPECT_EQ(ClosestSets(RatioIndex(fiveGears), fiveGears, 0.5, 100, any).sets.size(), 5u);  // every set they make
}

TEST(ClosestSets, AStopIsReported)
{
    const GearInventory inventory = GearInventory::Range(20, 60);
    const SetAppraiser any(std::nullopt, std::nullopt);
    // A stop that always answers false makes both searches report that they are incomplete.
    EXPECT_FALSE(ClosestTrains(TrainIndex(inventory), inventory, 0.3, 5, any, [] { return false; }).complete);
    EXPECT_FALSE(ClosestSets(RatioIndex(inventory), inventory, 0.3, 5, any, [] { return false; }).complete);
}

TEST(ClosestSets, AChartGivesEachMItsClosestSets)
{
    ChartInputs inputs;
    inputs.numeratorL = TypedNumber{24, *ParseExactDecimal("24")};
    for (const char* m : {"71", "127", "0.5"}) inputs.denominators.push_back(TypedNumber{std::stod(m), *ParseExactDecimal(m)});
    // Owned gears with clearance 10 and three closest sets per row; M = 0.5 gives a target of 48.
    inputs.inventory = GearInventory::Owned({{20, 3}, {25, 1}, {30, 2}, {71, 1}, {127, 1}, {40, 2}, {90, 1}});
    inputs.closest = 3;
    inputs.clearance = 10;
    const Chart chart = BuildChart(inputs);
    ASSERT_TRUE(chart.complete);
    ASSERT_EQ(chart.rows.size(), inputs.denominators.size());
    for (std::size_t at = 0; at < chart.rows.size(); ++at) {
        const TypedNumber& m = inputs.denominators[at];
        const double target = TargetRatio(24, m.value);
        const SetAppraiser appraiser(ExactRatio::Of(inputs.numeratorL.exact, m.exact), inputs.clearance);
        // Each row's expected sets come from ClosestSets run alone with that row's appraiser.
        const Closest<FoundSet> expected = ClosestSets(RatioIndex(inputs.inventory), inputs.inventory, target, 3, appraiser);
        const ChartRow& row = chart.rows[at];
        ExpectSameFound(row.best, expected.sets, "M " + std::to_string(m.value));
        // In closest mode, a row counts only the sets it lists.
        EXPECT_EQ(row.foundCount, static_cast<std::int64_t>(expected.sets.size()));
        EXPECT_EQ(row.exactCount, std::count_if(expected.sets.begin(), expected.sets.end(), [](const FoundSet& f) { return f.exact; }));
    }
}

namespace {

// A chart's row for target t: an L / M made of whole numbers (exact sets then
// known), or a target on the edge of the tolerance (no set exact).
ChartTarget RowTarget(TrainCases& cases, const GearInventory& inventory, double tolerance)
{
    // Half the time the target is an edge target with M = 1 and no exact ratio, so no set can be
    // exact.
    if (cases.Pick(0, 1) == 0) return ChartTarget{1.0, cases.Target(inventory, tolerance), std::nullopt};
    const std::string l = std::to_string(cases.Pick(1, 120));
    const std::string m = std::to_string(cases.Pick(1, 300));
    // Otherwise L and M are whole numbers, parsed both as doubles and as exact decimals, so exact
    // sets are known.
    return ChartTarget{std::stod(m), TargetRatio(std::stod(l), std::stod(m)),
                       ExactRatio::Of(*ParseExactDecimal(l), *ParseExactDecimal(m))};
}

}  // namespace

TEST(TrainChart, EachRowHoldsWhatSixPlainLoopsKeepForItsM)
{
    TrainCases cases(1512);
    for (int i = 0; i < 60; ++i) {
        ChartInputs settings;
        settings.pairs = 3;
        settings.decimalPlaces = cases.Pick(1, 10);
        const bool closest = cases.Pick(0, 2) == 0;
        // Few places or the closest sets look at a good part of all trains: fewer counts.
        settings.inventory = cases.Inventory(closest || settings.decimalPlaces <= 2 ? 8 : 12);
        if (closest)
            settings.closest = cases.Pick(1, 40);
        else
            settings.bestCount = cases.Pick(1, kMostBestSets);
        if (cases.Pick(0, 2) == 0) settings.clearance = cases.Pick(0, 40);
        const double tolerance = ToleranceForPlaces(settings.decimalPlaces);
        std::vector<ChartTarget> targets;
        for (int row = 0; row < 4; ++row) targets.push_back(RowTarget(cases, settings.inventory, tolerance));

        const Chart chart = BuildChartFor(settings, targets);
        ASSERT_TRUE(chart.complete);
        EXPECT_EQ(chart.pairs, 3);
        ASSERT_EQ(chart.rows.size(), targets.size());
        const std::vector<LiteralCount> counts = CountsOf(settings.inventory);
        for (std::size_t at = 0; at < targets.size(); ++at) {
            const ChartTarget& target = targets[at];
            const ChartRow& row = chart.rows[at];
            const std::string what = Describe(target.ratio, settings.inventory, tolerance) +
                                     (closest ? " closest " + std::to_string(*settings.closest) : "") +
                                     (settings.clearance ? " clearance " + std::to_string(*settings.clearance) : "");
            const SetAppraiser appraiser(target.exact, settings.clearance);
            // Closest mode ranks every train, hence the infinite tolerance; otherwise only the
            // accepted trains are ranked.
            const std::vector<ThreePairTrain> accepted = LiteralTrains(counts, target.ratio, closest ? INFINITY : tolerance);
            // The closest count, or every acceptable train that mounts.
            const auto keep = closest ? *settings.closest : static_cast<std::int32_t>(accepted.size() + 1);
            const std::vector<FoundTrain> kept = KeepBest<FoundTrain>(accepted, keep, appraiser, RatioOfTrain);
            EXPECT_EQ(row.targetRatio, target.ratio) << what;
            // Three-pair rows list their trains in bestTrains and leave best empty.
            EXPECT_TRUE(row.best.empty()) << what;
            // Every acceptable train counted, the first bestCount of them (or the closest) listed.
            const std::size_t listed = closest ? kept.size() : std::min<std::size_t>(settings.bestCount, kept.size());
            ExpectSameFound(row.bestTrains, std::vector<FoundTrain>(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(listed)), what);
            // foundCount covers every kept train, even beyond the listed ones.
            EXPECT_EQ(row.foundCount, static_cast<std::int64_t>(kept.size())) << what;
            EXPECT_EQ(row.exactCount, std::count_if(kept.begin(), kept.end(), [](const FoundTrain& f) { return f.exact; }))
                << what;
        }
    }
}
