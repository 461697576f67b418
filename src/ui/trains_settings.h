#pragma once

#include <string>

// What the gear-trains window remembers for the user from the last job run:
// every input but those the main window gives it (L, the range of teeth and
// the places) and the machine, which its chooser remembers. The texts are
// kept as typed; the window's readers check them when the next job runs.
struct TrainsSettings {
    int job = 0;   // 0 index, 1 thread, 2 helical
    int kind = 0;  // the thread's: pitch, TPI, module, DP
    int unit = 0;  // the leadscrew's: mm, TPI
    bool ownedGears = false;
    bool useClosest = false;
    bool useClearance = false;
    // zembix-cli's defaults where it has them.
    std::string denominators, starts = "1";
    std::string sizes, leadscrew, fixed = "1", length = "100";
    std::string constant, module, angle, teeth;
    std::string gearList, pairs = "2", closest = "3", best = "1", clearance = "15";

    bool operator==(const TrainsSettings&) const = default;
};

// The remembered settings; each value missing or out of its range is the default's.
TrainsSettings LoadTrainsSettings();
void SaveTrainsSettings(const TrainsSettings& settings);
