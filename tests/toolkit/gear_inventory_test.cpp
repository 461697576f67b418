/*
 * Checks GearInventory against fixed cases: Permits must weigh each tooth count a set uses against
 * how many gears of it are owned, or against inclusive range bounds, and AnyTeethDivisibleBy must
 * tell whether some count in the inventory is a multiple of a divisor.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gear_inventory.h"

TEST(GearInventory, PermitsOnlySetsTheShopOwns)
{
    // Each pair is a tooth count and the gears owned of it, so a set using 30 three times fails
    // here though two are owned.
    const GearInventory owned = GearInventory::Owned({{20, 1}, {30, 2}, {40, 4}});
    const GearInventory range = GearInventory::Range(20, 40);
    struct Case {
        GearSet set;
        bool byOwned;
        bool byRange;
    } const cases[] = {
        {{20, 30, 30, 40}, true, true},
        {{20, 30, 20, 40}, false, true},  // a = c takes two gears of 20
        {{30, 30, 30, 40}, false, true},  // three of 30, two owned
        {{40, 40, 40, 40}, true, true},   // four of 40, four owned
        {{20, 25, 30, 40}, false, true},  // 25 not owned, but in the range
        {{20, 30, 30, 41}, false, false},
        {{19, 30, 30, 40}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(owned.Permits(c.set), c.byOwned) << c.set.a << ", " << c.set.b << ", " << c.set.c << ", " << c.set.d;
        EXPECT_EQ(range.Permits(c.set), c.byRange) << c.set.a << ", " << c.set.b << ", " << c.set.c << ", " << c.set.d;
    }
}

TEST(GearInventory, KnowsWhichDivisorsSomeCountHas)
{
    struct Case {
        GearInventory gears;
        std::uint64_t divisor;
        bool some;
    } const cases[] = {
        {GearInventory::Range(20, 120), 127, false}, {GearInventory::Range(20, 127), 127, true},
        {GearInventory::Range(72, 141), 71, false},  {GearInventory::Range(72, 142), 71, true},
        {GearInventory::Range(50, 40), 2, false},    {GearInventory::Owned({{21, 1}, {35, 1}}), 7, true},
        {GearInventory::Owned({{21, 1}, {35, 1}}), 2, false}, {GearInventory::Range(1, 1), 1, true},
    };
    // Range bounds are inclusive: 72..142 holds 142 = 2 × 71, 72..141 holds no multiple of 71, and
    // the reversed 50..40 is expected to hold no even count.
    for (const Case& c : cases) EXPECT_EQ(c.gears.AnyTeethDivisibleBy(c.divisor), c.some) << c.gears.Describe() << " / " << c.divisor;
}
