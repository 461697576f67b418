#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "exact_ratio.h"
#include "found_set.h"
#include "gear_inventory.h"

// A number as typed: the double the search reads, and the decimal it denotes.
struct TypedNumber {
    double value = 0.0;
    ExactDecimal exact;
};

// What a change-gear chart is made of: one row per M, for one L and one shop.
// The most best sets a chart keeps per M, in the window and zembix-cli alike: a
// chart to hang beside the machine, and its memory bounded by its rows.
inline constexpr std::int32_t kMostBestSets = 10;

struct ChartInputs {
    TypedNumber numeratorL;
    std::vector<TypedNumber> denominators;  // each greater than 0, in the order given
    GearInventory inventory;                // counts of at least 1, at most kMaxDistinctTeeth of them
    std::int32_t decimalPlaces = 5;         // as given; clamped as the search clamps it
    std::int32_t bestCount = 1;             // the best sets kept per row, 1 to kMostBestSets
    std::optional<std::int64_t> clearance;  // in teeth; only sets that can be mounted
    // The closest K sets of each M, whatever their accuracy, in place of the
    // places and of bestCount.
    std::optional<std::int32_t> closest = std::nullopt;
    // 2: sets a, b, c, d; 3: trains a, b, c, d, e, f, whose tables must fit
    // (TrainIndex::Fits(inventory)).
    std::int32_t pairs = 2;
};

struct ChartRow {
    double denominatorM = 0.0;
    double targetRatio = 0.0;
    std::int64_t foundCount = 0;  // acceptable sets the shop owns (and can mount); the closest listed
    std::int64_t exactCount = 0;  // of which realise L / M exactly
    std::vector<FoundSet> best;   // the first bestCount in deviation order (two pairs)
    std::vector<FoundTrain> bestTrains;  // the same with three pairs, best then empty

    // The sets or trains listed.
    std::size_t ListedCount() const { return best.size() + bestTrains.size(); }
};

struct Chart {
    std::vector<ChartRow> rows;  // in the order of the denominators; fewer when stopped
    bool complete = true;        // false: stopped by the progress callback
    std::int32_t pairs = 2;      // as the inputs asked
};

// What one row looks for: t as the search compares with it, and t held exactly
// when it is a known fraction (nullopt: no set counts as exact, as for a ratio
// that holds pi). denominatorM is what the row shows as its M.
struct ChartTarget {
    double denominatorM = 0.0;
    double ratio = 0.0;
    std::optional<ExactRatio> exact;
};

// Called on the chart's thread with the rows done so far and the rows in all,
// at the start of each row and every few thousand steps within one, and while
// the tables of three pairs are built, before the first row (so a stop takes
// effect within milliseconds); returns false to stop the chart.
using ChartProgress = std::function<bool(std::size_t rowsDone, std::size_t rowCount)>;

// Called on the chart's thread with each row once it is whole, in the rows'
// order, so that a window can show the rows while the others are worked out.
using ChartRowDone = std::function<void(const ChartRow& row)>;

// For each M, the sets the window's search would accept for L / M over the
// inventory's counts (the same sets, to the last bit), kept when the shop owns
// them and, with a clearance, can mount them. The pairs of counts are sorted
// once for all rows, and each row costs about what its sets cost, not the
// search's count^4 combinations.
Chart BuildChart(const ChartInputs& inputs, const ChartProgress& progress = {}, const ChartRowDone& rowDone = {});

// The same over any targets, one row each: the inventory, places, best count,
// clearance, closest count and pairs come from settings, whose L and M are not
// used. With three pairs each row holds the trains the three-pair search
// accepts (or the closest), found from the triples of counts, which are built
// once for all rows.
Chart BuildChartFor(const ChartInputs& settings, const std::vector<ChartTarget>& targets,
                    const ChartProgress& progress = {}, const ChartRowDone& rowDone = {});
