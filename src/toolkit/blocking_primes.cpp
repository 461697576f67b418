#include "blocking_primes.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "prime_factors.h"

namespace {

// Beyond 64 bits the primes below this are taken out by trial division; what is
// left is not factored further.
constexpr std::uint32_t kTrialPrimeLimit = 65536;

const std::vector<std::uint32_t>& TrialPrimes()
{
    static const std::vector<std::uint32_t> primes = [] {
        std::vector<bool> composite(kTrialPrimeLimit, false);
        std::vector<std::uint32_t> found;
        for (std::uint32_t n = 2; n < kTrialPrimeLimit; ++n) {
            if (composite[n]) continue;
            found.push_back(n);
            for (std::uint64_t multiple = std::uint64_t{n} * n; multiple < kTrialPrimeLimit; multiple += n)
                composite[static_cast<std::size_t>(multiple)] = true;
        }
        return found;
    }();
    return primes;
}

// A term of the ratio as far as it can be factored: each prime found with its
// exponent, and the rest (1 when none is left).
struct Factored {
    std::map<std::uint64_t, std::int64_t> exponents;
    Natural rest;
};

void FactorSmall(std::uint64_t value, Factored& factored)
{
    for (const std::uint64_t prime : DistinctPrimeFactors(value)) {
        for (; value % prime == 0; value /= prime) ++factored.exponents[prime];
    }
}

Factored Factor(const Natural& term)
{
    Factored factored;
    if (const std::optional<std::uint64_t> value = ToUint64(term)) {
        FactorSmall(*value, factored);
        factored.rest = NaturalOf(1);
        return factored;
    }
    factored.rest = term;
    // One pass over the digits for a few primes at a time: their product fits in
    // 32 bits, so the remainder is found at a plain 64-bit division per limb.
    const std::vector<std::uint32_t>& primes = TrialPrimes();
    for (std::size_t at = 0; at < primes.size();) {
        std::uint64_t product = 1;
        std::size_t end = at;
        for (; end < primes.size() && product * primes[end] <= UINT32_MAX; ++end) product *= primes[end];
        const std::uint64_t remainder = Remainder(factored.rest, product);
        for (; at < end; ++at)
            if (remainder % primes[at] == 0) factored.exponents[primes[at]] += TakeOutPower(factored.rest, primes[at], INT64_MAX);
    }
    if (const std::optional<std::uint64_t> value = ToUint64(factored.rest)) {
        FactorSmall(*value, factored);
        factored.rest = NaturalOf(1);
    }
    return factored;
}

bool IsOne(const Natural& number)
{
    return number.size() == 1 && number[0] == 1;
}

// Takes the primes that one term and the other share out of both, as lowest
// terms would, the other's unfactored rest among them.
void Cancel(Factored& one, Factored& other)
{
    for (auto& [prime, exponent] : one.exponents) {
        auto found = other.exponents.find(prime);
        std::int64_t& shared = found != other.exponents.end() ? found->second : other.exponents[prime];
        while (shared < exponent && !IsOne(other.rest) && Remainder(other.rest, prime) == 0) {
            other.rest = DividedExactly(other.rest, prime);
            ++shared;
        }
        const std::int64_t common = std::min(exponent, shared);
        exponent -= common;
        shared -= common;
    }
}

// Whether no prime of rest, whose primes all lie beyond the trial limit, divides
// an available count; false when that would take too long to tell.
bool SharesNoPrimeWithTheCounts(const Natural& rest, const GearInventory& inventory)
{
    if (inventory.Highest() < static_cast<std::int64_t>(kTrialPrimeLimit)) return true;
    constexpr std::int64_t kMostCountsTried = 100000;
    if (inventory.DistinctTeethCount() > kMostCountsTried) return false;
    for (const std::int32_t teeth : inventory.DistinctTeeth()) {
        if (teeth < 1) continue;
        const auto count = static_cast<std::uint64_t>(teeth);
        if (std::gcd(Remainder(rest, count), count) != 1) return false;
    }
    return true;
}

}  // namespace

ExactBlocking WhatBlocksExactSets(const ExactRatio& ratio, const GearInventory& inventory)
{
    ExactBlocking blocking;
    const ExactRatio::Terms terms = ratio.Reduced();
    if (!terms.positive) return blocking;
    Factored numerator = Factor(terms.numerator);
    Factored denominator = Factor(terms.denominator);
    if (!terms.lowest) {
        Cancel(numerator, denominator);
        Cancel(denominator, numerator);
    }
    for (const Factored* term : {&numerator, &denominator})
        for (const auto& [prime, exponent] : term->exponents)
            if (exponent > 0 && !inventory.AnyTeethDivisibleBy(prime)) blocking.primes.push_back(prime);
    // In lowest terms each prime is in one term only.
    std::sort(blocking.primes.begin(), blocking.primes.end());
    // Two unfactored rests might still share a prime: then neither is told.
    const bool bothLeft = !IsOne(numerator.rest) && !IsOne(denominator.rest);
    if (terms.lowest || !bothLeft)
        for (const Factored* term : {&numerator, &denominator})
            if (!IsOne(term->rest) && SharesNoPrimeWithTheCounts(term->rest, inventory))
                blocking.unfactored.push_back(DecimalText(term->rest));
    return blocking;
}
