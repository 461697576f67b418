/*
 * Builds a change-gear chart with one row per target, listing two-pair sets or three-pair trains.
 * BuildChart turns L and each M into a target: the double ratio plus the exact ratio.
 * BuildChartFor picks a policy struct by pair count. BuildRows builds that policy's index once,
 * then for each row either takes the closest K, or walks the accepted sets within the tolerance,
 * appraises each and keeps the best. The progress callback is asked while the index is built, at
 * each row's start and during walks. A false answer returns the rows done so far, marked
 * incomplete.
 */
#include "gear_chart.h"

#include <algorithm>
#include <cmath>

#include "best_sets.h"
#include "closest_sets.h"
#include "gear_search.h"
#include "ratio_index.h"
#include "train_index.h"

namespace {

// What a chart of two-pair sets takes from the toolkit.
struct TwoPairs {
    using Index = RatioIndex;
    using Found = FoundSet;

    // Built without keepGoing, so it always finishes and Built reports true.
    static Index Build(const GearInventory& gears, const KeepGoing&) { return RatioIndex(gears); }
    static bool Built(const Index&) { return true; }
    template <class Offer>
    static bool Walk(const Index& index, double target, double tolerance, Offer&& offer, const KeepGoing& keepGoing)
    {
        return index.ForEachAcceptedSet(target, tolerance, offer, keepGoing);
    }
    static Closest<Found> ClosestOf(const Index& index, const GearInventory& gears, double target, std::int32_t count,
                                    const SetAppraiser& appraiser, const KeepGoing& keepGoing)
    {
        return ClosestSets(index, gears, target, count, appraiser, keepGoing);
    }
    // Chooses which vector of the row gets the results; the other stays empty.
    static std::vector<Found>& Listed(ChartRow& row) { return row.best; }
};

// And one of three-pair trains.
struct ThreePairs {
    using Index = TrainIndex;
    using Found = FoundTrain;

    // This index can be stopped while it is built, and Built reports whether it finished.
    static Index Build(const GearInventory& gears, const KeepGoing& keepGoing) { return TrainIndex(gears, keepGoing); }
    static bool Built(const Index& index) { return index.Complete(); }
    template <class Offer>
    static bool Walk(const Index& index, double target, double tolerance, Offer&& offer, const KeepGoing& keepGoing)
    {
        return index.ForEachAcceptedTrain(target, tolerance, offer, keepGoing);
    }
    static Closest<Found> ClosestOf(const Index& index, const GearInventory& gears, double target, std::int32_t count,
                                    const SetAppraiser& appraiser, const KeepGoing& keepGoing)
    {
        return ClosestTrains(index, gears, target, count, appraiser, keepGoing);
    }
    static std::vector<Found>& Listed(ChartRow& row) { return row.bestTrains; }
};

template <class Pairs>
Chart BuildRows(const ChartInputs& inputs, const std::vector<ChartTarget>& targets, const ChartProgress& progress,
                const ChartRowDone& rowDone)
{
    using Found = typename Pairs::Found;
    Chart chart;
    chart.pairs = inputs.pairs;
    const std::size_t rowCount = targets.size();
    const typename Pairs::Index index =
        Pairs::Build(inputs.inventory, [&] { return !progress || progress(0, rowCount); });
    // A stopped index yields a chart with no rows.
    if (!Pairs::Built(index)) {
        chart.complete = false;
        return chart;
    }
    // Clamped places give one tolerance for all rows; closest mode does not use it.
    const double tolerance = ToleranceForPlaces(ClampDecimalPlaces(inputs.decimalPlaces));
    for (const ChartTarget& rowTarget : targets) {
        const std::size_t rowsDone = chart.rows.size();
        // Captures this row's rowsDone, so progress within the row reports the rows finished
        // before it.
        const KeepGoing keepGoing = [&] { return !progress || progress(rowsDone, rowCount); };
        if (!keepGoing()) {
            chart.complete = false;
            return chart;
        }
        ChartRow row;
        row.denominatorM = rowTarget.denominatorM;
        row.targetRatio = rowTarget.ratio;
        std::vector<Found>& listed = Pairs::Listed(row);
        // Made per row because each row has its own exact ratio; nullopt means no set counts as
        // exact.
        const SetAppraiser appraiser(rowTarget.exact, inputs.clearance);
        if (inputs.closest) {
            Closest<Found> closest =
                Pairs::ClosestOf(index, inputs.inventory, row.targetRatio, *inputs.closest, appraiser, keepGoing);
            // A row whose closest search was stopped is dropped, not listed partially.
            if (!closest.complete) {
                chart.complete = false;
                return chart;
            }
            listed = std::move(closest.sets);
            // In closest mode, foundCount is the number listed, not every acceptable set.
            row.foundCount = static_cast<std::int64_t>(listed.size());
            row.exactCount = std::count_if(listed.begin(), listed.end(), [](const Found& found) { return found.exact; });
            chart.rows.push_back(std::move(row));
            if (rowDone) rowDone(chart.rows.back());
            continue;
        }
        // Keeps at most bestCount of the offered sets.
        BestOf<Found> best(inputs.bestCount);
        // Counted in locals, which stay in registers through the walk.
        const double target = row.targetRatio;
        std::int64_t found = 0;
        std::int64_t exactFound = 0;
        const bool done = Pairs::Walk(index, target, tolerance, [&](const auto& set, double ratio) {
            // This is optional<Mounting> for sets and optional<TrainMounting> for trains.
            decltype(Found::mount) mount;
            // Sets that cannot be mounted are neither counted nor offered.
            if (!appraiser.Mountable(set, mount)) return;
            const bool exact = appraiser.IsExact(set);
            ++found;
            exactFound += exact ? 1 : 0;
            // The row's r, as ComputeRowValues works it out.
            best.Offer(set, std::fabs(ratio - target), exact, mount);
        }, keepGoing);
        row.foundCount = found;
        row.exactCount = exactFound;
        // A walk that was stopped drops this row, counts included.
        if (!done) {
            chart.complete = false;
            return chart;
        }
        // Lists the kept sets in deviation order.
        listed = best.InOrder();
        chart.rows.push_back(std::move(row));
        if (rowDone) rowDone(chart.rows.back());
    }
    // A final report of all rows done; its answer is ignored.
    if (progress) progress(rowCount, rowCount);
    return chart;
}

}  // namespace

Chart BuildChart(const ChartInputs& inputs, const ChartProgress& progress, const ChartRowDone& rowDone)
{
    std::vector<ChartTarget> targets;
    targets.reserve(inputs.denominators.size());
    // The double ratio comes from TargetRatio, and the exact one from the typed decimals; the
    // exact one is nullopt when M is zero.
    for (const TypedNumber& denominator : inputs.denominators)
        targets.push_back(ChartTarget{denominator.value, TargetRatio(inputs.numeratorL.value, denominator.value),
                                      ExactRatio::Of(inputs.numeratorL.exact, denominator.exact)});
    return BuildChartFor(inputs, targets, progress, rowDone);
}

Chart BuildChartFor(const ChartInputs& inputs, const std::vector<ChartTarget>& targets, const ChartProgress& progress,
                    const ChartRowDone& rowDone)
{
    // Only 3 selects trains; any other value charts two-pair sets.
    return inputs.pairs == 3 ? BuildRows<ThreePairs>(inputs, targets, progress, rowDone)
                             : BuildRows<TwoPairs>(inputs, targets, progress, rowDone);
}
