/*
 * Works out the helical gear's differential-train target, the lead, and what a chosen train really
 * cuts. HelixTarget feeds the search, and CutHelix and HelixLead then measure each found set
 * against the typed angle and lead.
 */
#include "helix_job.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "decimal_product.h"

namespace {

double Radians(double degrees)
{
    return degrees * (std::numbers::pi / 180.0);
}

}  // namespace

JobTarget HelixTarget(const HelixJob& job)
{
    const ExactDecimal startsTimesModule =
        DecimalProduct(job.normalModule.exact, WholeDecimal(static_cast<std::uint64_t>(job.starts)));
    // At 30° the sine is exactly 1/2, so C · ½ ÷ (MN · K) becomes the exact fraction C ÷ (2 · MN ·
    // K).
    if (job.angle.exactlyThirty)
        return FractionTarget(job.constant.exact, DecimalProduct(startsTimesModule, WholeDecimal(2)));
    return IrrationalTarget(std::sin(Radians(job.angle.degrees)), job.constant.exact, startsTimesModule,
                            Irrational::Sine);
}

double HelixLead(std::int64_t teeth, double normalModule, double degrees)
{
    return std::numbers::pi * static_cast<double>(teeth) * normalModule / std::sin(Radians(degrees));
}

HelixCut CutHelix(const HelixJob& job, double ratio, bool exact)
{
    HelixCut cut;
    // This inverts t = C · sin β ÷ (MN · K). With C = 25, MN = 2, K = 1 and a ratio of 6.25, the
    // sine is 6.25 · 2 / 25 = 0.5, so β′ = 30°.
    const double sine = ratio * job.normalModule.value * static_cast<double>(job.starts) / job.constant.value;
    cut.angle = exact ? job.angle.degrees
                      : sine <= 1.0 ? std::asin(sine) * (180.0 / std::numbers::pi) : std::numeric_limits<double>::quiet_NaN();
    // The error is in seconds of arc: 0.001° too much gives 3.6.
    cut.angleError = exact ? 0.0 : (cut.angle - job.angle.degrees) * 3600.0;
    if (job.teeth) {
        cut.lead = HelixLead(*job.teeth, job.normalModule.value, job.angle.degrees);
        // sin β′ is the sine itself, not the sine of the rounded angle.
        cut.leadCut = exact ? *cut.lead
                            : std::numbers::pi * static_cast<double>(*job.teeth) * job.normalModule.value /
                                  (sine <= 1.0 ? sine : std::numeric_limits<double>::quiet_NaN());
        cut.leadError = *cut.leadCut - *cut.lead;
    }
    return cut;
}
