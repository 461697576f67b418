#pragma once

#include <string>
#include <string_view>

// value with precision decimals, the text printf's "%P.Pf" gives under the current
// C locale (P = precision, 0..17): correctly rounded, exact ties to even, the
// locale's decimal separator and no grouping; an infinity or NaN right-aligned to
// P places. Several times faster than printf, for the many cells of a search.
std::string FormatFixed(double value, int precision);

// The same digits with the given decimal separator, whatever the locale (for
// texts whose bytes must not depend on it).
std::string FormatFixed(double value, int precision, std::string_view separator);
