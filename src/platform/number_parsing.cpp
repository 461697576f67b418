/*
 * Parses whole texts as numbers with std::from_chars, whatever the locale. One template maps its
 * errors to NumberError and turns leftover characters into TrailingGarbage, and value is written
 * only on success.
 */
#include "number_parsing.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace {

template <typename Number, typename... Format>
NumberError ParseWhole(std::string_view text, Number& value, Format... format)
{
    const char* const end = text.data() + text.size();
    Number parsed{};
    // from_chars takes no leading blank or '+', so either gives NotANumber.
    const auto [stop, error] = std::from_chars(text.data(), end, parsed, format...);
    if (error == std::errc::invalid_argument) return NumberError::NotANumber;
    if (error == std::errc::result_out_of_range) return NumberError::OutOfRange;
    if (stop != end) return NumberError::TrailingGarbage;
    value = parsed;
    return NumberError::None;
}

}  // namespace

NumberError ParseDecimal(std::string_view text, double& value)
{
    // from_chars ignores the C locale, so the only separator it knows is '.'.
    std::string pointed(text);
    // Every comma becomes a point: "1,5" reads 1.5, while "1,2,3" becomes "1.2.3", which is
    // TrailingGarbage.
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return ParseWhole(pointed, value, std::chars_format::general);
}

NumberError ParseInt32(std::string_view text, std::int32_t& value)
{
    return ParseWhole(text, value);
}
