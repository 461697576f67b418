/*
 * Turns the texts of a helical gear's differential train into chart inputs, or into the first
 * problem found. ReadHelixJob reads the fields in the header's order into one HelixChartInputs:
 * the constant, the normal module, the angle, the optional hob starts and teeth, and then the
 * search settings. It returns at the first failure. ReachProblem runs last because it needs the
 * filled job and search settings. It computes the target ratio and compares it with the span of
 * ratios the inventory makes.
 */
#include "helix_input_reader.h"

#include <cmath>
#include <utility>

#include "exact_decimal_text.h"
#include "gear_search.h"

#include "helix_angle_text.h"
#include "job_number_reader.h"

namespace {

// t is told at the constant, which scales it: one no double holds, and one no
// set can come near (the closest sets too, which would all be the gears' least
// or greatest ratio), before any search.
std::optional<JobInputProblem> ReachProblem(const HelixJobTexts& texts, const HelixChartInputs& inputs)
{
    using Kind = JobInputProblem::Kind;
    // The problem quotes the constant as typed. With no text, it quotes the plain decimal form of
    // the exact value read.
    const std::string constant = texts.constant.value_or(PlainDecimalText(inputs.job.constant.exact));
    const double target = HelixTarget(inputs.job).ratio;
    // A ratio of 0, a negative ratio or one beyond any double is reported as BeyondArithmetic
    // before the span is looked at. The negated comparison also catches NaN.
    if (!std::isfinite(target) || !(target > 0.0)) return JobProblem(JobField::Constant, Kind::BeyondArithmetic, constant);
    const JobSearchSettings& search = inputs.search;
    const std::optional<RatioSpan> span = RatioSpanOf(search.inventory, search.pairs);
    // When RatioSpanOf gives no span, no reach problem is reported.
    if (!span) return std::nullopt;
    // With closest, the target must lie inside the span, ends included. With places, SpanReaches
    // may widen the span by the tolerance for the clamped place count, so a target just outside it
    // can still pass.
    const bool near = search.closest ? target >= span->smallest && target <= span->largest
                                     : SpanReaches(*span, target, ToleranceForPlaces(ClampDecimalPlaces(search.decimalPlaces)));
    if (near) return std::nullopt;
    JobInputProblem problem = JobProblem(JobField::Constant, Kind::OutOfReach, constant);
    // The pair count, the target and the span travel with the problem so that the message can show
    // where t lies against the gears' ratios.
    problem.pairs = search.pairs;
    problem.target = target;
    problem.span = *span;
    return problem;
}

}  // namespace

std::variant<HelixChartInputs, JobInputProblem> ReadHelixJob(const HelixJobTexts& texts)
{
    using Kind = JobInputProblem::Kind;
    HelixChartInputs inputs;
    HelixJob& job = inputs.job;
    if (texts.constant) {
        if (auto problem = ReadPositiveNumber(JobField::Constant, *texts.constant, job.constant)) return std::move(*problem);
    } else {
        return JobProblem(JobField::Constant, Kind::Missing);
    }
    if (!texts.module) return JobProblem(JobField::Module, Kind::Missing);
    if (auto problem = ReadPositiveNumber(JobField::Module, *texts.module, job.normalModule)) return std::move(*problem);
    if (!texts.angle) return JobProblem(JobField::Angle, Kind::Missing);
    const std::optional<HelixAngle> beta = ParseHelixAngle(*texts.angle);
    if (!beta) return JobProblem(JobField::Angle, Kind::AngleMalformed, *texts.angle);
    // Both ends are excluded and the negated test also rejects NaN: "90" parses as an angle, yet
    // it is AngleOutside.
    if (!(beta->degrees > 0.0 && beta->degrees < 90.0)) return JobProblem(JobField::Angle, Kind::AngleOutside, *texts.angle);
    job.angle = *beta;
    if (texts.starts) {
        // Unset starts and teeth leave job's defaults alone. The local is written into job only
        // after a successful read.
        std::int32_t starts = 1;
        if (auto problem = ReadWholeNumber(JobField::Starts, *texts.starts, 1, INT32_MAX, starts)) return std::move(*problem);
        job.starts = starts;
    }
    if (texts.teeth) {
        std::int32_t teeth = 1;
        if (auto problem = ReadWholeNumber(JobField::Teeth, *texts.teeth, 1, INT32_MAX, teeth)) return std::move(*problem);
        job.teeth = teeth;
    }
    if (auto problem = ReadSearchSettings(texts.search, inputs.search, true)) return std::move(*problem);
    // This runs after the search settings because it reads inputs.search.
    if (auto problem = ReachProblem(texts, inputs)) return std::move(*problem);
    return inputs;
}
