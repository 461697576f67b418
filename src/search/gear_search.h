#pragma once

#include <cmath>
#include <cstdint>

#include "search_params.h"

// What the search tells whoever runs it.
class SearchReports {
public:
    // Once for each value of a, before any combination with that a is examined.
    virtual void ReportProgress(double a) = 0;
    // Once for each accepted set, in order; the search goes on when this returns.
    virtual void ReportFound(const GearSet& set) = 0;

protected:
    ~SearchReports() = default;
};

// How the search talks to whoever runs it: its reports, and its poll.
class SearchHooks : public SearchReports {
public:
    // Once after each (a, b, c) triple; true ends the search at once.
    virtual bool CancelRequested() = 0;

protected:
    ~SearchHooks() = default;
};

enum class SearchOutcome {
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
        : m_params(params), m_hooks(hooks), m_target(target), m_tolerance(tolerance),
          m_first(params.minTeeth), m_last(params.maxTeeth)
    {
        m_positiveCounts = m_first >= 1.0;
        // With t at or below -tolerance, q / d - t >= tolerance for every positive q / d.
        m_anyAcceptable = std::isfinite(m_target) && m_target > -m_tolerance;

        // Away from the degenerate cases the interval's ends lie within a relative
        // distance of a few units in the last place of q / (t + tol) and q / (t - tol)
        // (more when t - tol is small against tol). Widened by a margin that covers
        // that many times over, these estimates bound every d that can be accepted.
        const double below = m_target - m_tolerance;
        m_estimatesHold = m_positiveCounts && m_anyAcceptable && below >= m_tolerance * 0x1p-20 && m_target <= 0x1p900;
        if (m_estimatesHold) {
            const double margin = 0x1p-40 * (1.0 + m_tolerance / below);
            m_lowFactor = (1.0 / (m_target + m_tolerance)) * (1.0 - margin);
            m_highFactor = (1.0 / below) * (1.0 + margin);
            m_cPerDLow = below * (1.0 - 2.0 * margin);
            m_cPerDHigh = (m_target + m_tolerance) * (1.0 + 2.0 * margin);
        }
    }

