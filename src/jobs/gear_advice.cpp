/*
 * Advises which one or two gears to buy from a range of candidate tooth counts, so that the most
 * jobs become exact or acceptable. It first runs the job search with the gears owned, to learn
 * which jobs are already exact or acceptable. For each job that is not yet exact, it then walks
 * the sets (RatioIndex) or three-pair trains (TrainIndex) found in an inventory of the owned gears
 * plus buy copies of each candidate. NeedFinder records which candidate gear, or pair of gears,
 * beyond those owned each mountable set needs. Each single candidate, and each pair when buy is 2,
 * is then scored from those records; candidates are kept only when they gain a job, are ranked and
 * are cut to kAdvisedCandidates. Progress is reported across these phases, and any false reply
 * returns incomplete advice.
 */
#include "gear_advice.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <map>
#include <optional>
#include <span>

#include "blocking_primes.h"
#include "found_set.h"
#include "gear_search.h"
#include "ratio_index.h"
#include "train_index.h"

namespace {

// As many gears of one count as a set can use: what a range offers of each.
constexpr std::int64_t kGearsOfARangeCount = 4;

// The gears owned, by count.
std::map<std::int32_t, std::int64_t> OwnedByTeeth(const GearInventory& inventory)
{
    // A range offers kGearsOfARangeCount gears of each distinct count. An owned list uses its own
    // counts, and a later entry for the same teeth replaces an earlier one.
    std::map<std::int32_t, std::int64_t> owned;
    if (inventory.IsRange()) {
        for (const std::int32_t teeth : inventory.DistinctTeeth()) owned[teeth] = kGearsOfARangeCount;
    } else {
        for (const OwnedGears& gears : inventory.Owned()) owned[gears.teeth] = gears.gears;
    }
    return owned;
}

// What one job can gain from the candidates: the gears each set needs beyond
// those owned, for its exact sets and for every set, by the candidates' places
// (a pair x ≤ y at x × count + y).
struct JobNeeds {
    std::vector<bool> exactOne, acceptedOne;
    std::vector<bool> exactTwo, acceptedTwo;
    bool any = false;
};

class NeedFinder {
public:
    NeedFinder(const AdviceInputs& inputs, std::map<std::int32_t, std::int64_t> owned)
        : m_inputs(inputs), m_owned(std::move(owned)),
          m_count(static_cast<std::size_t>(inputs.highestCandidate - inputs.lowestCandidate + 1))
    {
    }

    JobNeeds Empty() const
    {
        // The pair vectors are left empty unless two gears are bought, because Record only reaches
        // two needed gears when buy is 2.
        const std::size_t pairs = m_inputs.buy == 2 ? m_count * m_count : 0;
        return JobNeeds{std::vector<bool>(m_count), std::vector<bool>(m_count), std::vector<bool>(pairs),
                        std::vector<bool>(pairs)};
    }

