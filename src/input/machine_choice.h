#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "job_input_problem.h"
#include "machine_file.h"

// The machine the user names among those of the machines file at path: none
// when no name is given; an unknown name is a problem of the field Machine.
std::variant<std::optional<Machine>, JobInputProblem> ChooseMachine(const std::vector<Machine>& machines,
                                                                    const std::optional<std::string>& name,
                                                                    const std::string& path);