    SearchOutcome Run()
    {
        for (double a = m_first; a <= m_last; a += 1.0) {
            m_hooks.ReportProgress(a);
            for (double b = m_first; b <= m_last; b += 1.0) {
                // No set with c < a is accepted, but each of these triples is still polled.
                // (An integer count: a double counter would chain each pass on an add.)
                for (auto polls = static_cast<std::int64_t>(a - m_first); polls > 0; --polls)
                    if (m_hooks.CancelRequested()) return SearchOutcome::OUTCOME_CANCELLED;
                const bool cancelled = m_estimatesHold ? ScanEstimatedTriples(a, b) : ScanTriples(a, b);
                if (cancelled) return SearchOutcome::OUTCOME_CANCELLED;
            }
        }
        return SearchOutcome::OUTCOME_FINISHED;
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
                if (m_hooks.CancelRequested()) return true;
            if (next > m_last) return false;
            ReportEstimatedD(a, b, next, aOverB * next);
            if (m_hooks.CancelRequested()) return true;
            c = next + 1.0;
        }
    }

    // The c of one (a, b) that may be accepted with some d, in ascending order.
    class CandidateTriples {
    public:
        CandidateTriples(const Search& search, double a, double b, double aOverB)
            : m_last(search.m_last), m_cPerDLow(search.m_cPerDLow / aOverB), m_cPerDHigh(search.m_cPerDHigh / aOverB)
        {
            // Below a / m_cPerDHigh every interval ends before c = a; one d lower for safety.
            const double from = a / m_cPerDHigh;
            m_d = from > b + 1.0 ? (from <= m_last + 1.0 ? std::floor(from) - 1.0 : m_last + 1.0) : b;
        }

        // The least candidate c >= atLeast, or maxTeeth + 1 when none is left.
        double Next(double atLeast)
        {
            for (;;) {
                const double c = m_low > atLeast ? m_low : atLeast;
                if (c <= m_high) return c;
                if (m_d > m_last) return m_last + 1.0;
                const double lowest = m_d * m_cPerDLow;
                if (lowest > m_last) return m_last + 1.0;  // and so for every greater d
                const double highest = m_d * m_cPerDHigh;
                // 0 < lowest <= maxTeeth here, and m_high is cut to maxTeeth: both fit.
                const auto lowWhole = static_cast<std::int64_t>(lowest);
                m_low = static_cast<double>(lowWhole) + (static_cast<double>(lowWhole) < lowest ? 1.0 : 0.0);
                m_high = static_cast<double>(static_cast<std::int64_t>(highest < m_last ? highest : m_last));
                m_d += 1.0;
            }
        }

    private:
        const double m_last;
        const double m_cPerDLow;
        const double m_cPerDHigh;
        double m_d = 0.0;
        double m_low = 1.0;  // the pending interval of c, empty at first
        double m_high = 0.0;
    };

    // Every d that may be accepted lies in the estimated interval; each is tested.
    void ReportEstimatedD(double a, double b, double c, double q)
    {
        const double lowest = std::ceil(q * m_lowFactor);
        const double highest = std::floor(q * m_highFactor);
        const double last = highest < m_last ? highest : m_last;
        for (double d = lowest > b ? lowest : b; d <= last; d += 1.0)
            if (DeviationAccepted(q / d, m_target, m_tolerance)) Report(a, b, c, d);
    }

    bool ScanTriples(double a, double b)
    {
        const double aOverB = a / b;
        for (double c = a; c <= m_last; c += 1.0) {
            const double q = aOverB * c;
            if (m_positiveCounts)
                ReportIntervalOfD(a, b, c, q);
            else
                ReportEachD(a, b, c, q);
            if (m_hooks.CancelRequested()) return true;
        }
        return false;
    }

    void Report(double a, double b, double c, double d)
    {
        m_hooks.ReportFound(GearSet{a, b, c, d, m_target});
        // Past 2^31 - 1 sets the count wraps, as a 32-bit count does, without an overflow.
        m_params.foundCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_params.foundCount) + 1u);
    }

    // Zero or negative counts: q / d has no order in d, so every d >= b is tested.
    void ReportEachD(double a, double b, double c, double q)
    {
        for (double d = b; d <= m_last; d += 1.0)
            if (DeviationAccepted(q / d, m_target, m_tolerance)) Report(a, b, c, d);
    }

    void ReportIntervalOfD(double a, double b, double c, double q)
    {
        if (!m_anyAcceptable) return;
        const double t = m_target;
        const double tol = m_tolerance;
        const double lo = b;
        const double hi = m_last;
        const double firstGuess = q / (t + tol);
        const double endGuess = t - tol > 0.0 ? q / (t - tol) : hi + 1.0;
        // |s| < tol exactly when s < tol and not s <= -tol, s = q / d - t being a number here.
        const double first = FirstWhere(lo, hi, firstGuess, [&](double d) { return q / d - t < tol; });
        if (first > hi) return;
        const double end = FirstWhere(first, hi, endGuess, [&](double d) { return q / d - t <= -tol; });
        for (double d = first; d < end; d += 1.0) Report(a, b, c, d);
    }

    SearchParams& m_params;
    Hooks& m_hooks;
    const double m_target;
    const double m_tolerance;
    const double m_first;
    const double m_last;
    bool m_positiveCounts = false;
    bool m_anyAcceptable = false;
    bool m_estimatesHold = false;
    double m_lowFactor = 0.0;   // d >= q * m_lowFactor for every accepted d
    double m_highFactor = 0.0;  // d <= q * m_highFactor for every accepted d
    double m_cPerDLow = 0.0;    // (a / b) * c >= d * m_cPerDLow for every accepted set
    double m_cPerDHigh = 0.0;   // (a / b) * c <= d * m_cPerDHigh for every accepted set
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
