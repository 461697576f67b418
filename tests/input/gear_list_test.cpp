/*
 * Exercises the gear list reader, which turns counts, NxK multiples and ranges written with '-' or
 * '..' into a GearInventory, or into a GearListProblem naming the kind of fault and the item
 * blamed. An accepted list is merged by tooth count and sorted. Describe writes it back compactly,
 * and that text must read as the same gears. The limits are 2000 distinct counts and 1000000 gears
 * in all, both inclusive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gear_list.h"

namespace {

using Kind = GearListProblem::Kind;

}  // namespace

TEST(GearList, ReadsCountsMultiplesAndRanges)
{
    // One accepted list: owned holds the sorted pairs of tooth count and number of gears, and
    // described is what Describe makes of them. It joins consecutive single counts into a range
    // and writes repeats as NxK, so "40,40" becomes {40, 2} and "40x2".
    struct Case {
        const char* text;
        std::vector<OwnedGears> owned;
        const char* described;
    } const cases[] = {
        {"40", {{40, 1}}, "40"},
        {"40x2", {{40, 2}}, "40x2"},
        {"40,40", {{40, 2}}, "40x2"},
        {"20-24", {{20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 1}}, "20-24"},
        {" 30 , 20\t25x3,20 ", {{20, 2}, {25, 3}, {30, 1}}, "20x2, 25x3, 30"},
        {"20-22, 25x2, 30-31 127", {{20, 1}, {21, 1}, {22, 1}, {25, 2}, {30, 1}, {31, 1}, {127, 1}},
         "20-22, 25x2, 30-31, 127"},
        {"5-5,6x1", {{5, 1}, {6, 1}}, "5-6"},
        // Ranges as the list of M writes them, too.
        {"20..24", {{20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 1}}, "20-24"},
        {"20..21, 22-23 25x2", {{20, 1}, {21, 1}, {22, 1}, {23, 1}, {25, 2}}, "20-23, 25x2"},
        {"7..7", {{7, 1}}, "7"},
        {"2147483647x1000000", {{2147483647, 1000000}}, "2147483647x1000000"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseGearList(c.text);
        ASSERT_TRUE(std::holds_alternative<GearInventory>(parsed)) << c.text;
        const GearInventory& gears = std::get<GearInventory>(parsed);
        EXPECT_EQ(gears.Owned(), c.owned) << c.text;
        EXPECT_EQ(gears.Describe(), c.described) << c.text;
        // Read from text, the inventory is never marked as a range, even when every count is
        // consecutive as in "20-24".
        EXPECT_FALSE(gears.IsRange());
        // The description reads back as the same gears.
        EXPECT_EQ(std::get<GearInventory>(ParseGearList(gears.Describe())).Owned(), c.owned) << c.text;
    }
}

TEST(GearList, RefusesEveryMalformedList)
{
    // Each refusal expects a kind and the item blamed. That is the whole text when one item or the
    // separators are at fault, but only the later item when earlier items passed and it breaks a
    // limit, as "1001-2001" after "1-1000" makes 2001 counts.
    struct Case {
        const char* text;
        Kind kind;
        const char* item;
    } const cases[] = {
        {"", Kind::Empty, ""},
        {"  \t ", Kind::Empty, "  \t "},
        {"20,,30", Kind::EmptyItem, "20,,30"},
        {",20", Kind::EmptyItem, ",20"},
        {"20,", Kind::EmptyItem, "20,"},
        {"20, ,30", Kind::EmptyItem, "20, ,30"},
        {"20a", Kind::Malformed, "20a"},
        {"-5", Kind::Malformed, "-5"},
        {"20-", Kind::Malformed, "20-"},
        {"x2", Kind::Malformed, "x2"},
        {"20x", Kind::Malformed, "20x"},
        {"20X2", Kind::Malformed, "20X2"},
        {"20-30x2", Kind::Malformed, "20-30x2"},
        {"1-2-3", Kind::Malformed, "1-2-3"},
        {"+20", Kind::Malformed, "+20"},
        {"20.5", Kind::Malformed, "20.5"},
        {"0", Kind::BelowOne, "0"},
        {"0x3", Kind::BelowOne, "0x3"},
        {"0-5", Kind::BelowOne, "0-5"},
        {"20x0", Kind::NoGears, "20x0"},
        {"30-20", Kind::ReversedRange, "30-20"},
        {"30..20", Kind::ReversedRange, "30..20"},
        {"20..", Kind::Malformed, "20.."},
        {"..20", Kind::Malformed, "..20"},
        {"20...24", Kind::Malformed, "20...24"},
        {"1..2..3", Kind::Malformed, "1..2..3"},
        {"20..30x2", Kind::Malformed, "20..30x2"},
        {"20.5..30", Kind::Malformed, "20.5..30"},
        {"0..5", Kind::BelowOne, "0..5"},
        {"1..2001", Kind::TooMany, "1..2001"},
        {"2147483648", Kind::TooLarge, "2147483648"},
        {"20x99999999999", Kind::TooLarge, "20x99999999999"},
        {"1-2001", Kind::TooMany, "1-2001"},  // more counts than a chart keeps pairs of
        {"1-1000, 1001-2001", Kind::TooMany, "1001-2001"},
        {"20x1000001", Kind::TooMany, "20x1000001"},  // more gears than a list can hold
        {"20x999999 21x2", Kind::TooMany, "21x2"},
    };
    // "20x0" is NoGears rather than BelowOne because only the multiple is zero. A range may not
    // carry a multiple. 2147483648 is one past the largest int32, so it is TooLarge.
    for (const Case& c : cases) {
        const auto parsed = ParseGearList(c.text);
        ASSERT_TRUE(std::holds_alternative<GearListProblem>(parsed)) << c.text;
        EXPECT_EQ(std::get<GearListProblem>(parsed).kind, c.kind) << c.text;
        EXPECT_EQ(std::get<GearListProblem>(parsed).item, c.item) << c.text;
    }
}

TEST(GearList, TakesTheMostItHolds)
{
    // Both limits are reached exactly here and accepted: 2000 counts from "1-2000", and 999999 + 1
    // = 1000000 gears.
    EXPECT_EQ(std::get<GearInventory>(ParseGearList("1-2000")).DistinctTeethCount(), 2000);
    EXPECT_EQ(std::get<GearInventory>(ParseGearList("20x999999 21")).Owned().front().gears, 999999);
}
