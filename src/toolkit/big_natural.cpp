/*
 * Arithmetic on Natural values, vectors of base-10^9 limbs stored least significant first:
 * building them from decimal text or a 64-bit value, multiplying by a small factor, converting
 * back, and dividing by a 64-bit divisor. Remainder and DividedExactly both walk from the top limb
 * down through DivideStep, which carries the remainder from limb to limb. TakeOutPower and
 * TimesPower use the largest 32-bit power of the prime first, so they need fewer passes, and then
 * single factors.
 */
#include "big_natural.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "wide_product.h"

namespace {

// A limb is below 10^9 < 2^30, so a limb times a 32-bit factor plus its carry stays inside 64
// bits.
constexpr std::uint32_t kLimbBase = 1000000000;
// DecimalText pads every limb but the top one to this width.
constexpr int kLimbDigits = 9;

// remainder × 10^9 + limb, divided by divisor (remainder below divisor): the
// quotient, which is below 10^9, and the new remainder, one bit at a time, as
// portable C++ has no 128-bit division.
std::uint64_t DivideStep(std::uint64_t& remainder, std::uint32_t limb, std::uint64_t divisor)
{
    // Since remainder is below divisor, the dividend is below divisor × 10^9 and the quotient fits
    // below 10^9, but the product itself may need 128 bits.
    WideProduct dividend = MultiplyWide(remainder, kLimbBase);
    dividend.low += limb;
    // The low word wrapped exactly when the sum came out below the added limb.
    if (dividend.low < limb) ++dividend.high;
    // The dividend fits in 64 bits, so native division gives both results.
    if (dividend.high == 0) {
        remainder = dividend.low % divisor;
        return dividend.low / divisor;
    }
    std::uint64_t quotient = 0;
    std::uint64_t rest = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const std::uint64_t next = bit >= 64 ? (dividend.high >> (bit - 64)) & 1 : (dividend.low >> bit) & 1;
        // rest is below divisor before the shift; a set top bit means the shifted value passes
        // 2^64 and so exceeds divisor, and the wrapping subtraction still leaves the true rest.
        const bool overflows = (rest >> 63) != 0;
        rest = (rest << 1) | next;
        quotient <<= 1;
        if (overflows || rest >= divisor) {
            rest -= divisor;
            quotient |= 1;
        }
    }
    remainder = rest;
    return quotient;
}

}  // namespace

Natural NaturalFromDigits(const std::string& digits, std::int64_t zeros)
{
    const std::string written = digits + std::string(static_cast<std::size_t>(zeros), '0');
    Natural limbs;
    // Nine-digit groups are cut from the right, the leftmost possibly shorter: digits "12" with 9
    // zeros gives limbs 0 and 12.
    for (auto end = static_cast<std::ptrdiff_t>(written.size()); end > 0; end -= kLimbDigits) {
        const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(0, end - kLimbDigits);
        std::uint32_t limb = 0;
        for (std::ptrdiff_t at = begin; at < end; ++at)
            limb = limb * 10 + static_cast<std::uint32_t>(written[static_cast<std::size_t>(at)] - '0');
        limbs.push_back(limb);
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    // Zero limbs at the top, from leading zeros or an all-zero text, are gone, so zero comes back
    // empty.
    return limbs;
}

Natural NaturalOf(std::uint64_t value)
{
    Natural limbs;
    // Example: 1234567890123 gives limbs 567890123 and 1234.
    for (; value != 0; value /= kLimbBase) limbs.push_back(static_cast<std::uint32_t>(value % kLimbBase));
    return limbs;
}

Natural Times(Natural number, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : number) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    // factor may exceed 10^9, so the last carry can fill more than one limb.
    for (; carry != 0; carry /= kLimbBase) number.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
    while (!number.empty() && number.back() == 0) number.pop_back();
    return number;
}

std::optional<std::uint64_t> ToUint64(const Natural& number)
{
    std::uint64_t value = 0;
    for (auto limb = number.rbegin(); limb != number.rend(); ++limb) {
        // value × 10^9 + limb is checked against UINT64_MAX before it is formed; an empty number
        // gives 0.
        if (value > (UINT64_MAX - *limb) / kLimbBase) return std::nullopt;
        value = value * kLimbBase + *limb;
    }
    return value;
}

std::uint64_t Remainder(const Natural& number, std::uint64_t divisor)
{
    std::uint64_t remainder = 0;
    for (auto limb = number.rbegin(); limb != number.rend(); ++limb) DivideStep(remainder, *limb, divisor);
    return remainder;
}

Natural DividedExactly(const Natural& number, std::uint64_t divisor)
{
    // Quotient limbs line up with the number's and are filled from the top, as the remainder
    // carries downwards.
    Natural quotient(number.size());
    std::uint64_t remainder = 0;
    for (std::size_t at = number.size(); at-- > 0;)
        quotient[at] = static_cast<std::uint32_t>(DivideStep(remainder, number[at], divisor));
    while (!quotient.empty() && quotient.back() == 0) quotient.pop_back();
    return quotient;
}

namespace {

// The greatest power of prime that fits in 32 bits, and its exponent.
std::pair<std::uint32_t, std::int64_t> GreatestPower(std::uint32_t prime)
{
    std::uint64_t power = prime;
    std::int64_t exponent = 1;
    // power is 64-bit, so power × prime cannot overflow here; prime 3 gives 3^20 = 3486784401 and
    // exponent 20.
    for (; power * prime <= UINT32_MAX; power *= prime) ++exponent;
    return {static_cast<std::uint32_t>(power), exponent};
}

}  // namespace

std::int64_t TakeOutPower(Natural& number, std::uint32_t prime, std::int64_t limit)
{
    // Zero divides by every prime, so without this the loops would run up to limit.
    if (number.empty()) return 0;
    const auto [power, exponent] = GreatestPower(prime);
    std::int64_t taken = 0;
    while (limit - taken >= exponent && Remainder(number, power) == 0) {
        number = DividedExactly(number, power);
        taken += exponent;
    }
    // Example: prime 2, limit 40, number 2^35: one division by 2^31 (9 left, below 31), then four
    // by 2, taken 35.
    while (taken < limit && Remainder(number, prime) == 0) {
        number = DividedExactly(number, prime);
        ++taken;
    }
    return taken;
}

Natural TimesPower(Natural number, std::uint32_t prime, std::int64_t exponent)
{
    const auto [power, step] = GreatestPower(prime);
    // Example: prime 3, exponent 45: two products by 3^20, then five by 3.
    for (; exponent >= step; exponent -= step) number = Times(std::move(number), power);
    for (; exponent > 0; --exponent) number = Times(std::move(number), prime);
    return number;
}

std::string DecimalText(const Natural& number)
{
    if (number.empty()) return "0";
    // Example: limbs 5 and 12 print as "12" then "000000005".
    std::string text = std::to_string(number.back());
    for (std::size_t at = number.size() - 1; at-- > 0;) {
        const std::string limb = std::to_string(number[at]);
        text += std::string(static_cast<std::size_t>(kLimbDigits) - limb.size(), '0') + limb;
    }
    return text;
}
