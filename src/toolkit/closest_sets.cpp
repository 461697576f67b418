#include "closest_sets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "best_sets.h"
#include "ratio_span.h"

namespace {

// Widens the window until it holds count sets that pass the appraiser, or every
// set there is. walk(width, offer) offers each set within width of target.
template <class Found, class Walk>
Closest<Found> Widen(const GearInventory& inventory, int pairs, double target, std::int32_t count,
                     const SetAppraiser& appraiser, Walk walk)
{
    Closest<Found> closest;
    const std::optional<RatioSpan> span = RatioSpanOf(inventory, pairs);
    if (!span || !std::isfinite(target) || !appraiser.AnyMountable(inventory.Lowest(), inventory.Highest()))
        return closest;
    // Every ratio lies within this of the target, with room to spare for rounding.
    const double everything =
        2.0 * (std::max(std::fabs(span->largest - target), std::fabs(target - span->smallest)) + std::fabs(target)) + 1.0;
    // Sets are seldom closer than this relative to their ratio.
    double width = std::max(std::fabs(target), span->smallest) * 0x1p-36;
    for (;;) {
        BestOf<Found> best(count);
        std::int64_t kept = 0;
        const bool done = walk(width, [&](const auto& set, double ratio) {
            decltype(Found::mount) mount;
            if (!appraiser.Mountable(set, mount)) return;
            ++kept;
            best.Offer(set, std::fabs(ratio - target), appraiser.IsExact(set), mount);
        });
        if (!done) {
            closest.complete = false;
            return closest;
        }
        if (kept >= count || width >= everything) {
            closest.sets = best.InOrder();
            return closest;
        }
        // The sets in the window grow about as its width: aim at twice the count.
        const double factor = kept == 0 ? 16.0 : 2.0 * static_cast<double>(count) / static_cast<double>(kept);
        width = std::min(everything, width * std::clamp(factor, 2.0, 16.0));
    }
}

}  // namespace

std::uint64_t ClosestSetsBytes(std::int64_t count, int pairs)
{
    // The heap's entries hold a deviation beside each set; at its last doubling
    // it holds twice the count, and the sets in order are one more copy.
    const std::uint64_t each = pairs == 3 ? 2 * (sizeof(FoundTrain) + sizeof(double)) + sizeof(FoundTrain)
                                          : 2 * (sizeof(FoundSet) + sizeof(double)) + sizeof(FoundSet);
    return static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0)) * each;
}

Closest<FoundSet> ClosestSets(const RatioIndex& index, const GearInventory& inventory, double target,
                              std::int32_t count, const SetAppraiser& appraiser, const KeepGoing& keepGoing)
{
    return Widen<FoundSet>(inventory, 2, target, count, appraiser, [&](double width, const auto& offer) {
        return index.ForEachAcceptedSet(target, width, offer, keepGoing);
    });
}

Closest<FoundTrain> ClosestTrains(const TrainIndex& index, const GearInventory& inventory, double target,
                                  std::int32_t count, const SetAppraiser& appraiser, const KeepGoing& keepGoing)
{
    return Widen<FoundTrain>(inventory, 3, target, count, appraiser, [&](double width, const auto& offer) {
        return index.ForEachAcceptedTrain(target, width, offer, keepGoing);
    });
}
