#include "gear_chart.h"

#include <algorithm>
#include <cmath>

#include "gear_search.h"
#include "ratio_index.h"
#include "set_order.h"

namespace {

// Keeps the first `count` sets in deviation order among those offered.
class BestSets {
public:
    explicit BestSets(std::int32_t count) : m_count(static_cast<std::size_t>(std::max(count, 1))) {}

    // deviation: the set's r, |i - t|. The set is copied only when it is kept.
    void Offer(const GearSet& set, double deviation, bool exact, const std::optional<Mounting>& mount)
    {
        if (m_heap.size() == m_count) {
            // The heap's front is the last of those kept.
            const Ranked& last = m_heap.front();
            // One branch, nearly always taken: most sets come after the last kept.
            const bool earlier = (deviation < last.deviation) |
                                 ((deviation == last.deviation) & InSearchOrder(set, last.found.set));
            if (!earlier) return;
            std::pop_heap(m_heap.begin(), m_heap.end(), Earlier);
            m_heap.back() = Ranked{FoundSet{set, exact, mount}, deviation};
        } else {
            m_heap.push_back(Ranked{FoundSet{set, exact, mount}, deviation});
        }
        std::push_heap(m_heap.begin(), m_heap.end(), Earlier);
    }

    std::vector<FoundSet> InOrder()
    {
        std::sort_heap(m_heap.begin(), m_heap.end(), Earlier);
        std::vector<FoundSet> sets;
        for (const Ranked& ranked : m_heap) sets.push_back(ranked.found);
        return sets;
    }

private:
    struct Ranked {
        FoundSet found;
        double deviation;
    };

    // InDeviationOrder, with each deviation worked out once.
    static bool Earlier(const Ranked& x, const Ranked& y)
    {
        if (x.deviation != y.deviation) return x.deviation < y.deviation;
        return InSearchOrder(x.found.set, y.found.set);
    }

    std::size_t m_count;
    std::vector<Ranked> m_heap;
};

}  // namespace

Chart BuildChart(const ChartInputs& inputs, const ChartProgress& progress)
{
    Chart chart;
    const RatioIndex index(inputs.inventory);
    const double tolerance = ToleranceForPlaces(ClampDecimalPlaces(inputs.decimalPlaces));
    const std::size_t rowCount = inputs.denominators.size();
    for (const TypedNumber& denominator : inputs.denominators) {
        const std::size_t rowsDone = chart.rows.size();
        const KeepGoing keepGoing = [&] { return !progress || progress(rowsDone, rowCount); };
        if (!keepGoing()) {
            chart.complete = false;
            return chart;
        }
        ChartRow row;
        row.denominatorM = denominator.value;
        row.targetRatio = TargetRatio(inputs.numeratorL.value, denominator.value);
        const SetAppraiser appraiser(ExactRatio::Of(inputs.numeratorL.exact, denominator.exact), inputs.clearance);
        BestSets best(inputs.bestCount);
        const bool done = index.ForEachAcceptedSet(row.targetRatio, tolerance, [&](const GearSet& set, double ratio) {
            std::optional<Mounting> mount;
            if (!appraiser.Mountable(set, mount)) return;
            const bool exact = appraiser.IsExact(set);
            ++row.foundCount;
            row.exactCount += exact ? 1 : 0;
            // The row's r, as ComputeRowValues works it out.
            best.Offer(set, std::fabs(ratio - row.targetRatio), exact, mount);
        }, keepGoing);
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
