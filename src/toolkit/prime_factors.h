#pragma once

#include <cstdint>
#include <vector>

// The distinct primes that divide n, ascending (none for 0 and 1). Any 64-bit n,
// in milliseconds at worst.
std::vector<std::uint64_t> DistinctPrimeFactors(std::uint64_t n);
