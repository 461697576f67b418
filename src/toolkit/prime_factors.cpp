#include "prime_factors.h"

#include <algorithm>
#include <numeric>

#include "wide_product.h"

namespace {

// Factors below this are found by trial division; above it, by Pollard's rho.
constexpr std::uint64_t kTrialLimit = 1000;

std::uint64_t AddMod(std::uint64_t x, std::uint64_t y, std::uint64_t m)
{
    return x >= m - y ? x - (m - y) : x + y;
}

// Arithmetic modulo an odd n in Montgomery form (x stands for x × 2^64 mod n),
// where a product needs no division.
class Montgomery {
public:
    explicit Montgomery(std::uint64_t n) : m_n(n)
    {
        // n × inverse = 1 mod 2^64, by Newton's steps: each doubles the bits right.
        std::uint64_t inverse = n;
        for (int step = 0; step < 5; ++step) inverse *= 2 - n * inverse;
        m_negativeInverse = 0 - inverse;
        // 2^64 mod n, then doubled 64 times: 2^128 mod n.
        m_oneForm = (0 - n) % n;
        m_squareOfR = m_oneForm;
        for (int step = 0; step < 64; ++step) m_squareOfR = AddMod(m_squareOfR, m_squareOfR, n);
    }

    std::uint64_t In(std::uint64_t x) const { return Multiply(x % m_n, m_squareOfR); }
    std::uint64_t One() const { return m_oneForm; }
    std::uint64_t Add(std::uint64_t x, std::uint64_t y) const { return AddMod(x, y, m_n); }

    std::uint64_t Multiply(std::uint64_t x, std::uint64_t y) const
    {
        const WideProduct product = MultiplyWide(x, y);
        const std::uint64_t factor = product.low * m_negativeInverse;
        const WideProduct correction = MultiplyWide(factor, m_n);
        // product + correction is a multiple of 2^64 below 2n × 2^64.
        const std::uint64_t carry = product.low != 0 ? 1 : 0;
        std::uint64_t result = product.high + correction.high;
        const bool wrapped = result < product.high;
        result += carry;
        return wrapped || result < carry || result >= m_n ? result - m_n : result;
    }

    std::uint64_t Power(std::uint64_t base, std::uint64_t exponent) const
    {
        std::uint64_t power = m_oneForm;
        for (; exponent != 0; exponent >>= 1) {
            if (exponent & 1) power = Multiply(power, base);
            base = Multiply(base, base);
        }
        return power;
    }

private:
    std::uint64_t m_n;
    std::uint64_t m_negativeInverse = 0;
    std::uint64_t m_oneForm = 0;
    std::uint64_t m_squareOfR = 0;
};

// Miller-Rabin with the first twelve primes as bases: no error below 3.3 × 10^24.
bool IsPrime(std::uint64_t n)
{
    constexpr std::uint64_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2) return false;
    for (const std::uint64_t p : kBases)
        if (n % p == 0) return n == p;
    const Montgomery mod(n);
    const std::uint64_t minusOne = mod.In(n - 1);
    std::uint64_t odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2) ++twos;
    for (const std::uint64_t base : kBases) {
        std::uint64_t x = mod.Power(mod.In(base), odd);
        if (x == mod.One() || x == minusOne) continue;
        bool witness = true;
        for (int i = 1; i < twos && witness; ++i) {
            x = mod.Multiply(x, x);
            witness = x != minusOne;
        }
        if (witness) return false;
    }
    return true;
}

// A proper divisor of the odd composite n: Brent's cycle finding on x² + c,
// the differences multiplied together so that a gcd is taken only now and then.
std::uint64_t ProperDivisor(std::uint64_t n)
{
    const Montgomery mod(n);
    constexpr std::uint64_t kBatch = 128;
    auto distance = [](std::uint64_t x, std::uint64_t y) { return x > y ? x - y : y - x; };
    for (std::uint64_t c = 1;; ++c) {
        const std::uint64_t shift = mod.In(c);
        auto step = [&](std::uint64_t x) { return mod.Add(mod.Multiply(x, x), shift); };
        std::uint64_t y = mod.In(2);
        std::uint64_t x = y;
        std::uint64_t saved = y;
        std::uint64_t product = mod.One();
        std::uint64_t divisor = 1;
        for (std::uint64_t length = 1; divisor == 1; length *= 2) {
            x = y;
            for (std::uint64_t i = 0; i < length; ++i) y = step(y);
            for (std::uint64_t done = 0; done < length && divisor == 1; done += kBatch) {
                saved = y;
                for (std::uint64_t i = 0; i < std::min(kBatch, length - done); ++i) {
                    y = step(y);
                    product = mod.Multiply(product, distance(x, y));
                }
                divisor = std::gcd(product, n);
            }
        }
        if (divisor == n) {
            // The batch overshot: its steps again, one gcd each.
            do {
                saved = step(saved);
                divisor = std::gcd(distance(x, saved), n);
            } while (divisor == 1);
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
    // What is left has no factor below the trial limit, so it is odd.
    CollectPrimes(n, primes);
    std::sort(primes.begin(), primes.end());
    primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
    return primes;
}
