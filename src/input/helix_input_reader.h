#pragma once

#include <optional>
#include <string>
#include <variant>

#include "helix_chart.h"
#include "job_input_problem.h"
#include "search_settings_reader.h"

// The texts of a helical gear's differential train as a front end has them;
// unset: not given.
struct HelixJobTexts {
    std::optional<std::string> constant;  // C
    std::optional<std::string> module;    // the normal module MN, mm
    std::optional<std::string> angle;     // β: degrees, or as ParseHelixAngle reads it
    std::optional<std::string> starts;    // the hob's; unset: 1
    std::optional<std::string> teeth;     // Z, for the lead; unset: no lead
    JobSearchTexts search;
};

// Every check of the helix train's inputs, once for the window and zembix-cli,
// in the order of the fields above.
std::variant<HelixChartInputs, JobInputProblem> ReadHelixJob(const HelixJobTexts& texts);
