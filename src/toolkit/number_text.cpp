#include "number_text.h"

#include <algorithm>
#include <charconv>

std::string ShortestNumber(double value, char decimalPoint)
{
    char digits[32];
    std::string text(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    std::replace(text.begin(), text.end(), '.', decimalPoint);
    return text;
}
