#pragma once

#include <variant>

#include "field_texts.h"
#include "job_input_problem.h"
#include "job_work.h"

// The jobs a front end asks for by the texts of their fields.
enum class JobKind { Index, Thread, Helix, Advice };

// The work of kind read from the texts of its fields by the job's reader, with
// every check it makes for every front end: an index chart's L times its
// starts (1 unless given); the advice's jobs an index chart with -L and -M,
// else threads. The first problem, if any.
std::variant<JobWork, JobInputProblem> ReadWork(JobKind kind, const FieldTexts& texts);
