#pragma once

#include <cmath>
#include <cstdint>

#include "search_params.h"

// How the search talks to whoever runs it.
class SearchHooks {
public:
    // Once for each value of a, before any combination with that a is examined.
    virtual void ReportProgress(double a) = 0;
    // Once for each accepted set, in order; the search goes on when this returns.
    virtual void ReportFound(const GearSet& set) = 0;
    // Once after each (a, b, c) triple; true ends the search at once.
    virtual bool CancelRequested() = 0;

protected:
    ~SearchHooks() = default;
};

enum SearchOutcome {
    OUTCOME_FINISHED,   // every combination of the range was examined
    OUTCOME_CANCELLED,  // a poll returned true
};

// The tolerance for n decimal places: 1.0 multiplied n times by 0.1. This is not
// the double nearest 10^-n, and the sets at the edge depend on the difference.
double ToleranceForPlaces(int decimalPlaces);

// The places actually used: below 1 becomes 1, above 10 becomes 10.
int ClampDecimalPlaces(int decimalPlaces);

// The target ratio L / M, or +0.0 whenever L is zero (never -0.0, never 0 / 0).
double TargetRatio(double numeratorL, double denominatorM);

namespace gear_search_detail {


// The first d in [lo, hi] at which pred holds, hi + 1 when there is none. pred must
// be false up to some d and true from there on; guess (any value, NaN included) is
// where to start looking, and a good one settles the answer in two calls.
template <class Pred>
inline double FirstWhere(double lo, double hi, double guess, Pred pred)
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
template <class Hooks>
class Search {
public:
    Search(SearchParams& params, Hooks& hooks, double target, double tolerance)
        : params_(params), hooks_(hooks), target_(target), tolerance_(tolerance),
          first_(params.minTeeth), last_(params.maxTeeth)
    {
        positiveCounts_ = first_ >= 1.0;
        // With t at or below -tolerance, q / d - t >= tolerance for every positive q / d.
        anyAcceptable_ = std::isfinite(target_) && target_ > -tolerance_;

        // Away from the degenerate cases the interval's ends lie within a relative
        // distance of a few units in the last place of q / (t + tol) and q / (t - tol)
        // (more when t - tol is small against tol). Widened by a margin that covers
        // that many times over, these estimates bound every d that can be accepted.
        const double below = target_ - tolerance_;
        estimatesHold_ = positiveCounts_ && anyAcceptable_ && below >= tolerance_ * 0x1p-20 && target_ <= 0x1p900;
        if (estimatesHold_) {
            const double margin = 0x1p-40 * (1.0 + tolerance_ / below);
            lowFactor_ = (1.0 / (target_ + tolerance_)) * (1.0 - margin);
            highFactor_ = (1.0 / below) * (1.0 + margin);
            cPerDLow_ = below * (1.0 - 2.0 * margin);
            cPerDHigh_ = (target_ + tolerance_) * (1.0 + 2.0 * margin);
        }
    }

    SearchOutcome Run()
    {
        for (double a = first_; a <= last_; a += 1.0) {
            hooks_.ReportProgress(a);
            for (double b = first_; b <= last_; b += 1.0) {
                // No set with c < a is accepted, but each of these triples is still polled.
                // (An integer count: a double counter would chain each pass on an add.)
                for (auto polls = static_cast<std::int64_t>(a - first_); polls > 0; --polls)
                    if (hooks_.CancelRequested()) return OUTCOME_CANCELLED;
                const bool cancelled = estimatesHold_ ? ScanEstimatedTriples(a, b) : ScanTriples(a, b);
                if (cancelled) return OUTCOME_CANCELLED;
            }
        }
        return OUTCOME_FINISHED;
    }

private:
    // The triples (a, b, c) with c >= a. Seen from d, the c whose q = (a / b) * c
    // may be accepted with that d form a short interval that moves up with d; the
    // union of those intervals, walked in step with c, names the few triples worth
    // a look. All others are only polled.
    bool ScanEstimatedTriples(double a, double b)
    {
        const double aOverB = a / b;
        CandidateTriples candidates(*this, a, b, aOverB);
        for (double c = a;;) {
            const double next = candidates.Next(c);
            for (auto polls = static_cast<std::int64_t>(next - c); polls > 0; --polls)
                if (hooks_.CancelRequested()) return true;
            if (next > last_) return false;
            ReportEstimatedD(a, b, next, aOverB * next);
            if (hooks_.CancelRequested()) return true;
            c = next + 1.0;
        }
    }

    // The c of one (a, b) that may be accepted with some d, in ascending order.
    class CandidateTriples {
    public:
        CandidateTriples(const Search& search, double a, double b, double aOverB)
            : last_(search.last_), cPerDLow_(search.cPerDLow_ / aOverB), cPerDHigh_(search.cPerDHigh_ / aOverB)
        {
            // Below a / cPerDHigh_ every interval ends before c = a; one d lower for safety.
            const double from = a / cPerDHigh_;
            d_ = from > b + 1.0 ? (from <= last_ + 1.0 ? std::floor(from) - 1.0 : last_ + 1.0) : b;
        }

