#include "blocking_primes.h"

#include <algorithm>

#include "prime_factors.h"

std::vector<std::uint64_t> PrimesBlockingExactSets(const ExactRatio& ratio, const GearInventory& inventory)
{
    std::vector<std::uint64_t> blocking;
    const std::optional<LowestTerms> terms = ratio.InLowestTerms();
    if (!terms) return blocking;
    for (const std::uint64_t term : {terms->numerator, terms->denominator})
        for (const std::uint64_t prime : DistinctPrimeFactors(term))
            if (!inventory.AnyTeethDivisibleBy(prime)) blocking.push_back(prime);
    // The terms have no prime in common, so each prime is listed once.
    std::sort(blocking.begin(), blocking.end());
    return blocking;
}
