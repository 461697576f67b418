#pragma once

// The texts of three-pair trains and of the closest sets, in Polish and English
// (UTF-8, printf-style).
enum class TrainTextId {
    OutOfReachTwoPairs,    // %s, %s: the smallest and the largest ratio
    OutOfReachThreePairs,  // likewise
    CheckTrain,            // %s: the six counts as given
    ChartClosest,          // %s: how many closest sets each M of a chart has
    Count,
};

// The text in the given language (0 Polish, 1 English).
const char* TrainText(TrainTextId id, int english);
