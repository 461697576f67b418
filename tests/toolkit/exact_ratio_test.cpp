#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "blocking_primes.h"
#include "exact_decimal_text.h"
#include "exact_ratio.h"
#include "prime_factors.h"

namespace {

std::optional<ExactRatio> RatioOf(const char* l, const char* m)
{
    return ExactRatio::Of(*ParseExactDecimal(l), *ParseExactDecimal(m));
}

}  // namespace

TEST(ExactRatio, TellsExactSetsInIntegers)
{
    struct Case {
        const char* l;
        const char* m;
        GearSet set;
        bool exact;
    } const cases[] = {
        {"24", "71", {24, 71, 40, 40}, true},
        {"24", "71", {25, 43, 25, 43}, false},  // 625 / 1849, the best of 20..60 at five places
        {"24,5", "71", {49, 71, 20, 40}, true},
        {"24.5", "71", {49, 71, 21, 40}, false},
        {"30", "12", {25, 20, 40, 20}, true},
        {"1e-1", "3", {1, 30, 20, 20}, true},
        {"-24", "71", {24, 71, 40, 40}, false},  // a negative L is realised by no set
        {"0", "71", {24, 71, 40, 40}, false},
        // Terms beyond 32 bits: the low 64 bits of a·c·q and b·d·p agree, the rest do not.
        {"1", "1099511627777", {4096, 4096, 4096, 4096}, false},
        {"18446744073709551557", "1", {20, 20, 20, 20}, false},
        // Whole L and M beyond 64 bits: the digits themselves are multiplied.
        {"123456789012345678901234567890", "123456789012345678901234567890", {20, 21, 21, 20}, true},
        {"123456789012345678901234567890", "123456789012345678901234567890", {20, 21, 22, 20}, false},
        {"2.00000000000000000000002", "1.00000000000000000000001", {40, 20, 30, 30}, true},
        {"2.00000000000000000000002", "1.00000000000000000000001", {41, 20, 30, 30}, false},
        {"1e30", "2e30", {20, 40, 30, 30}, true},
        // One term beyond 64 bits: in lowest terms 5 / 1, or still beyond them,
        // when no product of two tooth counts can match it.
        {"20000000000000000000", "4000000000000000000", {25, 20, 20, 5}, true},
        {"20000000000000000000", "4000000000000000000", {25, 20, 20, 6}, false},
        {"36893488147419103232", "2", {2147483647, 1, 2147483647, 1}, false},  // 2^64
    };
    for (const Case& c : cases) {
        const auto ratio = RatioOf(c.l, c.m);
        ASSERT_TRUE(ratio.has_value()) << c.l << " / " << c.m;
        EXPECT_EQ(ratio->IsRealisedBy(c.set), c.exact) << c.l << " / " << c.m << ": " << c.set.a << ", " << c.set.b
                                                       << ", " << c.set.c << ", " << c.set.d;
    }
    EXPECT_FALSE(RatioOf("24", "0").has_value());
}

TEST(ExactRatio, TellsExactTrainsInIntegers)
{
    struct Case {
        const char* l;
        const char* m;
        ThreePairTrain train;
        bool exact;
    } const cases[] = {
        {"12", "300", {24, 36, 24, 96, 24, 100}, true},
        {"12", "300", {24, 36, 24, 96, 25, 100}, false},
        {"-12", "300", {24, 36, 24, 96, 24, 100}, false},
        {"0", "300", {24, 36, 24, 96, 24, 100}, false},
        // Products of three counts beyond 64 bits: a·c·e = 2^65 and b·d·f = 2^64
        // agree in their low 64 bits, and only L / M = 2 makes the train exact.
        {"1", "1", {2097152, 2097152, 2097152, 2097152, 8388608, 4194304}, false},
        {"2", "1", {2097152, 2097152, 2097152, 2097152, 8388608, 4194304}, true},
        {"2147483647", "2147483646", {2147483647, 2147483646, 2147483647, 2147483647, 2147483647, 2147483647}, true},
        // Whole L and M beyond 64 bits: the digits themselves are multiplied.
        {"123456789012345678901234567890", "123456789012345678901234567890", {20, 21, 21, 20, 22, 22}, true},
        {"123456789012345678901234567890", "123456789012345678901234567890", {20, 21, 21, 20, 22, 23}, false},
    };
    for (const Case& c : cases) {
        const auto ratio = RatioOf(c.l, c.m);
        ASSERT_TRUE(ratio.has_value()) << c.l << " / " << c.m;
        EXPECT_EQ(ratio->IsRealisedBy(c.train), c.exact)
            << c.l << " / " << c.m << ": " << c.train.a << ", " << c.train.b << ", " << c.train.c << ", " << c.train.d
            << ", " << c.train.e << ", " << c.train.f;
    }
}

