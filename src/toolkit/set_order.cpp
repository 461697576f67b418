#include "set_order.h"

#include <algorithm>
#include <tuple>

#include "table_rows.h"

bool InSearchOrder(const GearSet& x, const GearSet& y)
{
    return std::tie(x.a, x.b, x.c, x.d) < std::tie(y.a, y.b, y.c, y.d);
}

bool InDeviationOrder(const GearSet& x, const GearSet& y)
{
    const double deviationX = ComputeRowValues(x).deviation;
    const double deviationY = ComputeRowValues(y).deviation;
    if (deviationX != deviationY) return deviationX < deviationY;
    return InSearchOrder(x, y);
}

void SortByDeviation(std::vector<GearSet>& sets)
{
    std::sort(sets.begin(), sets.end(), InDeviationOrder);
}
