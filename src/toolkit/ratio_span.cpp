/*
 * Works out the smallest and largest ratio that a set of two or three pairs could make from an
 * inventory, and whether a target can lie in that span. Extreme takes the lowest or highest tooth
 * counts: a range repeats one bound, and a list walks its owned entries from the front or the
 * back. RatioSpanOf has the least counts drive the greatest for the smallest ratio, and the
 * reverse for the largest. SpanReaches accepts a target inside the span, or one within tolerance
 * of either end.
 */
#include "ratio_span.h"

#include <cmath>
#include <vector>

#include "three_pair_train.h"
#include "search_params.h"

namespace {

// The `count` least gears (lowest first) or greatest gears (highest first).
std::vector<double> Extreme(const GearInventory& inventory, int count, bool least)
{
    std::vector<double> gears;
    if (inventory.IsRange()) {
        // A range gives count copies of its bound: count 3 with Lowest() 20 gives {20, 20, 20}.
        gears.assign(static_cast<std::size_t>(count), least ? inventory.Lowest() : inventory.Highest());
        return gears;
    }
    const std::vector<OwnedGears>& owned = inventory.Owned();
    auto take = [&](const OwnedGears& entry) {
        // Each entry gives as many gears as it owns, stopping at count: entries {20 × 1, 24 × 2}
        // with count 2, taken from the front, give {20, 24}.
        for (std::int64_t gear = 0; gear < entry.gears && static_cast<int>(gears.size()) < count; ++gear)
            gears.push_back(entry.teeth);
    };
    // Walking from the back puts the greatest counts first.
    if (least)
        for (auto entry = owned.begin(); entry != owned.end(); ++entry) take(*entry);
    else
        for (auto entry = owned.rbegin(); entry != owned.rend(); ++entry) take(*entry);
    return gears;
}

std::int64_t GearCount(const GearInventory& inventory)
{
    std::int64_t gears = 0;
    for (const OwnedGears& owned : inventory.Owned()) gears += owned.gears;
    return gears;
}

// The ratio with drivers and driven gears in ascending order.
double RatioOf(const std::vector<double>& drivers, const std::vector<double>& driven)
{
    // Two pairs use RealisedRatio; anything else is read as three pairs, with a target of 0, which
    // TrainRatio does not read.
    if (drivers.size() == 2) return RealisedRatio(drivers[0], driven[0], drivers[1], driven[1]);
    return TrainRatio(ThreePairTrain{drivers[0], driven[0], drivers[1], driven[1], drivers[2], driven[2], 0.0});
}

}  // namespace

std::optional<RatioSpan> RatioSpanOf(const GearInventory& inventory, int pairs)
{
    // A range fails only when its bounds are inverted; a list needs 2 × pairs gears, for example 4
    // for two pairs.
    if (inventory.IsRange() ? inventory.Lowest() > inventory.Highest() : GearCount(inventory) < 2 * pairs)
        return std::nullopt;
    const std::vector<double> least = Extreme(inventory, pairs, true);
    const std::vector<double> greatestFirst = Extreme(inventory, pairs, false);
    // Reversed into ascending order, as RatioOf expects.
    const std::vector<double> greatest(greatestFirst.rbegin(), greatestFirst.rend());
    // With at least twice `pairs` gears, the least and the greatest are different gears.
    return RatioSpan{RatioOf(least, greatest), RatioOf(greatest, least)};
}

bool SpanReaches(const RatioSpan& span, double target, double tolerance)
{
    // A target outside the span still passes when it lies within tolerance of one of its ends.
    return DeviationAccepted(span.smallest, target, tolerance) || DeviationAccepted(span.largest, target, tolerance) ||
           (target >= span.smallest && target <= span.largest);
}
