#include "prime_factors.h"

#include <algorithm>
#include <numeric>

namespace {

// Factors below this are found by trial division; above it, by Pollard's rho.
constexpr std::uint64_t kTrialLimit = 1000;

std::uint64_t AddMod(std::uint64_t x, std::uint64_t y, std::uint64_t m)
{
    return x >= m - y ? x - (m - y) : x + y;
}

// x × y mod m for x, y < m, without a 128-bit product.
std::uint64_t MulMod(std::uint64_t x, std::uint64_t y, std::uint64_t m)
{
    if (m <= UINT32_MAX) return x * y % m;
    std::uint64_t product = 0;
    for (; y != 0; y >>= 1) {
        if (y & 1) product = AddMod(product, x, m);
        x = AddMod(x, x, m);
    }
    return product;
}

std::uint64_t PowMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t m)
{
    std::uint64_t power = 1 % m;
    for (base %= m; exponent != 0; exponent >>= 1) {
        if (exponent & 1) power = MulMod(power, base, m);
        base = MulMod(base, base, m);
    }
    return power;
}

// Miller-Rabin with the first twelve primes as bases: no error below 3.3 × 10^24.
bool IsPrime(std::uint64_t n)
{
    constexpr std::uint64_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2) return false;
    for (const std::uint64_t p : kBases)
        if (n % p == 0) return n == p;
    std::uint64_t odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2) ++twos;
    for (const std::uint64_t base : kBases) {
        std::uint64_t x = PowMod(base, odd, n);
        if (x == 1 || x == n - 1) continue;
        bool witness = true;
        for (int i = 1; i < twos && witness; ++i) {
            x = MulMod(x, x, n);
            witness = x != n - 1;
        }
        if (witness) return false;
    }
    return true;
}

// A proper divisor of the odd composite n (Floyd's cycle finding on x² + c).
std::uint64_t ProperDivisor(std::uint64_t n)
{
    for (std::uint64_t c = 1;; ++c) {
        auto step = [&](std::uint64_t x) { return AddMod(MulMod(x, x, n), c, n); };
        std::uint64_t slow = 2;
        std::uint64_t fast = 2;
        std::uint64_t divisor = 1;
        while (divisor == 1) {
            slow = step(slow);
            fast = step(step(fast));
            divisor = std::gcd(slow > fast ? slow - fast : fast - slow, n);
        }
        if (divisor != n) return divisor;
    }
}

void CollectPrimes(std::uint64_t n, std::vector<std::uint64_t>& primes)
{
    if (n == 1) return;
    if (IsPrime(n)) {
        primes.push_back(n);
        return;
    }
    const std::uint64_t divisor = ProperDivisor(n);
    CollectPrimes(divisor, primes);
    CollectPrimes(n / divisor, primes);
}

}  // namespace

std::vector<std::uint64_t> DistinctPrimeFactors(std::uint64_t n)
{
    std::vector<std::uint64_t> primes;
    if (n == 0) return primes;
    for (std::uint64_t p = 2; p < kTrialLimit && p * p <= n; p += p == 2 ? 1 : 2) {
        if (n % p != 0) continue;
        primes.push_back(p);
        while (n % p == 0) n /= p;
    }
    CollectPrimes(n, primes);
    std::sort(primes.begin(), primes.end());
    primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
    return primes;
}
