#pragma once

#include <cstdint>
#include <string>

// What the chart window remembers for the user: the last chart's list of M,
// gears, best count, closest count, pairs and clearance.
struct ChartSettings {
    std::string denominators;  // the list of M, as typed
    bool ownedGears = false;  // the gears owned, not a range
    std::string gearList;     // as typed
    std::int32_t bestCount = 1;
    bool useClosest = false;      // the closest sets, in place of places and best count
    std::int32_t closestCount = 3;
    std::int32_t pairs = 2;  // of gears, 2 or 3
    bool useClearance = false;
    std::int32_t clearance = 15;  // teeth

    bool operator==(const ChartSettings&) const = default;
};

// The remembered settings; each value missing or broken is the default's.
ChartSettings LoadChartSettings();
void SaveChartSettings(const ChartSettings& settings);
