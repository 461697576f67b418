#include "ratio_bounds.h"

#include <cmath>

std::optional<RatioBounds> AcceptedRatioBounds(double target, double tolerance)
{
    // The relative width added on each side: far more than the few units in the
    // last place by which the computed ratio ((a / b) × c) / d, its difference
    // from t and the bounds themselves can stray from the exact values.
    constexpr double kMargin = 0x1p-40;
    if (!std::isfinite(target) || !(tolerance > 0.0)) return std::nullopt;
    const double high = (target + tolerance * (1.0 + kMargin)) * (1.0 + kMargin);
    if (!(high > 0.0)) return std::nullopt;
    const double lowEdge = target - tolerance * (1.0 + kMargin);
    return RatioBounds{lowEdge > 0.0 ? lowEdge * (1.0 - kMargin) : 0.0, high};
}
