#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gear_advice.h"
#include "job_input_problem.h"
#include "search_settings_reader.h"
#include "thread_input_reader.h"

// The texts of the advice which gear to buy as a front end has them; unset: not
// given. The jobs are an index chart (numerator and denominators) or threads.
struct AdviceJobTexts {
    std::optional<std::string> numerator;     // L per hob start
    std::optional<std::string> denominators;  // the list of M
    ThreadTexts threads;                      // the index chart's starts are threads.starts
    JobSearchTexts owned;                     // the gears owned (required: a list, or a machine's range), places, clearance
    std::optional<std::string> buy;           // 1 or 2; unset: 1
    std::optional<std::string> candidates;    // A..B; unset: 20..150
    ListLocale lists = ListLocale::Point;     // how the list of M separates its items
};

// The advice's inputs, with the jobs as given.
struct AdviceRequest {
    AdviceInputs inputs;
    std::vector<double> denominators;  // the index chart's M, when it is one
    std::vector<ThreadSize> threads;   // the threads, when they are the jobs
};

// Every check of the advice's inputs, once for the window and zembix-cli: the
// jobs, the gears owned and the search settings, what to buy.
std::variant<AdviceRequest, JobInputProblem> ReadAdviceJob(const AdviceJobTexts& texts);
