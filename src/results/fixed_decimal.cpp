#include "fixed_decimal.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <string_view>

namespace {

constexpr int kMaxPrecision = 17;
// The largest double has 309 integer digits; a sign and a point come with them.
constexpr int kMaxLength = 1 + 309 + 1 + kMaxPrecision;

}  // namespace

std::string FormatFixed(double value, int precision)
{
    return FormatFixed(value, precision, std::localeconv()->decimal_point);
}

std::string FormatFixed(double value, int precision, std::string_view separator)
{
    if (precision < 0) precision = 0;
    if (precision > kMaxPrecision) precision = kMaxPrecision;
    char digits[kMaxLength];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
    std::string_view text(digits, static_cast<size_t>(written.ptr - digits));
#ifdef _WIN32
    // The printf of mingw-w64's runtime writes a NaN without its sign.
    if (std::isnan(value)) text = "nan";
#endif
    if (!std::isfinite(value)) {
        // The field width pads only these: a number is always longer.
        const size_t width = static_cast<size_t>(precision);
        return std::string(text.size() < width ? width - text.size() : 0, ' ').append(text);
    }
    const size_t point = text.find('.');
    if (point == std::string_view::npos || separator == ".") return std::string(text);
    return std::string(text.substr(0, point)).append(separator).append(text.substr(point + 1));
}
