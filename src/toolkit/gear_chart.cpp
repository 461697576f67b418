#include "gear_chart.h"

#include <algorithm>

#include "gear_search.h"
#include "ratio_index.h"
#include "set_order.h"

namespace {

// Keeps the first `count` sets in deviation order among those offered.
class BestSets {
public:
    explicit BestSets(std::int32_t count) : m_count(static_cast<std::size_t>(std::max(count, 1))) {}

    void Offer(const FoundSet& found)
    {
        if (m_heap.size() == m_count) {
            // The heap's front is the last of those kept.
            if (!InDeviationOrder(found.set, m_heap.front().set)) return;
            std::pop_heap(m_heap.begin(), m_heap.end(), Later);
            m_heap.pop_back();
        }
        m_heap.push_back(found);
        std::push_heap(m_heap.begin(), m_heap.end(), Later);
    }

    std::vector<FoundSet> InOrder()
    {
        std::sort_heap(m_heap.begin(), m_heap.end(), Later);
        return std::move(m_heap);
    }

private:
    static bool Later(const FoundSet& x, const FoundSet& y) { return InDeviationOrder(x.set, y.set); }

    std::size_t m_count;
    std::vector<FoundSet> m_heap;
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
        const bool done = index.ForEachAcceptedSet(row.targetRatio, tolerance, [&](const GearSet& set) {
            const std::optional<FoundSet> found = appraiser.Appraise(set);
            if (!found) return;
            ++row.foundCount;
            if (found->exact) ++row.exactCount;
            best.Offer(*found);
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
