/*
 * Turns the search options typed as texts into JobSearchSettings, checking the fields in a fixed
 * order and returning the first problem with its field and text. Gears come first, either as a
 * range of teeth counts or as a parsed list. Then come decimal places or a count of closest sets,
 * the best count, clearance and pairs. Last come checks on the combination: three pairs need
 * tables that fit, and the closest sets must fit for the pairs chosen. A plain search skips the
 * reversed-range and count-limit checks of a range.
 */
#include "search_settings_reader.h"

#include <cstdint>
#include <utility>

#include "closest_sets.h"
#include "job_number_reader.h"
#include "train_index.h"

namespace {

using Kind = JobInputProblem::Kind;

std::optional<JobInputProblem> ReadRange(const JobSearchTexts& texts, SettingsFor use, GearInventory& inventory)
{
    // Reached when at least one end is typed, so a missing end is reported by its own field.
    if (!texts.lowest) return JobProblem(JobField::Lowest, Kind::Missing);
    if (!texts.highest) return JobProblem(JobField::Highest, Kind::Missing);
    std::int32_t lowest = 0, highest = 0;
    if (auto problem = ReadWholeNumber(JobField::Lowest, *texts.lowest, 1, INT32_MAX, lowest)) return problem;
    // Any count reads: one below the lowest is told as a reversed range.
    if (auto problem = ReadWholeNumber(JobField::Highest, *texts.highest, INT32_MIN, INT32_MAX, highest)) return problem;
    // The inventory is stored before the checks below, so a plain search keeps even a reversed
    // range.
    inventory = GearInventory::Range(lowest, highest);
    if (use == SettingsFor::PlainSearch) return std::nullopt;
    if (highest < lowest) {
        JobInputProblem problem = JobProblem(JobField::Highest, Kind::ReversedRange, *texts.highest);
        problem.otherText = *texts.lowest;
        return problem;
    }
    // Every pair of counts is kept in memory.
    if (std::int64_t{highest} - lowest + 1 > GearInventory::kMaxDistinctTeeth)
        return JobProblem(JobField::Highest, Kind::TooManyCounts, *texts.highest);
    return std::nullopt;
}

std::optional<JobInputProblem> ReadGears(const JobSearchTexts& texts, SettingsFor use, GearInventory& inventory)
{
    // Typing either end of a range chooses the range, and a gear list typed alongside it is
    // refused.
    const bool range = texts.lowest || texts.highest;
    if (range && texts.gears) return JobProblem(JobField::Gears, Kind::GearsAndRange, *texts.gears);
    if (range) return ReadRange(texts, use, inventory);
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

std::optional<JobInputProblem> ReadPlaces(const std::string& text, std::int32_t& places)
{
    // Any count of places, brought into 1..10 as the search brings it.
    return ReadWholeNumber(JobField::Places, text, INT32_MIN, INT32_MAX, places);
}

std::optional<JobInputProblem> ReadClearance(const std::string& text, std::optional<std::int64_t>& clearance)
{
    std::int32_t teeth = 0;
    if (auto problem = ReadWholeNumber(JobField::Clearance, text, 0, INT32_MAX, teeth)) return problem;
    clearance = teeth;
    return std::nullopt;
}

std::optional<JobInputProblem> ReadPairs(const std::string& text, std::int32_t& pairs)
{
    // Only the exact texts 2 and 3 are accepted, so " 3" and "03" are refused.
    if (text != "2" && text != "3") return JobProblem(JobField::Pairs, Kind::NotTwoOrThree, text);
    pairs = text == "3" ? 3 : 2;
    return std::nullopt;
}

std::optional<JobInputProblem> ReadSearchSettings(const JobSearchTexts& texts, JobSearchSettings& settings,
                                                  bool placesRequired, SettingsFor use)
{
    if (auto problem = ReadGears(texts, use, settings.inventory)) return problem;
    if (texts.places && texts.closest) return JobProblem(JobField::Closest, Kind::PlacesAndClosest, *texts.closest);
    // Places and closest exclude each other; giving neither is a problem only when placesRequired
    // is set.
    if (texts.places) {
        if (auto problem = ReadPlaces(*texts.places, settings.decimalPlaces)) return problem;
    } else if (texts.closest) {
        std::int32_t closest = 0;
        if (auto problem = ReadWholeNumber(JobField::Closest, *texts.closest, 1, INT32_MAX, closest)) return problem;
        settings.closest = closest;
    } else if (placesRequired) {
        return JobProblem(JobField::Places, Kind::Missing);
    }
    if (texts.best) {
        if (texts.closest) return JobProblem(JobField::Best, Kind::BestAndClosest, *texts.best);
        // Rows caps the best count at kMostBestSets; other uses take any positive count.
        const std::int32_t most = use == SettingsFor::Rows ? kMostBestSets : INT32_MAX;
        if (auto problem = ReadWholeNumber(JobField::Best, *texts.best, 1, most, settings.bestCount)) return problem;
    }
    if (texts.clearance)
        if (auto problem = ReadClearance(*texts.clearance, settings.clearance)) return problem;
    if (texts.pairs)
        if (auto problem = ReadPairs(*texts.pairs, settings.pairs)) return problem;
    // ReadGears succeeded, so either a list or a range was typed, and a range without its highest
    // end was refused, so the highest text exists here.
    const JobField gears = texts.gears ? JobField::Gears : JobField::Highest;
    const std::string& gearsText = texts.gears ? *texts.gears : *texts.highest;
    // settings.pairs is the typed value or, when no pairs text was typed, whatever the caller put
    // in settings.
    if (settings.pairs == 3)
        if (auto problem = ThreePairTablesProblem(settings.inventory, gears, gearsText)) return problem;
    if (settings.closest && !ClosestSetsFit(*settings.closest, settings.pairs)) {
        JobInputProblem problem = JobProblem(JobField::Closest, Kind::ClosestTooMany, *texts.closest);
        // counts and pairs carry the requested number of sets and the pairs chosen, for the
        // message.
        problem.counts = *settings.closest;
        problem.pairs = settings.pairs;
        return problem;
    }
    // The closest sets of two pairs hold every pair of counts.
    if (settings.closest && settings.pairs == 2 && settings.inventory.DistinctTeethCount() > GearInventory::kMaxDistinctTeeth)
        return JobProblem(gears, Kind::TooManyCounts, gearsText);
    return std::nullopt;
}
