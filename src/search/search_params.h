#pragma once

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
// round differently and change which sets lie within the tolerance.
inline double RealisedRatio(double a, double b, double c, double d)
{
    return ((a / b) * c) / d;
}
