/*
 * Checks the reader and writer of exact decimals against typed text. An accepted string gives a
 * sign, its significant digits with leading and trailing zeros stripped, and a power-of-ten
 * exponent; text that is malformed or not finite gives no value. The plain form the writer makes
 * must read back to the same three fields.
 */
#include "exact_decimal_text.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ExactDecimal, ReadsTheDigitsAsTyped)
{
    // One expected reading, where the value is digits times ten to the exponent. For example
    // "24.50" drops its trailing zero to "245" and moves the point one place, so the exponent is
    // -1.
    struct Case {
        const char* text;
        bool negative;
        const char* digits;
        std::int32_t exponent;
    } const cases[] = {
        {"24", false, "24", 0},       {"24.50", false, "245", -1},  {"0,5", false, "5", -1},
        {"-1.25", true, "125", -2},   {"1e3", false, "1", 3},       {".5", false, "5", -1},
        {"5.", false, "5", 0},        {"0012300", false, "123", 2}, {"1.5E-2", false, "15", -3},
        {"-0.000", false, "", 0},     {"0e99999999999", false, "", 0},
        {"123456789012345678901234567890", false, "12345678901234567890123456789", 1},
    };
    // Zero reads as empty digits with exponent 0 and no sign, even for "-0.000" or an exponent
    // past int32. The 30-digit case keeps every digit and moves only the final zero into the
    // exponent.
    for (const Case& c : cases) {
        const auto parsed = ParseExactDecimal(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->negative, c.negative) << c.text;
        EXPECT_EQ(parsed->digits, c.digits) << c.text;
        EXPECT_EQ(parsed->exponent, c.exponent) << c.text;
    }
}

TEST(ExactDecimal, RefusesWhatIsNotAFiniteDecimal)
{
    // Refusals include a lone sign or separator, an exponent with no digits, a leading plus,
    // surrounding spaces, a repeated separator and nonzero exponents past 100000 in either
    // direction.
    for (const char* text : {"", "-", ".", ",", "e5", "1e", "1e+", "1e-", "inf", "-inf", "nan", "1,5,", "1.5.",
                             "+1", " 1", "1 ", "0x10", "1_0", "1e100001", "1e-100001", "--1", "1e5.5"})
        EXPECT_FALSE(ParseExactDecimal(text).has_value()) << "'" << text << "'";
}

TEST(ExactDecimal, WritesPlainDigitsThatReadBackTheSame)
{
    struct Case {
        const char* typed;
        const char* plain;
    } const cases[] = {
        {"24", "24"},       {"24.50", "24.5"}, {"0,5", "0.5"},   {"-1.25", "-1.25"},
        {"1e3", "1000"},    {".05", "0.05"},   {"0.001", "0.001"}, {"1.5E-2", "0.015"},
        {"-0.000", "0"},    {"120.0", "120"},  {"0.30000000000000001", "0.30000000000000001"},
    };
    // The plain form uses '.' with no exponent and no trailing zeros. For example "1.5E-2" is
    // written "0.015", which must read back as digits "15" with exponent -3.
    for (const Case& c : cases) {
        const auto parsed = ParseExactDecimal(c.typed);
        ASSERT_TRUE(parsed.has_value()) << c.typed;
        const std::string plain = PlainDecimalText(*parsed);
        EXPECT_EQ(plain, c.plain) << c.typed;
        const auto again = ParseExactDecimal(plain);
        ASSERT_TRUE(again.has_value()) << plain;
        EXPECT_EQ(again->negative, parsed->negative) << plain;
        EXPECT_EQ(again->digits, parsed->digits) << plain;
        EXPECT_EQ(again->exponent, parsed->exponent) << plain;
    }
}
