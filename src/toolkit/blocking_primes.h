#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exact_ratio.h"
#include "gear_inventory.h"

// Why no set of the inventory can realise L / M exactly, when a reason can be
// told. Each prime of L / M in lowest terms that divides none of the available
// tooth counts keeps every set from being exact (for a·c / (b·d) = p / q, a
// prime of p divides a or c, and one of q divides b or d).
struct ExactBlocking {
    std::vector<std::uint64_t> primes;  // ascending
    // Factors of p or q too large to split into primes (beyond 64 bits once the
    // primes below 65536 are taken out), in decimal, when none of their primes
    // can divide an available tooth count.
    std::vector<std::string> unfactored;
};

// Nothing when L / M is not positive.
ExactBlocking WhatBlocksExactSets(const ExactRatio& ratio, const GearInventory& inventory);
