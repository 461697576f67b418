#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "search_params.h"

// How many gears of one tooth count the shop owns.
struct OwnedGears {
    std::int32_t teeth;
    std::int64_t gears;
    bool operator==(const OwnedGears&) const = default;
};

// The change gears a search may use: every count of a range, each as often as a
// set needs it (as in the window), or the gears the shop owns.
class GearInventory {
public:
    // Most different tooth counts and most gears in all that an inventory may
    // list: a chart keeps every pair of counts in memory.
    static constexpr std::int64_t kMaxDistinctTeeth = 2000;
    static constexpr std::int64_t kMaxGears = 1000000;

    static GearInventory Range(std::int32_t lowest, std::int32_t highest);
    // counts: each teeth and gears of at least 1, in any order; repeated tooth
    // counts add up. No counts at all make an empty range.
    static GearInventory Owned(const std::vector<OwnedGears>& counts);

    bool IsRange() const { return m_owned.empty(); }
    // The range's ends, or the least and the greatest count owned.
    std::int32_t Lowest() const { return m_lowest; }
    std::int32_t Highest() const { return m_highest; }
    // Ascending by teeth, one entry per count; empty for a range.
    const std::vector<OwnedGears>& Owned() const { return m_owned; }
    // Every tooth count available, ascending.
    std::vector<std::int32_t> DistinctTeeth() const;
    std::int64_t DistinctTeethCount() const;

    // Whether the shop can mount the set: each of its counts available, and none
    // used more often than gears of it are owned.
    bool Permits(const GearSet& set) const;
    // Whether some available count is a multiple of divisor (at least 1).
    bool AnyTeethDivisibleBy(std::uint64_t divisor) const;

    // The list in the syntax ParseGearList reads, shortest form ("20-24, 25x2, 127"),
    // or "lowest..highest" for a range.
    std::string Describe() const;

private:
    std::int32_t m_lowest = 1;
    std::int32_t m_highest = 0;
    std::vector<OwnedGears> m_owned;
};
