#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "denominator_list.h"
#include "exact_decimal_text.h"
#include "gear_chart.h"

namespace {

ChartInputs Inputs(const char* l, const char* ms, GearInventory gears, int places, int best = 1)
{
    ChartInputs inputs;
    inputs.numeratorL = TypedNumber{std::stod(l), *ParseExactDecimal(l)};
    inputs.denominators = std::get<std::vector<TypedNumber>>(ParseDenominatorList(ms));
    inputs.inventory = std::move(gears);
    inputs.decimalPlaces = places;
    inputs.bestCount = best;
    return inputs;
}

}  // namespace

TEST(GearChart, ProgressRunsFromNoRowToEveryRow)
{
    std::vector<std::pair<size_t, size_t>> calls;
    const Chart chart = BuildChart(Inputs("24", "70..72", GearInventory::Range(20, 60), 4), [&](size_t done, size_t all) {
        calls.emplace_back(done, all);
        return true;
    });
    EXPECT_TRUE(chart.complete);
    ASSERT_EQ(chart.rows.size(), 3u);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), std::make_pair(size_t{0}, size_t{3}));
    EXPECT_EQ(calls.back(), std::make_pair(size_t{3}, size_t{3}));
    for (size_t at = 1; at < calls.size(); ++at) EXPECT_LE(calls[at - 1].first, calls[at].first);
}

TEST(GearChart, StopsAtTheRowItIsToldToAndKeepsTheRowsBefore)
{
    for (size_t stopAt : {0u, 1u, 2u}) {
        const Chart chart = BuildChart(Inputs("24", "70..72", GearInventory::Range(20, 60), 4),
                                       [&](size_t done, size_t) { return done < stopAt; });
        EXPECT_FALSE(chart.complete);
        EXPECT_EQ(chart.rows.size(), stopAt);
    }
}

// Each row is handed over once whole, in order, before the next is worked
// out; a stop hands over no row cut short. Two and three pairs alike.
TEST(GearChart, HandsOverEachRowOnceWholeBeforeTheNext)
{
    for (const std::int32_t pairs : {2, 3}) {
        SCOPED_TRACE(pairs);
        ChartInputs inputs = Inputs("24", "70..73", GearInventory::Range(20, 40), 3, 2);
        inputs.pairs = pairs;
        std::vector<ChartRow> handed;
        std::vector<size_t> doneWhenHanded;
        size_t rowsDone = 0;
        const Chart whole = BuildChart(
            inputs,
            [&](size_t done, size_t) {
                rowsDone = done;
                return true;
            },
            [&](const ChartRow& row) {
                handed.push_back(row);
                doneWhenHanded.push_back(rowsDone);
            });
        ASSERT_EQ(handed.size(), whole.rows.size());
        for (size_t row = 0; row < handed.size(); ++row) {
            EXPECT_EQ(handed[row].denominatorM, whole.rows[row].denominatorM);
            EXPECT_EQ(handed[row].foundCount, whole.rows[row].foundCount);
            EXPECT_EQ(handed[row].best.size(), whole.rows[row].best.size());
            EXPECT_EQ(handed[row].bestTrains.size(), whole.rows[row].bestTrains.size());
            // Before the progress of the next row is asked for.
            EXPECT_EQ(doneWhenHanded[row], row);
        }
        handed.clear();
        const Chart stopped = BuildChart(inputs, [](size_t done, size_t) { return done < 2; },
                                         [&](const ChartRow& row) { handed.push_back(row); });
        EXPECT_FALSE(stopped.complete);
        EXPECT_EQ(handed.size(), 2u);
        EXPECT_EQ(stopped.rows.size(), 2u);
    }
}

TEST(GearChart, AskedOftenWithinALongRowSoThatAStopIsPrompt)
{
    // One row with some 10^6 candidates: the callback is asked many times within
    // it, and a stop ends it at once.
    int asked = 0;
    const Chart whole = BuildChart(Inputs("1", "1", GearInventory::Range(20, 140), 1), [&](size_t, size_t) {
        ++asked;
        return true;
    });
    EXPECT_GT(asked, 100);
    EXPECT_GT(whole.rows.front().foundCount, 1000000);
    int left = 3;
    const Chart stopped = BuildChart(Inputs("1", "1", GearInventory::Range(20, 140), 1), [&](size_t, size_t) { return --left > 0; });
    EXPECT_FALSE(stopped.complete);
    EXPECT_TRUE(stopped.rows.empty());
    EXPECT_EQ(left, 0);
}

TEST(GearChart, RowsCountExactSetsAndKeepTheBestInDeviationOrder)
{
    // Ratio 1 over 20..22 at one place: six sets realise it exactly (deviation 0),
    // so the best are the first of them in the search's order.
    const Chart chart = BuildChart(Inputs("1", "1, 127", GearInventory::Range(20, 22), 1, 3));
    ASSERT_EQ(chart.rows.size(), 2u);
    const ChartRow& one = chart.rows[0];
    EXPECT_EQ(one.exactCount, 6);
    ASSERT_EQ(one.best.size(), 3u);
    const double expected[3][4] = {{20, 20, 20, 20}, {20, 20, 21, 21}, {20, 20, 22, 22}};
    for (size_t k = 0; k < 3; ++k) {
        const GearSet& set = one.best[k].set;
        EXPECT_EQ((std::vector<double>{set.a, set.b, set.c, set.d}), (std::vector<double>(expected[k], expected[k] + 4)));
        EXPECT_TRUE(one.best[k].exact);
    }
    // 1/127 lies more than 0.1 below every ratio of 20..22: a row with no set.
    EXPECT_EQ(chart.rows[1].foundCount, 0);
    EXPECT_EQ(chart.rows[1].exactCount, 0);
    EXPECT_TRUE(chart.rows[1].best.empty());
}

TEST(GearChart, ClearanceAndOwnedGearsFilterTheSets)
{
    ChartInputs inputs = Inputs("1", "1", GearInventory::Owned({{20, 1}, {21, 2}, {22, 1}}), 1, 100);
    const Chart owned = BuildChart(inputs);
    for (const FoundSet& found : owned.rows[0].best) EXPECT_TRUE(inputs.inventory.Permits(found.set));
    inputs.clearance = 22;
    const Chart mounted = BuildChart(inputs);
    EXPECT_LT(mounted.rows[0].foundCount, owned.rows[0].foundCount);
    for (const FoundSet& found : mounted.rows[0].best) {
        ASSERT_TRUE(found.mount.has_value());
        EXPECT_EQ(found.mount, FindMounting(found.set, 22));
    }
}

TEST(GearChart, RunsOnAWorkerThreadAndStopsWhenAnotherThreadSaysSo)
{
    // As the window runs it: the chart on a thread of its own, the stop asked for
    // from the window's thread through an atomic flag, read by the callback.
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    Chart chart;
    std::thread worker([&] {
        chart = BuildChart(Inputs("1", "1..50", GearInventory::Range(20, 60), 1), [&](size_t, size_t) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (!started) {
                    started = true;
                    changed.notify_all();
                    changed.wait(lock, [&] { return stop.load(); });
                }
            }
            return !stop.load();
        });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return started; });
        stop = true;
        changed.notify_all();
    }
    worker.join();
    EXPECT_FALSE(chart.complete);
    EXPECT_TRUE(chart.rows.empty());
}
