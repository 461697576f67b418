/*
 * Tests RunGearSetSearch through RecordingHooks, which log each hook call with its kind, count the
 * polls and collect the reported sets. The tests cover worked ratios with their exact set counts,
 * the tolerance for each number of places, how places are clamped and written back, empty and
 * one-value tooth ranges, a zero numerator, cancelling at a chosen poll, and when foundCount
 * rises. Each test builds SearchParams with SearchInputs(L, M, lowest, highest, places) and runs
 * one search. It then reads both the hooks and the fields the search wrote back into params.
 */
#include "gear_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "recording_hooks.h"
#include "search_inputs.h"

namespace {

using Teeth = std::tuple<int, int, int, int>;

// Casts the four double tooth counts to an int tuple so that sets compare with == and with < in a,
// b, c, d order; the counts used here are small whole numbers, so the casts lose nothing.
Teeth TeethOf(const GearSet& set)
{
    return {static_cast<int>(set.a), static_cast<int>(set.b), static_cast<int>(set.c), static_cast<int>(set.d)};
}

// True when any reported set has exactly these four counts, wherever it stands in the list.
bool Contains(const std::vector<GearSet>& sets, Teeth teeth)
{
    return std::any_of(sets.begin(), sets.end(), [&](const GearSet& s) { return TeethOf(s) == teeth; });
}

// One worked search: expectedSets is the exact total, firstSets must be the opening run of found
// in that order, among must appear anywhere and notAmong must not appear at all.
struct Example {
    const char* what;
    double l, m;
    int lo, hi, places;
    int expectedSets;
    std::vector<Teeth> firstSets;
    std::vector<Teeth> among;
    std::vector<Teeth> notAmong;
};

}  // namespace

TEST(GearSearch, WorkedExamples)
{
    // For 24/71 over 20..60 the set count grows from 1 to 46 to 709 as places fall from five to
    // three, since each place fewer widens the tolerance about tenfold. Over 1..10 at one place,
    // (1,1,1,10), (1,2,1,5) and (1,2,2,10) each realise 0.1, exactly one tolerance from 0, and are
    // refused. (3,5,11,6) and (3,5,9,6) give 1.1 and 0.9 in exact arithmetic, one tolerance from
    // 1, so only the rounding of ((a/b)*c)/d decides that the first passes and the second fails.
    const std::vector<Example> examples = {
        {"24/71, five places", 24, 71, 20, 60, 5, 1, {{25, 43, 25, 43}}, {}, {}},
        {"24/71, four places", 24, 71, 20, 60, 4, 46, {{20, 29, 25, 51}, {20, 31, 22, 42}, {20, 33, 29, 52}}, {}, {}},
        {"24/71, three places", 24, 71, 20, 60, 3, 709, {{20, 20, 20, 59}}, {}, {}},
        {"coarse ratio 1", 1, 1, 20, 22, 1, 26, {{20, 20, 20, 20}, {20, 20, 20, 21}, {20, 20, 20, 22}, {20, 20, 21, 20}}, {}, {}},
        {"tolerance is 0.1 multiplied n times", 0, 1, 1, 40, 3, 77, {}, {{1, 25, 1, 40}}, {}},
        {"deviation equal to the tolerance is refused", 0, 1, 1, 10, 1, 164, {}, {}, {{1, 1, 1, 10}, {1, 2, 1, 5}, {1, 2, 2, 10}}},
        {"grouping ((a/b)*c)/d decides at the edge", 1, 1, 3, 11, 1, 178, {}, {{3, 5, 11, 6}}, {{3, 5, 9, 6}}},
        {"30/71, four places", 30, 71, 20, 40, 4, 3, {{21, 34, 26, 38}, {22, 37, 27, 38}, {26, 40, 26, 40}}, {}, {}},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.what);
        SearchParams params = SearchInputs(example.l, example.m, example.lo, example.hi, example.places);
        RecordingHooks hooks(params);
        EXPECT_EQ(RunGearSetSearch(params, hooks), SearchOutcome::OUTCOME_FINISHED);
        // The search polls once per (a, b, c) triple, n cubed in all, and makes n calls of kind
        // 'P'; for 20..60, n = 41 gives 68921 polls.
        const auto n = static_cast<std::int64_t>(example.hi - example.lo + 1);
        EXPECT_EQ(hooks.polls, n * n * n);
        EXPECT_EQ(std::count_if(hooks.calls.begin(), hooks.calls.end(), [](auto& c) { return c.kind == 'P'; }), n);
        // ASSERT rather than EXPECT, because the loop below indexes found by firstSets and must
        // not read past a short list.
        ASSERT_EQ(static_cast<int>(hooks.found.size()), example.expectedSets);
        EXPECT_EQ(params.foundCount, example.expectedSets);
        for (size_t i = 0; i < example.firstSets.size(); ++i) EXPECT_EQ(TeethOf(hooks.found[i]), example.firstSets[i]);
        for (const Teeth& teeth : example.among) EXPECT_TRUE(Contains(hooks.found, teeth));
        for (const Teeth& teeth : example.notAmong) EXPECT_FALSE(Contains(hooks.found, teeth));
        // Sets come in ascending (a, b, c, d) order, each with a ≤ c and b ≤ d, and each carries
        // the same targetRatio the search wrote into params.
        EXPECT_TRUE(std::is_sorted(hooks.found.begin(), hooks.found.end(),
                                   [](auto& x, auto& y) { return TeethOf(x) < TeethOf(y); }));
        for (const GearSet& set : hooks.found) {
            EXPECT_LE(set.a, set.c);
            EXPECT_LE(set.b, set.d);
            EXPECT_EQ(set.targetRatio, params.targetRatio);
        }
    }
}

