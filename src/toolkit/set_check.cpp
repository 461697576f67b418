/*
 * Checks one set, or one three-pair train, against L / M: its ratio and deviation, acceptance at
 * the clamped places, the most places met, exactness, and with a clearance, a mounting.
 */
#include "set_check.h"

#include <cmath>

#include "gear_search.h"
#include "table_rows.h"

SetCheck CheckSet(const CheckInputs& inputs)
{
    SetCheck check;
    check.targetRatio = TargetRatio(inputs.numeratorL.value, inputs.denominatorM.value);
    GearSet set = inputs.set;
    // Given L / M, so ComputeRowValues measures the deviation against it.
    set.targetRatio = check.targetRatio;
    std::optional<ThreePairTrain> train = inputs.train;
    if (train) {
        train->targetRatio = check.targetRatio;
        check.ratio = TrainRatio(*train);
        check.deviation = std::fabs(check.ratio - check.targetRatio);
    } else {
        const RowValues values = ComputeRowValues(set);
        check.ratio = values.ratio;
        check.deviation = values.deviation;
    }
    check.decimalPlaces = ClampDecimalPlaces(inputs.decimalPlaces);
    check.accepted = DeviationAccepted(check.ratio, check.targetRatio, ToleranceForPlaces(check.decimalPlaces));
    // Each passing place count overwrites the last, so the highest one that passes is kept.
    for (std::int32_t places = 1; places <= 10; ++places)
        if (DeviationAccepted(check.ratio, check.targetRatio, ToleranceForPlaces(places))) check.placesMet = places;
    const std::optional<ExactRatio> exact = ExactRatio::Of(inputs.numeratorL.exact, inputs.denominatorM.exact);
    // False when the exact ratio cannot be formed.
    check.exact = exact && (train ? exact->IsRealisedBy(*train) : exact->IsRealisedBy(set));
    // A train takes the place of the set here as well.
    if (inputs.clearance && train) check.trainMount = FindTrainMounting(*train, *inputs.clearance);
    else if (inputs.clearance) check.mount = FindMounting(set, *inputs.clearance);
    return check;
}
