#pragma once

#include <cstdint>
#include <vector>

#include "exact_ratio.h"
#include "gear_inventory.h"

// Why no set of the inventory can realise L / M exactly, when a reason can be
// told: the primes of L / M in lowest terms that divide none of the available
// tooth counts, ascending. Each one keeps every set from being exact (for
// a·c / (b·d) = p / q, a prime of p divides a or c, and one of q divides b or d).
// Empty when there is none, and when L / M is not positive or its terms do not
// fit in 64 bits.
std::vector<std::uint64_t> PrimesBlockingExactSets(const ExactRatio& ratio, const GearInventory& inventory);
