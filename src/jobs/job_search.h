#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gear_chart.h"
#include "gear_inventory.h"
#include "job_target.h"

// How a job's trains are searched: the same choices as a search or a chart.
struct JobSearchSettings {
    GearInventory inventory;
    std::int32_t decimalPlaces = 5;         // as given; clamped as the search clamps it
    std::optional<std::int32_t> closest;    // the closest K sets of each job, in place of the places
    std::int32_t bestCount = 1;             // the best sets kept per job
    std::optional<std::int64_t> clearance;  // in teeth: only sets that can be mounted
};

// For each job's target, the sets the search accepts over the settings' gears
// (exactly the window's search, through the chart's index), with how many there
// are, how many are exact and the best in deviation order: one row per target,
// in order. Every job searches through here.
Chart FindJobSets(const JobSearchSettings& settings, const std::vector<JobTarget>& targets,
                  const ChartProgress& progress = {});

// The chart's inputs for the settings (L and M left empty).
ChartInputs ChartSettingsOf(const JobSearchSettings& settings);