    // Records what the set's or train's gears need, when they need at most the
    // gears to buy.
    void Record(std::span<const std::int32_t> teeth, bool exact, JobNeeds& needs) const
    {
        std::int32_t needed[2] = {};
        std::size_t count = 0;
        // Each distinct count is tallied once (countedBefore skips its repeats). Copies used
        // beyond those owned must be bought, and needing more than buy gears drops the set. For
        // example, owning one 40, a set 40, 40, 30, 60 with 30 and 60 owned needs one 40.
        for (std::size_t at = 0; at < teeth.size(); ++at) {
            std::int64_t used = 0;
            bool countedBefore = false;
            for (std::size_t other = 0; other < teeth.size(); ++other) {
                used += teeth[other] == teeth[at] ? 1 : 0;
                countedBefore = countedBefore || (other < at && teeth[other] == teeth[at]);
            }
            if (countedBefore) continue;
            const auto owned = m_owned.find(teeth[at]);
            for (auto extra = used - (owned == m_owned.end() ? 0 : owned->second); extra > 0; --extra) {
                if (count == static_cast<std::size_t>(m_inputs.buy)) return;
                needed[count++] = teeth[at];
            }
        }
        if (count == 0) return;
        // Sorted so that the pair lands at x × count + y with x ≤ y, matching evaluate, which only
        // visits y ≥ x.
        if (count == 2 && needed[1] < needed[0]) std::swap(needed[0], needed[1]);
        const auto place = [&](std::int32_t gear) { return static_cast<std::size_t>(gear - m_inputs.lowestCandidate); };
        needs.any = true;
        // Exact sets mark both the exact and the accepted need, since an exact set is also
        // acceptable.
        if (count == 1) {
            needs.acceptedOne[place(needed[0])] = true;
            if (exact) needs.exactOne[place(needed[0])] = true;
        } else {
            const std::size_t at = place(needed[0]) * m_count + place(needed[1]);
            needs.acceptedTwo[at] = true;
            if (exact) needs.exactTwo[at] = true;
        }
    }

private:
    const AdviceInputs& m_inputs;
    std::map<std::int32_t, std::int64_t> m_owned;
    std::size_t m_count;
};

std::array<std::int32_t, 4> TeethOf(const GearSet& set)
{
    return {static_cast<std::int32_t>(set.a), static_cast<std::int32_t>(set.b), static_cast<std::int32_t>(set.c),
            static_cast<std::int32_t>(set.d)};
}

std::array<std::int32_t, 6> TeethOf(const ThreePairTrain& train)
{
    return {static_cast<std::int32_t>(train.a), static_cast<std::int32_t>(train.b), static_cast<std::int32_t>(train.c),
            static_cast<std::int32_t>(train.d), static_cast<std::int32_t>(train.e), static_cast<std::int32_t>(train.f)};
}

// Whether the set or train can be mounted: always without a clearance.
bool CanMount(const SetAppraiser& appraiser, const GearSet& set)
{
    std::optional<Mounting> mount;
    // An empty mounting optional is passed, so mounting is judged without any clearance.
    return appraiser.Mountable(set, mount);
}

bool CanMount(const SetAppraiser& appraiser, const ThreePairTrain& train)
{
    std::optional<TrainMounting> mount;
    return appraiser.Mountable(train, mount);
}

// Every candidate count m_buy times beside the gears owned.
GearInventory UnionInventory(const AdviceInputs& inputs, const std::map<std::int32_t, std::int64_t>& owned)
{
    std::vector<OwnedGears> gears;
    for (const auto& [teeth, count] : owned) gears.push_back(OwnedGears{teeth, count});
    for (std::int32_t teeth = inputs.lowestCandidate; teeth <= inputs.highestCandidate; ++teeth)
        gears.push_back(OwnedGears{teeth, inputs.buy});
    return GearInventory::Owned(gears);
}

bool RankedBefore(const Candidate& x, const Candidate& y)
{
    if (x.exactCount != y.exactCount) return x.exactCount > y.exactCount;
    if (x.acceptedCount != y.acceptedCount) return x.acceptedCount > y.acceptedCount;
    std::int64_t xTeeth = 0, yTeeth = 0;
    for (const std::int32_t teeth : x.gears) xTeeth += teeth;
    for (const std::int32_t teeth : y.gears) yTeeth += teeth;
    if (xTeeth != yTeeth) return xTeeth < yTeeth;
    if (x.gears.size() != y.gears.size()) return x.gears.size() < y.gears.size();
    return x.gears < y.gears;
}

}  // namespace

GearInventory AdviceInventory(const AdviceInputs& inputs)
{
    // Exposes the same union of owned gears and candidates that AdviseGears searches.
    return UnionInventory(inputs, OwnedByTeeth(inputs.owned.inventory));
}

