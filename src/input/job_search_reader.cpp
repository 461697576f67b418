/*
 * Reads a job's search settings from their texts, stopping at the first problem. ReadGears fills
 * the inventory from either a gear list or a lowest..highest range. ReadJobSearch then reads
 * places or closest, best, clearance and pairs, in that order. Last, it checks that the closest
 * sets fit their memory limit and, with three pairs, that the tables do. ThreePairTablesProblem
 * reports that table check against whichever field and text the caller names.
 */
#include "job_search_reader.h"

#include <utility>

#include "closest_sets.h"
#include "job_number_reader.h"
#include "number_parsing.h"
#include "train_index.h"

namespace {

using Kind = JobInputProblem::Kind;

std::optional<JobInputProblem> ReadGears(const JobSearchTexts& texts, GearInventory& inventory)
{
    // Either bound alone marks a range. A range together with a gear list is GearsAndRange, and a
    // lone bound gets the missing one reported as Missing.
    const bool range = texts.lowest || texts.highest;
    if (range && texts.gears) return JobProblem(JobField::Gears, Kind::GearsAndRange, *texts.gears);
    if (texts.gears) {
        auto list = ParseGearList(*texts.gears, texts.lists);
        if (auto* problem = std::get_if<GearListProblem>(&list)) {
            JobInputProblem found = JobProblem(JobField::Gears, Kind::List, *texts.gears);
            found.list = std::move(*problem);
            return found;
        }
        // Only the GearInventory alternative is left here, so it is moved out.
        inventory = std::get<GearInventory>(std::move(list));
    } else if (range) {
        if (!texts.lowest) return JobProblem(JobField::Lowest, Kind::Missing);
        if (!texts.highest) return JobProblem(JobField::Highest, Kind::Missing);
        std::int32_t lowest = 0, highest = 0;
        if (auto problem = ReadWholeNumber(JobField::Lowest, *texts.lowest, 1, INT32_MAX, lowest)) return problem;
        if (auto problem = ReadWholeNumber(JobField::Highest, *texts.highest, 1, INT32_MAX, highest)) return problem;
        // Equal bounds are allowed: "20" and "20" give one tooth count.
        if (highest < lowest) {
            JobInputProblem problem = JobProblem(JobField::Highest, Kind::ReversedRange, *texts.highest);
            problem.otherText = *texts.lowest;
            return problem;
        }
        inventory = GearInventory::Range(lowest, highest);
    } else {
        return JobProblem(JobField::Gears, Kind::Missing);
    }
    // Blames the field that made the inventory, the gear list or else highest, so that the message
    // quotes text the user typed.
    if (inventory.DistinctTeethCount() > GearInventory::kMaxDistinctTeeth)
        return JobProblem(texts.gears ? JobField::Gears : JobField::Highest, Kind::TooManyCounts,
                          texts.gears ? *texts.gears : texts.highest.value_or(""));
    return std::nullopt;
}

}  // namespace

std::optional<JobInputProblem> ThreePairTablesProblem(const GearInventory& inventory, JobField field,
                                                      const std::string& text)
{
    // The tables of three pairs grow as the cube of the counts.
    if (TrainIndex::Fits(inventory)) return std::nullopt;
    // counts carries the distinct tooth counts, so the message can say how many made the tables
    // too large.
    JobInputProblem problem = JobProblem(field, Kind::TablesTooLarge, text);
    problem.counts = inventory.DistinctTeethCount();
    return problem;
}

std::optional<JobInputProblem> ReadJobSearch(const JobSearchTexts& texts, JobSearchSettings& settings, bool placesRequired)
{
    if (auto problem = ReadGears(texts, settings.inventory)) return problem;
    // Places and closest are alternatives, and giving both is reported on closest. Without either,
    // places is required only when placesRequired is true.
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
        // Best is rejected together with closest, even though it is read after it.
        if (texts.closest) return JobProblem(JobField::Best, Kind::BestAndClosest, *texts.best);
        if (auto problem = ReadWholeNumber(JobField::Best, *texts.best, 1, INT32_MAX, settings.bestCount)) return problem;
    }
    if (texts.clearance) {
        std::int32_t teeth = 0;
        // Clearance may be 0, unlike best and closest, which start at 1.
        if (auto problem = ReadWholeNumber(JobField::Clearance, *texts.clearance, 0, INT32_MAX, teeth)) return problem;
        settings.clearance = teeth;
    }
    // Reset to 2, so an unset pairs text yields two pairs whatever settings held before.
    settings.pairs = 2;
    if (texts.pairs)
        if (auto problem = ReadWholeNumber(JobField::Pairs, *texts.pairs, 2, 3, settings.pairs)) return problem;
    // Checked after pairs because whether the closest sets fit depends on the pair count as well
    // as on K.
    if (settings.closest && !ClosestSetsFit(*settings.closest, settings.pairs)) {
        JobInputProblem problem = JobProblem(JobField::Closest, Kind::ClosestTooMany, *texts.closest);
        problem.counts = *settings.closest;
        problem.pairs = settings.pairs;
        return problem;
    }
    if (settings.pairs == 3) {
        const JobField gears = texts.gears ? JobField::Gears : JobField::Highest;
        // The field and text follow the same choice as in ReadGears: the gear list if given, else
        // highest, else an empty text.
        return ThreePairTablesProblem(settings.inventory, gears, texts.gears.value_or(texts.highest.value_or("")));
    }
    return std::nullopt;
}
