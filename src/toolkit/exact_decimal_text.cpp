/*
 * Turns decimal text into a sign, a string of significant digits and a power of ten, and writes
 * such a value back as plain digits with a point. Parsing collects the digits before and after the
 * point into one string, lowering the exponent once per fraction digit, and then adds any written
 * exponent. It then strips leading and trailing zeros, so each value has a single form.
 * PlainDecimalText reverses that form.
 */
#include "exact_decimal_text.h"

#include <algorithm>
#include <cstddef>

namespace {

// Bounds the normalised exponent, and its square caps a written exponent while it is still being
// read.
constexpr std::int64_t kExponentLimit = 100000;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

}  // namespace

std::optional<ExactDecimal> ParseExactDecimal(std::string_view text)
{
    ExactDecimal number;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        number.negative = true;
        ++at;
    }
    std::string digits;
    std::int64_t exponent = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) digits += text[at];
    // A fraction digit joins the same string and lowers the exponent, so "24.5" gives digits "245"
    // and exponent -1.
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            digits += text[at];
            --exponent;
        }
    }
    // Rejects texts with no digit on either side of the point, such as "-", "." or "e5"; "5." and
    // ".5" both pass.
    if (digits.empty()) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negativeExponent = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        const std::size_t first = at;
        std::int64_t written = 0;
        // Held below the limit's square, so that nothing overflows however long it is.
        for (; at < text.size() && IsDigit(text[at]); ++at)
            written = std::min(written * 10 + (text[at] - '0'), kExponentLimit * kExponentLimit);
        // "1e" and "1e+" have no exponent digits.
        if (at == first) return std::nullopt;
        exponent += negativeExponent ? -written : written;
    }
    // Any character left over rejects the whole text, a trailing space included.
    if (at != text.size()) return std::nullopt;

    // For all zeros find_first_not_of gives npos, which the min clamps to the size, so everything
    // is erased.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Zero always comes out positive with exponent 0, so "-0.00" equals "0".
    if (digits.empty()) return ExactDecimal{};
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    // Trailing zeros move into the exponent: "0.0500" gives "00500" and -4, then "500" after the
    // erase, then "5" and -2.
    exponent += static_cast<std::int64_t>(digits.size() - significant);
    digits.resize(significant);
    // Checked only after normalising, so the int32 cast below always fits.
    if (exponent > kExponentLimit || exponent < -kExponentLimit) return std::nullopt;
    number.digits = std::move(digits);
    number.exponent = static_cast<std::int32_t>(exponent);
    return number;
}

std::string PlainDecimalText(const ExactDecimal& value)
{
    // Zero keeps no digits.
    if (value.digits.empty()) return "0";
    std::string digits = value.digits;
    if (value.exponent >= 0) {
        // For example "12" with exponent 2 gives "1200".
        digits.append(static_cast<std::size_t>(value.exponent), '0');
    } else {
        const std::size_t fraction = static_cast<std::size_t>(-static_cast<std::int64_t>(value.exponent));
        // Pads so that a digit stays before the point: "5" with -2 gives "005", then "0.05".
        if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
        digits.insert(digits.size() - fraction, 1, '.');
    }
    return value.negative ? "-" + digits : digits;
}
