#pragma once

#include <cmath>
#include <random>

#include "gear_search.h"
#include "search_params.h"

// The five inputs of a search, as the window stores them.
inline SearchParams SearchInputs(double l, double m, int lo, int hi, int places)
{
    SearchParams params;
    params.numeratorL = l;
    params.denominatorM = m;
    params.minTeeth = lo;
    params.maxTeeth = hi;
    params.decimalPlaces = places;
    return params;
}

// A search whose t lies at (or a unit or two in the last place around) some
// combination's ratio plus or minus the tolerance, where the strict test
// decides: lowest count 1..mostLow, span 0..mostSpan, places 1..10.
inline SearchParams SearchAtTheToleranceEdge(std::mt19937_64& random, int mostLow, int mostSpan)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int lo = pick(1, mostLow);
    const int hi = lo + pick(0, mostSpan);
    const int places = pick(1, 10);
    const double tolerance = ToleranceForPlaces(places);
    const double ratio = ((static_cast<double>(pick(lo, hi)) / pick(lo, hi)) * pick(lo, hi)) / pick(lo, hi);
    double t = pick(0, 1) ? ratio + tolerance : ratio - tolerance;
    for (int ulps = pick(-2, 2); ulps != 0; ulps += ulps > 0 ? -1 : 1)
        t = std::nextafter(t, ulps > 0 ? INFINITY : -INFINITY);
    return SearchInputs(t, 1.0, lo, hi, places);
}
