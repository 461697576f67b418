/*
 * Tests HelixTarget, which turns a helix job into a target ratio, and CutHelix, which reports the
 * angle and lead that a given ratio actually cuts. Without the thirty-degree flag the target has
 * no exact fraction, is marked Irrational::Sine, and its double is checked to within a few units
 * in the last place. With the flag it becomes an exact fraction. CutHelix is checked for a ratio
 * far from the target, a close approximate set, an exact set and a ratio that can cut no helix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "helix_job.h"
#include "job_test_numbers.h"

namespace {

// Arguments are constant, module, angle in degrees, the thirty flag, starts and an optional tooth
// count. Only jobs given a tooth count get a lead from CutHelix.
HelixJob Job(const char* constant, const char* module, double degrees, bool thirty = false, std::int64_t starts = 1,
             std::optional<std::int64_t> teeth = std::nullopt)
{
    return HelixJob{Typed(constant), Typed(module), HelixAngle{degrees, thirty}, starts, teeth};
}

}  // namespace

TEST(HelixTarget, IrrationalSaveAtThirtyDegrees)
{
    // Two starts halve the ratio, as in the first two rows: 1.2312725… / 2 = 0.6156362….
    struct Case {
        HelixJob job;
        double ratio;
    } const cases[] = {
        {Job("9", "2.5", 20), 1.2312725159724074},        // 9 · sin 20° / 2.5
        {Job("9", "2.5", 20, false, 2), 0.6156362579862037},
        {Job("12", "3", 45), 2.82842712474619},           // 12 · sin 45° / 3 = 2√2
        {Job("7.5", "1.75", 15.5), 1.145307326049672},
    };
    for (const Case& c : cases) {
        const JobTarget target = HelixTarget(c.job);
        EXPECT_FALSE(target.exact.has_value());
        EXPECT_EQ(target.irrational, Irrational::Sine);
        // The tolerance is relative: 4e-16 of the ratio, about two units in the last place of a
        // double.
        EXPECT_NEAR(target.ratio, c.ratio, 4e-16 * c.ratio) << c.job.angle.degrees;
    }
    struct Exact {
        HelixJob job;
        std::uint64_t p, q;
    } const exact[] = {
        {Job("9", "2.5", 30, true), 9, 5},
        {Job("9", "2.5", 30, true, 2), 9, 10},
        {Job("25", "1.25", 30, true, 4), 5, 2},
    };
    // With the flag, sin 30° is taken as exactly 1/2. So 9 · ½ / 2.5 = 9/5, two starts give 9/10,
    // and 25 · ½ / 1.25 / 4 = 5/2. The double ratio must equal p/q exactly.
    for (const Exact& c : exact) {
        const JobTarget target = HelixTarget(c.job);
        ASSERT_TRUE(target.exact.has_value());
        const auto terms = target.exact->InLowestTerms();
        EXPECT_EQ(terms->numerator, c.p);
        EXPECT_EQ(terms->denominator, c.q);
        EXPECT_EQ(target.ratio, double(c.p) / double(c.q));
        EXPECT_EQ(target.irrational, Irrational::No);
    }
}

TEST(HelixCut, AngleAndLeadCut)
{
    // i = 1.8 with C 9 and MN 2.5 makes sin β′ = 1/2: 30°, 10° above 20°.
    const HelixCut wide = CutHelix(Job("9", "2.5", 20, false, 1, 30), 1.8, false);
    EXPECT_NEAR(wide.angle, 30.0, 1e-12);
    // angleError is in seconds of arc: 10° × 3600 = 36000.
    EXPECT_NEAR(wide.angleError, 36000.0, 1e-8);
    ASSERT_TRUE(wide.lead && wide.leadCut && wide.leadError);
    // lead is what the job needs, and leadCut is what the ratio gives. Both come from π · teeth ·
    // module divided by the sine of the angle. leadError is the cut lead minus the wanted one.
    EXPECT_NEAR(*wide.lead, 30 * 2.5 * std::numbers::pi / std::sin(20 * std::numbers::pi / 180), 1e-10);
    EXPECT_NEAR(*wide.leadCut, 150 * std::numbers::pi, 1e-10);  // π · 30 · 2.5 / (1/2)
    EXPECT_NEAR(*wide.leadError, *wide.leadCut - *wide.lead, 1e-12);

    // The best set of 20..100 for 20°: 31/39 · 79/51, about 0.03 seconds of arc off.
    const double ratio = ((31.0 / 39.0) * 79.0) / 51.0;
    const HelixCut close = CutHelix(Job("9", "2.5", 20), ratio, false);
    EXPECT_NEAR(close.angle, 20.0, 1e-5);
    EXPECT_NEAR(close.angleError, (std::asin(ratio * 2.5 / 9) * 180 / std::numbers::pi - 20) * 3600, 1e-6);
    EXPECT_LT(std::fabs(close.angleError), 0.05);
    // No tooth count was given, so no lead is reported.
    EXPECT_FALSE(close.lead.has_value());

    // An exact set cuts β itself; a ratio past C / (MN · K) cuts no helix at all.
    const HelixCut exact = CutHelix(Job("9", "2.5", 30, true, 1, 40), 1.8, true);
    EXPECT_EQ(exact.angle, 30.0);
    EXPECT_EQ(exact.angleError, 0.0);
    EXPECT_EQ(*exact.leadError, 0.0);
    // 3.7 · 2.5 / 9 is above 1, so the arcsine has no value. The angle, its error and the cut lead
    // all come back as NaN.
    const HelixCut none = CutHelix(Job("9", "2.5", 20, false, 1, 40), 3.7, false);
    EXPECT_TRUE(std::isnan(none.angle));
    EXPECT_TRUE(std::isnan(none.angleError));
    EXPECT_TRUE(std::isnan(*none.leadCut));
}
