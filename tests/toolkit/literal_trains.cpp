/*
 * Lists, by plain enumeration, every three-pair train drawn from the given counts whose ratio
 * a/b·c/d·e/f lies within tolerance of target and that uses no count more often than it has gears.
 */
#include "literal_trains.h"

#include <cmath>
#include <cstddef>

std::vector<ThreePairTrain> LiteralTrains(const std::vector<LiteralCount>& counts, double target, double tolerance)
{
    std::vector<ThreePairTrain> trains;
    const std::size_t n = counts.size();
    // Starting c at a, e at c, d at b and f at d keeps driving and driven indices non-decreasing,
    // so each choice of three driving and three driven counts, taken as multisets, appears once.
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            for (std::size_t c = a; c < n; ++c)
                for (std::size_t d = b; d < n; ++d)
                    for (std::size_t e = c; e < n; ++e)
                        for (std::size_t f = d; f < n; ++f) {
                            const ThreePairTrain train{counts[a].teeth, counts[b].teeth, counts[c].teeth, counts[d].teeth,
                                                  counts[e].teeth, counts[f].teeth, target};
                            const double ratio = ((((train.a / train.b) * train.c) / train.d) * train.e) / train.f;
                            // The negated comparison also skips a NaN ratio.
                            if (!(std::fabs(ratio - target) < tolerance)) continue;
                            const std::size_t used[] = {a, b, c, d, e, f};
                            bool owned = true;
                            for (const std::size_t count : used) {
                                std::int64_t times = 0;
                                // Indices 0, 1, 0, 1, 0, 1, for example, use each of the two
                                // counts three times, so each needs three gears.
                                for (const std::size_t other : used) times += other == count ? 1 : 0;
                                owned = owned && times <= counts[count].gears;
                            }
                            if (owned) trains.push_back(train);
                        }
    return trains;
}
