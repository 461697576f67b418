#pragma once

#include <string>
#include <vector>

#include "job_format.h"
#include "language.h"
#include "machine.h"

// The machines of the file at path in format: for people in language with
// numbers written with point, for programs as JSON.
std::string WriteMachines(const std::vector<Machine>& machines, const std::string& path, OutputFormat format,
                          Language language, char point);
