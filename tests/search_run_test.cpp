// The search run finds its sets from a sorted table of quotients instead of the
// engine's walk: these tests prove that its caller cannot tell, set for set, bit
// for bit, in the same order, over ranges and over a shop's counts alone.
#include "search_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "recording_hooks.h"
#include "search_inputs.h"

namespace {

// What a run shows its caller.
struct Seen {
    std::vector<double> progress;
    std::vector<GearSet> sets;
    SearchRunResult result;
};

// Records the reports; cancels the run at the found set cancelAtSet (1-based, 0: never).
class RecordingReports final : public SearchReports {
public:
    RecordingReports(CancelSignal& cancel, std::int64_t cancelAtSet) : m_cancel(cancel), m_cancelAtSet(cancelAtSet) {}
    void ReportProgress(double a) override { seen.progress.push_back(a); }
    void ReportFound(const GearSet& set) override
    {
        seen.sets.push_back(set);
        if (static_cast<std::int64_t>(seen.sets.size()) == m_cancelAtSet) m_cancel.Request();
    }
    Seen seen;

private:
    CancelSignal& m_cancel;
    std::int64_t m_cancelAtSet;
};

Seen RunOf(const SearchRunInputs& inputs, std::int64_t cancelAtSet = 0)
{
    SearchRun run(inputs);
    RecordingReports reports(run.Cancel(), cancelAtSet);
    reports.seen.result = run.Run(reports);
    return reports.seen;
}

SearchRunInputs RunInputs(const SearchParams& params, std::vector<std::int32_t> teeth = {})
{
    return SearchRunInputs{params.numeratorL, params.denominatorM, params.minTeeth, params.maxTeeth,
                           params.decimalPlaces, std::move(teeth)};
}

bool Owns(const std::vector<std::int32_t>& teeth, double count)
{
    return std::binary_search(teeth.begin(), teeth.end(), static_cast<std::int32_t>(count));
}

// The engine's run over the span, its sets kept when every count is in teeth
// (all of them when teeth is empty), cancelled as a cancel at set cancelAtSet
// cancels the window's search: at the poll after that set's triple.
Seen EngineOf(SearchParams params, const std::vector<std::int32_t>& teeth, std::int64_t cancelAtSet)
{
    if (!teeth.empty()) params.minTeeth = teeth.front(), params.maxTeeth = teeth.back();
    class Hooks final : public SearchHooks {
    public:
        Hooks(const std::vector<std::int32_t>& teeth, std::int64_t cancelAtSet) : m_teeth(teeth), m_cancelAtSet(cancelAtSet) {}
        void ReportProgress(double a) override
        {
            if (m_teeth.empty() || Owns(m_teeth, a)) seen.progress.push_back(a);
        }
        void ReportFound(const GearSet& set) override
        {
            if (!m_teeth.empty() && !(Owns(m_teeth, set.a) && Owns(m_teeth, set.b) && Owns(m_teeth, set.c) && Owns(m_teeth, set.d)))
                return;
            seen.sets.push_back(set);
            if (static_cast<std::int64_t>(seen.sets.size()) == m_cancelAtSet) m_cancelPending = true;
        }
        bool CancelRequested() override { return m_cancelPending; }
        Seen seen;

    private:
        const std::vector<std::int32_t>& m_teeth;
        std::int64_t m_cancelAtSet;
        bool m_cancelPending = false;
    } hooks(teeth, cancelAtSet);
    const SearchOutcome outcome = RunGearSetSearch(params, hooks);
    hooks.seen.result = SearchRunResult{outcome, params.targetRatio, params.decimalPlaces,
                                        static_cast<std::int64_t>(hooks.seen.sets.size())};
    return hooks.seen;
}

std::string Describe(const SearchParams& p, const std::vector<std::int32_t>& teeth, std::int64_t cancelAtSet)
{
    char text[200];
    std::snprintf(text, sizeof text, "L=%a M=%a teeth %d..%d places %d cancel at set %lld, owned:", p.numeratorL,
                  p.denominatorM, p.minTeeth, p.maxTeeth, p.decimalPlaces, static_cast<long long>(cancelAtSet));
    std::string described = text;
    for (const std::int32_t count : teeth) described.append(" ").append(std::to_string(count));
    return described;
}

void ExpectSame(const Seen& actual, const Seen& expected, const std::string& what)
{
    auto sameBits = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    EXPECT_EQ(actual.result.outcome, expected.result.outcome) << what;
    EXPECT_TRUE(sameBits(actual.result.targetRatio, expected.result.targetRatio)) << what;
    EXPECT_EQ(actual.result.decimalPlaces, expected.result.decimalPlaces) << what;
    EXPECT_EQ(actual.result.foundCount, expected.result.foundCount) << what;
    EXPECT_EQ(actual.progress, expected.progress) << what;
    ASSERT_EQ(actual.sets.size(), expected.sets.size()) << what;
    for (size_t at = 0; at < actual.sets.size(); ++at)
        ASSERT_EQ(std::memcmp(&actual.sets[at], &expected.sets[at], sizeof(GearSet)), 0) << what << " at set " << at;
}

// Compares the run with the engine, in full and cancelled at a first, a middle and a last set.
void ExpectAsTheEngine(const SearchParams& params, const std::vector<std::int32_t>& teeth, std::mt19937_64& random)
{
    const Seen expected = EngineOf(params, teeth, 0);
    ExpectSame(RunOf(RunInputs(params, teeth)), expected, Describe(params, teeth, 0));
    const auto sets = static_cast<std::int64_t>(expected.sets.size());
    if (sets == 0) return;
    for (const std::int64_t at : {std::int64_t{1}, sets / 2 + 1, sets, std::uniform_int_distribution<std::int64_t>(1, sets)(random)})
        ExpectSame(RunOf(RunInputs(params, teeth), at), EngineOf(params, teeth, at), Describe(params, teeth, at));
}

TEST(SearchRun, ListsTheEnginesSetsForRandomTargetsRangesAndPlaces)
{
    std::mt19937_64 random(20261213);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (int i = 0; i < 1500; ++i) {
        const int lo = pick(1, 60);
        const int hi = lo + pick(-2, 14);
        double l = 0, m = 1;
        switch (pick(0, 5)) {
        case 0: l = pick(1, 100), m = pick(1, 200); break;              // machine ratios
        case 1: l = real(-5, 5), m = real(0.01, 5); break;              // negative and fractional
        case 2: l = std::ldexp(real(1, 2), pick(-40, 40)), m = 1; break;  // tiny and huge
        case 3: l = pick(1, 9), m = pick(1, 9); break;                  // near 1: many sets
        case 4: l = 0.0, m = real(0.5, 9); break;
        default: l = real(0, 3), m = real(0.5, 3); break;
        }
        ExpectAsTheEngine(SearchInputs(l, m, lo, hi, pick(-1, 12)), {}, random);
    }
}

TEST(SearchRun, DecidesAsTheEngineAtTheEdgeOfTheTolerance)
{
    // t at (and a unit or two in the last place around) some combination's ratio
    // plus or minus the tolerance, where the strict test decides.
    std::mt19937_64 random(4242);
    for (int i = 0; i < 1500; ++i)
        ExpectAsTheEngine(SearchAtTheToleranceEdge(random, 50, 12), {}, random);
}

TEST(SearchRun, OverOwnedCountsListsTheSetsOfTheirSpanThatUseThemAlone)
{
    std::mt19937_64 random(777);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 0; i < 600; ++i) {
        std::vector<std::int32_t> teeth;
        const int first = pick(1, 80);
        for (int count = first, step = 0; count < first + 70 && teeth.size() < 16; count += 1 + pick(0, step))
            if (pick(0, 2) != 0) teeth.push_back(count), step = pick(0, 9);
        if (teeth.empty()) teeth.push_back(first);
        const int places = pick(1, 10);
        double t = pick(0, 1) ? static_cast<double>(pick(1, 120)) / pick(1, 120)
                              : ((static_cast<double>(teeth[static_cast<size_t>(pick(0, static_cast<int>(teeth.size()) - 1))]) /
                                  teeth.back()) * teeth.front()) / teeth.back() + ToleranceForPlaces(places);
        ExpectAsTheEngine(SearchInputs(t, 1.0, 0, 0, places), teeth, random);
    }
}

