/*
 * Checks CheckSet on single two-pair sets. For each case it compares the target L / M, the
 * realised ratio, the deviation, the places used, acceptance, places met and exactness with
 * formulas or expected values. A mounting is asked for only when a clearance is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exact_decimal_text.h"
#include "set_check.h"

namespace {

TypedNumber Typed(const char* text)
{
    // Parses the same text twice, as a double and as an exact decimal; the parse is dereferenced,
    // so every text must parse.
    return TypedNumber{std::stod(text), *ParseExactDecimal(text)};
}

}  // namespace

TEST(SetCheck, WhatOneSetDoes)
{
    struct Case {
        const char* l;
        const char* m;
        GearSet set;
        int places;
        // The places after the check clamps the request, as the cases 0 → 1 and 12 → 10 show.
        int usedPlaces;
        bool accepted;
        int placesMet;
        bool exact;
    } const cases[] = {
        {"30", "71", {26, 40, 26, 40}, 4, 4, true, 4, false},   // r = 0.0000352
        {"30", "71", {26, 40, 26, 40}, 5, 5, false, 4, false},
        {"24", "71", {24, 71, 40, 40}, 5, 5, true, 10, true},   // as given, though b > d
        {"24", "71", {40, 40, 24, 71}, 0, 1, true, 10, true},   // places clamped as the search clamps them
        {"24", "71", {20, 120, 20, 120}, 12, 10, false, 0, false},  // r > 0.1
        {"24.5", "71", {49, 71, 20, 40}, 10, 10, true, 10, true},
    };
    for (const Case& c : cases) {
        const SetCheck check = CheckSet(CheckInputs{Typed(c.l), Typed(c.m), c.set, c.places, std::nullopt});
        const std::string what = std::string(c.l) + "/" + c.m + " " + std::to_string(c.set.a) + "," +
                                 std::to_string(c.set.b) + "," + std::to_string(c.set.c) + "," + std::to_string(c.set.d);
        EXPECT_EQ(check.targetRatio, std::stod(c.l) / std::stod(c.m)) << what;
        // The expected ratio is worked in this order, (a / b) · c / d, because the doubles must
        // compare equal.
        EXPECT_EQ(check.ratio, ((c.set.a / c.set.b) * c.set.c) / c.set.d) << what;
        EXPECT_EQ(check.deviation, std::fabs(check.ratio - check.targetRatio)) << what;
        EXPECT_EQ(check.decimalPlaces, c.usedPlaces) << what;
        EXPECT_EQ(check.accepted, c.accepted) << what;
        EXPECT_EQ(check.placesMet, c.placesMet) << what;
        EXPECT_EQ(check.exact, c.exact) << what;
        EXPECT_FALSE(check.mount.has_value()) << what;
    }
}

TEST(SetCheck, MountingOnlyWithAClearance)
{
    // As given, 24 + 50 < 71 + 15. With the driven gears traded, 30 + 50 >= 24 + 15 and 24 + 71 >=
    // 50 + 15, giving {30, 50, 24, 71}.
    const SetCheck fits = CheckSet(CheckInputs{Typed("30"), Typed("71"), {30, 71, 24, 50}, 5, 15});
    EXPECT_EQ(fits.mount, (Mounting{30, 50, 24, 71}));
    const SetCheck none = CheckSet(CheckInputs{Typed("30"), Typed("71"), {20, 120, 120, 20}, 5, 200});
    EXPECT_FALSE(none.mount.has_value());
}
