#pragma once

#include <vector>

#include "search_params.h"

// The search's order: ascending a, then b, c and d, as the search finds the sets.
// Worked out without branches: a chart asks it of sets in no order at all.
inline bool InSearchOrder(const GearSet& x, const GearSet& y)
{
    // (Where a < a' fails, a <= a' is a = a': counts are never NaN.)
    return (x.a < y.a) | ((x.a <= y.a) & ((x.b < y.b) | ((x.b <= y.b) & ((x.c < y.c) | ((x.c <= y.c) & (x.d < y.d))))));
}

// Ascending deviation r = |i - t|, the double the row shows; equal deviations
// keep the search order.
bool InDeviationOrder(const GearSet& x, const GearSet& y);
