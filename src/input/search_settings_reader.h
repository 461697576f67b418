#pragma once

#include <optional>
#include <string>

#include "job_input_problem.h"
#include "list_items.h"
#include "job_search.h"
#include "gear_inventory.h"

// The texts of a job's or chart's search settings as a front end has them;
// unset: not given.
struct JobSearchTexts {
    std::optional<std::string> gears;    // the gears owned, in place of lowest and highest
    std::optional<std::string> lowest;
    std::optional<std::string> highest;
    std::optional<std::string> places;
    std::optional<std::string> closest;  // the closest K sets of each job, in place of places
    std::optional<std::string> best;     // unset: 1
    std::optional<std::string> clearance;
    std::optional<std::string> pairs;    // 2 or 3
    ListLocale lists = ListLocale::Point;  // how the list of gears separates its items
};

// With three pairs: the problem of an inventory whose tables would pass the
// memory allowed, of the field whose text gave it; none when they fit.
std::optional<JobInputProblem> ThreePairTablesProblem(const GearInventory& inventory, JobField field,
                                                      const std::string& text);

// Reads the search settings of every job and chart, in the window and
// zembix-cli alike, into settings; one limit for each: the gears owned or a
// range of at least 1 (not both, the highest not below the lowest, at most
// GearInventory::kMaxDistinctTeeth counts); any 32-bit whole number of places
// (required unless closest is given, or placesRequired is false), or the
// closest K >= 1; the best 1 to kMostBestSets (the rows of a chart or job sheet),
// not with closest; a clearance >= 0; pairs "2" or "3" (three when the tables
// fit). The first problem, if any.
std::optional<JobInputProblem> ReadSearchSettings(const JobSearchTexts& texts, JobSearchSettings& settings,
                                                  bool placesRequired);
