/*
 * Multiplies, converts and compares ExactDecimal values, each held as a sign, a string of decimal
 * digits and a power-of-ten exponent. DecimalProduct multiplies the digit strings exactly and
 * leaves no leading or trailing zeros in the result. WholeDecimal and DecimalEquals build and
 * compare whole numbers in that same form, and DecimalToDouble rounds a decimal to a double
 * through strtod.
 */
#include "exact_decimal_text.h"
#include "decimal_product.h"

#include <cstdlib>
#include <string>
#include <vector>

ExactDecimal DecimalProduct(const ExactDecimal& x, const ExactDecimal& y)
{
    // Empty digits stand for zero, so either factor being zero gives the default decimal.
    if (x.digits.empty() || y.digits.empty()) return ExactDecimal{};
    // Schoolbook, least significant digit first: typed numbers have few digits.
    std::vector<std::uint32_t> sum(x.digits.size() + y.digits.size(), 0);
    for (std::size_t i = 0; i < x.digits.size(); ++i) {
        // Digits are taken from the end, so i and j count places up from the least significant
        // digit.
        const std::uint32_t xDigit = static_cast<std::uint32_t>(x.digits[x.digits.size() - 1 - i] - '0');
        for (std::size_t j = 0; j < y.digits.size(); ++j)
            sum[i + j] += xDigit * static_cast<std::uint32_t>(y.digits[y.digits.size() - 1 - j] - '0');
        // Carried after every row, so that no place grows past 81 × 2 + carry.
        for (std::size_t at = 0; at + 1 < sum.size(); ++at) {
            sum[at + 1] += sum[at] / 10;
            sum[at] %= 10;
        }
    }
    std::string digits;
    for (auto digit = sum.rbegin(); digit != sum.rend(); ++digit) digits += static_cast<char>('0' + *digit);
    ExactDecimal product;
    product.negative = x.negative != y.negative;
    product.exponent = x.exponent + y.exponent;
    // For example, 12 × 5 leaves places [0, 6, 0], read as "060". Removing the leading zero gives
    // "60", and the trailing zero then moves into the exponent, giving digits "6" and exponent one
    // higher.
    digits.erase(0, digits.find_first_not_of('0'));
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    product.exponent += static_cast<std::int32_t>(digits.size() - significant);
    digits.resize(significant);
    product.digits = std::move(digits);
    return product;
}

ExactDecimal WholeDecimal(std::uint64_t value)
{
    // Dereferences the parse result, which is taken to be present for the decimal text of any
    // uint64_t.
    return *ParseExactDecimal(std::to_string(value));
}

double DecimalToDouble(const ExactDecimal& value)
{
    if (value.digits.empty()) return 0.0;
    // Digits and a power of ten: no decimal point, so no locale can change it.
    const std::string text = (value.negative ? "-" : "") + value.digits + "e" + std::to_string(value.exponent);
    return std::strtod(text.c_str(), nullptr);
}

bool DecimalEquals(const ExactDecimal& decimal, std::uint64_t value)
{
    const ExactDecimal whole = WholeDecimal(value);
    // Sign, digits and exponent are compared field by field, so a match needs the decimal to be
    // stored with exactly the digits and exponent that WholeDecimal produces.
    return decimal.negative == whole.negative && decimal.digits == whole.digits && decimal.exponent == whole.exponent;
}
