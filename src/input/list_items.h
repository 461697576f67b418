#pragma once

#include <string_view>
#include <variant>
#include <vector>

// Why a list could not be split into items.
enum class ListSplitProblem {
    Empty,      // nothing but blanks
    EmptyItem,  // two commas in a row, or one at an end
};

// The items of a list typed by hand: separated by commas and/or blanks (spaces,
// tabs), so that "20, 25 30" has three.
std::variant<std::vector<std::string_view>, ListSplitProblem> SplitListItems(std::string_view text);