Advice AdviseGears(const AdviceInputs& inputs, const ChartProgress& progress)
{
    Advice advice;
    const std::size_t jobCount = inputs.jobs.size();
    // The gears owned: what each job is without buying.
    JobSearchSettings owned = inputs.owned;
    // Only whether a job has any set matters here, so one best set is enough.
    owned.bestCount = 1;
    const Chart base = FindJobSets(owned, inputs.jobs, [&](std::size_t done, std::size_t) {
        // The base search fills the first half of the progress; the jobs later fill the second
        // half through (jobCount + job) / 2.
        return !progress || progress(done / 2, jobCount);
    });
    if (!base.complete) {
        advice.complete = false;
        return advice;
    }
    std::vector<bool> exact(jobCount), accepted(jobCount);
    for (std::size_t job = 0; job < jobCount; ++job) {
        // A job counts as exact when it has an exact set and as acceptable when it has any set
        // found.
        exact[job] = base.rows[job].exactCount > 0;
        accepted[job] = base.rows[job].foundCount > 0;
        advice.exactCount += exact[job] ? 1 : 0;
        advice.acceptedCount += accepted[job] ? 1 : 0;
    }

    // What each job could gain, from one search over the owned and every candidate.
    const std::map<std::int32_t, std::int64_t> ownedTeeth = OwnedByTeeth(inputs.owned.inventory);
    const GearInventory all = UnionInventory(inputs, ownedTeeth);
    // Three pairs search the triples of every count; the reader saw that their tables fit.
    const bool threePairs = inputs.owned.pairs == 3;
    std::optional<RatioIndex> sets;
    std::optional<TrainIndex> trains;
    if (threePairs) {
        // Building the train index can be cancelled; the two-pair index is built without polling
        // progress.
        trains.emplace(all, [&] { return !progress || progress(jobCount / 2, jobCount); });
        if (!trains->Complete()) {
            advice.complete = false;
            return advice;
        }
    } else {
        sets.emplace(all);
    }
    const NeedFinder finder(inputs, ownedTeeth);
    // The tolerance comes from the clamped decimal places the owned settings ask for.
    const double tolerance = ToleranceForPlaces(ClampDecimalPlaces(inputs.owned.decimalPlaces));
    std::vector<JobNeeds> needs(jobCount);
    for (std::size_t job = 0; job < jobCount; ++job) {
        const KeepGoing keepGoing = [&] { return !progress || progress((jobCount + job) / 2, jobCount); };
        if (!keepGoing()) {
            advice.complete = false;
            return advice;
        }
        const JobTarget& target = inputs.jobs[job];
        // Jobs that are already exact keep default needs with any false, so evaluate leaves their
        // status unchanged.
        if (exact[job]) continue;
        double searched = tolerance;
        if (accepted[job]) {
            // Only an exact set can improve it: none when a prime of t divides
            // no count even among the candidates; otherwise its exact sets lie
            // within a few units in the last place of t.
            const ExactBlocking blocked = target.exact ? WhatBlocksExactSets(*target.exact, all) : ExactBlocking{};
            if (!target.exact || !blocked.primes.empty() || !blocked.unfactored.empty()) continue;
            // The search is narrowed to min(tolerance, the 10-place tolerance plus 16 × |ratio| ×
            // DBL_EPSILON).
            searched = std::min(tolerance, ToleranceForPlaces(10) + 16.0 * std::fabs(target.ratio) * DBL_EPSILON);
        }
        const SetAppraiser appraiser(target.exact, inputs.owned.clearance);
        needs[job] = finder.Empty();
        // Generic, so the same lambda serves GearSet and ThreePairTrain; the second parameter is
        // ignored.
        const auto record = [&](const auto& found, double) {
            if (CanMount(appraiser, found)) finder.Record(TeethOf(found), appraiser.IsExact(found), needs[job]);
        };
        const bool done = threePairs ? trains->ForEachAcceptedTrain(target.ratio, searched, record, keepGoing)
                                     : sets->ForEachAcceptedSet(target.ratio, searched, record, keepGoing);
        if (!done) {
            advice.complete = false;
            return advice;
        }
    }

    // Every candidate, ranked.
    const std::size_t count = static_cast<std::size_t>(inputs.highestCandidate - inputs.lowestCandidate + 1);
    // A job is exact after buying if it already was, or if x alone, y alone, or the pair (x, y)
    // meets an exact need; acceptable works the same way, and exact implies acceptable. Gains list
    // the jobs newly exact, or otherwise newly acceptable.
    auto evaluate = [&](std::size_t x, std::size_t y, bool two) {
        Candidate candidate;
        candidate.gears.push_back(inputs.lowestCandidate + static_cast<std::int32_t>(x));
        if (two) candidate.gears.push_back(inputs.lowestCandidate + static_cast<std::int32_t>(y));
        for (std::size_t job = 0; job < jobCount; ++job) {
            bool isExact = exact[job];
            bool isAccepted = accepted[job];
            const JobNeeds& need = needs[job];
            if (need.any) {
                isExact = isExact || need.exactOne[x] || (two && (need.exactOne[y] || need.exactTwo[x * count + y]));
                isAccepted = isAccepted || isExact || need.acceptedOne[x] ||
                             (two && (need.acceptedOne[y] || need.acceptedTwo[x * count + y]));
            }
            candidate.exactCount += isExact ? 1 : 0;
            candidate.acceptedCount += isAccepted ? 1 : 0;
            if (isExact && !exact[job]) candidate.gains.push_back(JobGain{job, true});
            else if (isAccepted && !accepted[job]) candidate.gains.push_back(JobGain{job, false});
        }
        return candidate;
    };
    std::vector<Candidate> ranked;
    std::vector<Candidate> singles;
    // Each single is evaluated once and reused below to screen the pairs.
    for (std::size_t x = 0; x < count; ++x) singles.push_back(evaluate(x, x, false));
    for (const Candidate& single : singles)
        if (!single.gains.empty()) ranked.push_back(single);
    if (inputs.buy == 2) {
        auto better = [](const Candidate& x, const Candidate& y) {
            return x.exactCount != y.exactCount ? x.exactCount > y.exactCount : x.acceptedCount > y.acceptedCount;
        };
        for (std::size_t x = 0; x < count; ++x) {
            // Two thousand candidates make two million pairs, each weighed against every job.
            if (progress && !progress(jobCount == 0 ? 0 : jobCount - 1, jobCount)) {
                advice.complete = false;
                return advice;
            }
            for (std::size_t y = x; y < count; ++y) {
                Candidate pair = evaluate(x, y, true);
                // A pair is kept only when it has more exact jobs, or as many exact and more
                // acceptable ones, than each of its gears bought alone. y == x stands for two
                // gears of the same count.
                if (better(pair, singles[x]) && better(pair, singles[y])) ranked.push_back(std::move(pair));
            }
        }
    }
    const std::size_t kept = std::min(ranked.size(), kAdvisedCandidates);
    // Only the top kept candidates are sorted by RankedBefore; the rest are cut off.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(kept), ranked.end(), RankedBefore);
    ranked.resize(kept);
    advice.best = std::move(ranked);
    // Reports full progress once the advice is complete.
    if (progress) progress(jobCount, jobCount);
    return advice;
}
