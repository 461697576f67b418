/*
 * Adapts a job's search settings to the general chart builder, so every job searches with the same
 * inputs. It also turns each job target into a chart row, keeping the targets' order.
 */
#include "job_search.h"

ChartInputs ChartSettingsOf(const JobSearchSettings& settings)
{
    ChartInputs inputs;
    inputs.inventory = settings.inventory;
    inputs.decimalPlaces = settings.decimalPlaces;
    inputs.closest = settings.closest;
    inputs.bestCount = settings.bestCount;
    inputs.clearance = settings.clearance;
    return inputs;
}

Chart FindJobSets(const JobSearchSettings& settings, const std::vector<JobTarget>& targets,
                  const ChartProgress& progress)
{
    std::vector<ChartTarget> rows;
    rows.reserve(targets.size());
    // Each target keeps its ratio and its exact fraction, so the chart can tell exact sets from
    // the others.
    for (const JobTarget& target : targets) rows.push_back(ChartTarget{0.0, target.ratio, target.exact});
    return BuildChartFor(ChartSettingsOf(settings), rows, progress);
}
