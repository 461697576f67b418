#pragma once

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

// Examines every combination of four tooth counts from minTeeth..maxTeeth and
// reports, in ascending (a, b, c, d) order, each set with a <= c, b <= d and
// |((a / b) * c) / d - t| below the tolerance. Sets targetRatio and foundCount,
// and writes decimalPlaces back when it lay outside 1..10.
//
// The hooks see exactly what four plain nested loops over a, b, c, d would show
// them (one progress report per a, one poll per triple, c < a included), but
// combinations that cannot be accepted are not examined one by one.
SearchOutcome RunGearSetSearch(SearchParams& params, SearchHooks& hooks);
