#include <gtest/gtest.h>

#include <optional>

#include "mounting.h"

TEST(Mounting, FirstArrangementThatClearsBothShafts)
{
    struct Case {
        GearSet set;
        std::int64_t clearance;
        std::optional<Mounting> way;
    } const cases[] = {
        // As given: 30 + 71 >= 24 + 0 and 24 + 50 >= 71 + 0.
        {{30, 71, 24, 50}, 0, Mounting{30, 71, 24, 50}},
        // With 15: 24 + 50 < 71 + 15 as given and 30 + 50 < 71 + 15 with the drivers
        // traded; with the driven traded, 30 + 50 >= 24 + 15 and 24 + 71 >= 50 + 15.
        {{30, 71, 24, 50}, 15, Mounting{30, 50, 24, 71}},
        {{20, 20, 20, 20}, 20, Mounting{20, 20, 20, 20}},
        {{20, 20, 20, 20}, 21, std::nullopt},
        // Drivers traded: (c, b, a, d); as given, 20 + 20 < 30 + 15.
        {{20, 20, 30, 20}, 15, Mounting{30, 20, 20, 20}},
        // Driven traded: (a, d, c, b); as given, 20 + 20 < 30 + 15 on the second shaft.
        {{20, 30, 20, 20}, 15, Mounting{20, 20, 20, 30}},
        // The last try, both traded: (c, d, a, b).
        {{20, 30, 40, 20}, 15, Mounting{40, 20, 20, 30}},
        {{20, 120, 120, 20}, 200, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindMounting(c.set, c.clearance), c.way)
            << c.set.a << ", " << c.set.b << ", " << c.set.c << ", " << c.set.d << " clearance " << c.clearance;
}
