/*
 * Tests the helix angle reader, which turns a decimal, degree-minute-second marks or three plain
 * numbers into a HelixAngle holding degrees as a double and a flag for exactly thirty. Each mark
 * fixes its own unit, and the units must come in order with none repeated. Minutes or seconds of
 * 60 are refused, while negative or infinite degrees still read so the caller can refuse them as
 * outside.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "helix_angle_text.h"

namespace {

// degrees is compared with EXPECT_EQ, so the expected sum must match to the last bit.
// exactlyThirty holds only when every part adds to 30 exactly; 0.01 seconds more clears it.
struct Read {
    const char* text;
    double degrees;
    bool exactlyThirty;
};

TEST(HelixAngleText, ReadsDegreesMinutesAndSecondsEachAsItsOwnUnit)
{
    const Read cases[] = {
        {"20.5", 20.5, false},
        {"20.5°", 20.5, false},
        {"20°30'15\"", 20 + 30 / 60.0 + 15 / 3600.0, false},
        {"20 30 15", 20 + 30 / 60.0 + 15 / 3600.0, false},
        {"20° 30′ 15.5″", 20 + 30 / 60.0 + 15.5 / 3600.0, false},
        {"20°30", 20.5, false},               // a number after degrees counts minutes
        {"20°30.5'", 20 + 30.5 / 60.0, false},
        {"45'", 0.75, false},                 // minutes alone are minutes, not degrees
        {"45\"", 45 / 3600.0, false},
        {"20'30", 20 / 60.0 + 30 / 3600.0, false},
        {"30''", 30 / 3600.0, false},         // two primes mark seconds
        {"20°30'15''", 20 + 30 / 60.0 + 15 / 3600.0, false},
        {"30", 30, true},
        {"30°0'0\"", 30, true},
        {"30.0°", 30, true},
        {"30°0'0.01\"", 30 + 0.01 / 3600.0, false},
        {"-5", -5, false},                    // negative: the reader refuses it as outside
        {"-0°30'", -0.5, false},
        {"-20°", -20, false},
    };
    for (const Read& read : cases) {
        const std::optional<HelixAngle> angle = ParseHelixAngle(read.text);
        ASSERT_TRUE(angle.has_value()) << read.text;
        EXPECT_EQ(angle->degrees, read.degrees) << read.text;
        EXPECT_EQ(angle->exactlyThirty, read.exactlyThirty) << read.text;
    }
}

TEST(HelixAngleText, RefusesRepeatedMarksUnitsOutOfOrderAndSignsWithin)
{
    // Refused: repeated or misordered marks, a fourth plain number, a sign after the first unit,
    // minutes after a decimal degree, a field of 60, a stray mark and text with no number.
    for (const char* text : {"20°°", "20''30'", "20°30'15\"5", "20\"30'", "30'20°", "20°30'40'", "20 30 15 5", "°", "20°-30'",
                             "20.5°30'", "20°60'", "20°30'60\"", "", "  ", "20°x", "'", "20° ° 30"})
        EXPECT_FALSE(ParseHelixAngle(text).has_value()) << text;
}

TEST(HelixAngleText, ADecimalNoDoubleHoldsIsOutsideEveryAngle)
{
    // A decimal past any double reads as plus or minus infinity rather than failing.
    EXPECT_EQ(ParseHelixAngle("1e400")->degrees, HUGE_VAL);
    EXPECT_EQ(ParseHelixAngle("-1e400")->degrees, -HUGE_VAL);
}

}  // namespace
