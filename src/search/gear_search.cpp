#include "gear_search.h"

#include <cmath>
#include <cstdint>

double ToleranceForPlaces(int decimalPlaces)
{
    double tolerance = 1.0;
    for (int i = 0; i < decimalPlaces; ++i) tolerance *= 0.1;
    return tolerance;
}

int ClampDecimalPlaces(int decimalPlaces)
{
    if (decimalPlaces <= 0) return 1;
    if (decimalPlaces > 10) return 10;
    return decimalPlaces;
}

double TargetRatio(double numeratorL, double denominatorM)
{
    return numeratorL == 0.0 ? 0.0 : numeratorL / denominatorM;
}

namespace {

// The first d in [lo, hi] at which pred holds, hi + 1 when there is none. pred must
// be false up to some d and true from there on; guess (any value, NaN included) is
// where to start looking, and a good one settles the answer in two calls.
template <class Pred>
double FirstWhere(double lo, double hi, double guess, Pred pred)
{
    double start = guess >= lo ? std::floor(guess) : lo;
    if (!(start <= hi + 1.0)) start = hi + 1.0;

    double falseAt;  // pred is false here, or lo - 1
    double trueAt;   // pred is true here, or hi + 1
    double step = 1.0;
    if (start <= hi && !pred(start)) {
        falseAt = start;
        for (;;) {
            trueAt = falseAt + step;
            if (trueAt > hi) {
                trueAt = hi + 1.0;
                break;
            }
            if (pred(trueAt)) break;
            falseAt = trueAt;
            step *= 2.0;
        }
    } else {
        trueAt = start;
        for (;;) {
            falseAt = trueAt - step;
            if (falseAt < lo) {
                falseAt = lo - 1.0;
                break;
            }
            if (!pred(falseAt)) break;
            trueAt = falseAt;
            step *= 2.0;
        }
    }
    while (trueAt - falseAt > 1.0) {
        const double middle = std::floor((falseAt + trueAt) / 2.0);
        (pred(middle) ? trueAt : falseAt) = middle;
    }
    return trueAt;
}

// One run of the search. For each triple only the d that can be accepted are
// visited: with positive tooth counts q / d - t falls as d grows, so the accepted
// d form one interval, whose ends are settled by the acceptance test itself.
class Search {
public:
    Search(SearchParams& params, SearchHooks& hooks, double target, double tolerance)
        : params_(params), hooks_(hooks), target_(target), tolerance_(tolerance),
          first_(params.minTeeth), last_(params.maxTeeth)
    {
        positiveCounts_ = first_ >= 1.0;
        // With t at or below -tolerance, q / d - t >= tolerance for every positive q / d.
        anyAcceptable_ = std::isfinite(target_) && target_ > -tolerance_;

        // Away from the degenerate cases the interval's ends lie within a relative
        // distance of a few units in the last place of q / (t + tol) and q / (t - tol)
        // (more when t - tol is small against tol); the margin covers that many times
        // over, so a triple whose estimated interval holds no whole d is skipped
        // without a single division.
        const double below = target_ - tolerance_;
        estimatesHold_ = anyAcceptable_ && below >= tolerance_ * 0x1p-20 && target_ <= 0x1p900;
        if (estimatesHold_) {
            const double margin = 0x1p-40 * (1.0 + tolerance_ / below);
            lowFactor_ = (1.0 / (target_ + tolerance_)) * (1.0 - margin);
            highFactor_ = (1.0 / below) * (1.0 + margin);
        }
    }

    SearchOutcome Run()
    {
        for (double a = first_; a <= last_; a += 1.0) {
            hooks_.ReportProgress(a);
            for (double b = first_; b <= last_; b += 1.0) {
                // No set with c < a is accepted, but each of these triples is still polled.
                for (double c = first_; c < a; c += 1.0)
                    if (hooks_.CancelRequested()) return OUTCOME_CANCELLED;
                const double aOverB = a / b;
                for (double c = a; c <= last_; c += 1.0) {
                    const double q = aOverB * c;
                    if (positiveCounts_)
                        ReportIntervalOfD(a, b, c, q);
                    else
                        ReportEachD(a, b, c, q);
                    if (hooks_.CancelRequested()) return OUTCOME_CANCELLED;
                }
            }
        }
        return OUTCOME_FINISHED;
    }

private:
    void Report(double a, double b, double c, double d)
    {
        hooks_.ReportFound(GearSet{a, b, c, d, target_});
        ++params_.foundCount;
    }

    // Zero or negative counts: q / d has no order in d, so every d >= b is tested.
    void ReportEachD(double a, double b, double c, double q)
    {
        for (double d = b; d <= last_; d += 1.0)
            if (std::fabs(q / d - target_) < tolerance_) Report(a, b, c, d);
    }

    void ReportIntervalOfD(double a, double b, double c, double q)
    {
        if (!anyAcceptable_) return;
        const double t = target_;
        const double tol = tolerance_;
        double lo = b;
        double hi = last_;
        double firstGuess;
        double endGuess;
        if (estimatesHold_) {
            lo = std::fmax(lo, q * lowFactor_);
            hi = std::fmin(hi, q * highFactor_);
            if (hi < lo) return;
            const double wholeHi = static_cast<double>(static_cast<std::int64_t>(hi));
            if (wholeHi < lo) return;
            firstGuess = static_cast<double>(static_cast<std::int64_t>(lo)) + 1.0;
            endGuess = wholeHi + 1.0;
            lo = b;
            hi = last_;
        } else {
            firstGuess = q / (t + tol);
            endGuess = t - tol > 0.0 ? q / (t - tol) : hi + 1.0;
        }
        // |s| < tol exactly when s < tol and not s <= -tol, s = q / d - t being a number here.
        const double first = FirstWhere(lo, hi, firstGuess, [&](double d) { return q / d - t < tol; });
        if (first > hi) return;
        const double end = FirstWhere(first, hi, endGuess, [&](double d) { return q / d - t <= -tol; });
        for (double d = first; d < end; d += 1.0) Report(a, b, c, d);
    }

    SearchParams& params_;
    SearchHooks& hooks_;
    const double target_;
    const double tolerance_;
    const double first_;
    const double last_;
    bool positiveCounts_ = false;
    bool anyAcceptable_ = false;
    bool estimatesHold_ = false;
    double lowFactor_ = 0.0;
    double highFactor_ = 0.0;
};

}  // namespace

SearchOutcome RunGearSetSearch(SearchParams& params, SearchHooks& hooks)
{
    const double target = TargetRatio(params.numeratorL, params.denominatorM);
    params.targetRatio = target;
    params.foundCount = 0;
    const int places = ClampDecimalPlaces(params.decimalPlaces);
    if (places != params.decimalPlaces) params.decimalPlaces = places;
    return Search(params, hooks, target, ToleranceForPlaces(places)).Run();
}
