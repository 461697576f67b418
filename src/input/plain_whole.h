#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

enum class PlainWholeProblem {
    NotDigits,  // empty, or anything but the digits 0 to 9
    TooLarge,   // beyond the greatest allowed
};

// A whole number written as plain digits (no sign, no blank), as the items of
// the lists of M and of gears write them, of at most greatest.
std::variant<std::int64_t, PlainWholeProblem> ReadPlainWhole(std::string_view text, std::int64_t greatest);