        // The least candidate c >= atLeast, or maxTeeth + 1 when none is left.
        double Next(double atLeast)
        {
            for (;;) {
                const double c = low_ > atLeast ? low_ : atLeast;
                if (c <= high_) return c;
                if (d_ > last_) return last_ + 1.0;
                const double lowest = d_ * cPerDLow_;
                if (lowest > last_) return last_ + 1.0;  // and so for every greater d
                const double highest = d_ * cPerDHigh_;
                // 0 < lowest <= maxTeeth here, and high_ is cut to maxTeeth: both fit.
                const auto lowWhole = static_cast<std::int64_t>(lowest);
                low_ = static_cast<double>(lowWhole) + (static_cast<double>(lowWhole) < lowest ? 1.0 : 0.0);
                high_ = static_cast<double>(static_cast<std::int64_t>(highest < last_ ? highest : last_));
                d_ += 1.0;
            }
        }

    private:
        const double last_;
        const double cPerDLow_;
        const double cPerDHigh_;
        double d_ = 0.0;
        double low_ = 1.0;  // the pending interval of c, empty at first
        double high_ = 0.0;
    };

    // Every d that may be accepted lies in the estimated interval; each is tested.
    void ReportEstimatedD(double a, double b, double c, double q)
    {
        const double lowest = std::ceil(q * lowFactor_);
        const double highest = std::floor(q * highFactor_);
        const double last = highest < last_ ? highest : last_;
        for (double d = lowest > b ? lowest : b; d <= last; d += 1.0)
            if (DeviationAccepted(q / d, target_, tolerance_)) Report(a, b, c, d);
    }

    bool ScanTriples(double a, double b)
    {
        const double aOverB = a / b;
        for (double c = a; c <= last_; c += 1.0) {
            const double q = aOverB * c;
            if (positiveCounts_)
                ReportIntervalOfD(a, b, c, q);
            else
                ReportEachD(a, b, c, q);
            if (hooks_.CancelRequested()) return true;
        }
        return false;
    }

    void Report(double a, double b, double c, double d)
    {
        hooks_.ReportFound(GearSet{a, b, c, d, target_});
        ++params_.foundCount;
    }

    // Zero or negative counts: q / d has no order in d, so every d >= b is tested.
    void ReportEachD(double a, double b, double c, double q)
    {
        for (double d = b; d <= last_; d += 1.0)
            if (DeviationAccepted(q / d, target_, tolerance_)) Report(a, b, c, d);
    }

    void ReportIntervalOfD(double a, double b, double c, double q)
    {
        if (!anyAcceptable_) return;
        const double t = target_;
        const double tol = tolerance_;
        const double lo = b;
        const double hi = last_;
        const double firstGuess = q / (t + tol);
        const double endGuess = t - tol > 0.0 ? q / (t - tol) : hi + 1.0;
        // |s| < tol exactly when s < tol and not s <= -tol, s = q / d - t being a number here.
        const double first = FirstWhere(lo, hi, firstGuess, [&](double d) { return q / d - t < tol; });
        if (first > hi) return;
        const double end = FirstWhere(first, hi, endGuess, [&](double d) { return q / d - t <= -tol; });
        for (double d = first; d < end; d += 1.0) Report(a, b, c, d);
    }

    SearchParams& params_;
    Hooks& hooks_;
    const double target_;
    const double tolerance_;
    const double first_;
    const double last_;
    bool positiveCounts_ = false;
    bool anyAcceptable_ = false;
    bool estimatesHold_ = false;
    double lowFactor_ = 0.0;   // d >= q * lowFactor_ for every accepted d
    double highFactor_ = 0.0;  // d <= q * highFactor_ for every accepted d
    double cPerDLow_ = 0.0;    // (a / b) * c >= d * cPerDLow_ for every accepted set
    double cPerDHigh_ = 0.0;   // (a / b) * c <= d * cPerDHigh_ for every accepted set
};

}  // namespace gear_search_detail

// Examines every combination of four tooth counts from minTeeth..maxTeeth and
// reports, in ascending (a, b, c, d) order, each set with a <= c, b <= d and
// |((a / b) * c) / d - t| below the tolerance. Sets targetRatio and foundCount,
// and writes decimalPlaces back when it lay outside 1..10.
//
// The hooks see exactly what four plain nested loops over a, b, c, d would show
// them (one progress report per a, one poll per triple, c < a included), but
// combinations that cannot be accepted are not examined one by one. Hooks is
// SearchHooks or a final class derived from it, whose calls then need no
// virtual dispatch (the poll runs once per triple).
template <class Hooks>
SearchOutcome RunGearSetSearch(SearchParams& params, Hooks& hooks)
{
    const double target = TargetRatio(params.numeratorL, params.denominatorM);
    params.targetRatio = target;
    params.foundCount = 0;
    const int places = ClampDecimalPlaces(params.decimalPlaces);
    if (places != params.decimalPlaces) params.decimalPlaces = places;
    return gear_search_detail::Search<Hooks>(params, hooks, target, ToleranceForPlaces(places)).Run();
}
