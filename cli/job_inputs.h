#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "advice_input_reader.h"
#include "helix_input_reader.h"
#include "command_line.h"
#include "language.h"
#include "job_format.h"
#include "thread_input_reader.h"

// The job commands' options read into what each job needs, after the machine
// chosen has filled what they leave out (TakeChosenMachine); what is wrong is a
// UsageError that names the option, or --machine for what the machine gave.

// A reader's problem as the option that gave it says it, in both languages, to
// be told in language; what the machine gave is named by --machine.
UsageError InputRefusal(const JobInputProblem& problem, const CommandLine& line, std::optional<Language> language);

// Each job's options as its reader reads them; a refusal in language.
std::variant<ThreadChartInputs, UsageError> ReadThreadInputs(const CommandLine& line, Language language);
std::variant<HelixChartInputs, UsageError> ReadHelixInputs(const CommandLine& line, Language language);
// The advice's jobs come from an index chart (-L and -M LIST) or a thread list.
std::variant<AdviceRequest, UsageError> ReadAdviceInputs(const CommandLine& line, Language language);
