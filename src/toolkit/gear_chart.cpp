#include "gear_chart.h"

#include <algorithm>
#include <cmath>

#include "best_sets.h"
#include "closest_sets.h"
#include "gear_search.h"
#include "ratio_index.h"

Chart BuildChart(const ChartInputs& inputs, const ChartProgress& progress)
{
    std::vector<ChartTarget> targets;
    targets.reserve(inputs.denominators.size());
    for (const TypedNumber& denominator : inputs.denominators)
        targets.push_back(ChartTarget{denominator.value, TargetRatio(inputs.numeratorL.value, denominator.value),
                                      ExactRatio::Of(inputs.numeratorL.exact, denominator.exact)});
    return BuildChartFor(inputs, targets, progress);
}

Chart BuildChartFor(const ChartInputs& inputs, const std::vector<ChartTarget>& targets, const ChartProgress& progress)
{
    Chart chart;
    const RatioIndex index(inputs.inventory);
    const double tolerance = ToleranceForPlaces(ClampDecimalPlaces(inputs.decimalPlaces));
    const std::size_t rowCount = targets.size();
    for (const ChartTarget& rowTarget : targets) {
        const std::size_t rowsDone = chart.rows.size();
        const KeepGoing keepGoing = [&] { return !progress || progress(rowsDone, rowCount); };
        if (!keepGoing()) {
            chart.complete = false;
            return chart;
        }
        ChartRow row;
        row.denominatorM = rowTarget.denominatorM;
        row.targetRatio = rowTarget.ratio;
        const SetAppraiser appraiser(rowTarget.exact, inputs.clearance);
        if (inputs.closest) {
            Closest<FoundSet> closest =
                ClosestSets(index, inputs.inventory, row.targetRatio, *inputs.closest, appraiser, keepGoing);
            if (!closest.complete) {
                chart.complete = false;
                return chart;
            }
            row.best = std::move(closest.sets);
            row.foundCount = static_cast<std::int64_t>(row.best.size());
            row.exactCount = std::count_if(row.best.begin(), row.best.end(), [](const FoundSet& found) { return found.exact; });
            chart.rows.push_back(std::move(row));
            continue;
        }
        BestSets best(inputs.bestCount);
        // Counted in locals, which stay in registers through the walk.
        const double target = row.targetRatio;
        std::int64_t found = 0;
        std::int64_t exactFound = 0;
        const bool done = index.ForEachAcceptedSet(target, tolerance, [&](const GearSet& set, double ratio) {
            std::optional<Mounting> mount;
            if (!appraiser.Mountable(set, mount)) return;
            const bool exact = appraiser.IsExact(set);
            ++found;
            exactFound += exact ? 1 : 0;
            // The row's r, as ComputeRowValues works it out.
            best.Offer(set, std::fabs(ratio - target), exact, mount);
        }, keepGoing);
        row.foundCount = found;
        row.exactCount = exactFound;
        if (!done) {
            chart.complete = false;
            return chart;
        }
        row.best = best.InOrder();
        chart.rows.push_back(std::move(row));
    }
    if (progress) progress(rowCount, rowCount);
    return chart;
}
