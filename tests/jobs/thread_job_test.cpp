/*
 * Tests how ThreadTarget turns a thread size and a leadscrew drive into a gear-train ratio. Pitch
 * and TPI sizes give an exact fraction in lowest terms, while module and diametral pitch sizes
 * carry π and give only a double. The file also checks that ThreadLead and LeadscrewLead give
 * leads in millimetres, and that CutThread reports the lead a chosen ratio cuts and its error over
 * a length. Drive builds each ThreadDrive from typed text, so every number has both its double and
 * its exact decimal.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "job_test_numbers.h"
#include "thread_job.h"

namespace {

// The fixed numerator and denominator default to "1", a 1:1 fixed train, and starts defaults to a
// single start.
ThreadDrive Drive(const char* leadscrew, bool inTpi, const char* fixedNumerator = "1", const char* fixedDenominator = "1",
                  std::int64_t starts = 1)
{
    ThreadDrive drive;
    drive.leadscrew = Leadscrew{inTpi, Typed(leadscrew)};
    drive.fixedNumerator = Typed(fixedNumerator);
    drive.fixedDenominator = Typed(fixedDenominator);
    drive.starts = starts;
    return drive;
}

}  // namespace

// Worked example: 1.5 mm on an 8 TPI screw whose lead is 25.4 / 8 = 3.175 mm gives 1.5 / 3.175 =
// 12 / 25.4 = 60 / 127.
TEST(ThreadTarget, InchAndMetricThreadsAreExactFractions)
{
    // 25.4 = 127 / 5, so every pitch and TPI on either leadscrew is a fraction.
    struct Case {
        ThreadKind kind;
        const char* size;
        ThreadDrive drive;
        std::uint64_t p, q;
    } const cases[] = {
        {ThreadKind::Pitch, "1.5", Drive("8", true), 60, 127},         // 1.5 · 8 / 25.4
        {ThreadKind::Pitch, "0.7", Drive("8", true), 28, 127},         // 5.6 / 25.4
        {ThreadKind::Pitch, "1.5", Drive("3", false), 1, 2},
        {ThreadKind::Pitch, "2", Drive("6", false, "1", "1", 3), 1, 1},  // lead 6 on 6
        {ThreadKind::Tpi, "8", Drive("6", false), 127, 240},           // 3.175 / 6
        {ThreadKind::Tpi, "20", Drive("8", true), 2, 5},
        {ThreadKind::Pitch, "1.5", Drive("3", false, "2", "1"), 1, 4},  // a fixed 2:1 halves the train
        {ThreadKind::Pitch, "1", Drive("5", false, "3", "4"), 4, 15},   // 1 / (5 · 3/4)
        {ThreadKind::Pitch, "1.25", Drive("5", false, "0.5"), 1, 2},   // 1.25 / 2.5
    };
    for (const Case& c : cases) {
        const JobTarget target = ThreadTarget(ThreadSize{c.kind, Typed(c.size)}, c.drive);
        ASSERT_TRUE(target.exact.has_value()) << c.size;
        const auto terms = target.exact->InLowestTerms();
        ASSERT_TRUE(terms.has_value()) << c.size;
        EXPECT_EQ(terms->numerator, c.p) << c.size;
        EXPECT_EQ(terms->denominator, c.q) << c.size;
        // EXPECT_EQ, not a tolerance: the double ratio must be, bit for bit, the double quotient
        // of the lowest-terms fraction.
        EXPECT_EQ(target.ratio, double(c.p) / double(c.q)) << c.size;
        EXPECT_EQ(target.irrational, Irrational::No) << c.size;
    }
}

// Module and diametral pitch sizes must give no exact fraction and must flag the ratio as holding
// π.
TEST(ThreadTarget, ModuleAndDiametralPitchHoldPi)
{
    struct Case {
        ThreadKind kind;
        const char* size;
        ThreadDrive drive;
        double ratio;
    } const cases[] = {
        {ThreadKind::Module, "1.25", Drive("3", false), 1.3089969389957472},            // 1.25 π / 3
        {ThreadKind::DiametralPitch, "10", Drive("8", true), 2.5132741228718345},       // 0.8 π
        {ThreadKind::Module, "2", Drive("6", false, "1", "1", 2), 2.0943951023931953},  // 2 π / 3
        {ThreadKind::DiametralPitch, "8", Drive("5", false), 1.9949113350295185},      // 25.4 π / 40
    };
    for (const Case& c : cases) {
        const JobTarget target = ThreadTarget(ThreadSize{c.kind, Typed(c.size)}, c.drive);
        EXPECT_FALSE(target.exact.has_value()) << c.size;
        EXPECT_EQ(target.irrational, Irrational::Pi) << c.size;
        // A relative tolerance of 4e-16, under twice the double epsilon of about 2.2e-16, leaves
        // room for the last bit of rounding in the π products.
        EXPECT_NEAR(target.ratio, c.ratio, 4e-16 * c.ratio) << c.size;
    }
}

// Each lead is the pitch times the starts, so 1.5 mm with 2 starts is 3 mm. Inch sizes go through
// 25.4: 8 TPI gives 3.175 mm, DP 8 gives 25.4π / 8, and a 4 TPI leadscrew gives 6.35 mm.
TEST(ThreadTarget, LeadsInMillimetres)
{
    EXPECT_DOUBLE_EQ(ThreadLead(ThreadSize{ThreadKind::Pitch, Typed("1.5")}, 2), 3.0);
    EXPECT_DOUBLE_EQ(ThreadLead(ThreadSize{ThreadKind::Tpi, Typed("8")}, 1), 3.175);
    EXPECT_DOUBLE_EQ(ThreadLead(ThreadSize{ThreadKind::Module, Typed("1")}, 1), std::numbers::pi);
    EXPECT_DOUBLE_EQ(ThreadLead(ThreadSize{ThreadKind::DiametralPitch, Typed("8")}, 1), 9.974556675147593);
    EXPECT_DOUBLE_EQ(LeadscrewLead(Leadscrew{true, Typed("4")}), 6.35);
    EXPECT_DOUBLE_EQ(LeadscrewLead(Leadscrew{false, Typed("6")}), 6.0);
}

// Worked example: ratio 0.5001 on a 3 mm screw cuts 1.5003 mm, which is 0.0003 too long per
// thread. Over 100 mm, about 66.7 threads of 1.5 mm, that adds up to 0.02 mm, and over 50 mm to
// 0.01 mm.
TEST(ThreadCut, LeadAndErrorOverTheLength)
{
    struct Case {
        const char* pitch;
        ThreadDrive drive;
        double ratio;
        bool exact;
        double length;
        double lead, error;
    } const cases[] = {
        {"1.5", Drive("3", false), 0.5001, false, 100, 1.5003, 0.02},
        {"1.5", Drive("3", false), 0.5001, false, 50, 1.5003, 0.01},
        // 25/60 · 85/75 = 17/36 on 8 TPI: 17 · 25.4 / 288 mm, short by 1/2160 of the lead.
        {"1.5", Drive("8", true), 17.0 / 36.0, false, 100, 1.4993055555555556, -0.046296296296296294},
        {"1.5", Drive("3", false, "2"), 0.25, false, 100, 1.5, 0.0},
        // An exact set cuts the lead itself, whatever rounding i had.
        {"1.5", Drive("8", true), 60.0 / 127.0, true, 100, 1.5, 0.0},
    };
    for (const Case& c : cases) {
        const ThreadCut cut = CutThread(ThreadSize{ThreadKind::Pitch, Typed(c.pitch)}, c.drive, c.ratio, c.exact, c.length);
        EXPECT_NEAR(cut.lead, c.lead, 1e-12) << c.pitch << " at " << c.ratio;
        EXPECT_NEAR(cut.error, c.error, 1e-10) << c.pitch << " at " << c.ratio;
        // With the exact flag set, the error must be exactly zero, not merely near it.
        if (c.exact) {
            EXPECT_EQ(cut.error, 0.0);
        }
    }
}
