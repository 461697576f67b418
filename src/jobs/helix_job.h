#pragma once

#include <cstdint>
#include <optional>

#include "gear_chart.h"
#include "job_target.h"

// A hobber's differential train for a helical gear: t = C · sin β ÷ (MN · K).

// A helix angle in degrees, strictly between 0 and 90.
struct HelixAngle {
    double degrees = 0.0;
    // Exactly 30° as typed: the one angle in (0°, 90°) of a whole or decimal
    // number of degrees, minutes and seconds whose sine is rational (1/2, by
    // Niven's theorem); every other such angle has an irrational sine.
    bool exactlyThirty = false;
};

struct HelixJob {
    TypedNumber constant;       // C, the machine's differential constant, greater than 0
    TypedNumber normalModule;   // MN in mm, greater than 0
    HelixAngle angle;
    std::int64_t starts = 1;    // K, the hob's starts
    std::optional<std::int64_t> teeth;  // Z, for the lead
};

// t = C · sin β ÷ (MN · K): exact at 30° (C ÷ (2 · MN · K)), otherwise irrational.
JobTarget HelixTarget(const HelixJob& job);

// What a train of ratio i cuts: β′ = asin(i · MN · K ÷ C), its error, and with
// the teeth the lead π · Z · MN ÷ sin β against the lead cut.
struct HelixCut {
    double angle = 0.0;          // β′ in degrees; NaN when i · MN · K ÷ C passes 1
    double angleError = 0.0;     // (β′ − β) in seconds of arc
    std::optional<double> lead;      // with the teeth: the helix's lead, mm
    std::optional<double> leadCut;   // and the lead cut, mm
    std::optional<double> leadError; // lead cut − lead, mm
};
// exact: the set realises t exactly, so it cuts β itself.
HelixCut CutHelix(const HelixJob& job, double ratio, bool exact);

// The lead of a helical gear of teeth teeth, normal module normalModule, angle degrees.
double HelixLead(std::int64_t teeth, double normalModule, double degrees);
