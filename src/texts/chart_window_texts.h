#pragma once

#include <cstddef>

#include "language.h"

// The chart window's closest sets and pairs, in Polish and English (UTF-8);
// '&' marks the access keys.
enum class ChartWindowTextId {
    ClosestChoice,
    ClosestCountLabel,
    TwoPairsChoice,
    ThreePairsChoice,
};
// Counted from the last identifier: a new one goes above it, or this follows it.
inline constexpr std::size_t kChartWindowTextCount = static_cast<std::size_t>(ChartWindowTextId::ThreePairsChoice) + 1;

const char* ChartWindowText(ChartWindowTextId id, Language language);
