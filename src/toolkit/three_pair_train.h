#pragma once

#include <array>
#include <cstdint>

// A three-pair train: the drivers a, c, e and the driven gears b, d, f, whole
// tooth counts held as doubles (as a set's are), and the target ratio of the
// search that found it. Each train is listed once, as a <= c <= e and b <= d <= f.
struct ThreePairTrain {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    double e = 0.0;
    double f = 0.0;
    double targetRatio = 0.0;
};

// The ratio a train realises, always grouped ((((a / b) * c) / d) * e) / f: other
// groupings round differently and change which trains lie within the tolerance.
inline double TrainRatio(const ThreePairTrain& train)
{
    return ((((train.a / train.b) * train.c) / train.d) * train.e) / train.f;
}

// The order of six nested loops over a, b, c, d, e and f. (Counts are never
// NaN, so where x < y fails, x <= y means x = y.)
inline bool InTrainSearchOrder(const ThreePairTrain& x, const ThreePairTrain& y)
{
    const std::array<double, 6> left{x.a, x.b, x.c, x.d, x.e, x.f};
    const std::array<double, 6> right{y.a, y.b, y.c, y.d, y.e, y.f};
    return left < right;
}
