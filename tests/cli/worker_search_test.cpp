/*
 * Checks that RunWorkerSearch passes on to a SearchListener just what RunGearSetSearch reports
 * through RecordingHooks for the same inputs: the same progress values, the same sets with row
 * indices counting up from zero, and the same counts left in the global g_params. A second test
 * shows a cancel request taking effect only after the current triple, and not carrying over to the
 * next run.
 */
#include "worker_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "recording_hooks.h"
#include "search_worker.h"
#include "search_inputs.h"

namespace {

// Records every call in the order it arrives.
class RecordingListener final : public SearchListener {
public:
    void Progress(std::int64_t a) override { progress.push_back(a); }
    void Found(int rowIndex, const GearSet& set) override
    {
        rows.push_back(rowIndex);
        sets.push_back(set);
    }
    std::vector<std::int64_t> progress;
    std::vector<int> rows;
    std::vector<GearSet> sets;
};

TEST(RunWorkerSearch, HandsOnExactlyWhatTheSearchReports)
{
    const SearchParams cases[] = {
        SearchInputs(24, 71, 20, 60, 4),       // 46 sets
        SearchInputs(30, 71, 20, 40, 12),      // places clamped to 10
        SearchInputs(1, 1, 40000, 40002, 1),   // a beyond the 16 bits of the progress message
        SearchInputs(30, 71, 40, 20, 4),       // empty range
    };
    for (const SearchParams& input : cases) {
        // A copy, so the worker run below starts from the untouched input.
        SearchParams direct = input;
        RecordingHooks expected(direct);
        RunGearSetSearch(direct, expected);

        RecordingListener listener;
        EXPECT_EQ(RunWorkerSearch(input, listener), SearchOutcome::OUTCOME_FINISHED);

        std::vector<std::int64_t> expectedProgress;
        // Progress calls are recorded with kind 'P' and carry their value in set.a.
        for (const auto& call : expected.calls)
            if (call.kind == 'P') expectedProgress.push_back(static_cast<std::int64_t>(call.set.a));
        EXPECT_EQ(listener.progress, expectedProgress) << input.minTeeth;
        ASSERT_EQ(listener.sets.size(), expected.found.size()) << input.minTeeth;
        for (size_t row = 0; row < listener.sets.size(); ++row) {
            EXPECT_EQ(listener.rows[row], static_cast<int>(row));
            // memcmp compares the bytes, so any difference in any field or in a double's bits
            // fails.
            EXPECT_EQ(std::memcmp(&listener.sets[row], &expected.found[row], sizeof(GearSet)), 0) << row;
        }
        // The worker run leaves its results in the global g_params, not in input.
        EXPECT_EQ(g_params.foundCount, direct.foundCount);
        EXPECT_EQ(g_params.decimalPlaces, direct.decimalPlaces);
        EXPECT_EQ(std::memcmp(&g_params.targetRatio, &direct.targetRatio, sizeof(double)), 0);
    }
}

TEST(RunWorkerSearch, ACancelRequestEndsTheRunAfterTheCurrentTriple)
{
    // L = M = 1, 20..22, one place: the first triple (20, 20, 20) gives three sets.
    class CancelAtFirstSet final : public SearchListener {
    public:
        void Progress(std::int64_t) override {}
        void Found(int, const GearSet&) override
        {
            // The cancel is requested at the first set, yet the triple (20, 20, 20) still yields
            // all three of its sets.
            if (++found == 1) SearchWorkerThread::RequestCancel();
        }
        int found = 0;
    } listener;
    EXPECT_EQ(RunWorkerSearch(SearchInputs(1, 1, 20, 22, 1), listener), SearchOutcome::OUTCOME_CANCELLED);
    EXPECT_EQ(listener.found, 3);
    EXPECT_EQ(g_params.foundCount, 3);

    // A new run is not cancelled by the earlier request.
    RecordingListener next;
    // RequestCancel is static, so this checks that a fresh run clears it; 26 is the full count for
    // this range.
    EXPECT_EQ(RunWorkerSearch(SearchInputs(1, 1, 20, 22, 1), next), SearchOutcome::OUTCOME_FINISHED);
    EXPECT_EQ(next.sets.size(), 26u);
}

}  // namespace
