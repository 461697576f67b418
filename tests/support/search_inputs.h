#pragma once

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
