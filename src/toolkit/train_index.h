#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "gear_inventory.h"
#include "three_pair_train.h"
#include "ratio_index.h"

// Every multiset of three tooth counts x <= y <= z of an inventory, with its
// product x·y·z, sorted three ways. A train (a, b, c, d, e, f) realises about
// (a·c·e) / (b·d·f), so the trains a search accepts for a target pair a triple of
// drivers P = a·c·e with a triple of driven gears Q = b·d·f whose product lies in
// a narrow window around P / t: the middle is met from both sides, and the cost
// follows the number of triples and of trains near the target instead of the
// sixth power of the number of counts. Each candidate is confirmed with the
// train's own ratio and the search's acceptance test.
class TrainIndex {
public:
    // The tables hold 32 bytes per triple of counts; the limit counts 48, room
    // for what building them takes beside. More than kMaxTableBytes in all are
    // refused (see Fits).
    static constexpr std::uint64_t kBytesPerTriple = 48;
    static constexpr std::uint64_t kMaxTableBytes = std::uint64_t{512} << 20;

    // The bytes the tables of distinctCounts tooth counts would take.
    static std::uint64_t TableBytes(std::int64_t distinctCounts);
    static bool Fits(const GearInventory& inventory) { return TableBytes(inventory.DistinctTeethCount()) <= kMaxTableBytes; }

    // The inventory's counts must be at least 1, and Fits(inventory). Building
    // the tables of the largest inventories takes seconds: keepGoing (if set) is
    // asked every few thousand steps of it, and when it says stop, the index is
    // left incomplete (and empty).
    explicit TrainIndex(const GearInventory& inventory, const KeepGoing& keepGoing = {});

    // false: keepGoing stopped the building, and no walk can be made.
    bool Complete() const { return m_complete; }

    using Found = std::function<void(const ThreePairTrain& train, double ratio)>;

    // Calls found with every train whose ratio lies within tolerance of target
    // (strictly, as the search accepts a set) and that the inventory permits, in
    // the order of six nested loops a, b, c, d, e, f, with the ratio it realises.
    // keepGoing (if set) is asked every few thousand steps; returns false when it
    // stopped the walk, or the index is not Complete(). Beside the tables it holds at most mostCandidates
    // candidates (16 bytes each) at once, however many trains are found: past
    // that it narrows its steps (tests lower it to walk every step).
    static constexpr std::uint64_t kMostCandidates = std::uint64_t{1} << 20;
    bool ForEachAcceptedTrain(double target, double tolerance, const Found& found, const KeepGoing& keepGoing = {},
                              std::uint64_t mostCandidates = kMostCandidates) const;

private:
    friend class TrainWalk;

    // Steps of building or walking between two questions to keepGoing.
    static constexpr std::uint32_t kStepsPerPoll = 4096;

    struct Triple {
        std::uint32_t x, y, z;  // places among the distinct counts, x <= y <= z
        double product;         // the counts' product (rounded for huge counts)
    };

    // Triples in ascending product: positions in m_triples, either listed in
    // indices or (indices null) the run from first.
    struct View {
        const std::uint32_t* indices;
        std::uint32_t first;
        std::size_t size;
        std::uint32_t At(std::size_t at) const { return indices != nullptr ? indices[at] : first + static_cast<std::uint32_t>(at); }
    };
    View Everything() const;
    // The triples whose least count is the one at place x.
    View Group(std::uint32_t x) const;
    // The triples whose two least counts are at places x and y: ascending z.
    View Subgroup(std::uint32_t x, std::uint32_t y) const;

    std::vector<double> m_teeth;       // the distinct counts, ascending
    std::vector<std::int64_t> m_owned; // gears owned of each; empty for a range
    std::vector<Triple> m_triples;     // ascending (x, y, z)
    std::vector<std::uint32_t> m_byProduct;      // every triple, ascending product
    std::vector<std::uint32_t> m_groupsByProduct;  // the triples of each x together, each group by product
    std::vector<std::uint32_t> m_groupStart;     // group of x: [m_groupStart[x], m_groupStart[x + 1])
    bool m_complete = true;

    bool Build(const KeepGoing& keepGoing);
};
