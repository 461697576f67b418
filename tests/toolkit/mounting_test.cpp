#include <gtest/gtest.h>

#include <optional>

#include "mounting.h"
#include "train_mounting.h"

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

TEST(TrainMounting, FirstArrangementThatClearsEveryShaft)
{
    struct Case {
        ThreePairTrain train;
        std::int64_t clearance;
        std::optional<TrainMounting> way;
    } const cases[] = {
        // As given: 24 + 36 >= 24 + 15, 24 + 96 >= 36 + 15, 24 + 96 >= 24 + 15, 24 + 100 >= 96 + 15.
        {{24, 36, 24, 96, 24, 100}, 15, TrainMounting{24, 36, 24, 96, 24, 100}},
        // 24 + 100 < 96 + 30 as given, and no other order does better.
        {{24, 36, 24, 96, 24, 100}, 30, std::nullopt},
        {{20, 20, 20, 20, 20, 20}, 20, TrainMounting{20, 20, 20, 20, 20, 20}},
        {{20, 20, 20, 20, 20, 20}, 21, std::nullopt},
        // The driven as given, the drivers as (e, a, c): the fifth drivers' order.
        {{20, 30, 40, 50, 60, 70}, 15, TrainMounting{60, 30, 20, 50, 40, 70}},
        // The great driven gear last: the driven as (d, f, b).
        {{20, 60, 20, 20, 20, 20}, 15, TrainMounting{20, 20, 20, 20, 20, 60}},
        {{60, 20, 20, 20, 20, 20}, 15, TrainMounting{60, 20, 20, 20, 20, 20}},
        {{20, 120, 20, 120, 100, 120}, 40, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindTrainMounting(c.train, c.clearance), c.way)
            << c.train.a << ", " << c.train.b << ", " << c.train.c << ", " << c.train.d << ", " << c.train.e << ", "
            << c.train.f << " clearance " << c.clearance;
    EXPECT_EQ(DescribeTrainMounting(TrainMounting{60, 30, 20, 50, 40, 70}), "60:30, 20:50, 40:70");
}
