/*
 * Checks the texts of an advice request and builds an AdviceRequest, or returns the first
 * JobInputProblem found. ReadAdviceJob first picks the jobs: index-chart jobs through
 * ReadIndexJobs when a numerator or a list of M is given, thread jobs through ReadThreads
 * otherwise. It then checks the gears owned and the search settings, the number to buy and the
 * candidate range (ReadCandidates). Last it checks the inventory that joins the owned gears and
 * the candidates. Each step returns at its first problem, so the order of the steps decides which
 * problem is reported.
 */
#include "advice_input_reader.h"

#include <utility>

#include "job_number_reader.h"
#include "number_parsing.h"

namespace {

using Kind = JobInputProblem::Kind;

// The index chart's jobs: t = L · starts ÷ M for each M.
std::optional<JobInputProblem> ReadIndexJobs(const AdviceJobTexts& texts, AdviceRequest& request)
{
    // Pitch, TPI, module and DP describe thread jobs, so any of them beside index fields is
    // refused. Starts is left out because the index chart reads it as well.
    const std::pair<JobField, const std::optional<std::string>*> threads[] = {{JobField::Pitch, &texts.threads.pitch},
                                                                              {JobField::Tpi, &texts.threads.tpi},
                                                                              {JobField::Module, &texts.threads.module},
                                                                              {JobField::Dp, &texts.threads.dp}};
    for (const auto& [field, text] : threads)
        if (*text) return JobProblem(field, Kind::IndexAndThreads, **text);
    // This runs only when a numerator or a list of M was given, so a lone numerator is reported as
    // missing its denominators.
    if (!texts.denominators) return JobProblem(JobField::Denominators, Kind::Missing);
    TypedNumber perStart;
    if (texts.numerator) {
        if (auto problem = ReadPositiveNumber(JobField::Numerator, *texts.numerator, perStart)) return problem;
    } else {
        return JobProblem(JobField::Numerator, Kind::Missing);
    }
    // The list is parsed only after L is known to be valid, so a bad L is reported ahead of a bad
    // list.
    auto list = ParseDenominatorList(*texts.denominators, texts.lists);
    if (auto* problem = std::get_if<DenominatorListProblem>(&list)) {
        JobInputProblem found = JobProblem(JobField::Denominators, Kind::List, *texts.denominators);
        found.list = std::move(*problem);
        return found;
    }
    // Unset starts means one start per hob; a given value must be a whole number from 1 to
    // INT32_MAX.
    std::int32_t starts = 1;
    if (texts.threads.starts)
        if (auto problem = ReadWholeNumber(JobField::Starts, *texts.threads.starts, 1, INT32_MAX, starts)) return problem;
    // Each M adds one job in the order typed, and request.denominators stays parallel to
    // inputs.jobs.
    for (const TypedNumber& denominator : std::get<std::vector<TypedNumber>>(list)) {
        request.denominators.push_back(denominator.value);
        request.inputs.jobs.push_back(IndexTarget(perStart, starts, denominator));
    }
    return std::nullopt;
}

// A..B or A-B of whole numbers of at least 1, from low to high, as the lists
// of gears write a range.
std::optional<JobInputProblem> ReadCandidates(const std::string& text, AdviceInputs& inputs)
{
    // ".." takes precedence over '-', and '-' is searched from index 1 so that a leading minus is
    // not taken as the split. For example, "20..150" splits at 2 with width 2, giving 20 and 150;
    // "-5-10" splits at 2, reads -5 and fails the lowest < 1 test.
    std::size_t split = text.find("..");
    std::size_t width = 2;
    if (split == std::string::npos) {
        split = text.find('-', 1);
        width = 1;
    }
    std::int32_t lowest = 0, highest = 0;
    if (split == std::string::npos || ParseInt32(text.substr(0, split), lowest) != NumberError::None ||
        ParseInt32(text.substr(split + width), highest) != NumberError::None || lowest < 1)
        return JobProblem(JobField::Candidates, Kind::CandidatesMalformed, text);
    // A range such as "30..20" is refused here, after the range has been confirmed well formed.
    if (highest < lowest) return JobProblem(JobField::Candidates, Kind::CandidatesReversed, text);
    // Told from the width alone: the candidates are never gathered beyond the limit.
    if (std::int64_t{highest} - lowest + 1 > GearInventory::kMaxDistinctTeeth)
        return JobProblem(JobField::Candidates, Kind::CandidatesTooMany, text);
    inputs.lowestCandidate = lowest;
    inputs.highestCandidate = highest;
    return std::nullopt;
}

}  // namespace

std::variant<AdviceRequest, JobInputProblem> ReadAdviceJob(const AdviceJobTexts& texts)
{
    AdviceRequest request;
    AdviceInputs& inputs = request.inputs;
    // The presence of either index text decides the kind of job; threads are read only when both
    // are absent.
    if (texts.numerator || texts.denominators) {
        if (auto problem = ReadIndexJobs(texts, request)) return std::move(*problem);
    } else {
        ThreadDrive drive;
        if (auto problem = ReadThreads(texts.threads, request.threads, drive)) return std::move(*problem);
        for (const ThreadSize& size : request.threads) inputs.jobs.push_back(ThreadTarget(size, drive));
    }
    // A machine gives its range as the gears owned.
    if (!texts.owned.gears && !texts.owned.lowest) return JobProblem(JobField::Gears, Kind::MissingOwned);
    // Closest is refused outright in an advice request.
    if (texts.owned.closest) return JobProblem(JobField::Closest, Kind::ClosestInAdvice, *texts.owned.closest);
    if (auto problem = ReadSearchSettings(texts.owned, inputs.owned, false)) return std::move(*problem);
    if (texts.buy) {
        // Only 1 or 2 gears may be bought.
        if (auto problem = ReadWholeNumber(JobField::Buy, *texts.buy, 1, 2, inputs.buy)) return std::move(*problem);
    }
    if (texts.candidates)
        if (auto problem = ReadCandidates(*texts.candidates, inputs)) return std::move(*problem);
    // The range-width check covers only the candidates; joined with the owned gears, the distinct
    // tooth counts can still pass the limit, so the count is checked again here.
    const GearInventory all = AdviceInventory(inputs);
    if (all.DistinctTeethCount() > GearInventory::kMaxDistinctTeeth)
        return JobProblem(JobField::Candidates, Kind::CandidatesTooMany, texts.candidates.value_or(""));
    // With three pairs the joined inventory must also pass ThreePairTablesProblem, and any problem
    // is reported against the candidates field.
    if (inputs.owned.pairs == 3)
        if (auto problem = ThreePairTablesProblem(all, JobField::Candidates, texts.candidates.value_or("")))
            return std::move(*problem);
    return request;
}
