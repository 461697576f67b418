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

// What the settings are read for: the rows of a chart or job sheet, or the
// plain search's one list of every set.
enum class SettingsFor { Rows, PlainSearch };

// Reads the search settings of every job, chart and search, in the windows and
// zembix-cli alike, into settings; one limit for each meaning: the gears owned
// or a range of at least 1, not both; for rows the highest not below the lowest
// and at most GearInventory::kMaxDistinctTeeth counts (the plain search takes
// any range, one below the lowest finding nothing, but keeps the closest sets'
// pairs of counts within that many); any 32-bit whole number of places
// (required unless closest is given, or placesRequired is false), or the
// closest K >= 1; the best 1 to kMostBestSets on rows, any count >= 1 in the
// plain search, never with closest; a clearance >= 0; pairs "2" or "3" (three
// when their tables fit). The first problem, if any.
std::optional<JobInputProblem> ReadSearchSettings(const JobSearchTexts& texts, JobSearchSettings& settings,
                                                  bool placesRequired, SettingsFor use = SettingsFor::Rows);

// The settings a check of one set takes too, each as ReadSearchSettings reads it.
std::optional<JobInputProblem> ReadPlaces(const std::string& text, std::int32_t& places);
std::optional<JobInputProblem> ReadClearance(const std::string& text, std::optional<std::int64_t>& clearance);
std::optional<JobInputProblem> ReadPairs(const std::string& text, std::int32_t& pairs);
