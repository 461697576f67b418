#include "search_settings_reader.h"

#include <cstdint>
#include <utility>

#include "closest_sets.h"
#include "job_number_reader.h"
#include "train_index.h"

namespace {

using Kind = JobInputProblem::Kind;

std::optional<JobInputProblem> ReadRange(const JobSearchTexts& texts, GearInventory& inventory)
{
    if (!texts.lowest) return JobProblem(JobField::Lowest, Kind::Missing);
    if (!texts.highest) return JobProblem(JobField::Highest, Kind::Missing);
    std::int32_t lowest = 0, highest = 0;
    if (auto problem = ReadWholeNumber(JobField::Lowest, *texts.lowest, 1, INT32_MAX, lowest)) return problem;
    // Any count reads: one below the lowest is told as a reversed range.
    if (auto problem = ReadWholeNumber(JobField::Highest, *texts.highest, INT32_MIN, INT32_MAX, highest)) return problem;
    if (highest < lowest) {
        JobInputProblem problem = JobProblem(JobField::Highest, Kind::ReversedRange, *texts.highest);
        problem.otherText = *texts.lowest;
        return problem;
    }
    // Every pair of counts is kept in memory.
    if (std::int64_t{highest} - lowest + 1 > GearInventory::kMaxDistinctTeeth)
        return JobProblem(JobField::Highest, Kind::TooManyCounts, *texts.highest);
    inventory = GearInventory::Range(lowest, highest);
    return std::nullopt;
}

std::optional<JobInputProblem> ReadGears(const JobSearchTexts& texts, GearInventory& inventory)
{
    const bool range = texts.lowest || texts.highest;
    if (range && texts.gears) return JobProblem(JobField::Gears, Kind::GearsAndRange, *texts.gears);
    if (range) return ReadRange(texts, inventory);
    if (!texts.gears) return JobProblem(JobField::Gears, Kind::Missing);
    auto list = ParseGearList(*texts.gears, texts.lists);
    if (auto* problem = std::get_if<GearListProblem>(&list)) {
        JobInputProblem found = JobProblem(JobField::Gears, Kind::List, *texts.gears);
        found.list = std::move(*problem);
        return found;
    }
    inventory = std::get<GearInventory>(std::move(list));
    return std::nullopt;
}

}  // namespace

std::optional<JobInputProblem> ThreePairTablesProblem(const GearInventory& inventory, JobField field,
                                                      const std::string& text)
{
    // The tables of three pairs grow as the cube of the counts.
    if (TrainIndex::Fits(inventory)) return std::nullopt;
    JobInputProblem problem = JobProblem(field, Kind::TablesTooLarge, text);
    problem.counts = inventory.DistinctTeethCount();
    return problem;
}

std::optional<JobInputProblem> ReadSearchSettings(const JobSearchTexts& texts, JobSearchSettings& settings,
                                                  bool placesRequired)
{
    if (auto problem = ReadGears(texts, settings.inventory)) return problem;
    if (texts.places && texts.closest) return JobProblem(JobField::Closest, Kind::PlacesAndClosest, *texts.closest);
    if (texts.places) {
        // Any count of places, brought into 1..10 as the search brings it.
        if (auto problem = ReadWholeNumber(JobField::Places, *texts.places, INT32_MIN, INT32_MAX, settings.decimalPlaces))
            return problem;
    } else if (texts.closest) {
        std::int32_t closest = 0;
        if (auto problem = ReadWholeNumber(JobField::Closest, *texts.closest, 1, INT32_MAX, closest)) return problem;
        settings.closest = closest;
    } else if (placesRequired) {
        return JobProblem(JobField::Places, Kind::Missing);
    }
    if (texts.best) {
        if (texts.closest) return JobProblem(JobField::Best, Kind::BestAndClosest, *texts.best);
        if (auto problem = ReadWholeNumber(JobField::Best, *texts.best, 1, kMostBestSets, settings.bestCount)) return problem;
    }
    if (texts.clearance) {
        std::int32_t teeth = 0;
        if (auto problem = ReadWholeNumber(JobField::Clearance, *texts.clearance, 0, INT32_MAX, teeth)) return problem;
        settings.clearance = teeth;
    }
    if (texts.pairs) {
        if (*texts.pairs != "2" && *texts.pairs != "3") return JobProblem(JobField::Pairs, Kind::NotTwoOrThree, *texts.pairs);
        settings.pairs = *texts.pairs == "3" ? 3 : 2;
    }
    if (settings.pairs == 3) {
        const JobField gears = texts.gears ? JobField::Gears : JobField::Highest;
        if (auto problem = ThreePairTablesProblem(settings.inventory, gears, texts.gears.value_or(texts.highest.value_or(""))))
            return problem;
    }
    if (settings.closest && !ClosestSetsFit(*settings.closest, settings.pairs)) {
        JobInputProblem problem = JobProblem(JobField::Closest, Kind::ClosestTooMany, *texts.closest);
        problem.counts = *settings.closest;
        problem.pairs = settings.pairs;
        return problem;
    }
    return std::nullopt;
}
