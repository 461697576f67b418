#pragma once

#include <string>

#include "job_words.h"
#include "machine_file.h"
#include "language.h"

// The jobs' words in the given language, with the chart's.
JobWords JobWordsIn(Language language);

// One of them.
const char* JobText(JobWord word, Language language);

// What is wrong with the machines file at path, on one line, naming the file,
// the line and the field.
std::string DescribeMachineProblem(const MachineFileProblem& problem, const std::string& path, Language language);

// That no machine of that name is in the file at path.
std::string DescribeUnknownMachine(const std::string& name, const std::string& path, Language language);
