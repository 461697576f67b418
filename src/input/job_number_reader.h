#pragma once

#include <cstdint>
#include <string>
#include <optional>

#include "gear_chart.h"
#include "job_input_problem.h"

// The numbers of the jobs' inputs, each read whole from the text given.

JobInputProblem JobProblem(JobField field, JobInputProblem::Kind kind, const std::string& text = {});

// A finite decimal into number, with its exact value as typed; or the problem,
// and number left alone.
std::optional<JobInputProblem> ReadFiniteNumber(JobField field, const std::string& text, TypedNumber& number);

// A decimal greater than 0 into number, with its exact value as typed; or the
// problem, and number left alone.
std::optional<JobInputProblem> ReadPositiveNumber(JobField field, const std::string& text, TypedNumber& number);

// A whole number from least to most (INT32_MAX: no most) into value.
std::optional<JobInputProblem> ReadWholeNumber(JobField field, const std::string& text, std::int32_t least,
                                               std::int32_t most, std::int32_t& value);
