#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "advice_input_reader.h"
#include "helix_input_reader.h"
#include "job_arguments.h"
#include "language.h"
#include "machine_file.h"
#include "output_format.h"
#include "thread_input_reader.h"

// The job commands' options read into what each job needs. A machine chosen
// with --machine fills what its options leave out; what is wrong is a
// UsageError that names the option.

// The machines file: --machines FILE, or the user's configuration folder.
std::optional<std::string> MachinesFilePath(const JobArguments& arguments);

// The machines of the file (none when it is missing), or what is wrong with it.
std::variant<std::vector<Machine>, UsageError> ReadMachinesFile(const JobArguments& arguments, Language language);

// The machine --machine names, if given.
std::variant<std::optional<Machine>, UsageError> ChosenMachine(const JobArguments& arguments, Language language);

// Each job's options as its reader reads them; a refusal in language.
std::variant<ThreadChartInputs, UsageError> ReadThreadInputs(const JobArguments& arguments, const Machine* machine,
                                                             Language language);
std::variant<HelixChartInputs, UsageError> ReadHelixInputs(const JobArguments& arguments, const Machine* machine,
                                                           Language language);
// The advice's jobs come from an index chart (-L and -M LIST) or a thread list.
std::variant<AdviceRequest, UsageError> ReadAdviceInputs(const JobArguments& arguments, const Machine* machine,
                                                         Language language);

// --format among those the command writes (table by default); --lang, or the locale's.
std::variant<OutputFormat, UsageError> ReadJobFormat(const JobArguments& arguments);
std::variant<Language, UsageError> ReadJobLanguage(const JobArguments& arguments);
