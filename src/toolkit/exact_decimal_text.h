#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exact_ratio.h"

// Reads the whole text as a decimal: an optional minus, digits with an optional
// fraction after '.' or ',' (or a fraction alone), an optional exponent. The
// same texts as the command line's numbers, less infinities and NaN; nullopt for
// anything else, and for a power of ten beyond ±100000 (no double reaches one).
std::optional<ExactDecimal> ParseExactDecimal(std::string_view text);

// The decimal as plain digits with a point ("24.5", "1200", "-0.05"), the way
// it is typed: ParseExactDecimal reads it back as the same decimal.
std::string PlainDecimalText(const ExactDecimal& value);
