#pragma once

#include <cstddef>

#include "language.h"

// The texts of three-pair trains and of the closest sets, in Polish and English
// (UTF-8, printf-style).
enum class TrainTextId {
    OutOfReachTwoPairs,    // %s, %s: the smallest and the largest ratio
    OutOfReachThreePairs,  // likewise
    CheckTrain,            // %s: the six counts as given
    ChartClosest,          // %s: how many closest sets each M of a chart has
};
// Counted from the last identifier: a new one goes above it, or this follows it.
inline constexpr std::size_t kTrainTextCount = static_cast<std::size_t>(TrainTextId::ChartClosest) + 1;

const char* TrainText(TrainTextId id, Language language);
