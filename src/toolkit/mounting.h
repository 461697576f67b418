#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "search_params.h"

// A set as mounted on a two-pair quadrant: x1 drives y1; x2, on y1's shaft,
// drives y2.
struct Mounting {
    std::int32_t x1, y1, x2, y2;
    bool operator==(const Mounting&) const = default;
};

// The first arrangement of the set that can be mounted with the given clearance
// (in teeth, at least 0): x1 + y1 >= x2 + clearance, so that x2 clears the shaft
// of x1, and x2 + y2 >= y1 + clearance, so that y1 clears the shaft of y2. The
// drivers, or the driven gears, may trade places without changing the ratio, so
// (a, b, c, d), (c, b, a, d), (a, d, c, b) and (c, d, a, b) are tried in turn.
// nullopt when none fits.
std::optional<Mounting> FindMounting(const GearSet& set, std::int64_t clearance);

// The arrangement as the chart and the check show it: "x1:y1, x2:y2".
std::string DescribeMounting(const Mounting& way);
