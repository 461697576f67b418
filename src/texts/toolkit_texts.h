#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chart_writers.h"
#include "language.h"

// The texts of the machinist's toolkit: the exact sets, a set's check and the
// change-gear chart, in Polish and English (UTF-8, some printf-style).
enum class ToolkitTextId {
    ExactSetsCount,    // %d: how many of the sets found are exact
    NoExactSetPrime,   // %s: the one prime that divides none of the tooth counts
    NoExactSetPrimes,  // %s: the primes, ", " between them
    CheckSet,          // %s: the four counts as given
    CheckAccepted,     // %d: decimal places, then %s: yes or no
    CheckPlacesMet,    // %d: the most decimal places met, 0 for none
    CheckExact,        // %s: yes or no
    CheckMounting,     // %d: the clearance, then %s: the arrangement, or that none fits
    NoArrangement,
    Yes,
    No,
    ChartTitle,
    ChartPlaces,       // %s: decimal places
    ChartRangeGears,   // %s: lowest..highest
    ChartOwnedGears,   // %s: the gears owned
    ChartClearance,    // %s: the clearance in teeth
    ChartNoClearance,
    ChartSetsHeading,
    ChartExactHeading,
    ChartExactSetHeading,
    ChartMountHeading,
    ChartCancelled,
    NoExactSetLargeFactor,  // %d: the digits of a factor too large to factor
};
// Counted from the last identifier: a new one goes above it, or this follows it.
inline constexpr std::size_t kToolkitTextCount = static_cast<std::size_t>(ToolkitTextId::NoExactSetLargeFactor) + 1;

// The text in the given language.
const char* ToolkitText(ToolkitTextId id, Language language);

// Why no set can be exact: the primes of L / M that divide no tooth count
// (at least one), as a sentence in the given language.
std::string NoExactSetReason(const std::vector<std::uint64_t>& primes, Language language);

// A chart's texts in the given language, with the decimal point of that language
// for the printable chart.
ChartTexts ChartTextsIn(Language language);

// The texts of the chart of inputs, as every front end writes it: its inputs
// line tells how many closest sets each M has when it has them, else the places.
ChartTexts ChartTextsFor(const ChartInputs& inputs, Language language);
