#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "cancel_signal.h"
#include "gear_search.h"
#include "job_format.h"
#include "language.h"
#include "memory_table.h"
#include "search_request.h"

// What a front end is told while a search runs, beside the sets written, and
// its one stop request.
class SearchWatch {
public:
    explicit SearchWatch(CancelSignal& stop) : m_stop(stop) {}
    virtual ~SearchWatch() = default;
    SearchWatch(const SearchWatch&) = delete;
    SearchWatch& operator=(const SearchWatch&) = delete;

    // A two-pair search has reported the sets of a.
    virtual void Progress(std::int32_t /*a*/) {}
    // A set of two pairs the search accepted, before it is owned, mounted or
    // written: what a run stopped now has reached.
    virtual void Accepted(const GearSet& /*set*/) {}
    // The search has ended; what is left is written without it.
    virtual void Searched() {}

    // Set from any thread, or from a signal handler: the search ends once the
    // sets of the moment are reported.
    CancelSignal& Stop() const { return m_stop; }

private:
    CancelSignal& m_stop;
};

// How a search ended.
struct SearchEnd {
    SearchOutcome outcome = SearchOutcome::OUTCOME_FINISHED;
    // The search's inputs as it used them (the places clamped, the target ratio).
    SearchParams run;
    // Two pairs within the places, when the request asked for the report: the
    // rows as the window's list holds them.
    std::optional<MemoryTable> reportRows;
};

// Runs the search of request and writes its sets to out in format (the table
// in language, the numbers with the C locale's decimal point): the heading
// before the search, each set as it is confirmed (or, sorted by deviation,
// once all are known), then the count and what blocks an exact set. Two pairs
// within the places run through the search run, the three-pair trains and the
// closest sets through the indexes of the products; every way lists the same
// sets as the window in the same order, filtered and ordered as the request
// says. A stop request or an output that fails ends it.
SearchEnd RunSearch(const SearchRequest& request, OutputFormat format, Language language, std::ostream& out,
                    SearchWatch& watch, bool keepReportRows = false);

// The report of a search that kept its rows (two pairs within the places), in
// language: the window's bytes.
std::string SearchReport(const SearchRequest& request, const SearchEnd& end, Language language);
