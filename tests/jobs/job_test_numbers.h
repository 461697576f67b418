#pragma once

#include "exact_decimal_text.h"
#include "exact_ratio.h"
#include "gear_chart.h"

// A number as the user types it: its double and its exact decimal.
inline TypedNumber Typed(const char* text)
{
    const ExactDecimal exact = *ParseExactDecimal(text);
    return TypedNumber{std::stod(text), exact};
}
