/*
 * Checks ParseDecimal and ParseInt32 against tables of text. Each row gives the NumberError
 * expected and the value the output argument must hold afterwards. Every output starts at a
 * sentinel, so a failing row also proves the parser leaves its output alone. ParseDecimal is shown
 * to take either a point or a comma as the separator and to refuse a leading sign, leading spaces
 * and trailing text. It must read the same way while a Polish locale is held by LocaleGuard.
 */
#include "number_parsing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "locale_guard.h"

namespace {

// Written into each output before parsing. No successful row expects this value, so finding it
// afterwards means the parser did not write.
constexpr double kUntouched = -777.0;

struct DecimalCase {
    const char* text;
    NumberError error;
    double value;  // kUntouched: the output must be left alone
};

// The rows run from accepted forms to failures. NotANumber is expected when the text cannot begin
// a number: empty text, letters, a space or a plus sign. TrailingGarbage is expected when a number
// is followed by anything, including a second separator or an x after a leading 0. OutOfRange is
// expected for an exponent past the double range.
constexpr DecimalCase kDecimalCases[] = {
    {"30", NumberError::None, 30.0},
    {"12.5", NumberError::None, 12.5},
    {"12,5", NumberError::None, 12.5},
    {"-0,25", NumberError::None, -0.25},
    {"0.1", NumberError::None, 0.1},  // the nearest double, as a compiler reads it
    {"1e3", NumberError::None, 1000.0},
    {",5", NumberError::None, 0.5},
    {"", NumberError::NotANumber, kUntouched},
    {"abc", NumberError::NotANumber, kUntouched},
    {" 12", NumberError::NotANumber, kUntouched},
    {"+12", NumberError::NotANumber, kUntouched},
    {"12 ", NumberError::TrailingGarbage, kUntouched},
    {"12x", NumberError::TrailingGarbage, kUntouched},
    {"1,5,2", NumberError::TrailingGarbage, kUntouched},
    {"1.5,2", NumberError::TrailingGarbage, kUntouched},
    {"0x10", NumberError::TrailingGarbage, kUntouched},
    {"1e999", NumberError::OutOfRange, kUntouched},
};

TEST(ParseDecimal, AcceptsPointOrCommaAndRefusesAnythingElse)
{
    for (const DecimalCase& test : kDecimalCases) {
        double value = kUntouched;
        EXPECT_EQ(ParseDecimal(test.text, value), test.error) << test.text;
        // The comparison is exact. For failing rows it checks that the sentinel survived. For
        // "0.1" it requires the parser to round to the same double the compiler gives the literal.
        EXPECT_EQ(value, test.value) << test.text;
    }
}

TEST(ParseDecimal, SpecialValuesReadAsTheirDoubles)
{
    // M's own check refuses NaN; L may be anything the search can take.
    double value = 0.0;
    // nan and -inf are returned as values with NumberError::None. A caller that must refuse them
    // has to check for them itself.
    EXPECT_EQ(ParseDecimal("nan", value), NumberError::None);
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(ParseDecimal("-inf", value), NumberError::None);
    EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
}

TEST(ParseDecimal, DoesNotDependOnTheUsersLocale)
{
    // Polish writes the decimal comma, so a parser that follows the process locale would read one
    // of the two texts differently. Active must hold, or the loop would pass without exercising
    // the locale at all.
    LocaleGuard polish(LocaleGuard::Kind::Polish);
    ASSERT_TRUE(polish.Active());
    for (const char* text : {"12.5", "12,5"}) {
        double value = 0.0;
        EXPECT_EQ(ParseDecimal(text, value), NumberError::None) << text;
        EXPECT_EQ(value, 12.5) << text;
    }
}

TEST(ParseInt32, AcceptsExactlyTheThirtyTwoBitRange)
{
    struct Case {
        const char* text;
        NumberError error;
        std::int32_t value;
    };
    // Plays the same role as kUntouched: every failing row expects this value to survive.
    constexpr std::int32_t kLeft = 4242;
    // Both ends of std::int32_t are accepted, and one past either end is OutOfRange. A point, a
    // comma or an exponent after the digits is TrailingGarbage, not a rounded or truncated
    // integer.
    const Case cases[] = {
        {"20", NumberError::None, 20},
        {"-5", NumberError::None, -5},
        {"2147483647", NumberError::None, 2147483647},
        {"-2147483648", NumberError::None, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", NumberError::OutOfRange, kLeft},
        {"-2147483649", NumberError::OutOfRange, kLeft},
        {"99999999999999999999", NumberError::OutOfRange, kLeft},
        {"20.0", NumberError::TrailingGarbage, kLeft},
        {"20,5", NumberError::TrailingGarbage, kLeft},
        {"1e3", NumberError::TrailingGarbage, kLeft},
        {"", NumberError::NotANumber, kLeft},
        {"x20", NumberError::NotANumber, kLeft},
        {"+20", NumberError::NotANumber, kLeft},
    };
    for (const Case& test : cases) {
        std::int32_t value = kLeft;
        EXPECT_EQ(ParseInt32(test.text, value), test.error) << test.text;
        EXPECT_EQ(value, test.value) << test.text;
    }
}

}  // namespace
