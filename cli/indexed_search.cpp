/*
 * Runs a search from prebuilt indexes instead of a general engine. RunIndexedSearchCommand starts
 * the listing, then takes one of two paths. The first lists every mountable train within the
 * tolerance (ListTrains over a TrainIndex). The second lists the closest sets (ListClosest over
 * ClosestTrains or ClosestSets). Every set goes through one Printing, which numbers the rows and
 * gives the printer a table layout when it asks for one. Each walk checks a KeepGoing from
 * WhileWanted, so an interrupt or a failed output stops it and marks the listing incomplete; the
 * command then reports reach, summary and blocking primes and picks the exit status.
 */
#include "indexed_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "best_sets.h"
#include "blocking_primes.h"
#include "closest_sets.h"
#include "interrupts.h"
#include "listing_start.h"
#include "ratio_span.h"
#include "train_index.h"

namespace {

// The sets as printed: numbered, each with its row cells when the printer needs them.
class Printing {
public:
    // Holds the printer by reference, so the printer must outlive this object.
    explicit Printing(ResultPrinter& printer) : m_printer(printer) {}

    bool NeedsLayout() const { return m_printer.NeedsLayout(); }
    void SetLayout(const TableLayout& layout) { m_printer.SetLayout(layout); }
    // The layout of sets all known before the first is printed.
    template <class Found>
    void SetLayoutOf(const std::vector<Found>& sets)
    {
        // Printers without a table layout skip the pass over the sets.
        if (!m_printer.NeedsLayout()) return;
        TableLayout layout;
        for (const Found& found : sets) layout.Add(found.set);
        m_printer.SetLayout(layout);
    }

    void Print(const FoundSet& found)
    {
        // Cells are formatted only for printers that use them. The row number is the count before
        // this row, so the first row gets 0.
        m_printer.Row(m_printer.NeedsCells() ? FormatRowCells(m_printed, found.set) : RowCells{}, found);
        ++m_printed;
    }
    void Print(const FoundTrain& found)
    {
        m_printer.Row(m_printer.NeedsCells() ? FormatTrainRowCells(m_printed, found.set) : TrainCells{}, found);
        ++m_printed;
    }

private:
    ResultPrinter& m_printer;
    // Rows printed so far; each Print adds one, whatever kind of set it was.
    int m_printed = 0;
};

// The train's own distance from its target, e.g. ratio 1.2502 against target 1.25 gives 0.0002;
// ListTrains sorts by it.
double DeviationOf(const FoundTrain& found)
{
    return std::fabs(TrainRatio(found.set) - found.set.targetRatio);
}

// One overload per kind of set, so the ListClosest template picks the search-order comparison by
// its Found type.
bool InOrderOfSearch(const FoundSet& x, const FoundSet& y)
{
    return InSearchOrder(x.set, y.set);
}
bool InOrderOfSearch(const FoundTrain& x, const FoundTrain& y)
{
    return InTrainSearchOrder(x.set, y.set);
}

// The walk goes on while nobody asked to stop and the output can be written.
KeepGoing WhileWanted(std::ostream& out)
{
    // Captures out by reference: the stream must outlive every walk given this check. The flush
    // pushes rows written so far out, so bad() reports a broken output during the walk rather than
    // at the end.
    return [&out] {
        out.flush();
        return !InterruptReceived() && !out.bad();
    };
}

struct Listed {
    std::int64_t found = 0;  // trains at few places pass 2^31
    // Mountable trains that are exact; always at most found.
    std::int64_t exact = 0;
    // Turns false once a walk was stopped before its end.
    bool complete = true;
};

// Every train within the tolerance, in the search's order or by deviation.
Listed ListTrains(const CliOptions& options, const GearInventory& gears, const SetAppraiser& appraiser, double target,
                  std::ostream& out, Printing& printing)
{
    Listed listed;
    std::optional<BestTrains> best;
    // With a best count, BestTrains keeps the trains offered to it and takes the place of the held
    // list.
    if (options.best) best.emplace(*options.best);
    std::vector<FoundTrain> held;
    // Its tables take seconds at the most counts: a Ctrl+C stops their building too.
    const TrainIndex index(gears, WhileWanted(out));
    // The decimal places are clamped before the tolerance is derived from them.
    const double tolerance = ToleranceForPlaces(ClampDecimalPlaces(options.search.decimalPlaces));
    // Only search order needs this two-walk pass: the other orders hold their trains first and lay
    // them out with SetLayoutOf.
    if (printing.NeedsLayout() && options.order == SetOrder::Search) {
        // The columns fit their widest cells, known only once every train is: a
        // first walk measures the trains, a second prints them.
        TableLayout layout;
        const bool measured = index.ForEachAcceptedTrain(
            target, tolerance,
            [&](const GearTrain& train, double) {
                std::optional<TrainMounting> mount;
                // The same mountability filter as the printing walk, so the layout measures
                // exactly the rows that get printed.
                if (appraiser.Mountable(train, mount)) layout.Add(train);
            },
            WhileWanted(out));
        printing.SetLayout(layout);
        // A stopped measuring walk prints nothing and returns found 0, marked incomplete.
        if (!measured) {
            listed.complete = false;
            return listed;
        }
    }
    listed.complete = index.ForEachAcceptedTrain(
        target, tolerance,
        [&](const GearTrain& train, double ratio) {
            std::optional<TrainMounting> mount;
            // Unmountable trains are neither counted nor printed.
            if (!appraiser.Mountable(train, mount)) return;
            const bool exact = appraiser.IsExact(train);
            ++listed.found;
            listed.exact += exact ? 1 : 0;
            // Search order prints each train as it comes; otherwise it goes to BestTrains when one
            // exists, else to held.
            if (options.order == SetOrder::Search)
                printing.Print(FoundTrain{train, exact, mount});
            else if (best)
                best->Offer(train, std::fabs(ratio - target), exact, mount);
            else
                held.push_back(FoundTrain{train, exact, mount});
        },
        WhileWanted(out));
    // Every train went to best, so held is empty until this line replaces it.
    if (best) held = best->InOrder();
    // They came in the search's order, which equal deviations keep.
    std::stable_sort(held.begin(), held.end(),
                     [](const FoundTrain& x, const FoundTrain& y) { return DeviationOf(x) < DeviationOf(y); });
    // In search order held is empty, and the layout was already set by the measuring walk.
    if (options.order != SetOrder::Search) printing.SetLayoutOf(held);
    for (const FoundTrain& found : held) printing.Print(found);
    return listed;
}

// The closest sets, by deviation or in the search's order.
template <class Found>
Listed ListClosest(const CliOptions& options, Closest<Found> closest, Printing& printing)
{
    // closest arrives by value, so sorting its sets changes only this copy.
    Listed listed;
    listed.complete = closest.complete;
    // Other orders keep the sets in the order the closest search returned them.
    if (options.order == SetOrder::Search)
        std::sort(closest.sets.begin(), closest.sets.end(),
                  [](const Found& x, const Found& y) { return InOrderOfSearch(x, y); });
    printing.SetLayoutOf(closest.sets);
    for (const Found& found : closest.sets) {
        ++listed.found;
        listed.exact += found.exact ? 1 : 0;
        printing.Print(found);
    }
    return listed;
}

}  // namespace

