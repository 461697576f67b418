#pragma once

#include <string>

#include "denominator_list.h"
#include "gear_list.h"

// What is wrong with a list on the command line, in words that follow the
// option's name in the one-line message.
std::string DescribeProblem(const GearListProblem& problem);
std::string DescribeProblem(const DenominatorListProblem& problem);
