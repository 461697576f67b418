#pragma once

#include <cstdint>
#include <string_view>

enum class NumberError {
    None,
    NotANumber,       // nothing at the start reads as a number
    TrailingGarbage,  // a number followed by other characters
    OutOfRange,       // a number the type cannot hold
};

// Reads the whole text as a decimal number, with '.' or ',' as the decimal
// separator, whatever the user's locale is. On an error, value is left alone.
NumberError ParseDecimal(std::string_view text, double& value);

// Reads the whole text as a 32-bit signed decimal integer.
NumberError ParseInt32(std::string_view text, std::int32_t& value);
