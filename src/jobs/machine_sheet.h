#pragma once

#include <string>
#include <vector>

#include "job_words.h"
#include "machine.h"

// The machines of a file for people: the file, then one aligned line each.
std::string MachinesText(const std::vector<Machine>& machines, const std::string& path, const JobWords& words,
                         char decimalPoint);

// The same for programs: {"file":…,"machines":[…]} with the fields each machine gives.
std::string MachinesJson(const std::vector<Machine>& machines, const std::string& path);
