/*
 * Tests three readers of numbers from text. ReadLeadingDecimal takes a leading decimal with a
 * point or a comma and ignores what follows. ReadLeadingInt32 takes a leading whole number and
 * holds an out-of-range value at the int32 bound, returning an IntegerFit code. ReadWholeInt32
 * requires the whole text, blanks aside, to be the number. Each case seeds the output with -99 to
 * show whether the reader wrote it.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "leading_number.h"

TEST(ReadLeadingDecimal, ReadsEitherSeparatorAndIgnoresWhatFollowsTheNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // An exponent past the double range must read as a signed infinity, and one below it must read
    // as 0, not as a failure.
    const double inf = std::numeric_limits<double>::infinity();
    // "1,5,7" reads 1.5 because only the first separator joins the fraction, and ",5" shows a
    // number may start at its separator.
    const Case cases[] = {
        {"24.5", 24.5},     {"24,5", 24.5},   {"0,0", 0.0},         {"-3,25", -3.25},
        {"+7", 7.0},        {" \t12.5", 12.5}, {"71 zębów", 71.0},   {"1,5,7", 1.5},
        {"2.5e2", 250.0},   {",5", 0.5},      {"1e999", inf},       {"-1e999", -inf},
        {"1e-999", 0.0},
    };
    for (const Case& c : cases) {
        double value = -99.0;
        EXPECT_TRUE(ReadLeadingDecimal(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(ReadLeadingDecimal, ATextThatDoesNotBeginWithANumberIsNone)
{
    for (const char* text : {"", "   ", "abc", "x12", ".", ",", "+-3", "++3", "-"}) {
        double value = -99.0;
        EXPECT_FALSE(ReadLeadingDecimal(text, value)) << text;
        // A failed decimal read leaves the output untouched, so the -99 seed survives.
        EXPECT_EQ(value, -99.0) << text;
    }
}

TEST(ReadLeadingInt32, ReadsTheLeadingWholeNumberAndHoldsAtTheBoundsInsteadOfWrapping)
{
    struct Case {
        const char* text;
        IntegerFit fit;
        std::int32_t value;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // "12.9" reads 12 because the fraction is cut off, not rounded. A NotANumber result writes 0,
    // unlike the decimal reader, which leaves its output alone.
    const Case cases[] = {
        {"40", IntegerFit::Fits, 40},
        {" +20x", IntegerFit::Fits, 20},
        {"-3", IntegerFit::Fits, -3},
        {"12.9", IntegerFit::Fits, 12},
        {"2147483647", IntegerFit::Fits, kMax},
        {"-2147483648", IntegerFit::Fits, kMin},
        {"2147483648", IntegerFit::TooLarge, kMax},
        // Wrapped, these two read 40 and 1215752191.
        {"4294967336", IntegerFit::TooLarge, kMax},
        {"99999999999", IntegerFit::TooLarge, kMax},
        {"-2147483649", IntegerFit::TooSmall, kMin},
        {"", IntegerFit::NotANumber, 0},
        {"abc", IntegerFit::NotANumber, 0},
        {"+-5", IntegerFit::NotANumber, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = -99;
        EXPECT_EQ(ReadLeadingInt32(c.text, value), c.fit) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(ReadWholeInt32, TheWholeTextMustBeTheNumberBlanksAroundItAside)
{
    struct Case {
        const char* text;
        IntegerFit fit;
        std::int32_t value;
    };
    // Trailing text makes NotANumber even for "99999999999x", so the whole-text check wins over
    // the TooLarge range check.
    const Case cases[] = {
        {" 15 ", IntegerFit::Fits, 15},
        {"+3", IntegerFit::Fits, 3},
        {"-1", IntegerFit::Fits, -1},
        {"15x", IntegerFit::NotANumber, 0},
        {"1 5", IntegerFit::NotANumber, 0},
        {"1.5", IntegerFit::NotANumber, 0},
        {"", IntegerFit::NotANumber, 0},
        {"99999999999", IntegerFit::TooLarge, std::numeric_limits<std::int32_t>::max()},
        {"99999999999x", IntegerFit::NotANumber, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = -99;
        EXPECT_EQ(ReadWholeInt32(c.text, value), c.fit) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}
