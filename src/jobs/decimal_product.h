#pragma once

#include <cstdint>

#include "exact_ratio.h"

// Exact arithmetic on decimals as typed, so that a job's target built from
// several typed numbers stays a fraction of two exact decimals.

// x × y, exactly.
ExactDecimal DecimalProduct(const ExactDecimal& x, const ExactDecimal& y);

// A whole number as a decimal.
ExactDecimal WholeDecimal(std::uint64_t value);

// The double nearest to the decimal (correctly rounded); an infinity beyond the
// doubles' range.
double DecimalToDouble(const ExactDecimal& value);

// Whether the decimal is the whole number value.
bool DecimalEquals(const ExactDecimal& decimal, std::uint64_t value);