TEST(GearSearch, ToleranceIsOneTenthMultipliedNTimes)
{
    // Shortest round-trip forms: none of them (but n = 1) is the double nearest 10^-n.
    const char* const expected[] = {"0.1",
                                    "0.010000000000000002",
                                    "0.0010000000000000002",
                                    "0.00010000000000000003",
                                    "1.0000000000000004e-05",
                                    "1.0000000000000004e-06",
                                    "1.0000000000000005e-07",
                                    "1.0000000000000005e-08",
                                    "1.0000000000000005e-09",
                                    "1.0000000000000006e-10"};
    // strtod rebuilds the exact double from each text, so == checks every bit for n from 1 to 10,
    // the range that places are clamped to below.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(ToleranceForPlaces(n), std::strtod(expected[n - 1], nullptr)) << n;
}

TEST(GearSearch, DecimalPlacesAreBroughtIntoOneToTenAndWrittenBack)
{
    const std::pair<int, int> cases[] = {{INT_MIN, 1}, {-3, 1}, {0, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}, {12, 10}, {INT_MAX, 10}};
    for (auto [given, used] : cases) {
        // The range 5..4 is empty, so no search work runs and only the clamped value written back
        // is checked: anything below 1, INT_MIN included, becomes 1, and anything above 10,
        // INT_MAX included, becomes 10.
        SearchParams params = SearchInputs(1, 1, 5, 4, given);
        RecordingHooks hooks(params);
        RunGearSetSearch(params, hooks);
        EXPECT_EQ(params.decimalPlaces, used) << given;
    }
}

TEST(GearSearch, EmptyRangeCallsNoHookButSetsTheOutputs)
{
    // Even with no triple to try, the outputs are written: foundCount drops from the planted 99 to
    // 0, targetRatio is 3/4 = 0.75 and places 0 comes back as 1, all with no hook call and no
    // poll.
    SearchParams params = SearchInputs(3, 4, 30, 29, 0);
    params.foundCount = 99;
    RecordingHooks hooks(params);
    EXPECT_EQ(RunGearSetSearch(params, hooks), SearchOutcome::OUTCOME_FINISHED);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_EQ(hooks.polls, 0);
    EXPECT_EQ(params.foundCount, 0);
    EXPECT_EQ(params.targetRatio, 0.75);
    EXPECT_EQ(params.decimalPlaces, 1);
}

