#pragma once

#include <optional>
#include <string>

#include "job_input_problem.h"
#include "list_items.h"
#include "job_search.h"
#include "gear_inventory.h"

// The texts of a job's search settings as a front end has them; unset: not
// given.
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

// Reads the settings into settings: the gears, places (required unless closest
// is given, or placesRequired is false), best, clearance and pairs (three when
// the tables fit). The first problem, if any.
std::optional<JobInputProblem> ReadJobSearch(const JobSearchTexts& texts, JobSearchSettings& settings, bool placesRequired);
