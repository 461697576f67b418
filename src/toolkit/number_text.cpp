#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string ShortestNumber(double value, char decimalPoint)
{
    // The shortest form alone would write 100000 as "1e+05"; a whole number is
    // written out in full up to where JavaScript, too, stops doing so.
    const bool whole = std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e21;
    char digits[32];
    const auto written = whole ? std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed)
                               : std::to_chars(digits, digits + sizeof digits, value);
    std::string text(digits, written.ptr);
    std::replace(text.begin(), text.end(), '.', decimalPoint);
    return text;
}
