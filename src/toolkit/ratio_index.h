#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gear_inventory.h"
#include "ratio_bounds.h"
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

    // Calls found(set, ratio) with every set that the search over the
    // inventory's counts accepts for target and tolerance and that the inventory
    // permits, in no particular order, and with the ratio the set realises.
    // keepGoing (if set) is asked every few thousand steps; returns false when
    // it stopped the walk.
    template <class Found>
    bool ForEachAcceptedSet(double target, double tolerance, Found&& found, const KeepGoing& keepGoing = {}) const;

private:
    struct Pair {
        double low;  // whole counts, held as the search holds them
        double high;
        std::uint32_t lowAt;  // low's place among the distinct counts
    };

    // The products' ratios P / Q that can belong to an accepted set lie within
    // [low, high]; only the Q from qBegin to qEnd, and the P from pBegin to pEnd,
    // can be part of one.
    struct Window {
        double low;
        double high;
        std::size_t qBegin, qEnd;
        std::size_t pBegin, pEnd;
    };
    Window WindowFor(double target, double tolerance) const;

    // The pairs (a, c) of the products P in the window of one Q, and the pairs
    // (b, d) of that Q: every combination is a candidate.
    struct CandidateBlock {
        std::uint32_t acBegin, acEnd;
        std::uint32_t bdBegin, bdEnd;
    };
    // One sweep over the products, each one's window of partners following it
    // up; false when keepGoing stopped it.
    bool FindCandidates(const Window& window, std::vector<CandidateBlock>& blocks, const KeepGoing& keepGoing) const;

    // Between polls of keepGoing: products swept, or candidates confirmed.
    static constexpr std::uint32_t kStepsPerPoll = 4096;

    GearInventory m_inventory;
    std::vector<double> m_products;            // every distinct product, ascending, then +infinity
    std::vector<std::uint32_t> m_firstPairOf;  // into m_pairs, one more entry than the products
    std::vector<Pair> m_pairs;                 // grouped by product, in the order of m_products
    // a / b for every two counts, at a × m_distinctTeeth + b by their places:
    // a load instead of a division for every candidate.
    std::vector<double> m_quotients;
    std::size_t m_distinctTeeth = 0;
    // When every product is a whole number below 2^22: for each whole number,
    // how many products lie below it. Empty otherwise.
    std::vector<std::uint32_t> m_productsBelow;
};

template <class Found>
bool RatioIndex::ForEachAcceptedSet(double target, double tolerance, Found&& found, const KeepGoing& keepGoing) const
{
    std::vector<CandidateBlock> blocks;
    if (!FindCandidates(WindowFor(target, tolerance), blocks, keepGoing)) return false;
    const bool everyCountAtWill = m_inventory.IsRange();
    std::uint32_t steps = 0;
    for (const CandidateBlock& block : blocks) {
        for (std::uint32_t bd = block.bdBegin; bd < block.bdEnd; ++bd) {
            const Pair& bAndD = m_pairs[bd];
            for (std::uint32_t ac = block.acBegin; ac < block.acEnd; ++ac) {
                if (++steps % kStepsPerPoll == 0 && keepGoing && !keepGoing()) return false;
                const Pair& aAndC = m_pairs[ac];
                const GearSet set{aAndC.low, bAndD.low, aAndC.high, bAndD.high, target};
                // The ratio as RealisedRatio has it, with a / b from the table.
                const double ratio =
                    RealisedRatioOf(m_quotients[aAndC.lowAt * m_distinctTeeth + bAndD.lowAt], set.c, set.d);
                if (IsAcceptableSet(set, ratio, tolerance) && (everyCountAtWill || m_inventory.Permits(set)))
                    found(set, ratio);
            }
        }
    }
    return true;
}
