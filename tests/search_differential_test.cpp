// The shipped engine skips combinations that cannot be accepted; these tests prove
// that no hook can tell: every call, set, field and outcome equals, bit for bit,
// what the plain nested loops produce.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "gear_search.h"
#include "literal_search.h"
#include "recorded_search.h"
#include "search_inputs.h"

namespace {

std::string Describe(const SearchParams& p, std::int64_t cancelAtPoll)
{
    char text[200];
    std::snprintf(text, sizeof text, "L=%a M=%a teeth %d..%d places %d cancel at poll %lld", p.numeratorL,
                  p.denominatorM, p.minTeeth, p.maxTeeth, p.decimalPlaces, static_cast<long long>(cancelAtPoll));
    return text;
}

// Runs both searches and compares everything observable. Returns the polls of the run.
std::int64_t ExpectIdentical(const SearchParams& input, std::int64_t cancelAtPoll = 0)
{
    const RecordedSearch expected = RecordSearch(RunLiteralGearSetSearch, input, cancelAtPoll);
    const std::string what = Describe(input, cancelAtPoll);
    // Hooks called directly, as the worker's are, and through the interface.
    for (const RecordedSearch& actual : {RecordSearch(RunGearSetSearch<RecordingHooks>, input, cancelAtPoll),
                                    RecordSearch(RunGearSetSearch<SearchHooks>, input, cancelAtPoll)}) {
        const char* difference = FirstDifference(actual, expected);
        EXPECT_EQ(difference, nullptr) << difference << ": " << what;
    }
    return expected.polls;
}

// Also cancels at the first, a middle and the last poll of the run.
void ExpectIdenticalWithCancels(const SearchParams& input, std::mt19937_64& random)
{
    const std::int64_t polls = ExpectIdentical(input);
    if (polls == 0) return;
    for (std::int64_t at : {std::int64_t{1}, polls / 2 + 1, polls,
                            std::uniform_int_distribution<std::int64_t>(1, polls)(random)})
        ExpectIdentical(input, at);
}

}  // namespace

TEST(SearchDifferential, RandomRatiosRangesAndPlaces)
{
    std::mt19937_64 random(20261212);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (int i = 0; i < 2500; ++i) {
        const int lo = pick(0, 9) == 0 ? pick(-6, 2) : pick(1, 60);
        const int hi = lo + pick(-2, 10);
        double l = 0, m = 1;
        switch (pick(0, 6)) {
        case 0: l = pick(1, 100), m = pick(1, 200); break;            // ordinary machine ratios
        case 1: l = real(-5, 5), m = real(0.01, 5); break;            // negative and fractional
        case 2: l = 0.0, m = pick(0, 1) ? -real(0, 9) : real(0, 9); break;
        case 3: l = std::ldexp(real(1, 2), pick(-80, -1)), m = 1; break;  // tiny ratios
        case 4: l = std::ldexp(real(1, 2), pick(1, 80)), m = 1; break;    // huge ratios
        case 5: l = pick(1, 9), m = pick(1, 9); break;                  // near 1: many sets
        default: l = real(0, 3), m = real(0.5, 3); break;
        }
        ExpectIdenticalWithCancels(SearchInputs(l, m, lo, hi, pick(-1, 12)), random);
    }
}

TEST(SearchDifferential, TargetsAtTheEdgeOfTheTolerance)
{
    // t placed exactly at (and one unit in the last place around) ratio +- tolerance
    // of some combination of the range, where the strict test decides.
    std::mt19937_64 random(42);
    for (int i = 0; i < 1500; ++i)
        ExpectIdenticalWithCancels(SearchAtTheToleranceEdge(random, 40, 9), random);
}

TEST(SearchDifferential, SpecialValuesAndExtremeRanges)
{
    std::mt19937_64 random(7);
    const double specials[] = {0.0, -0.0, 1.0, -1.0, INFINITY, -INFINITY, NAN, 1e-300, 1e300, 0x1p-1074, 1.7e308};
    for (double l : specials)
        for (double m : specials) ExpectIdenticalWithCancels(SearchInputs(l, m, 1, 6, 3), random);
    const std::pair<int, int> ranges[] = {{INT_MAX - 3, INT_MAX}, {INT_MAX, INT_MAX}, {-3, 3}, {0, 0}, {0, 5},
                                          {-5, -1}, {9, 8}, {INT_MIN, INT_MIN + 2}, {1, 1}, {100, 112}};
    for (auto [lo, hi] : ranges)
        for (double l : {1.0, 0.0, -2.0, 3.5})
            for (int places : {1, 4, 10}) ExpectIdenticalWithCancels(SearchInputs(l, 1.0, lo, hi, places), random);
}

TEST(SearchDifferential, WiderRangesWithManySets)
{
    std::mt19937_64 random(99);
    for (int i = 0; i < 24; ++i) {
        const int lo = std::uniform_int_distribution<int>(1, 40)(random);
        const int width = std::uniform_int_distribution<int>(15, 30)(random);
        const double t = std::exp(std::uniform_real_distribution<double>(-4.5, 4.5)(random));
        ExpectIdenticalWithCancels(SearchInputs(t, 1.0, lo, lo + width, std::uniform_int_distribution<int>(1, 6)(random)), random);
    }
    for (auto [l, m, lo, hi, places] : {std::tuple{1.0, 1.0, 20, 45, 1}, std::tuple{24.0, 71.0, 20, 50, 4},
                                        std::tuple{0.0, 1.0, 1, 35, 3}, std::tuple{7.0, 3.0, 1, 30, 2}})
        ExpectIdenticalWithCancels(SearchInputs(l, m, lo, hi, places), random);
}
