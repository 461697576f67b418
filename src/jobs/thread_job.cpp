/*
 * Computes a lathe thread's lead, its target ratio t and what a gear train actually cuts.
 * ThreadTarget builds t as a fraction of the typed decimals, so pitches and TPI keep t exact,
 * while modules and diametral pitches multiply in pi and become irrational. CutThread then
 * measures a set's ratio against the lead from ThreadLead.
 */
#include "thread_job.h"

#include <numbers>

#include "decimal_product.h"

namespace {

const ExactDecimal kMmPerInch{false, "254", -1};

double FixedRatio(const ThreadDrive& drive)
{
    return drive.fixedNumerator.value / drive.fixedDenominator.value;
}

}  // namespace

double ThreadLead(const ThreadSize& size, std::int64_t starts)
{
    // For example, a 1.5 mm pitch with 2 starts has a 3 mm lead, and 8 TPI has 25.4 ÷ 8 = 3.175 mm
    // per start.
    const double each = static_cast<double>(starts);
    switch (size.kind) {
    case ThreadKind::Pitch: return size.value.value * each;
    case ThreadKind::Tpi: return 25.4 * each / size.value.value;
    case ThreadKind::Module: return std::numbers::pi * size.value.value * each;
    case ThreadKind::DiametralPitch: break;
    }
    return 25.4 * std::numbers::pi * each / size.value.value;
}

double LeadscrewLead(const Leadscrew& leadscrew)
{
    return leadscrew.inTpi ? 25.4 / leadscrew.value.value : leadscrew.value.value;
}

JobTarget ThreadTarget(const ThreadSize& size, const ThreadDrive& drive)
{
    // The lead (less pi) over the leadscrew's lead and the fixed ratio, each
    // term a product of the numbers as typed.
    ExactDecimal numerator = DecimalProduct(WholeDecimal(static_cast<std::uint64_t>(drive.starts)),
                                            drive.fixedDenominator.exact);
    ExactDecimal denominator = drive.fixedNumerator.exact;
    // Inches enter as mm per inch. For example, a 2 mm pitch with one start, no fixed ratio and a
    // 6 TPI leadscrew gives 1·1·2·6 over 1·25.4, so t = 12 ÷ 25.4.
    switch (size.kind) {
    case ThreadKind::Pitch:
    case ThreadKind::Module:
        numerator = DecimalProduct(numerator, size.value.exact);
        break;
    case ThreadKind::Tpi:
    case ThreadKind::DiametralPitch:
        numerator = DecimalProduct(numerator, kMmPerInch);
        denominator = DecimalProduct(denominator, size.value.exact);
        break;
    }
    if (drive.leadscrew.inTpi) {
        numerator = DecimalProduct(numerator, drive.leadscrew.value.exact);
        denominator = DecimalProduct(denominator, kMmPerInch);
    } else {
        denominator = DecimalProduct(denominator, drive.leadscrew.value.exact);
    }
    // Module and DP leads hold pi, which is left out of the fraction above and applied as the
    // factor.
    const bool holdsPi = size.kind == ThreadKind::Module || size.kind == ThreadKind::DiametralPitch;
    return holdsPi ? IrrationalTarget(std::numbers::pi, numerator, denominator, Irrational::Pi)
                   : FractionTarget(numerator, denominator);
}

ThreadCut CutThread(const ThreadSize& size, const ThreadDrive& drive, double ratio, bool exact, double length)
{
    const double lead = ThreadLead(size, drive.starts);
    // An exact set cuts the lead itself, so the error is 0 rather than whatever rounding is left
    // in ratio.
    if (exact) return ThreadCut{lead, 0.0};
    const double cut = ratio * LeadscrewLead(drive.leadscrew) * FixedRatio(drive);
    // For example, cutting 2.01 mm for a 2 mm lead gives an error of 0.5 mm over 100 mm.
    return ThreadCut{cut, (cut - lead) / lead * length};
}
