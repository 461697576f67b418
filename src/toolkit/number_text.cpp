#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string WithPoint(const char* begin, const char* end, char decimalPoint)
{
    std::string text(begin, end);
    std::replace(text.begin(), text.end(), '.', decimalPoint);
    return text;
}

}  // namespace

std::string ShortestNumber(double value, char decimalPoint)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return WithPoint(text, written.ptr, decimalPoint);
}

std::string FixedNumber(double value, int decimals, char decimalPoint)
{
    // Room for any double in full, with its decimals.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return WithPoint(text, written.ptr, decimalPoint);
}

std::string JsonNumber(double value)
{
    return std::isfinite(value) ? ShortestNumber(value) : "null";
}
