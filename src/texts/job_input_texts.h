#pragma once

#include <functional>
#include <string>

#include "job_input_problem.h"
#include "language.h"

// How a front end names each input of a job: zembix-cli by its options
// ("--leadscrew-tpi"), the window by its labels.
using JobFieldNames = std::function<std::string(JobField)>;

// What zembix-cli says of a problem with the jobs' options: one line without the
// program's name, "missing option ..." or "NAME: what is wrong".
std::string JobOptionProblemText(const JobInputProblem& problem, const JobFieldNames& names, Language language);

// What a window says of a problem with one of its fields, in a message over the
// field: the field by its label, then what is wrong.
std::string JobFieldProblemText(const JobInputProblem& problem, const JobFieldNames& names, Language language);

// What follows zembix-cli's refusal of a job's command line: where the usage of
// the command is told.
std::string JobSeeHelpText(const char* command, Language language);
