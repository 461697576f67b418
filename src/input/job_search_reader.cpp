#include "job_search_reader.h"

#include <utility>

#include "job_number_reader.h"
#include "number_parsing.h"

namespace {

using Kind = JobInputProblem::Kind;

std::optional<JobInputProblem> ReadGears(const JobSearchTexts& texts, const Machine* machine, GearInventory& inventory)
{
    const bool range = texts.lowest || texts.highest;
    if (range && texts.gears) return JobProblem(JobField::Gears, Kind::GearsAndRange, *texts.gears);
    if (texts.gears) {
        auto list = ParseGearList(*texts.gears);
        if (auto* problem = std::get_if<GearListProblem>(&list)) {
            JobInputProblem found = JobProblem(JobField::Gears, Kind::List, *texts.gears);
            found.list = std::move(*problem);
            return found;
        }
        inventory = std::get<GearInventory>(std::move(list));
    } else if (range) {
        if (!texts.lowest) return JobProblem(JobField::Lowest, Kind::Missing);
        if (!texts.highest) return JobProblem(JobField::Highest, Kind::Missing);
        std::int32_t lowest = 0, highest = 0;
        if (auto problem = ReadWholeNumber(JobField::Lowest, *texts.lowest, 1, INT32_MAX, lowest)) return problem;
        if (auto problem = ReadWholeNumber(JobField::Highest, *texts.highest, 1, INT32_MAX, highest)) return problem;
        inventory = GearInventory::Range(lowest, highest);
    } else if (machine && machine->gears) {
        inventory = *machine->gears;
    } else {
        return JobProblem(JobField::Gears, Kind::Missing);
    }
    if (inventory.DistinctTeethCount() > GearInventory::kMaxDistinctTeeth)
        return JobProblem(texts.gears ? JobField::Gears : JobField::Highest, Kind::TooManyCounts,
                          texts.gears ? *texts.gears : texts.highest.value_or(""));
    return std::nullopt;
}

}  // namespace

std::optional<JobInputProblem> ReadJobSearch(const JobSearchTexts& texts, const Machine* machine,
                                             JobSearchSettings& settings, bool placesRequired)
{
    if (auto problem = ReadGears(texts, machine, settings.inventory)) return problem;
    if (texts.places && texts.closest) return JobProblem(JobField::Closest, Kind::PlacesAndClosest, *texts.closest);
    if (texts.places) {
        std::int32_t places = 0;
        if (ParseInt32(*texts.places, places) != NumberError::None) return JobProblem(JobField::Places, Kind::NotWhole, *texts.places);
        settings.decimalPlaces = places;
    } else if (texts.closest) {
        std::int32_t closest = 0;
        if (auto problem = ReadWholeNumber(JobField::Closest, *texts.closest, 1, INT32_MAX, closest)) return problem;
        settings.closest = closest;
    } else if (placesRequired) {
        return JobProblem(JobField::Places, Kind::Missing);
    }
    if (texts.best) {
        if (texts.closest) return JobProblem(JobField::Best, Kind::BestAndClosest, *texts.best);
        if (auto problem = ReadWholeNumber(JobField::Best, *texts.best, 1, INT32_MAX, settings.bestCount)) return problem;
    }
    if (texts.clearance) {
        std::int32_t teeth = 0;
        if (auto problem = ReadWholeNumber(JobField::Clearance, *texts.clearance, 0, INT32_MAX, teeth)) return problem;
        settings.clearance = teeth;
    } else if (machine && machine->clearance) {
        settings.clearance = machine->clearance;
    }
    // Three-pair trains come with their own search: until then a job takes two.
    std::int32_t pairs = machine && machine->pairs ? *machine->pairs : 2;
    if (texts.pairs)
        if (auto problem = ReadWholeNumber(JobField::Pairs, *texts.pairs, 2, 3, pairs)) return problem;
    if (pairs != 2)
        return JobProblem(texts.pairs ? JobField::Pairs : JobField::Machine, Kind::ThreePairs, texts.pairs.value_or(""));
    return std::nullopt;
}
