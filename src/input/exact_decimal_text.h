#pragma once

#include <optional>
#include <string_view>

#include "exact_ratio.h"

// Reads the whole text as a decimal: an optional minus, digits with an optional
// fraction after '.' or ',' (or a fraction alone), an optional exponent. The
// same texts as the command line's numbers, less infinities and NaN; nullopt for
// anything else, and for a power of ten beyond ±100000 (no double reaches one).
std::optional<ExactDecimal> ParseExactDecimal(std::string_view text);
