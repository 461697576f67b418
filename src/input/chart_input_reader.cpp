/*
 * Turns a chart's texts into ChartInputs. It reads L and the list of M, rebuilds the search texts
 * and reads them through ReadSearchSettings, then copies L and M onto the chart built from those
 * settings. A missing L or M is held back so that any given value that is wrong, search settings
 * included, is reported first.
 */
#include "chart_input_reader.h"

#include <utility>

#include "denominator_list.h"
#include "job_number_reader.h"
#include "search_settings_reader.h"

namespace {

using Kind = JobInputProblem::Kind;

}  // namespace

std::variant<ChartInputs, JobInputProblem> ReadChartInputs(const ChartInputTexts& texts)
{
    ChartInputs inputs;
    // A given input that is wrong is told before one that is missing.
    std::optional<JobInputProblem> missing;
    // A missing L is only recorded here; reading continues so that later wrong values can still be
    // reported ahead of it.
    if (!texts.numeratorL) missing = JobProblem(JobField::Numerator, Kind::Missing);
    else if (auto problem = ReadPositiveNumber(JobField::Numerator, *texts.numeratorL, inputs.numeratorL)) return std::move(*problem);
    if (!texts.denominators) {
        if (!missing) missing = JobProblem(JobField::Denominators, Kind::Missing);
    } else {
        auto list = ParseDenominatorList(*texts.denominators, texts.lists);
        if (auto* problem = std::get_if<DenominatorListProblem>(&list)) {
            JobInputProblem found = JobProblem(JobField::Denominators, Kind::List, *texts.denominators);
            found.list = std::move(*problem);
            return found;
        }
        inputs.denominators = std::get<std::vector<TypedNumber>>(std::move(list));
    }
    JobSearchTexts search;
    // The range is not read beside a gear list.
    if (texts.gearList) {
        // When a gear list is given, lowest and highest stay unset, so any range typed beside the
        // list is ignored.
        search.gears = texts.gearList;
    } else {
        search.lowest = texts.lowest;
        search.highest = texts.highest;
    }
    search.places = texts.places;
    search.closest = texts.closest;
    search.best = texts.best;
    search.clearance = texts.clearance;
    search.pairs = texts.pairs;
    search.lists = texts.lists;
    JobSearchSettings settings;
    auto problem = ReadSearchSettings(search, settings, true);
    // Reporting order: a wrong search setting, then a missing L or M, then a missing search
    // setting.
    if (problem && problem->kind != Kind::Missing) return std::move(*problem);
    if (missing) return std::move(*missing);
    if (problem) return std::move(*problem);
    // L and M are written over the chart that ChartSettingsOf builds from the search settings.
    ChartInputs chart = ChartSettingsOf(settings);
    chart.numeratorL = inputs.numeratorL;
    chart.denominators = std::move(inputs.denominators);
    return chart;
}
