#include "leading_number.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace {

// The number's part from_chars reads: blanks skipped, as atof and atoi skip
// them, and a leading '+' dropped (from_chars takes only '-'). A sign after the
// '+' leaves a text that reads as no number.
std::string_view SkipBlanksAndPlus(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return {};
    }
    return text;
}

}  // namespace

bool ReadLeadingDecimal(std::string_view text, double& value)
{
    // from_chars ignores the C locale: its separator is '.'.
    std::string pointed(SkipBlanksAndPlus(text));
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    double parsed = 0.0;
    const auto [stop, error] = std::from_chars(pointed.data(), pointed.data() + pointed.size(), parsed);
    if (error == std::errc::invalid_argument) return false;
    if (error == std::errc::result_out_of_range) {
        // Beyond the doubles' range: infinity, or a zero for a tiny number.
        const std::string_view digits(pointed.data(), static_cast<size_t>(stop - pointed.data()));
        const bool negative = digits.front() == '-';
        const size_t exponent = digits.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && digits.find('-', exponent) != std::string_view::npos;
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        parsed = negative ? -magnitude : magnitude;
    }
    value = parsed;
    return true;
}

IntegerFit ReadLeadingInt32(std::string_view text, std::int32_t& value)
{
    text = SkipBlanksAndPlus(text);
    const bool negative = !text.empty() && text.front() == '-';
    std::int32_t parsed = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), parsed).ec;
    if (error == std::errc::invalid_argument) {
        value = 0;
        return IntegerFit::NoDigits;
    }
    if (error == std::errc::result_out_of_range) {
        value = negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
        return negative ? IntegerFit::TooSmall : IntegerFit::TooLarge;
    }
    value = parsed;
    return IntegerFit::Fits;
}
