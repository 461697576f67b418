#pragma once

#include <string>

#include "found_set.h"

// A three-pair train as one JSON object: a, b, c, d, e, f, i, r and exact, and
// "mount":[x1,y1,x2,y2,x3,y3] when it has an arrangement.
void AppendJsonTrain(std::string& text, const FoundTrain& found);

// The fields of a train without braces, as AppendJsonTrain writes them.
void AppendJsonTrainFields(std::string& text, const ThreePairTrain& train, bool exact);

// An arrangement as [x1,y1,x2,y2,x3,y3].
void AppendJsonTrainMounting(std::string& text, const TrainMounting& way);
