#pragma once

#include <cmath>
#include <cstdint>

// The inputs and outputs of one search. The window writes the five inputs before
// it starts a worker; the search writes targetRatio and foundCount, and writes
// decimalPlaces back when it had to bring it into 1..10.
struct SearchParams {
    double numeratorL = 0.0;
    double denominatorM = 0.0;
    std::int32_t minTeeth = 0;
    std::int32_t maxTeeth = 0;
    std::int32_t decimalPlaces = 0;
    double targetRatio = 0.0;
    std::int32_t foundCount = 0;
};

// The parameters shared by the window and its worker.
extern SearchParams g_params;

// One accepted set: whole tooth counts held as doubles, and the target ratio of
// the search that accepted it.
struct GearSet {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    double targetRatio = 0.0;
};

// The ratio a set realises, always grouped ((a / b) * c) / d: other groupings
// round differently and change which sets lie within the tolerance. (Callers
// that hold a / b already, computed as such, finish it with RealisedRatioOf.)
inline double RealisedRatioOf(double aOverB, double c, double d)
{
    return (aOverB * c) / d;
}
inline double RealisedRatio(double a, double b, double c, double d)
{
    return RealisedRatioOf(a / b, c, d);
}

// Whether a realised ratio lies within the tolerance of the target: strictly
// below it, so a deviation equal to the tolerance is refused (and NaN too).
inline bool DeviationAccepted(double ratio, double target, double tolerance)
{
    return std::fabs(ratio - target) < tolerance;
}

// Whether the search accepts set, whose RealisedRatio is ratio, for its target
// ratio: the one definition every caller shares. A set and its mirror image
// realise the same ratio, so only the one with a <= c and b <= d counts.
inline bool IsAcceptableSet(const GearSet& set, double ratio, double tolerance)
{
    return set.a <= set.c && set.b <= set.d && DeviationAccepted(ratio, set.targetRatio, tolerance);
}