TEST(SearchRun, SpecialValuesEmptyAndExtremeRanges)
{
    std::mt19937_64 random(7);
    const double specials[] = {0.0, -0.0, 1.0, -1.0, INFINITY, -INFINITY, NAN, 1e-300, 1e300, 0x1p-1074, 1.7e308};
    for (double l : specials)
        for (double m : specials) ExpectAsTheEngine(SearchInputs(l, m, 1, 6, 3), {}, random);
    // Counts of 0 or below, which the table cannot hold, go through the engine.
    const std::pair<int, int> ranges[] = {{INT_MAX - 3, INT_MAX}, {INT_MAX, INT_MAX}, {-3, 3}, {0, 5}, {-5, -1},
                                          {9, 8}, {INT_MIN, INT_MIN + 2}, {1, 1}, {100, 112}};
    for (auto [lo, hi] : ranges)
        for (double l : {1.0, 0.0, -2.0, 3.5})
            for (int places : {1, 4, 10}) ExpectAsTheEngine(SearchInputs(l, 1.0, lo, hi, places), {}, random);
}

TEST(SearchRun, WiderRangesWithManySets)
{
    std::mt19937_64 random(99);
    for (auto [l, m, lo, hi, places] : {std::tuple{1.0, 1.0, 20, 45, 1}, std::tuple{24.0, 71.0, 20, 80, 4},
                                        std::tuple{0.0, 1.0, 1, 35, 3}, std::tuple{7.0, 3.0, 1, 40, 2},
                                        std::tuple{24.0, 71.0, 20, 219, 5}})
        ExpectAsTheEngine(SearchInputs(l, m, lo, hi, places), {}, random);
}

