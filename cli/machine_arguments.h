#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli_options.h"

// A search's or a chart's --machine NAME (with --machines FILE and --starts K):
// the arguments with the machine's values added for what they leave out (-L as
// the index constant times the starts, the gears, the clearance, three pairs),
// and the three options taken out. Arguments without --machine come back as they are.
std::variant<std::vector<std::string>, UsageError> WithMachineArguments(const std::vector<std::string>& arguments);
