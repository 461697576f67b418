#pragma once

#include <cstdint>
#include <optional>

#include "exact_ratio.h"
#include "gear_chart.h"

// Why a job's ratio can never be realised exactly: it holds pi (module and
// diametral-pitch threads) or the sine of a helix angle, and is irrational.
enum class Irrational { No, Pi, Sine };

// The ratio t a job asks of the change gears.
struct JobTarget {
    double ratio = 0.0;               // t, as the search compares with it
    std::optional<ExactRatio> exact;  // t held exactly, when it is a fraction
    Irrational irrational = Irrational::No;
};

// numerator / denominator (both exact, denominator not 0): t is the double
// nearest to the fraction whenever its terms fit in 53 bits, so that the same
// fraction gives the same t however it was typed.
JobTarget FractionTarget(const ExactDecimal& numerator, const ExactDecimal& denominator);

// t = factor × numerator / denominator for an irrational factor (pi, a sine):
// no set is exact.
JobTarget IrrationalTarget(double factor, const ExactDecimal& numerator, const ExactDecimal& denominator,
                           Irrational why);

// The hobber's index train, t = L · starts ÷ M (L per hob start): t as the
// search and the chart compute L ÷ M, exact as typed.
JobTarget IndexTarget(const TypedNumber& numeratorL, std::int64_t starts, const TypedNumber& denominatorM);

// L per hob start times the starts, exactly: the L an index chart, a search or
// a machine's index constant takes.
TypedNumber IndexNumerator(const TypedNumber& perStart, std::int64_t starts);
