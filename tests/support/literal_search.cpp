/*
 * Tries every a, b, c and d between the tooth bounds and reports a set when |(a/b)*c/d - L/M| is
 * strictly below 10^-places. It polls for cancel after each run of d. Places is clamped to 1..10
 * and written back into params, together with the target ratio and the count.
 */
#include "literal_search.h"

#include <cmath>

SearchOutcome RunLiteralGearSetSearch(SearchParams& params, SearchHooks& hooks)
{
    double t = params.numeratorL / params.denominatorM;
    // 0/M can be -0.0 when M is negative, so the target is forced to +0.0.
    if (params.numeratorL == 0.0) t = +0.0;
    params.targetRatio = t;
    params.foundCount = 0;
    int n = params.decimalPlaces;
    if (n <= 0) {
        n = 1;
        params.decimalPlaces = n;
    }
    if (n > 10) {
        n = 10;
        params.decimalPlaces = n;
    }
    double tolerance = 1.0;
    for (int i = 0; i < n; ++i) tolerance *= 0.1;

    const double lo = params.minTeeth;
    const double hi = params.maxTeeth;
    for (double a = lo; a <= hi; a += 1.0) {
        hooks.ReportProgress(a);
        for (double b = lo; b <= hi; b += 1.0) {
            for (double c = lo; c <= hi; c += 1.0) {
                const double q = (a / b) * c;
                for (double d = lo; d <= hi; d += 1.0) {
                    const double r = std::fabs(q / d - t);
                    // The ratio depends only on a*c and b*d, so requiring a <= c and b <= d keeps
                    // just one of a set's swapped forms.
                    if (r < tolerance && a <= c && b <= d) {
                        hooks.ReportFound(GearSet{a, b, c, d, t});
                        params.foundCount += 1;
                    }
                }
                if (hooks.CancelRequested()) return SearchOutcome::OUTCOME_CANCELLED;
            }
        }
    }
    return SearchOutcome::OUTCOME_FINISHED;
}
