#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "command_line.h"
#include "field_texts.h"
#include "job_reading.h"
#include "language.h"

// The job commands' options read into what each job needs, after the machine
// chosen has filled what they leave out (TakeChosenMachine); what is wrong is a
// UsageError that names the option, or --machine for what the machine gave.

// A reader's problem as the option that gave it says it, in both languages, to
// be told in language; what the machine gave is named by --machine.
UsageError InputRefusal(const JobInputProblem& problem, const CommandLine& line, std::optional<Language> language);

// The texts of the fields the options give.
FieldTexts FieldTextsOf(const CommandLine& line);

// The work of kind read from the options; a refusal in language.
std::variant<JobWork, UsageError> ReadJobWork(JobKind kind, const CommandLine& line, Language language);