void TellIfOutOfReach(ResultPrinter& printer, const CliOptions& options, const SearchParams& run,
                      const GearInventory& gears, std::int64_t found)
{
    // Nothing to tell when something was found, with closest, or without an explicit pair count.
    if (found > 0 || options.closest || !options.pairsGiven) return;
    const std::optional<RatioSpan> span = RatioSpanOf(gears, options.pairs);
    // When no span can be worked out, nothing is told.
    if (span && !SpanReaches(*span, run.targetRatio, ToleranceForPlaces(run.decimalPlaces))) printer.TellOutOfReach(*span);
}

int RunIndexedSearchCommand(const CliOptions& options, const CommandStreams& streams)
{
    // StartListing supplies the printer, the run's parameters, the gear inventory and the exact
    // ratio if any; the references below point into started.
    const StartedListing started = StartListing(options, streams.out, ListingShape{options.pairs, options.closest});
    ResultPrinter* const printer = started.printer.get();
    const SearchParams& run = started.run;
    const GearInventory& gears = started.gears;
    const std::optional<ExactRatio>& exact = started.exact;
    const SetAppraiser appraiser(exact, options.clearance);
    Printing printing(*printer);
    Listed listed;
    // No closest count lists trains within the tolerance; otherwise three pairs use the train
    // index and any other count uses the ratio index.
    if (!options.closest)
        listed = ListTrains(options, gears, appraiser, run.targetRatio, streams.out, printing);
    else if (options.pairs == 3)
        listed = ListClosest(options,
                             ClosestTrains(TrainIndex(gears, WhileWanted(streams.out)), gears, run.targetRatio,
                                           *options.closest, appraiser, WhileWanted(streams.out)),
                             printing);
    else
        listed = ListClosest(options,
                             ClosestSets(RatioIndex(gears), gears, run.targetRatio, *options.closest, appraiser,
                                         WhileWanted(streams.out)),
                             printing);

    TellIfOutOfReach(*printer, options, run, gears, listed.found);
    const SearchOutcome outcome = listed.complete ? SearchOutcome::OUTCOME_FINISHED : SearchOutcome::OUTCOME_CANCELLED;
    ExactBlocking blocking;
    // Blocking primes are worked out only when an exact ratio exists; otherwise the summary gets
    // empty lists.
    if (exact) blocking = WhatBlocksExactSets(*exact, gears);
    printer->End(outcome, SearchSummary{listed.found, listed.exact, std::move(blocking.primes),
                                        std::move(blocking.unfactored)});

    streams.out.flush();
    // A failed write outranks a cancellation in the exit status.
    if (streams.out.bad()) return kExitWriteError;
    if (!listed.complete) {
        streams.err << "zembix-cli: cancelled; the sets listed are those found before\n";
        return kExitCancelled;
    }
    // An interrupt that came after the walks had finished still yields the cancelled status.
    return InterruptReceived() ? kExitCancelled : kExitSuccess;
}
