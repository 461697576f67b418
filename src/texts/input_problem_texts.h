#pragma once

#include <cstdint>
#include <string>

#include "denominator_list.h"
#include "gear_list.h"
#include "job_input_problem.h"
#include "language.h"

// What the chart window says of a problem with one of its fields, in a message
// box over the field.
// zembix-cli says it as every job's problem (JobOptionProblemText).
std::string ChartFieldMessage(const JobInputProblem& problem, Language language);

// A list's problem in the user's language, on one line.
std::string ListProblemWords(const DenominatorListProblem& problem, Language language);
std::string ListProblemWords(const GearListProblem& problem, Language language);

// Why three pairs over distinctCounts tooth counts are refused: their tables
// would pass TrainIndex::kMaxTableBytes (lower case, without the option's name).
std::string ThreePairTablesWords(std::int64_t distinctCounts, Language language);

// Why count closest sets are refused: they would pass TrainIndex::kMaxTableBytes
// (ClosestSetsFit; lower case, without the option's name).
std::string ClosestSetsWords(std::int64_t count, int pairs, Language language);

// Said after an option's name when its value is not there.
const char* ValueMissingText(Language language);

// What follows a refusal of the command line: where the usage is told.
const char* SeeHelpText(Language language);
