#pragma once

#include <string_view>
#include <variant>
#include <vector>

// Why a list could not be split into items.
enum class ListSplitProblem {
    Empty,      // nothing but blanks
    EmptyItem,  // two separators in a row, or one at an end
};

// How a list typed by hand separates its items, by who reads it.
enum class ListLocale {
    // ',' and blanks (spaces, tabs), so that "20, 25 30" has three: zembix-cli's
    // lists whatever the locale, and the windows' under a decimal point.
    Point,
    // The windows' under a decimal comma, where "61,5" is a number: a list with
    // a ';' is split at ';' and blanks, its commas being decimal commas; one
    // without is split as under Point.
    Comma,
};

// The lists of a front end whose user's decimal separator is decimalSeparator.
ListLocale ListLocaleOf(char decimalSeparator);

// The windows' lists, by the decimal separator of the C locale, which the
// program sets from the user's settings.
ListLocale UserListLocale();

// The items of a list typed by hand, read under locale.
std::variant<std::vector<std::string_view>, ListSplitProblem> SplitListItems(std::string_view text,
                                                                             ListLocale locale = ListLocale::Point);

// Under ListLocale::Comma, in a list split at its commas, the first comma between
// two digits with the digits around it ("1,25" of "1, 1,25, 1,5"): it could be a
// decimal comma or a separator. Empty when there is none, or under Point.
std::string_view AmbiguousComma(std::string_view text, ListLocale locale);
