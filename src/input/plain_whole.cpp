/*
 * Reads a whole number written only with the digits 0 to 9, refusing empty text, signs, blanks and
 * values above greatest; leading zeros pass, so 007 reads as 7.
 */
#include "plain_whole.h"

#include <charconv>
#include <system_error>

std::variant<std::int64_t, PlainWholeProblem> ReadPlainWhole(std::string_view text, std::int64_t greatest)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return PlainWholeProblem::NotDigits;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > greatest) return PlainWholeProblem::TooLarge;
    return value;
}
