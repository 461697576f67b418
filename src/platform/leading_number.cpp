#include "leading_number.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace {

constexpr const char* kBlanks = " \t\n\v\f\r";

// The number's part from_chars reads: blanks skipped, as atof and atoi skip
// them, and a leading '+' dropped (from_chars takes only '-'). A sign after the
// '+' leaves a text that reads as no number.
std::string_view SkipBlanksAndPlus(std::string_view text)
{
    const size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return {};
    }
    return text;
}

// number as from_chars reads it; whole: nothing may follow the digits.
IntegerFit ReadInt32(std::string_view number, bool whole, std::int32_t& value)
{
    const bool negative = !number.empty() && number.front() == '-';
    std::int32_t parsed = 0;
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error == std::errc::invalid_argument || (whole && stop != number.data() + number.size())) {
        value = 0;
        return IntegerFit::NotANumber;
    }
    if (error == std::errc::result_out_of_range) {
        value = negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
        return negative ? IntegerFit::TooSmall : IntegerFit::TooLarge;
    }
    value = parsed;
    return IntegerFit::Fits;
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
    return ReadInt32(SkipBlanksAndPlus(text), false, value);
}

IntegerFit ReadWholeInt32(std::string_view text, std::int32_t& value)
{
    const size_t end = text.find_last_not_of(kBlanks);
    return ReadInt32(SkipBlanksAndPlus(text.substr(0, end == std::string_view::npos ? 0 : end + 1)), true, value);
}
