#pragma once

#include <array>
#include <string>

#include "three_pair_train.h"

// A three-pair train's row: #, a, b, c, d, e, f, i and r, the cells as a set's
// row has them (the counts whole, i with eleven decimals, r with eight, under
// the current locale).
inline constexpr int kTrainColumnCount = 9;
using TrainCells = std::array<std::string, kTrainColumnCount>;
inline constexpr std::array<const char*, kTrainColumnCount> kTrainColumnHeadings{"#", "a", "b", "c", "d", "e", "f", "i", "r"};

TrainCells FormatTrainRowCells(int rowIndex, const ThreePairTrain& train);
