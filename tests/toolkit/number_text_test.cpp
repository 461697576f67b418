/*
 * Checks ShortestNumber against a table of values, decimal-point characters and expected text:
 * whole numbers are written in full up to 1e20, and other values in the shortest form that reads
 * back to them.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ShortestNumber, WholeNumbersInFullOthersAsShortAsTheyReadBack)
{
    const struct {
        double value;
        char point;
        const char* text;
    } cases[] = {
        {24, '.', "24"},
        {100000, '.', "100000"},  // the shortest form alone is "1e+05"
        {-100000, '.', "-100000"},
        {1e20, '.', "100000000000000000000"},
        {1e21, '.', "1e+21"},  // from here on, as JavaScript writes it too
        {0, '.', "0"},
        {12.5, ',', "12,5"},
        {0.4225352112676056, '.', "0.4225352112676056"},
        {1e-15, '.', "1e-15"},
        {std::numeric_limits<double>::infinity(), '.', "inf"},
    };
    // The failing value is streamed after the check, so a failure names its case.
    for (const auto& c : cases) EXPECT_EQ(ShortestNumber(c.value, c.point), c.text) << c.value;
}

}  // namespace
