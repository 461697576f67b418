#pragma once

#include <cstdint>

// x × y in full, as a 128-bit number, from 32-bit halves (portable C++ has no
// wider integer).
struct WideProduct {
    std::uint64_t high;
    std::uint64_t low;
    bool operator==(const WideProduct&) const = default;
};

inline WideProduct MultiplyWide(std::uint64_t x, std::uint64_t y)
{
    const std::uint64_t xLow = x & 0xFFFFFFFF, xHigh = x >> 32;
    const std::uint64_t yLow = y & 0xFFFFFFFF, yHigh = y >> 32;
    const std::uint64_t lowLow = xLow * yLow;
    const std::uint64_t highLow = xHigh * yLow;
    const std::uint64_t lowHigh = xLow * yHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFF) + (lowHigh & 0xFFFFFFFF);
    return {xHigh * yHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFF)};
}
