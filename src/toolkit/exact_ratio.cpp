#include "exact_ratio.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numeric>
#include <utility>

#include "wide_product.h"

namespace {

constexpr std::uint32_t kLimbBase = 1000000000;
constexpr int kLimbDigits = 9;
constexpr std::int64_t kExponentLimit = 100000;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

// The whole number written by digits followed by zeros more zeros, in base 10^9.
std::vector<std::uint32_t> NaturalFromDigits(const std::string& digits, std::int64_t zeros)
{
    const std::string written = digits + std::string(static_cast<std::size_t>(zeros), '0');
    std::vector<std::uint32_t> limbs;
    for (auto end = static_cast<std::ptrdiff_t>(written.size()); end > 0; end -= kLimbDigits) {
        const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(0, end - kLimbDigits);
        std::uint32_t limb = 0;
        for (std::ptrdiff_t at = begin; at < end; ++at) limb = limb * 10 + static_cast<std::uint32_t>(written[static_cast<std::size_t>(at)] - '0');
        limbs.push_back(limb);
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    return limbs;
}

std::vector<std::uint32_t> Times(std::vector<std::uint32_t> limbs, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    for (; carry != 0; carry /= kLimbBase) limbs.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
    return limbs;
}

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

std::optional<std::uint64_t> ToUint64(const std::vector<std::uint32_t>& limbs)
{
    std::uint64_t value = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        if (value > (UINT64_MAX - *limb) / kLimbBase) return std::nullopt;
        value = value * kLimbBase + *limb;
    }
    return value;
}

}  // namespace

std::optional<ExactDecimal> ParseExactDecimal(std::string_view text)
{
    ExactDecimal number;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        number.negative = true;
        ++at;
    }
    std::string digits;
    std::int64_t exponent = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) digits += text[at];
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            digits += text[at];
            --exponent;
        }
    }
    if (digits.empty()) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negativeExponent = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        const std::size_t first = at;
        std::int64_t written = 0;
        // Held below the limit's square, so that nothing overflows however long it is.
        for (; at < text.size() && IsDigit(text[at]); ++at)
            written = std::min(written * 10 + (text[at] - '0'), kExponentLimit * kExponentLimit);
        if (at == first) return std::nullopt;
        exponent += negativeExponent ? -written : written;
    }
    if (at != text.size()) return std::nullopt;

    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return ExactDecimal{};
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    exponent += static_cast<std::int64_t>(digits.size() - significant);
    digits.resize(significant);
    if (exponent > kExponentLimit || exponent < -kExponentLimit) return std::nullopt;
    number.digits = std::move(digits);
    number.exponent = static_cast<std::int32_t>(exponent);
    return number;
}

std::optional<ExactRatio> ExactRatio::Of(const ExactDecimal& numeratorL, const ExactDecimal& denominatorM)
{
    if (denominatorM.digits.empty()) return std::nullopt;
    ExactRatio ratio;
    ratio.m_positive = !numeratorL.digits.empty() && numeratorL.negative == denominatorM.negative;
    const std::int32_t common = std::min(numeratorL.exponent, denominatorM.exponent);
    ratio.m_numerator = NaturalFromDigits(numeratorL.digits, std::int64_t{numeratorL.exponent} - common);
    ratio.m_denominator = NaturalFromDigits(denominatorM.digits, std::int64_t{denominatorM.exponent} - common);
    const std::optional<std::uint64_t> p = ToUint64(ratio.m_numerator);
    const std::optional<std::uint64_t> q = ToUint64(ratio.m_denominator);
    if (ratio.m_positive && p && q) {
        const std::uint64_t common = std::gcd(*p, *q);
        ratio.m_terms = LowestTerms{*p / common, *q / common};
        ratio.m_termsBelow32Bits = ((ratio.m_terms->numerator | ratio.m_terms->denominator) >> 32) == 0;
    }
    return ratio;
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

bool ExactRatio::IsRealisedBy(const GearTrain& train) const
{
    if (!m_positive) return false;
    auto count = [](double teeth) { return static_cast<std::uint32_t>(teeth); };
    const std::uint32_t a = count(train.a), b = count(train.b), c = count(train.c);
    const std::uint32_t d = count(train.d), e = count(train.e), f = count(train.f);
    if (m_terms) return TermTimes(m_terms->denominator, {a, c, e}) == TermTimes(m_terms->numerator, {b, d, f});
    return Times(Times(Times(m_denominator, a), c), e) == Times(Times(Times(m_numerator, b), d), f);
}
