#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gear_inventory.h"
#include "search_params.h"

// Tells a long walk how far it is and whether to go on; false stops it.
using KeepGoing = std::function<bool()>;

// Every pair (x, y), x <= y, of an inventory's tooth counts, sorted once by the
// product x·y. A set (a, b, c, d) realises about (a·c) / (b·d), so the sets the
// search accepts for a target pair each product Q = b·d with the products P = a·c
// in a narrow window around t·Q; the window moves up with Q, and one sweep over
// the products finds every such pair. Each candidate is then confirmed with the
// search's own acceptance test, so the sets are exactly the search's, at a cost
// that follows the number of products and of sets near the target instead of
// the fourth power of the number of counts.
class RatioIndex {
public:
    // The inventory's counts must be at least 1 and at most
    // GearInventory::kMaxDistinctTeeth.
    explicit RatioIndex(const GearInventory& inventory);

    // Calls found with every set that the search over the inventory's counts
    // accepts for target and tolerance and that the inventory permits, in no
    // particular order. keepGoing (if set) is asked every few thousand steps;
    // returns false when it stopped the walk.
    bool ForEachAcceptedSet(double target, double tolerance, const std::function<void(const GearSet&)>& found,
                            const KeepGoing& keepGoing = {}) const;

private:
    struct Pair {
        std::int32_t low;
        std::int32_t high;
    };

    GearInventory m_inventory;
    std::vector<double> m_products;              // every distinct product, ascending
    std::vector<std::uint32_t> m_firstPairOf;    // into m_pairs, one more entry than m_products
    std::vector<Pair> m_pairs;                   // grouped by product, in the order of m_products
};

// The sets ForEachAcceptedSet finds, in the search's order; nullopt when stopped.
std::optional<std::vector<GearSet>> FindSetsInSearchOrder(const RatioIndex& index, double target, double tolerance,
                                                          const KeepGoing& keepGoing = {});
