// Three-pair trains and the closest sets, each against the plain loops that
// examine every train or set one by one (L 24, M 71).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "best_sets.h"
#include "closest_sets.h"
#include "gear_search.h"
#include "literal_trains.h"
#include "ratio_index.h"
#include "table_rows.h"
#include "train_index.h"

namespace {

// Computed once, at static initialisation, for L 24 and M 71; every benchmark here searches toward
// it.
const double kTarget = TargetRatio(24, 71);
constexpr int kPlaces = 6;
constexpr int kClosest = 10;

// Every tooth count from lowest to highest with six gears of it, as many as a three-pair train has
// gears.
std::vector<LiteralCount> RangeCounts(int lowest, int highest)
{
    std::vector<LiteralCount> counts;
    for (int teeth = lowest; teeth <= highest; ++teeth) counts.push_back(LiteralCount{double(teeth), 6});
    return counts;
}

void ThreePairsSixLoops(benchmark::State& state)
{
    state.SetLabel("teeth 20..40, 6 places");
    const std::vector<LiteralCount> counts = RangeCounts(20, 40);
    for (auto _ : state) {
        // Twenty-one counts (20 to 40) on each of the train's six places, examined one train at a
        // time.
        const std::vector<ThreePairTrain> trains = LiteralTrains(counts, kTarget, ToleranceForPlaces(kPlaces));
        state.counters["trains"] = static_cast<double>(trains.size());
    }
}

// The tables are made afresh each time, as each search makes them.
void ThreePairs(benchmark::State& state)
{
    // The highest tooth count, 40 or 120 as registered below.
    const auto highest = static_cast<std::int32_t>(state.range(0));
    state.SetLabel("teeth 20.." + std::to_string(highest) + ", 6 places");
    for (auto _ : state) {
        const TrainIndex index(GearInventory::Range(20, highest));
        long long trains = 0;
        // Only the number of accepted trains is wanted, so the callback ignores each train and its
        // value.
        index.ForEachAcceptedTrain(kTarget, ToleranceForPlaces(kPlaces), [&](const ThreePairTrain&, double) { ++trains; });
        state.counters["trains"] = static_cast<double>(trains);
    }
}

// Every set of 20..120 examined, the ten of least deviation kept.
void ClosestTwoPairsFourLoops(benchmark::State& state)
{
    state.SetLabel("closest 10, two pairs, teeth 20..120");
    for (auto _ : state) {
        BestSets best(kClosest);
        // The loops keep a <= c and b <= d, as the sets do: 101 counts give 5151 pairs (a, c) and
        // 5151 pairs (b, d), about 26.5 million sets each iteration.
        for (double a = 20; a <= 120; a += 1.0)
            for (double b = 20; b <= 120; b += 1.0)
                for (double c = a; c <= 120; c += 1.0)
                    for (double d = b; d <= 120; d += 1.0) {
                        const GearSet set{a, b, c, d, kTarget};
                        // The deviation is the absolute gap between the set's ratio and the
                        // target.
                        best.Offer(set, std::fabs(RealisedRatio(a, b, c, d) - kTarget), false, std::optional<Mounting>{});
                    }
        benchmark::DoNotOptimize(best.InOrder());
    }
}

void ClosestTwoPairs(benchmark::State& state)
{
    state.SetLabel("closest 10, two pairs, teeth 20..120");
    const GearInventory inventory = GearInventory::Range(20, 120);
    const SetAppraiser appraiser(std::nullopt, std::nullopt);
    // The RatioIndex is built inside each iteration, so its cost is timed with the search.
    for (auto _ : state) benchmark::DoNotOptimize(ClosestSets(RatioIndex(inventory), inventory, kTarget, kClosest, appraiser));
}

void ClosestThreePairs(benchmark::State& state)
{
    state.SetLabel("closest 10, three pairs, teeth 20..120");
    const GearInventory inventory = GearInventory::Range(20, 120);
    const SetAppraiser appraiser(std::nullopt, std::nullopt);
    // Likewise the TrainIndex is built inside each iteration.
    for (auto _ : state) benchmark::DoNotOptimize(ClosestTrains(TrainIndex(inventory), inventory, kTarget, kClosest, appraiser));
}

BENCHMARK(ThreePairsSixLoops)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreePairs)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestTwoPairsFourLoops)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestTwoPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestThreePairs)->Unit(benchmark::kMillisecond);

}  // namespace