TEST(SearchRun, ACancelBeforeTheRunEndsItBeforeItsFirstReport)
{
    SearchRun run(RunInputs(SearchInputs(1, 1, 20, 22, 12)));
    run.Cancel().Request();
    CancelSignal unused;
    RecordingReports reports(unused, 0);
    const SearchRunResult result = run.Run(reports);
    EXPECT_EQ(result.outcome, SearchOutcome::OUTCOME_CANCELLED);
    EXPECT_EQ(result.decimalPlaces, 10);
    EXPECT_EQ(result.targetRatio, 1.0);
    EXPECT_TRUE(reports.seen.progress.empty());
    EXPECT_TRUE(reports.seen.sets.empty());
}

TEST(SearchRun, ACancelFromAnotherThreadEndsTheRun)
{
    // Far too long to finish: 2000 counts, a ratio with few sets.
    for (const std::int32_t last : {2000, 2200}) {  // through the table, and through the engine
        SearchRun run(RunInputs(SearchInputs(1, 2.718281828459045, 1, last, 10)));
        class Started final : public SearchReports {
        public:
            void ReportProgress(double) override { started.store(true); }
            void ReportFound(const GearSet&) override {}
            std::atomic<bool> started{false};
        } reports;
        SearchRunResult result;
        std::thread owner([&] { result = run.Run(reports); });
        while (!reports.started.load()) std::this_thread::yield();
        run.Cancel().Request();
        owner.join();
        EXPECT_EQ(result.outcome, SearchOutcome::OUTCOME_CANCELLED) << last;
    }
}

TEST(SearchRun, ARangeBeyondTheTableRunsThroughTheEngine)
{
    // 1..2001 is too long for the table: the engine polls after the first triple
    // (1, 1, 1), whose sets with d up to 2001 are the ones reported.
    const Seen seen = RunOf(RunInputs(SearchInputs(1, 20, 1, SearchRun::kMaxTableTeeth + 1, 1)), 1);
    EXPECT_EQ(seen.result.outcome, SearchOutcome::OUTCOME_CANCELLED);
    ASSERT_FALSE(seen.sets.empty());
    for (const GearSet& set : seen.sets) EXPECT_TRUE(set.a == 1 && set.b == 1 && set.c == 1) << set.d;
    EXPECT_EQ(seen.result.foundCount, static_cast<std::int64_t>(seen.sets.size()));
}

TEST(SearchRun, RefusesMoreCountsThanTheTableTakes)
{
    std::vector<std::int32_t> teeth(static_cast<size_t>(SearchRun::kMaxTableTeeth) + 1);
    for (size_t at = 0; at < teeth.size(); ++at) teeth[at] = static_cast<std::int32_t>(at + 1);
    EXPECT_THROW(SearchRun(RunInputs(SearchInputs(1, 1, 0, 0, 1), teeth)), std::length_error);
}

}  // namespace
