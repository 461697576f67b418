// The toolkit finds its sets through sorted pairs of counts, not through the
// search's loops; these tests prove that it finds the very sets the search
// accepts (over a range or the gears owned), bit for bit, for every M of a
// chart, including targets on the edge of the tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "exact_decimal_text.h"
#include "gear_chart.h"
#include "gear_search.h"
#include "number_text.h"
#include "ratio_index.h"
#include "set_order.h"
#include "recording_hooks.h"
#include "search_inputs.h"
#include "table_rows.h"

namespace {

bool SameSets(const std::vector<GearSet>& x, const std::vector<GearSet>& y)
{
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](const GearSet& s, const GearSet& t) { return std::memcmp(&s, &t, sizeof s) == 0; });
}

// The engine over the inventory's whole span, keeping the sets the shop owns.
std::vector<GearSet> EngineSets(double l, double m, const GearInventory& inventory, int places)
{
    SearchParams params = SearchInputs(l, m, inventory.Lowest(), inventory.Highest(), places);
    RecordingHooks hooks(params);
    RunGearSetSearch(params, hooks);
    std::vector<GearSet> owned;
    std::copy_if(hooks.found.begin(), hooks.found.end(), std::back_inserter(owned),
                 [&](const GearSet& set) { return inventory.Permits(set); });
    return owned;
}

// The sets the index finds, in the search's order.
std::vector<GearSet> IndexSets(const GearInventory& inventory, double target, double tolerance)
{
    std::vector<GearSet> sets;
    EXPECT_TRUE(RatioIndex(inventory).ForEachAcceptedSet(target, tolerance, [&](const GearSet& set, double) {
        sets.push_back(set);
    }));
    std::sort(sets.begin(), sets.end(), InSearchOrder);
    return sets;
}

TypedNumber Typed(double value)
{
    return TypedNumber{value, *ParseExactDecimal(ShortestNumber(value))};
}

// A chart row worked out from the engine's sets: filtered by the clearance,
// counted, and its best sets taken by a stable sort on the deviation.
ChartRow ExpectedRow(const std::vector<GearSet>& engineSets, const ChartInputs& inputs, const TypedNumber& m)
{
    ChartRow row;
    row.denominatorM = m.value;
    row.targetRatio = TargetRatio(inputs.numeratorL.value, m.value);
    const SetAppraiser appraiser(ExactRatio::Of(inputs.numeratorL.exact, m.exact), inputs.clearance);
    for (const GearSet& set : engineSets) {
        std::optional<Mounting> mount;
        if (!appraiser.Mountable(set, mount)) continue;
        const bool exact = appraiser.IsExact(set);
        ++row.foundCount;
        row.exactCount += exact ? 1 : 0;
        row.best.push_back(FoundSet{set, exact, mount});
    }
    std::stable_sort(row.best.begin(), row.best.end(), [](const FoundSet& x, const FoundSet& y) {
        return ComputeRowValues(x.set).deviation < ComputeRowValues(y.set).deviation;
    });
    if (row.best.size() > static_cast<size_t>(inputs.bestCount)) row.best.resize(static_cast<size_t>(inputs.bestCount));
    return row;
}

std::string Describe(double target, const GearInventory& inventory, int places)
{
    char text[80];
    std::snprintf(text, sizeof text, "t=%a places %d gears ", target, places);
    return text + inventory.Describe();
}

class Cases {
public:
    explicit Cases(unsigned seed) : m_random(seed) {}

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }

    // A range, or a random part of one with one to three gears of each count.
    // Now and then with counts so great that their products pass 2^22 (kept in
    // a list, not ranked by whole numbers) or even 2^53 (not exact in a double).
    GearInventory Inventory()
    {
        int lo = Pick(1, 60);
        switch (Pick(0, 9)) {
        case 0: lo = Pick(2040, 3000); break;
        case 1: lo = std::numeric_limits<std::int32_t>::max() - 30 - Pick(0, 1000); break;
        default: break;
        }
        const int hi = lo + Pick(0, 22);
        if (Pick(0, 2) == 0) return GearInventory::Range(lo, hi);
        std::vector<OwnedGears> owned;
        for (int teeth = lo; teeth <= hi; ++teeth)
            if (Pick(0, 2) != 0) owned.push_back(OwnedGears{teeth, Pick(1, 3)});
        if (owned.empty()) owned.push_back(OwnedGears{lo, 1});
        return GearInventory::Owned(owned);
    }

    double Target(const GearInventory& inventory, int places)
    {
        switch (Pick(0, 5)) {
        case 0: return static_cast<double>(Pick(1, 100)) / Pick(1, 200);
        case 1: return std::exp(Real(-4.0, 4.0));
        case 2: return Real(-0.2, 0.2);  // zero and negative targets, below the tolerance of few places
        case 3: return static_cast<double>(Pick(1, 9)) / Pick(1, 9);
        default: return EdgeTarget(inventory, places);
        }
    }

    // One unit in the last place around ratio ± tolerance of a set the inventory has.
    double EdgeTarget(const GearInventory& inventory, int places)
    {
        const std::vector<std::int32_t> teeth = inventory.DistinctTeeth();
        auto any = [&] { return static_cast<double>(teeth[static_cast<size_t>(Pick(0, static_cast<int>(teeth.size()) - 1))]); };
        const double tolerance = ToleranceForPlaces(ClampDecimalPlaces(places));
        double t = RealisedRatio(any(), any(), any(), any()) + (Pick(0, 1) ? tolerance : -tolerance);
        for (int ulps = Pick(-2, 2); ulps != 0; ulps += ulps > 0 ? -1 : 1)
            t = std::nextafter(t, ulps > 0 ? INFINITY : -INFINITY);
        return t;
    }

