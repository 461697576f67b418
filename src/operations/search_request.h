#pragma once

#include <cstdint>
#include <optional>

#include "exact_ratio.h"
#include "gear_inventory.h"
#include "search_params.h"

// The order of a search's sets: the window's, or by deviation.
enum class SetOrder { Search, Deviation };

// A search of the sets for one L / M, as zembix-cli reads it from its options.
struct SearchRequest {
    // L, M, the lowest and highest count and the places; decimalPlaces as
    // given, the search clamps it.
    SearchParams search;
    // L and M as typed, when they are finite decimals (an infinity or NaN is not).
    std::optional<ExactDecimal> exactL;
    std::optional<ExactDecimal> exactM;
    std::optional<GearInventory> gears;     // the gears owned, in place of the range
    SetOrder order = SetOrder::Search;
    std::optional<std::int32_t> best;       // the first K in deviation order
    std::optional<std::int64_t> clearance;  // in teeth: only the sets that mount
    std::int32_t pairs = 2;                 // two-pair sets or three-pair trains
    bool pairsGiven = false;                // the pairs were asked for (no set near is then explained)
    std::optional<std::int32_t> closest;    // the closest K, in place of the places

    // The tooth counts the search may use: the gears owned, or the range.
    GearInventory Inventory() const
    {
        return gears ? *gears : GearInventory::Range(search.minTeeth, search.maxTeeth);
    }
};
