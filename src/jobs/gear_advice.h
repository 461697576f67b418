#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gear_chart.h"
#include "job_search.h"
#include "job_target.h"

// Which gear, or which two, to buy so that more of a shop's jobs come out exact
// or at least acceptable.

struct AdviceInputs {
    std::vector<JobTarget> jobs;
    JobSearchSettings owned;            // the gears owned, places and clearance
    std::int32_t buy = 1;               // 1 or 2 gears
    std::int32_t lowestCandidate = 20;  // the tooth counts that may be bought
    std::int32_t highestCandidate = 150;
};

// A job a candidate improves: made exact, or made acceptable (it had no set).
struct JobGain {
    std::size_t job;  // its place in the inputs' jobs
    bool exact;
};

struct Candidate {
    std::vector<std::int32_t> gears;  // one or two counts, ascending
    std::int64_t exactCount = 0;      // jobs exact with the gears owned and these
    std::int64_t acceptedCount = 0;   // jobs with an acceptable set (exact ones among them)
    std::vector<JobGain> gains;       // in the order of the jobs
};

struct Advice {
    std::int64_t exactCount = 0;     // with the gears owned alone
    std::int64_t acceptedCount = 0;
    std::vector<Candidate> best;     // at most kAdvisedCandidates, best first; none gains nothing
    bool complete = true;            // false: stopped by the progress callback
};

inline constexpr std::size_t kAdvisedCandidates = 10;

// Ranks every candidate (with two to buy: every count, and every two counts that
// do more than either alone) by the jobs exact, then the jobs acceptable, then
// fewer teeth, then the smaller counts. A job counts as exact or acceptable as a
// chart row does: a set the search accepts, that the shop owns (with the
// candidates) and, with a clearance, can mount. The search runs once over the
// gears owned, and then once over the owned and every candidate together, only
// for the jobs a candidate can still improve (for a job already acceptable, only
// for its exact sets). With owned.pairs 3 the sets are three-pair trains, whose
// tables over the owned and the candidates must fit (TrainIndex::Fits).
Advice AdviseGears(const AdviceInputs& inputs, const ChartProgress& progress = {});

// The gears owned with every candidate beside them, as the advice searches them:
// a caller checks that it stays within GearInventory::kMaxDistinctTeeth.
GearInventory AdviceInventory(const AdviceInputs& inputs);
