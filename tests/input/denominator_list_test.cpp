/*
 * Tests ParseDenominatorList, which turns a list of M values into TypedNumbers in the order given,
 * or into the first DenominatorListProblem with its kind and the item at fault. Items are split by
 * commas and whitespace. A whole-number range, written with ".." or "-", expands to each count in
 * it. Each number keeps its exact decimal beside its double.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "denominator_list.h"

namespace {

using Kind = DenominatorListProblem::Kind;

}  // namespace

TEST(DenominatorList, ReadsNumbersAndRangesInTheOrderGiven)
{
    struct Case {
        const char* text;
        std::vector<double> values;
    } const cases[] = {
        {"71", {71}},
        {"10..13", {10, 11, 12, 13}},
        {"127, 10..11 71.5\t1e2", {127, 10, 11, 71.5, 100}},
        {"5..5,5", {5, 5}},
        {"0.25", {0.25}},
        // Ranges as the list of gears writes them, too; a minus or an exponent's
        // sign is not one.
        {"10-13", {10, 11, 12, 13}},
        {"12.5, 70-71 1e-1 2E-2,1e+2", {12.5, 70, 71, 0.1, 0.02, 100}},
        {"5-5", {5}},
    };
    // Duplicates stay, as "5..5,5" yields 5 twice, and "1e-1" and "2E-2" read as single numbers
    // because their minus follows an exponent.
    for (const Case& c : cases) {
        const auto parsed = ParseDenominatorList(c.text);
        ASSERT_TRUE(std::holds_alternative<std::vector<TypedNumber>>(parsed)) << c.text;
        const auto& numbers = std::get<std::vector<TypedNumber>>(parsed);
        ASSERT_EQ(numbers.size(), c.values.size()) << c.text;
        for (size_t at = 0; at < numbers.size(); ++at) EXPECT_EQ(numbers[at].value, c.values[at]) << c.text;
    }
    // The exact decimal comes with the double.
    const auto numbers = std::get<std::vector<TypedNumber>>(ParseDenominatorList("71.50 12..12"));
    // "71.50" keeps its digits as 715 with exponent -1, that is 715 × 10^-1 = 71.5, with the
    // trailing zero dropped.
    EXPECT_EQ(numbers[0].exact.digits, "715");
    EXPECT_EQ(numbers[0].exact.exponent, -1);
    EXPECT_EQ(numbers[1].exact.digits, "12");
}

TEST(DenominatorList, RefusesEveryMalformedList)
{
    struct Case {
        const char* text;
        Kind kind;
        const char* item;
    } const cases[] = {
        {"", Kind::Empty, ""},
        {"10,,20", Kind::EmptyItem, "10,,20"},
        {"10,", Kind::EmptyItem, "10,"},
        {"abc", Kind::NotANumber, "abc"},
        {"10..", Kind::NotANumber, "10.."},
        {"..10", Kind::NotANumber, "..10"},
        {"1.5..3", Kind::NotANumber, "1.5..3"},  // a range is of whole numbers
        {"-1..3", Kind::NotANumber, "-1..3"},
        {"10...12", Kind::NotANumber, "10...12"},
        {"inf", Kind::NotANumber, "inf"},
        {"nan", Kind::NotANumber, "nan"},
        {"1e999", Kind::OutOfRange, "1e999"},
        {"1e-400", Kind::OutOfRange, "1e-400"},
        {"99999999999999999999..99999999999999999999", Kind::OutOfRange, "99999999999999999999..99999999999999999999"},
        {"0", Kind::NotPositive, "0"},
        {"-71", Kind::NotPositive, "-71"},
        {"0..5", Kind::NotPositive, "0..5"},
        {"20..10", Kind::ReversedRange, "20..10"},
        {"20-10", Kind::ReversedRange, "20-10"},
        {"-71-80", Kind::NotANumber, "-71-80"},
        {"1.5-3", Kind::NotANumber, "1.5-3"},
        {"10-", Kind::NotANumber, "10-"},
        {"10-x", Kind::NotANumber, "10-x"},
        {"1-2-3", Kind::NotANumber, "1-2-3"},
        {"1e-", Kind::NotANumber, "1e-"},
        {"0-5", Kind::NotPositive, "0-5"},
        {"-5", Kind::NotPositive, "-5"},
        {"1-100001", Kind::TooMany, "1-100001"},
        {"1..100001", Kind::TooMany, "1..100001"},
        {"1..50000 1..50001", Kind::TooMany, "1..50001"},
    };
    // item is the whole text for a one-item list but only the failing item otherwise: in "1..50000
    // 1..50001" the second range is named, because it is where the total first passes the 100000
    // values that "1..100001" also exceeds.
    for (const Case& c : cases) {
        const auto parsed = ParseDenominatorList(c.text);
        ASSERT_TRUE(std::holds_alternative<DenominatorListProblem>(parsed)) << c.text;
        EXPECT_EQ(std::get<DenominatorListProblem>(parsed).kind, c.kind) << c.text;
        EXPECT_EQ(std::get<DenominatorListProblem>(parsed).item, c.item) << c.text;
    }
}
