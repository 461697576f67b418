#pragma once

#include <cstdint>
#include <vector>

#include "three_pair_train.h"

// One tooth count and how many gears of it may be used (a range: as many as needed).
struct LiteralCount {
    double teeth;
    std::int64_t gears;
};

// Every three-pair train of the counts (ascending) whose ratio lies within
// tolerance of target, as six plain nested loops a, b, c, d, e, f with c >= a,
// e >= c, d >= b, f >= d, each train examined one by one and kept when no count
// is used more often than it may be: the reference the toolkit's trains must
// match, and the benchmarks' baseline.
std::vector<ThreePairTrain> LiteralTrains(const std::vector<LiteralCount>& counts, double target, double tolerance);
