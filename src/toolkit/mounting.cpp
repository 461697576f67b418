/*
 * Picks the first order of a two-pair set's teeth that mounts with the given clearance, and
 * formats an arrangement for display.
 */
#include "mounting.h"

std::optional<Mounting> FindMounting(const GearSet& set, std::int64_t clearance)
{
    const auto a = static_cast<std::int32_t>(set.a);
    const auto b = static_cast<std::int32_t>(set.b);
    const auto c = static_cast<std::int32_t>(set.c);
    const auto d = static_cast<std::int32_t>(set.d);
    for (const Mounting& way : {Mounting{a, b, c, d}, Mounting{c, b, a, d}, Mounting{a, d, c, b}, Mounting{c, d, a, b}}) {
        // The counts are widened to 64 bits before the sums. For example, 20, 40, 30, 50 with
        // clearance 0 passes at once: 60 >= 30 and 80 >= 40.
        const std::int64_t x1 = way.x1, y1 = way.y1, x2 = way.x2, y2 = way.y2;
        if (x1 + y1 >= x2 + clearance && x2 + y2 >= y1 + clearance) return way;
    }
    return std::nullopt;
}

std::string DescribeMounting(const Mounting& way)
{
    return std::to_string(way.x1) + ":" + std::to_string(way.y1) + ", " + std::to_string(way.x2) + ":" +
           std::to_string(way.y2);
}
