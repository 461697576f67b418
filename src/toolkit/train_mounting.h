#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "three_pair_train.h"

// A train as mounted on a three-pair quadrant: x1 drives y1; x2, on y1's shaft,
// drives y2; x3, on y2's shaft, drives y3.
struct TrainMounting {
    std::int32_t x1, y1, x2, y2, x3, y3;
    bool operator==(const TrainMounting&) const = default;
};

// The first arrangement of the train that can be mounted with the given
// clearance (in teeth, at least 0): x1 + y1 >= x2 + clearance, x2 + y2 >= y1 +
// clearance, x2 + y2 >= x3 + clearance and x3 + y3 >= y2 + clearance, so that no
// gear runs into a shaft it passes. The driven gears' orders (b, d, f), (b, f,
// d), (d, b, f), (d, f, b), (f, b, d), (f, d, b) are tried in turn, and for each
// the drivers' orders (a, c, e), (a, e, c), (c, a, e), (c, e, a), (e, a, c),
// (e, c, a), as for two pairs. nullopt when none fits.
std::optional<TrainMounting> FindTrainMounting(const ThreePairTrain& train, std::int64_t clearance);

// The arrangement as the chart and the check show it: "x1:y1, x2:y2, x3:y3".
std::string DescribeTrainMounting(const TrainMounting& way);
