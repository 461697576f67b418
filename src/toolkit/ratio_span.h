#pragma once

#include <optional>

#include "gear_inventory.h"

// The smallest and the largest ratio that sets of `pairs` pairs (2 or 3) of an
// inventory can make, each worked out as the set's or train's own ratio: the
// least counts drive the greatest, and the other way round.
struct RatioSpan {
    double smallest;
    double largest;
};

// nullopt when the inventory has too few gears for one set of that size.
std::optional<RatioSpan> RatioSpanOf(const GearInventory& inventory, int pairs);

// Whether a set of that span could come within tolerance of target at all.
bool SpanReaches(const RatioSpan& span, double target, double tolerance);
