/*
 * Orders sets by row deviation, recomputed for each comparison; ties fall back to the search
 * order.
 */
#include "set_order.h"

#include "table_rows.h"

bool InDeviationOrder(const GearSet& x, const GearSet& y)
{
    const double deviationX = ComputeRowValues(x).deviation;
    const double deviationY = ComputeRowValues(y).deviation;
    if (deviationX != deviationY) return deviationX < deviationY;
    return InSearchOrder(x, y);
}
