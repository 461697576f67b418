#pragma once

#include <cstdint>
#include <vector>

#include "cancel_signal.h"
#include "gear_search.h"

// What one search run is asked.
struct SearchRunInputs {
    double numeratorL = 0.0;
    double denominatorM = 0.0;
    std::int32_t minTeeth = 0;  // the counts from minTeeth to maxTeeth, unless teeth names them
    std::int32_t maxTeeth = 0;
    std::int32_t decimalPlaces = 0;  // as given; the run clamps it as the search does
    // When not empty: the only counts used (the gears a shop owns), each at least 1,
    // ascending, no count twice.
    std::vector<std::int32_t> teeth;
};

// How a run ended, with what the search would have written into its parameters.
struct SearchRunResult {
    SearchOutcome outcome = SearchOutcome::OUTCOME_FINISHED;
    double targetRatio = 0.0;
    std::int32_t decimalPlaces = 0;  // clamped into 1..10
    std::int64_t foundCount = 0;     // the sets reported, in 64 bits
};

// The search of two pairs within a tolerance for every caller but the window,
// which keeps its own worker (three pairs and the closest sets go through the
// toolkit's indexes): its owner runs it on a thread of its own choosing and may
// cancel it from any other.
// It reports exactly the window's sets, in the window's order (a, b, c, d
// ascending, a <= c, b <= d), each tested with the search's own acceptance test,
// and one progress report per a; but it finds them from one table of the
// quotients c / d sorted once, so its cost follows the counts and the sets found,
// not the fourth power of the span, and it has no poll per triple.
class SearchRun {
public:
    // The most counts a range may have to be searched through the table (whose
    // size grows with their square); longer ranges run through the window's engine.
    static constexpr std::int64_t kMaxTableTeeth = 2000;

    explicit SearchRun(SearchRunInputs inputs);
    // A run that stop ends: its owner's one stop request, shared with the
    // work before and after the run.
    SearchRun(SearchRunInputs inputs, CancelSignal& stop);
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

    // Runs the search, reporting through reports. A cancel request ends it once
    // the sets of the current (a, b, c) have been reported, as a poll ends the
    // window's search; a request made before the run ends it before its first a.
    SearchRunResult Run(SearchReports& reports);

    // Stops the run from any thread, or from a signal handler.
    CancelSignal& Cancel() noexcept { return m_cancel; }

private:
    SearchRunResult RunThroughEngine(SearchReports& reports);
    SearchRunResult RunThroughTable(SearchReports& reports, const std::vector<std::int32_t>& teeth);

    SearchRunInputs m_inputs;
    CancelSignal m_ownCancel;
    CancelSignal& m_cancel;
};
