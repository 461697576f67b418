#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "job_input_problem.h"
#include "list_items.h"
#include "search_settings_reader.h"
#include "thread_chart.h"

// The texts of a list of threads and the lathe's drive as a front end has them;
// unset: not given. One of pitch, tpi, module and dp holds the list.
struct ThreadTexts {
    std::optional<std::string> pitch;   // mm
    std::optional<std::string> tpi;     // threads per inch
    std::optional<std::string> module;  // m: pitch pi × m mm
    std::optional<std::string> dp;      // diametral pitch: pitch 25.4 × pi ÷ DP mm
    std::optional<std::string> starts;  // unset: 1
    std::optional<std::string> leadscrew;     // mm
    std::optional<std::string> leadscrewTpi;  // threads per inch
    std::optional<std::string> fixed;   // a decimal or p/q; unset: 1
    ListLocale lists = ListLocale::Point;  // how the list of threads separates its items
};

// Reads the threads into sizes and the drive. The first problem, if any.
std::optional<JobInputProblem> ReadThreads(const ThreadTexts& texts, std::vector<ThreadSize>& sizes, ThreadDrive& drive);

struct ThreadJobTexts {
    ThreadTexts threads;
    std::optional<std::string> length;  // mm the error is given over; unset: 100
    JobSearchTexts search;
};

// Every check of a thread chart's inputs, once for the window and zembix-cli,
// in the order of the threads, the length and the search settings.
std::variant<ThreadChartInputs, JobInputProblem> ReadThreadJob(const ThreadJobTexts& texts);
