#pragma once

#include <cstdint>
#include <optional>

#include "gear_chart.h"
#include "mounting.h"
#include "train_mounting.h"

struct CheckInputs {
    TypedNumber numeratorL;
    TypedNumber denominatorM;
    GearSet set;                            // whole counts of at least 1, in any order
    std::int32_t decimalPlaces = 5;         // as given; clamped as the search clamps it
    std::optional<std::int64_t> clearance;  // in teeth
    std::optional<ThreePairTrain> train = std::nullopt;  // a three-pair train, checked in place of set
};

// What one set does for L / M.
struct SetCheck {
    double ratio = 0.0;        // i = ((a / b) × c) / d (or the train's), for the order given
    double deviation = 0.0;    // r = |i - t|
    double targetRatio = 0.0;  // t = L / M
    std::int32_t decimalPlaces = 0;  // clamped
    bool accepted = false;     // r below the tolerance of decimalPlaces
    std::int32_t placesMet = 0;      // the most places, 1 to 10, whose tolerance r is below; 0 if none
    bool exact = false;        // a·c / (b·d) equals L / M
    std::optional<Mounting> mount;   // with a clearance: the arrangement that fits, if any
    std::optional<TrainMounting> trainMount;  // the same for a train
};

SetCheck CheckSet(const CheckInputs& inputs);
