/*
 * Checks that DecimalProduct multiplies two ExactDecimal values with no rounding, by comparing
 * sign, digits and exponent against the parsed text of the expected product. It also checks that
 * DecimalToDouble gives the nearest double and that DecimalEquals compares by value against an
 * integer.
 */
#include <gtest/gtest.h>

#include "exact_decimal_text.h"
#include "decimal_product.h"

namespace {

// The result of ParseExactDecimal is dereferenced without a check, so every text passed here must
// parse.
ExactDecimal Decimal(const char* text)
{
    return *ParseExactDecimal(text);
}

}  // namespace

TEST(DecimalProduct, MultipliesTheDigitsAsTyped)
{
    struct Case {
        const char* x;
        const char* y;
        const char* product;
    } const cases[] = {
        {"1.5", "8", "12"},
        {"25.4", "0.5", "12.7"},
        {"0.04", "25", "1"},
        {"123456789", "987654321", "121932631112635269"},
        {"99999999999999999999", "99999999999999999999", "9999999999999999999800000000000000000001"},
        {"0", "5", "0"},
        {"-2.5", "4", "-10"},
        {"-2.5", "-0.4", "1"},
        {"1e-300", "1e300", "1"},
    };
    // The fields are compared one by one, so the product must come out in the same form parsing
    // gives. For example, 1.5 × 8 must equal the parse of "12", and 1e-300 × 1e300 the parse of
    // "1".
    for (const Case& c : cases) {
        const ExactDecimal product = DecimalProduct(Decimal(c.x), Decimal(c.y));
        const ExactDecimal expected = Decimal(c.product);
        EXPECT_EQ(product.negative, expected.negative) << c.x << " × " << c.y;
        EXPECT_EQ(product.digits, expected.digits) << c.x << " × " << c.y;
        EXPECT_EQ(product.exponent, expected.exponent) << c.x << " × " << c.y;
    }
}

TEST(DecimalProduct, ConvertsToTheNearestDouble)
{
    EXPECT_EQ(DecimalToDouble(Decimal("25.4")), 25.4);
    EXPECT_EQ(DecimalToDouble(Decimal("-0.1")), -0.1);
    EXPECT_EQ(DecimalToDouble(Decimal("0")), 0.0);
    // 1e400 lies beyond the largest double, and it converts to HUGE_VAL rather than failing.
    EXPECT_EQ(DecimalToDouble(Decimal("1e400")), HUGE_VAL);
    // The comparison is by value: trailing zeros and the exponent form make no difference, while
    // the sign and any nonzero digit do.
    EXPECT_TRUE(DecimalEquals(Decimal("30.000"), 30));
    EXPECT_TRUE(DecimalEquals(Decimal("3e1"), 30));
    EXPECT_FALSE(DecimalEquals(Decimal("30.0001"), 30));
    EXPECT_FALSE(DecimalEquals(Decimal("-30"), 30));
}
