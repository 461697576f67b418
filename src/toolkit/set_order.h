#pragma once

#include <vector>

#include "search_params.h"

// The search's order: ascending a, then b, c and d, as the search finds the sets.
bool InSearchOrder(const GearSet& x, const GearSet& y);

// Ascending deviation r = |i - t|, the double the row shows; equal deviations
// keep the search order.
bool InDeviationOrder(const GearSet& x, const GearSet& y);

void SortByDeviation(std::vector<GearSet>& sets);
