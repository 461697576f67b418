#pragma once

#include <cstdint>
#include <vector>

#include "found_set.h"
#include "gear_inventory.h"
#include "ratio_index.h"
#include "train_index.h"

// The closest sets: those of least deviation r = |i - t| (the double the row
// shows), equal deviations in the search's order, kept when the shop owns them
// and, with a clearance, can mount them. They are found with no tolerance given:
// a window around t is widened until it holds at least `count` such sets, and
// then no set outside it can be closer; each widening costs what the sets near
// t cost, not a walk over every set.
template <class Found>
struct Closest {
    std::vector<Found> sets;  // at most count; fewer when the gears make fewer
    bool complete = true;     // false: stopped by keepGoing
};

// The closest sets are all held until the last is found, in a heap that grows
// by doubling and then in order: the bytes that count of them may take. A count
// past what the three-pair tables may take (TrainIndex::kMaxTableBytes) is
// refused before any search.
std::uint64_t ClosestSetsBytes(std::int64_t count, int pairs);
inline bool ClosestSetsFit(std::int64_t count, int pairs)
{
    return ClosestSetsBytes(count, pairs) <= TrainIndex::kMaxTableBytes;
}

// Two pairs, from the index of the inventory's pairs of counts.
Closest<FoundSet> ClosestSets(const RatioIndex& index, const GearInventory& inventory, double target,
                              std::int32_t count, const SetAppraiser& appraiser, const KeepGoing& keepGoing = {});

// Three pairs, from the index of the inventory's triples of counts.
Closest<FoundTrain> ClosestTrains(const TrainIndex& index, const GearInventory& inventory, double target,
                                  std::int32_t count, const SetAppraiser& appraiser, const KeepGoing& keepGoing = {});
