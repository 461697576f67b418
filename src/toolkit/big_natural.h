#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A whole number of any size: base 10^9 limbs, least significant first, no
// leading zero limb (zero has none). Enough arithmetic to compare ratios of typed
// decimals and to take small factors out of them.
using Natural = std::vector<std::uint32_t>;

// The number written by digits followed by zeros more zeros.
Natural NaturalFromDigits(const std::string& digits, std::int64_t zeros);
Natural NaturalOf(std::uint64_t value);
Natural Times(Natural number, std::uint32_t factor);
// The value, when it fits in 64 bits.
std::optional<std::uint64_t> ToUint64(const Natural& number);
// number mod divisor, divisor at least 1.
std::uint64_t Remainder(const Natural& number, std::uint64_t divisor);
// number / divisor, for a divisor (at least 1) that divides it.
Natural DividedExactly(const Natural& number, std::uint64_t divisor);
// Divides number by prime (below 2^32) as often as it divides, at most limit
// times, a power of it at a time; returns how often.
std::int64_t TakeOutPower(Natural& number, std::uint32_t prime, std::int64_t limit);
// number × prime^exponent, a power of it at a time.
Natural TimesPower(Natural number, std::uint32_t prime, std::int64_t exponent);
std::string DecimalText(const Natural& number);
