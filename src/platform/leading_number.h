#pragma once

#include <cstdint>
#include <string_view>

// The number at the start of a typed text, read as atof and atoi read it (blanks
// skipped, the rest after the number ignored) but the same under every locale.

// A decimal number with '.' or ',' as its separator. False when the text does not
// begin with a number; then value is left alone. A number too large for a double
// reads as an infinity, as atof reads it.
bool ReadLeadingDecimal(std::string_view text, double& value);

enum class IntegerFit { Fits, NotANumber, TooLarge, TooSmall };

// A whole number in 32 bits. A text without digits reads as 0 (NotANumber); one
// that does not fit reads as the nearest bound (TooLarge or TooSmall) instead of
// wrapping.
IntegerFit ReadLeadingInt32(std::string_view text, std::int32_t& value);

// The same, but the whole text must be the number, blanks around it aside:
// anything else after it makes it NotANumber.
IntegerFit ReadWholeInt32(std::string_view text, std::int32_t& value);
