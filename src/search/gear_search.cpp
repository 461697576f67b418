/*
 * Derives the tolerance, the clamped place count and the target ratio from the search's inputs.
 */
#include "gear_search.h"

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
    // With L zero the result is 0.0 even when M is 0.
    return numeratorL == 0.0 ? 0.0 : numeratorL / denominatorM;
}