private:
    std::mt19937 m_random;
};

}  // namespace

TEST(ToolkitDifferential, SetsOfOneTargetAreTheEnginesInSearchOrder)
{
    Cases cases(20260101);
    for (int i = 0; i < 3000; ++i) {
        const GearInventory inventory = cases.Inventory();
        const int places = cases.Pick(-1, 12);
        const double target = cases.Target(inventory, places);
        const std::vector<GearSet> found =
            IndexSets(inventory, TargetRatio(target, 1.0), ToleranceForPlaces(ClampDecimalPlaces(places)));
        EXPECT_TRUE(SameSets(found, EngineSets(target, 1.0, inventory, places))) << Describe(target, inventory, places);
    }
}

TEST(ToolkitDifferential, ChartRowsAreTheEnginesSetsCountedAndRanked)
{
    Cases cases(77);
    for (int i = 0; i < 300; ++i) {
        ChartInputs inputs;
        inputs.inventory = cases.Inventory();
        inputs.decimalPlaces = cases.Pick(1, 7);
        inputs.bestCount = cases.Pick(1, 4);
        if (cases.Pick(0, 1)) inputs.clearance = cases.Pick(0, 30);
        inputs.numeratorL = Typed(cases.Pick(0, 3) ? cases.Pick(1, 100) : cases.Real(0.1, 50));
        for (int row = cases.Pick(1, 8); row > 0; --row) {
            // M for an edge target t: L / M = t, within the rounding of one division.
            const double m = cases.Pick(0, 2) ? cases.Pick(1, 300) : inputs.numeratorL.value / cases.EdgeTarget(inputs.inventory, inputs.decimalPlaces);
            inputs.denominators.push_back(Typed(m > 0 ? m : 1.0));
        }
        const Chart chart = BuildChart(inputs);
        ASSERT_TRUE(chart.complete);
        ASSERT_EQ(chart.rows.size(), inputs.denominators.size());
        for (size_t r = 0; r < chart.rows.size(); ++r) {
            const TypedNumber& m = inputs.denominators[r];
            const double target = TargetRatio(inputs.numeratorL.value, m.value);
            const ChartRow expected = ExpectedRow(
                EngineSets(inputs.numeratorL.value, m.value, inputs.inventory, inputs.decimalPlaces), inputs, m);
            const ChartRow& actual = chart.rows[r];
            const std::string what = Describe(target, inputs.inventory, inputs.decimalPlaces);
            EXPECT_EQ(actual.targetRatio, expected.targetRatio) << what;
            EXPECT_EQ(actual.foundCount, expected.foundCount) << what;
            EXPECT_EQ(actual.exactCount, expected.exactCount) << what;
            ASSERT_EQ(actual.best.size(), expected.best.size()) << what;
            for (size_t k = 0; k < actual.best.size(); ++k) {
                EXPECT_TRUE(SameSets({actual.best[k].set}, {expected.best[k].set})) << what << " best #" << k;
                EXPECT_EQ(actual.best[k].exact, expected.best[k].exact) << what;
                EXPECT_EQ(actual.best[k].mount, expected.best[k].mount) << what;
            }
        }
    }
}

TEST(ToolkitDifferential, BoundsOnTheRatioOfTwoProducts)
{
    // Targets whose bound (high or low) is the ratio P / Q of two of the products
    // itself: a window's end then falls on a whole Q, where the index must decide
    // with the search's own test rather than by the quotient.
    Cases cases(31337);
    for (int i = 0; i < 1500; ++i) {
        const GearInventory inventory = cases.Inventory();
        const int places = cases.Pick(1, 10);
        const double tolerance = ToleranceForPlaces(places);
        const std::vector<std::int32_t> teeth = inventory.DistinctTeeth();
        auto any = [&] { return static_cast<double>(teeth[static_cast<size_t>(cases.Pick(0, static_cast<int>(teeth.size()) - 1))]); };
        const double edge = (any() * any()) / (any() * any());
        const bool high = cases.Pick(0, 1) == 1;
        auto bound = [&](double t) {
            const auto bounds = AcceptedRatioBounds(t, tolerance);
            return !bounds ? -INFINITY : high ? bounds->high : bounds->low;
        };
        double t = high ? edge - tolerance : edge + tolerance;
        for (int step = 0; step < 200 && bound(t) < edge; ++step) t = std::nextafter(t, INFINITY);
        for (int step = 0; step < 200 && bound(t) > edge; ++step) t = std::nextafter(t, -INFINITY);
        EXPECT_TRUE(SameSets(IndexSets(inventory, t, tolerance), EngineSets(t, 1.0, inventory, places)))
            << Describe(t, inventory, places);
    }
}
