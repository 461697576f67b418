// The cells' fast formatting against the C runtime's printf, digit for digit: on
// every exact tie of a wide range, with its neighbours, and on millions of random
// doubles of every kind.
#include "fixed_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "locale_guard.h"

namespace {

std::string Printf(double value, int precision)
{
    char text[400];
    std::snprintf(text, sizeof text, "%*.*f", precision, precision, value);
    return text;
}

// Counts differences and shows the first few.
class Comparison {
public:
    void Check(double value, int precision)
    {
        const std::string fast = FormatFixed(value, precision);
        const std::string runtime = Printf(value, precision);
        if (fast == runtime) return;
        if (++m_differences <= 5)
            ADD_FAILURE() << "precision " << precision << ", " << Printf(value, 30) << ": " << fast << " against " << runtime;
    }
    int Differences() const { return m_differences; }

private:
    int m_differences = 0;
};

double FromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr int kCellPrecisions[] = {11, 8};

TEST(FixedDecimal, MatchesPrintfOnEveryExactTieOfAWideRangeAndItsNeighbours)
{
    // With P decimals, the exact ties are the odd multiples of 2^-(P+1).
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    Comparison comparison;
    for (const int precision : kCellPrecisions) {
        const double step = std::ldexp(1.0, -(precision + 1));
        for (std::int64_t odd = 1; odd < (std::int64_t{1} << 20); odd += 2) {
            const double tie = static_cast<double>(odd) * step;
            comparison.Check(tie, precision);
            comparison.Check(std::nextafter(tie, 0.0), precision);
            comparison.Check(std::nextafter(tie, 1e300), precision);
        }
        // Beyond: every magnitude up to the largest tie a double holds.
        std::mt19937_64 random(precision);
        for (int bits = 21; bits <= 53; ++bits)
            for (int sample = 0; sample < 2000; ++sample) {
                const std::int64_t odd = static_cast<std::int64_t>((random() >> (65 - bits)) | 1 | (std::uint64_t{1} << (bits - 1)));
                comparison.Check(static_cast<double>(odd) * step, precision);
                comparison.Check(-static_cast<double>(odd) * step, precision);
            }
    }
    EXPECT_EQ(comparison.Differences(), 0);
}

TEST(FixedDecimal, MatchesPrintfOnMillionsOfRandomDoubles)
{
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    Comparison comparison;
    std::mt19937_64 random(20260101);
    std::uniform_int_distribution<int> teeth(1, 500);
    for (int sample = 0; sample < 1'000'000; ++sample) {
        // Ratios and deviations as the table shows them.
        const double ratio = ((static_cast<double>(teeth(random)) / teeth(random)) * teeth(random)) / teeth(random);
        comparison.Check(ratio, 11);
        comparison.Check(std::fabs(ratio - static_cast<double>(teeth(random)) / teeth(random)), 8);
        // Any bit pattern whose magnitude lies within 2^-64 .. 2^64.
        const std::uint64_t bits = (random() & 0x800F'FFFF'FFFF'FFFF) | (std::uint64_t{1023 - 64 + random() % 128} << 52);
        comparison.Check(FromBits(bits), kCellPrecisions[sample & 1]);
    }
    // Any double at all, infinities, NaN and subnormal numbers included, at every precision.
    for (int sample = 0; sample < 100'000; ++sample) comparison.Check(FromBits(random()), sample % 18);
    for (const double special : {0.0, -0.0, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(), 0.5, 1.5, 2.5, 1e-9, 9.999999999995})
        for (int precision = 0; precision <= 17; ++precision) comparison.Check(special, precision);
    EXPECT_EQ(comparison.Differences(), 0);
}

TEST(FixedDecimal, UsesTheLocalesDecimalSeparator)
{
    LocaleGuard polish(LocaleGuard::Kind::Polish);
    ASSERT_TRUE(polish.Active()) << "the Polish locale must be installed (scripts/install-deps.sh)";
    for (const double value : {0.000244140625, 1234567.5, -0.5, 20.25})
        for (const int precision : kCellPrecisions) EXPECT_EQ(FormatFixed(value, precision), Printf(value, precision));
    EXPECT_EQ(FormatFixed(0.000244140625, 11), "0,00024414062");
}

TEST(FixedDecimal, TakesAGivenSeparatorWhateverTheLocale)
{
    LocaleGuard polish(LocaleGuard::Kind::Polish);
    ASSERT_TRUE(polish.Active());
    EXPECT_EQ(FormatFixed(0.34285714285714286, 11, "."), "0.34285714286");
    EXPECT_EQ(FormatFixed(0.34285714285714286, 11, ","), "0,34285714286");
    EXPECT_EQ(FormatFixed(-2.5, 0, ","), "-2");
}

}  // namespace