TEST(GearSearch, TargetOfAZeroNumeratorIsPositiveZero)
{
    // The range 2..1 is empty; whatever M is, including 0, -0, infinity and NaN, the target
    // written back is +0, while the plain quotient would give NaN or -0 for several of these
    // pairs.
    for (double l : {0.0, -0.0})
        for (double m : {1.0, -7.0, 0.0, -0.0, double{INFINITY}, double{NAN}}) {
            SearchParams params = SearchInputs(l, m, 2, 1, 3);
            RecordingHooks hooks(params);
            RunGearSetSearch(params, hooks);
            EXPECT_EQ(params.targetRatio, 0.0);
            EXPECT_FALSE(std::signbit(params.targetRatio)) << l << "/" << m;
        }
}

TEST(GearSearch, OneValueRanges)
{
    struct Case {
        double l, m;
        int k;
        size_t sets;
    } const cases[] = {{1, 1, 17, 1}, {2, 1, 17, 0}, {5, 5, INT_MAX, 1}, {1, 3, INT_MAX, 0}, {1, 1, 0, 0}, {1, 1, -4, 1}};
    // A one-count range has one triple and so one poll; (k,k,k,k) realises 1 for any nonzero k,
    // even -4 or INT_MAX, so ratio 1 finds one set, while k = 0 gives 0/0 and finds none, and 2/1
    // and 1/3 find none either.
    for (const Case& c : cases) {
        SearchParams params = SearchInputs(c.l, c.m, c.k, c.k, 4);
        RecordingHooks hooks(params);
        EXPECT_EQ(RunGearSetSearch(params, hooks), SearchOutcome::OUTCOME_FINISHED);
        EXPECT_EQ(hooks.polls, 1) << c.k;
        ASSERT_FALSE(hooks.calls.empty());
        EXPECT_EQ(hooks.calls.front().kind, 'P');
        EXPECT_EQ(hooks.calls.front().set.a, static_cast<double>(c.k));
        EXPECT_EQ(hooks.found.size(), c.sets) << c.k;
    }
}

TEST(GearSearch, CancelEndsTheSearchAtThatPoll)
{
    // 20..22: 27 triples. The first poll follows the triple (20, 20, 20); the last
    // one follows the final triple, after every set has been reported.
    SearchParams full = SearchInputs(1, 1, 20, 22, 1);
    RecordingHooks all(full);
    RunGearSetSearch(full, all);

    // params is copied from full after full's run, so it starts with foundCount 26; the checks
    // below show that each run sets the count afresh rather than adding to it.
    SearchParams params = full;
    // The second argument is the poll at which the hooks ask to cancel: with 1, the search stops
    // right after the triple (20, 20, 20) and its three sets, and reports a cancelled outcome.
    RecordingHooks first(params, 1);
    EXPECT_EQ(RunGearSetSearch(params, first), SearchOutcome::OUTCOME_CANCELLED);
    EXPECT_EQ(first.polls, 1);
    EXPECT_EQ(first.found.size(), 3u);  // (20, 20, 20, d) for d = 20, 21, 22
    for (const GearSet& set : first.found) EXPECT_EQ(std::make_tuple(set.a, set.b, set.c), std::make_tuple(20.0, 20.0, 20.0));
    EXPECT_EQ(params.foundCount, 3);

    // Cancelling at poll 27, the last one, still reports a cancelled outcome, yet the logged calls
    // equal the full run's and all 26 sets are counted, because that poll comes after every
    // report.
    RecordingHooks last(params, 27);
    EXPECT_EQ(RunGearSetSearch(params, last), SearchOutcome::OUTCOME_CANCELLED);
    EXPECT_EQ(last.calls, all.calls);
    EXPECT_EQ(params.foundCount, 26);
}

TEST(GearSearch, FoundCountCountsASetOnlyAfterItsReportReturns)
{
    SearchParams params = SearchInputs(1, 1, 20, 22, 1);
    RecordingHooks hooks(params);
    RunGearSetSearch(params, hooks);
    int reported = 0;
    for (const auto& call : hooks.calls) {
        if (call.kind == 'F') {
            // Each 'F' call saw the count of the reports before it (0 for the first, 1 for the
            // second), so foundCount rises only once a report hook has returned.
            EXPECT_EQ(call.foundCountSeen, reported++);
        }
    }
}