TEST(ExactRatio, LowestTermsWhenPositiveAndWithinSixtyFourBits)
{
    struct Case {
        const char* l;
        const char* m;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> terms;
    } const cases[] = {
        {"24", "71", std::pair<std::uint64_t, std::uint64_t>{24, 71}},
        {"24.5", "71", std::pair<std::uint64_t, std::uint64_t>{49, 142}},
        {"30", "12", std::pair<std::uint64_t, std::uint64_t>{5, 2}},
        {"-7", "-14", std::pair<std::uint64_t, std::uint64_t>{1, 2}},
        {"1e30", "2e30", std::pair<std::uint64_t, std::uint64_t>{1, 2}},
        {"-3", "4", std::nullopt},
        {"0", "4", std::nullopt},
        {"1e-30", "1", std::nullopt},
        {"123456789012345678901234567890", "123456789012345678901234567890", std::nullopt},
        // Beyond 64 bits until reduced by the other term.
        {"99999999999999999999", "9", std::pair<std::uint64_t, std::uint64_t>{11111111111111111111u, 1}},
        {"9", "99999999999999999999", std::pair<std::uint64_t, std::uint64_t>{1, 11111111111111111111u}},
        {"36893488147419103232", "2", std::nullopt},  // 2^64 / 1
        // Long digits against short ones and zeros: 2^70 / 10^22 is 2^48 / 5^22.
        {"0.1180591620717411303424", "1", std::pair<std::uint64_t, std::uint64_t>{281474976710656, 2384185791015625}},
        {"1", "0.1180591620717411303424", std::pair<std::uint64_t, std::uint64_t>{2384185791015625, 281474976710656}},
        // (127 × 3 × 10^20 + 127) / 10^21 with M 127: 3 × 10^20 + 1 over 10^21.
        {"0.038100000000000000000127", "1.27", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto terms = RatioOf(c.l, c.m)->InLowestTerms();
        ASSERT_EQ(terms.has_value(), c.terms.has_value()) << c.l << " / " << c.m;
        if (terms) {
            EXPECT_EQ(std::make_pair(terms->numerator, terms->denominator), *c.terms) << c.l << " / " << c.m;
        }
    }
}

TEST(PrimeFactors, EveryDistinctPrimeOfAnySixtyFourBitNumber)
{
    struct Case {
        std::uint64_t n;
        std::vector<std::uint64_t> primes;
    } const cases[] = {
        {0, {}},
        {1, {}},
        {2, {2}},
        {12, {2, 3}},
        {127, {127}},
        {561, {3, 11, 17}},  // a Carmichael number
        {1000003, {1000003}},
        {2305843009213693951, {2305843009213693951}},    // 2^61 - 1
        {18446744073709551557u, {18446744073709551557u}},  // the greatest 64-bit prime
        {18446744030759878681u, {4294967291}},            // the greatest 32-bit prime, squared
        {18446743979220271189u, {4294967279, 4294967291}},
        {18446744073709551615u, {3, 5, 17, 257, 641, 65537, 6700417}},  // 2^64 - 1
        {999999000001, {999999000001}},
        {1000036000099, {1000003, 1000033}},
    };
    for (const Case& c : cases) EXPECT_EQ(DistinctPrimeFactors(c.n), c.primes) << c.n;
}

TEST(PrimeFactors, RandomNumbersAreRebuiltFromTheirPrimes)
{
    std::mt19937_64 random(1234);
    auto below = [&](std::uint64_t limit) { return std::uniform_int_distribution<std::uint64_t>(2, limit)(random); };
    for (int i = 0; i < 1000; ++i) {
        // Any number, a product of two 32-bit numbers, or of a small and a great one.
        const std::uint64_t n = i % 3 == 0 ? below(UINT64_MAX) : i % 3 == 1 ? below(UINT32_MAX) * below(UINT32_MAX)
                                                                            : below(1000) * below(UINT64_MAX / 1000);
        std::uint64_t rest = n;
        for (const std::uint64_t p : DistinctPrimeFactors(n)) {
            ASSERT_EQ(rest % p, 0u) << n << " " << p;
            while (rest % p == 0) rest /= p;
            // A factor small enough to check by trial division is prime.
            for (std::uint64_t d = 2; p <= UINT32_MAX && d * d <= p; ++d) ASSERT_NE(p % d, 0u) << n << " " << p;
        }
        EXPECT_EQ(rest, 1u) << n;
    }
}

TEST(BlockingPrimes, PrimesOfTheRatioThatDivideNoToothCount)
{
    struct Case {
        const char* l;
        const char* m;
        GearInventory gears;
        std::vector<std::uint64_t> blocking;
    } const cases[] = {
        {"24", "127", GearInventory::Range(20, 120), {127}},  // the classic: no gear of 127 teeth
        {"24", "127", GearInventory::Range(20, 127), {}},
        {"24", "71", GearInventory::Range(20, 120), {}},
        {"24", "71", GearInventory::Owned({{20, 1}, {30, 1}, {70, 1}}), {71}},
        {"24", "71", GearInventory::Range(72, 200), {}},  // 142 has the 71
        {"24", "71", GearInventory::Range(72, 141), {71}},
        {"7", "3", GearInventory::Owned({{20, 2}, {40, 1}}), {3, 7}},
        {"127", "254", GearInventory::Range(20, 120), {}},  // 1/2 in lowest terms
        {"-24", "127", GearInventory::Range(20, 120), {}},
        {"1e-30", "127", GearInventory::Range(20, 120), {127}},  // 127 × 10^30 in lowest terms
        // Terms beyond 64 bits: reduced first, then factored (3² × 11 × 41 × 101 × 271 ×
        // 3541 × 9091 × 27961, of which 20..120 has the first four).
        {"99999999999999999999", "9", GearInventory::Range(20, 120), {271, 3541, 9091, 27961}},
        {"11111111111111111111", "1", GearInventory::Range(20, 80), {101, 271, 3541, 9091, 27961}},
        {"2", "199999999999999999998", GearInventory::Range(20, 40), {41, 101, 271, 3541, 9091, 27961}},
        // Both beyond 64 bits: 2^70 × 127 / 3^45, then with a 7 in each that cancels.
        {"149935135831111235534848", "2954312706550833698643", GearInventory::Owned({{20, 1}, {27, 1}}), {127}},
        {"1049545950817778648743936", "20680188945855835890501", GearInventory::Owned({{20, 1}, {27, 1}}), {127}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhatBlocksExactSets(*RatioOf(c.l, c.m), c.gears).primes, c.blocking) << c.l << " / " << c.m;
}

// What is left beyond 64 bits once the primes below 65536 are out is told as a
// factor, when none of its primes can divide a count; L / M in lowest terms.
TEST(BlockingPrimes, FactorsTooLargeToFactorAreToldWhenTheyBlock)
{
    const char* const twoPrimes = "2417851639291930512195989";  // (2^40 + 15) × (2^41 + 27)
    struct Case {
        std::string l;
        const char* m;
        GearInventory gears;
        std::vector<std::uint64_t> primes;
        std::vector<std::string> unfactored;
    } const cases[] = {
        {twoPrimes, "1", GearInventory::Range(20, 120), {}, {twoPrimes}},
        {std::string(twoPrimes) + "0", "127", GearInventory::Range(20, 120), {127}, {twoPrimes}},
        {std::string(twoPrimes) + "00", "10", GearInventory::Range(20, 120), {}, {twoPrimes}},
        // A count past the trial limit: each owned count is asked.
        {twoPrimes, "1", GearInventory::Owned({{20, 1}, {70000, 1}}), {}, {twoPrimes}},
        // Too many counts to ask: nothing is claimed.
        {twoPrimes, "1", GearInventory::Range(1, 200000), {}, {}},
        // Both terms left unfactored (the second is 53 × 1451 × a 65-bit rest): they
        // might share a prime, so neither is told.
        {twoPrimes, "2417851639291930512195991", GearInventory::Range(20, 120), {1451}, {}},
    };
    for (const Case& c : cases) {
        const ExactBlocking blocking = WhatBlocksExactSets(*RatioOf(c.l.c_str(), c.m), c.gears);
        EXPECT_EQ(blocking.primes, c.primes) << c.l << " / " << c.m;
        EXPECT_EQ(blocking.unfactored, c.unfactored) << c.l << " / " << c.m;
    }
}
