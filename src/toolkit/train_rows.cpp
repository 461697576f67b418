/*
 * Formats one three-pair train as the text cells of its row.
 */
#include "train_rows.h"

#include <cmath>

#include "fixed_decimal.h"

TrainCells FormatTrainRowCells(int rowIndex, const ThreePairTrain& train)
{
    const double ratio = TrainRatio(train);
    auto whole = [](double teeth) { return std::to_string(static_cast<int>(teeth)); };
    // The row number is one-based, and r is measured from the target stored in the train.
    return TrainCells{std::to_string(rowIndex + 1), whole(train.a), whole(train.b), whole(train.c), whole(train.d),
                      whole(train.e), whole(train.f), FormatFixed(ratio, 11),
                      FormatFixed(std::fabs(ratio - train.targetRatio), 8)};
}
