#include "exact_ratio.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numeric>
#include <utility>

#include "big_natural.h"
#include "wide_product.h"

namespace {

// A whole number below 2^192 in 32-bit limbs, least significant first: the
// greatest product of three counts and a 64-bit term is below 2^160.
using Limbs = std::array<std::uint64_t, 6>;

Limbs TermTimes(std::uint64_t term, std::initializer_list<std::uint32_t> factors)
{
    Limbs limbs{term & 0xFFFFFFFF, term >> 32, 0, 0, 0, 0};
    for (const std::uint32_t factor : factors) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs) {
            const std::uint64_t product = limb * factor + carry;
            limb = product & 0xFFFFFFFF;
            carry = product >> 32;
        }
    }
    return limbs;
}

}  // namespace

std::optional<ExactRatio> ExactRatio::Of(const ExactDecimal& numeratorL, const ExactDecimal& denominatorM)
{
    if (denominatorM.digits.empty()) return std::nullopt;
    ExactRatio ratio;
    ratio.m_positive = !numeratorL.digits.empty() && numeratorL.negative == denominatorM.negative;
    const std::int32_t common = std::min(numeratorL.exponent, denominatorM.exponent);
    const std::int64_t numeratorZeros = std::int64_t{numeratorL.exponent} - common;
    const std::int64_t denominatorZeros = std::int64_t{denominatorM.exponent} - common;
    ratio.m_numerator = NaturalFromDigits(numeratorL.digits, numeratorZeros);
    ratio.m_denominator = NaturalFromDigits(denominatorM.digits, denominatorZeros);
    if (!ratio.m_positive) return ratio;
    const std::optional<std::uint64_t> p = ToUint64(ratio.m_numerator);
    const std::optional<std::uint64_t> q = ToUint64(ratio.m_denominator);
    if (p && q) {
        const std::uint64_t divisor = std::gcd(*p, *q);
        ratio.SetTerms(LowestTerms{*p / divisor, *q / divisor});
        return ratio;
    }
    // Lowest terms in a few passes over the digits, however long they are: a
    // term that stays beyond 64 bits then rules out every set (it would have to
    // divide a product of two tooth counts), so the sets are tested no further.
    if (p || q) {
        Natural& wide = p ? ratio.m_denominator : ratio.m_numerator;
        const std::uint64_t narrow = p ? *p : *q;
        const std::uint64_t divisor = std::gcd(narrow, Remainder(wide, narrow));
        wide = DividedExactly(wide, divisor);
        (p ? ratio.m_numerator : ratio.m_denominator) = NaturalOf(narrow / divisor);
    } else if (const bool shortL = numeratorL.digits.size() <= 19; shortL || denominatorM.digits.size() <= 19) {
        // One term is short digits followed by zeros, the other long digits alone
        // (no zero ends them, so only one of 2 and 5 can divide them).
        Natural& wide = shortL ? ratio.m_denominator : ratio.m_numerator;
        const ExactDecimal& shortOne = shortL ? numeratorL : denominatorM;
        const std::int64_t zeros = shortL ? numeratorZeros : denominatorZeros;
        std::uint64_t digits = *ToUint64(NaturalFromDigits(shortOne.digits, 0));
        for (std::uint64_t divisor = std::gcd(digits, Remainder(wide, digits)); divisor != 1;
             divisor = std::gcd(digits, Remainder(wide, digits))) {
            wide = DividedExactly(wide, divisor);
            digits /= divisor;
        }
        const std::int64_t twos = TakeOutPower(wide, 2, zeros);
        const std::int64_t fives = TakeOutPower(wide, 5, zeros);
        (shortL ? ratio.m_numerator : ratio.m_denominator) =
            TimesPower(TimesPower(NaturalOf(digits), 2, zeros - twos), 5, zeros - fives);
    } else {
        ratio.m_inDigits = true;
        return ratio;
    }
    const std::optional<std::uint64_t> reducedP = ToUint64(ratio.m_numerator);
    const std::optional<std::uint64_t> reducedQ = ToUint64(ratio.m_denominator);
    if (reducedP && reducedQ) ratio.SetTerms(LowestTerms{*reducedP, *reducedQ});
    return ratio;
}

void ExactRatio::SetTerms(LowestTerms terms)
{
    m_terms = terms;
    m_termsBelow32Bits = ((terms.numerator | terms.denominator) >> 32) == 0;
    m_numerator = NaturalOf(terms.numerator);
    m_denominator = NaturalOf(terms.denominator);
}

bool ExactRatio::IsRealisedInFull(std::uint64_t drivers, std::uint64_t driven) const
{
    return MultiplyWide(drivers, m_terms->denominator) == MultiplyWide(driven, m_terms->numerator);
}

bool ExactRatio::IsRealisedInDigits(const GearSet& set) const
{
    auto count = [](double teeth) { return static_cast<std::uint32_t>(teeth); };
    return Times(Times(m_denominator, count(set.a)), count(set.c)) == Times(Times(m_numerator, count(set.b)), count(set.d));
}

std::optional<LowestTerms> ExactRatio::InLowestTerms() const
{
    return m_terms;
}

ExactRatio::Terms ExactRatio::Reduced() const
{
    return Terms{m_positive, !m_inDigits, m_numerator, m_denominator};
}

bool ExactRatio::IsRealisedBy(const ThreePairTrain& train) const
{
    auto count = [](double teeth) { return static_cast<std::uint32_t>(teeth); };
    const std::uint32_t a = count(train.a), b = count(train.b), c = count(train.c);
    const std::uint32_t d = count(train.d), e = count(train.e), f = count(train.f);
    if (m_terms) return TermTimes(m_terms->denominator, {a, c, e}) == TermTimes(m_terms->numerator, {b, d, f});
    // As for a set: a term left beyond 64 bits in lowest terms rules out every train.
    return m_positive && m_inDigits &&
           Times(Times(Times(m_denominator, a), c), e) == Times(Times(Times(m_numerator, b), d), f);
}
