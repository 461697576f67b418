#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gear_chart.h"
#include "list_items.h"

// What is wrong with a list of M; item is the part at fault, as typed.
struct DenominatorListProblem {
    enum class Kind {
        Empty,          // no item at all
        EmptyItem,      // two commas in a row, or one at an end
        NotANumber,     // neither a decimal number nor A..B or A-B of whole numbers
        OutOfRange,     // a number no double holds
        NotPositive,    // an M of 0 or less
        ReversedRange,  // A..B or A-B with A > B
        TooMany,        // more than kMaxDenominators
        AmbiguousComma, // under ListLocale::Comma, "1,25" with no ';' in the list: 1.25, or 1 and 25?
    };
    Kind kind;
    std::string item;
};

inline constexpr std::size_t kMaxDenominators = 100000;

// Reads the M of a chart: items separated by commas and/or blanks, each a
// decimal number with '.' as its decimal point (',' separates items) or a range
// A..B or A-B of whole numbers (every whole number from A to B), in the order given.
// Under ListLocale::Comma a list with ';' is split there and its numbers take a
// decimal comma too; one without that has a comma between two digits is refused.
std::variant<std::vector<TypedNumber>, DenominatorListProblem> ParseDenominatorList(std::string_view text,
                                                                                    ListLocale locale = ListLocale::Point);
