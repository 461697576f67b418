#pragma once

#include <optional>
#include <string>
#include <variant>

#include "gear_chart.h"
#include "job_input_problem.h"
#include "list_items.h"

// The texts of a chart's inputs as a front end has them; unset: not given.
// With a gear list the chart uses the gears owned, else lowest to highest.
struct ChartInputTexts {
    std::optional<std::string> numeratorL;
    std::optional<std::string> denominators;
    std::optional<std::string> lowest;
    std::optional<std::string> highest;
    std::optional<std::string> gearList;
    std::optional<std::string> places;
    std::optional<std::string> closest;    // the closest K sets of each M, in place of places
    std::optional<std::string> best;       // unset: 1
    std::optional<std::string> clearance;  // unset: every set, mountable or not
    std::optional<std::string> pairs;      // "2" or "3"; unset: two pairs
    ListLocale lists = ListLocale::Point;  // how the lists of M and of gears separate their items
};

// Every check of a chart's inputs, once for the windows and zembix-cli: L a
// finite decimal greater than 0 ('.' or ','), as an index job's L, the list of M as ParseDenominatorList reads it,
// then the search settings as every job reads them (ReadSearchSettings). The
// first problem in that order; a given input that is wrong before one missing.
std::variant<ChartInputs, JobInputProblem> ReadChartInputs(const ChartInputTexts& texts);
