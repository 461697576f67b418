#include "search_job.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "best_sets.h"
#include "blocking_primes.h"
#include "closest_sets.h"
#include "ratio_span.h"
#include "report.h"
#include "search_printers.h"
#include "search_run.h"
#include "set_listing.h"
#include "train_index.h"

namespace {

// What every listing starts with, its heading already written: the printer,
// the inputs with the places as the search clamps them and the target ratio it
// will use, the counts it may use and L / M held exactly.
struct Started {
    std::unique_ptr<ResultPrinter> printer;
    SearchParams run;
    GearInventory gears;
    std::optional<ExactRatio> exact;
};

Started Start(const SearchRequest& request, OutputFormat format, Language language, std::ostream& out)
{
    Started started{MakePrinter(format, out, language, ListingShape{request.pairs, request.closest}), request.search,
                    request.Inventory(), std::nullopt};
    started.run.decimalPlaces = ClampDecimalPlaces(started.run.decimalPlaces);
    started.run.targetRatio = TargetRatio(started.run.numeratorL, started.run.denominatorM);
    started.printer->Begin(started.run, started.gears);
    if (request.exactL && request.exactM) started.exact = ExactRatio::Of(*request.exactL, *request.exactM);
    return started;
}

struct Listed {
    SearchOutcome outcome = SearchOutcome::OUTCOME_FINISHED;
    std::int64_t found = 0;  // trains at few places pass 2^31
    std::int64_t exact = 0;
};

// What a listing of two pairs does with one run's reports: each set goes to the
// listing (and to the report's rows), rows so far go out at each a, and output
// that can no longer be written ends the run, as a stop request does.
class ListingReports final : public SearchReports {
public:
    ListingReports(SearchRun& run, SetListing& listing, std::ostream& out, SearchWatch* watch, MemoryTable* keptRows)
        : m_run(run), m_listing(listing), m_out(out), m_watch(watch), m_keptRows(keptRows)
    {
    }

    // The run ends once this many sets have been printed (a run that prints what
    // an earlier one measured).
    void StopAfterPrinting(std::int64_t count) { m_printLimit = count; }

    void ReportProgress(double a) override
    {
        // Rows so far go out first, both so that they stream and so that a
        // progress line is drawn after them on a shared terminal.
        m_out.flush();
        StopIfOutputFailed();
        if (m_watch != nullptr) m_watch->Progress(static_cast<std::int32_t>(a));
    }

    void ReportFound(const GearSet& set) override
    {
        // The report reads the rows back as the window's Save reads its list view.
        if (m_keptRows != nullptr) TableRowWriter(*m_keptRows).WriteRow(m_keptRows->RowCount(), set);
        if (m_watch != nullptr) m_watch->Accepted(set);
        m_listing.Take(set);
        StopIfOutputFailed();
        if (m_printLimit && m_listing.PrintedCount() >= *m_printLimit) m_run.Cancel().Request();
    }

private:
    void StopIfOutputFailed()
    {
        if (m_out.bad()) m_run.Cancel().Request();
    }

    SearchRun& m_run;
    SetListing& m_listing;
    std::ostream& m_out;
    SearchWatch* m_watch;
    MemoryTable* m_keptRows;
    std::optional<std::int64_t> m_printLimit;
};

// The run of a request: over its range, or over the gears owned alone (the
// same sets, in the same order, as the window's search over their span keeps).
SearchRunInputs RunInputs(const SearchRequest& request, const GearInventory& gears)
{
    SearchRunInputs inputs;
    inputs.numeratorL = request.search.numeratorL;
    inputs.denominatorM = request.search.denominatorM;
    inputs.minTeeth = gears.Lowest();
    inputs.maxTeeth = gears.Highest();
    inputs.decimalPlaces = request.search.decimalPlaces;
    if (!gears.IsRange()) inputs.teeth = gears.DistinctTeeth();
    return inputs;
}

// Two pairs within the places, through the search run.
Listed ListSets(const SearchRequest& request, const Started& started, const SetAppraiser& appraiser,
                std::ostream& out, SearchWatch& watch, SearchEnd& end)
{
    ResultPrinter& printer = *started.printer;
    const GearInventory* owned = request.gears ? &started.gears : nullptr;
    const SearchRunInputs inputs = RunInputs(request, started.gears);
    MemoryTable* const keptRows = end.reportRows ? &*end.reportRows : nullptr;
    SetListing listing(printer, appraiser, owned, request.order, request.best);
    SearchRunResult result;
    if (printer.NeedsLayout() && request.order == SetOrder::Search) {
        // The columns fit their widest cells, known only once every set is: a
        // first run measures the sets it would print, a second prints as many.
        class Measure final : public ResultPrinter {
        public:
            void Begin(const SearchParams&, const GearInventory&) override {}
            void Row(const RowCells&, const FoundSet& found) override { layout.Add(found.set); }
            void Row(const TrainCells&, const FoundTrain&) override {}  // sets only
            bool NeedsCells() const override { return false; }
            void End(SearchOutcome, const SearchSummary&) override {}
            TableLayout layout;
        } measure;
        SetListing measured(measure, appraiser, owned, request.order, request.best);
        {
            SearchRun run(inputs, watch.Stop());
            ListingReports reports(run, measured, out, &watch, keptRows);
            result = run.Run(reports);
        }
        watch.Searched();
        printer.SetLayout(measure.layout);
        if (measure.layout.rows > 0) {
            SearchRun run(inputs);
            ListingReports reports(run, listing, out, nullptr, nullptr);
            reports.StopAfterPrinting(measure.layout.rows);
            run.Run(reports);
        }
    } else {
        SearchRun run(inputs, watch.Stop());
        ListingReports reports(run, listing, out, &watch, keptRows);
        result = run.Run(reports);
        watch.Searched();
    }
    listing.Finish();
    // The report's parameters, as the window's search leaves them in its own.
    end.run.targetRatio = result.targetRatio;
    end.run.decimalPlaces = result.decimalPlaces;
    return Listed{result.outcome, listing.FoundCount(), listing.ExactCount()};
}

// The sets as printed: numbered, each with its row cells when the printer needs them.
class Printing {
public:
    explicit Printing(ResultPrinter& printer) : m_printer(printer) {}

    bool NeedsLayout() const { return m_printer.NeedsLayout(); }
    void SetLayout(const TableLayout& layout) { m_printer.SetLayout(layout); }
    // The layout of sets all known before the first is printed.
    template <class Found>
    void SetLayoutOf(const std::vector<Found>& sets)
    {
        if (!m_printer.NeedsLayout()) return;
        TableLayout layout;
        for (const Found& found : sets) layout.Add(found.set);
        m_printer.SetLayout(layout);
    }

    void Print(const FoundSet& found)
    {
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
    int m_printed = 0;
};

double DeviationOf(const FoundTrain& found)
{
    return std::fabs(TrainRatio(found.set) - found.set.targetRatio);
}

bool InOrderOfSearch(const FoundSet& x, const FoundSet& y)
{
    return InSearchOrder(x.set, y.set);
}
bool InOrderOfSearch(const FoundTrain& x, const FoundTrain& y)
{
    return InTrainSearchOrder(x.set, y.set);
}

// The walk goes on while nobody asked to stop and the output can be written.
KeepGoing WhileWanted(std::ostream& out, const SearchWatch& watch)
{
    return [&out, &watch] {
        out.flush();
        return !watch.Stop().Requested() && !out.bad();
    };
}

SearchOutcome OutcomeOf(bool complete)
{
    return complete ? SearchOutcome::OUTCOME_FINISHED : SearchOutcome::OUTCOME_CANCELLED;
}

// Every three-pair train within the places, in the search's order or by deviation.
Listed ListTrains(const SearchRequest& request, const Started& started, const SetAppraiser& appraiser,
                  std::ostream& out, const SearchWatch& watch, Printing& printing)
{
    Listed listed;
    const double target = started.run.targetRatio;
    std::optional<BestTrains> best;
    if (request.best) best.emplace(*request.best);
    std::vector<FoundTrain> held;
    // Its tables take seconds at the most counts: a stop request stops their building too.
    const TrainIndex index(started.gears, WhileWanted(out, watch));
    const double tolerance = ToleranceForPlaces(started.run.decimalPlaces);
    if (printing.NeedsLayout() && request.order == SetOrder::Search) {
        // The columns fit their widest cells, known only once every train is: a
        // first walk measures the trains, a second prints them.
        TableLayout layout;
        const bool measured = index.ForEachAcceptedTrain(
            target, tolerance,
            [&](const ThreePairTrain& train, double) {
                std::optional<TrainMounting> mount;
                if (appraiser.Mountable(train, mount)) layout.Add(train);
            },
            WhileWanted(out, watch));
        printing.SetLayout(layout);
        if (!measured) {
            listed.outcome = OutcomeOf(false);
            return listed;
        }
    }
    const bool complete = index.ForEachAcceptedTrain(
        target, tolerance,
        [&](const ThreePairTrain& train, double ratio) {
            std::optional<TrainMounting> mount;
            if (!appraiser.Mountable(train, mount)) return;
            const bool exact = appraiser.IsExact(train);
            ++listed.found;
            listed.exact += exact ? 1 : 0;
            if (request.order == SetOrder::Search)
                printing.Print(FoundTrain{train, exact, mount});
            else if (best)
                best->Offer(train, std::fabs(ratio - target), exact, mount);
            else
                held.push_back(FoundTrain{train, exact, mount});
        },
        WhileWanted(out, watch));
    listed.outcome = OutcomeOf(complete);
    if (best) held = best->InOrder();
    // They came in the search's order, which equal deviations keep.
    std::stable_sort(held.begin(), held.end(),
                     [](const FoundTrain& x, const FoundTrain& y) { return DeviationOf(x) < DeviationOf(y); });
    if (request.order != SetOrder::Search) printing.SetLayoutOf(held);
    for (const FoundTrain& found : held) printing.Print(found);
    return listed;
}

// The closest sets, by deviation or in the search's order.
template <class Found>
Listed ListClosest(const SearchRequest& request, Closest<Found> closest, Printing& printing)
{
    Listed listed;
    listed.outcome = OutcomeOf(closest.complete);
    if (request.order == SetOrder::Search)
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

Listed ListIndexed(const SearchRequest& request, const Started& started, const SetAppraiser& appraiser,
                   std::ostream& out, const SearchWatch& watch)
{
    Printing printing(*started.printer);
    const double target = started.run.targetRatio;
    if (!request.closest) return ListTrains(request, started, appraiser, out, watch, printing);
    if (request.pairs == 3)
        return ListClosest(request,
                           ClosestTrains(TrainIndex(started.gears, WhileWanted(out, watch)), started.gears, target,
                                         *request.closest, appraiser, WhileWanted(out, watch)),
                           printing);
    return ListClosest(request,
                       ClosestSets(RatioIndex(started.gears), started.gears, target, *request.closest, appraiser,
                                   WhileWanted(out, watch)),
                       printing);
}

// When the pairs were asked for and no set was found because no set of that
// size can come near the target at all, the printer is given the ratios the
// gears make.
void TellIfOutOfReach(const SearchRequest& request, const Started& started, std::int64_t found)
{
    if (found > 0 || request.closest || !request.pairsGiven) return;
    const std::optional<RatioSpan> span = RatioSpanOf(started.gears, request.pairs);
    if (span && !SpanReaches(*span, started.run.targetRatio, ToleranceForPlaces(started.run.decimalPlaces)))
        started.printer->TellOutOfReach(*span);
}

}  // namespace

SearchEnd RunSearch(const SearchRequest& request, OutputFormat format, Language language, std::ostream& out,
                    SearchWatch& watch, bool keepReportRows)
{
    const Started started = Start(request, format, language, out);
    const SetAppraiser appraiser(started.exact, request.clearance);
    SearchEnd end;
    end.run = started.run;
    const bool indexed = request.pairs == 3 || request.closest;
    if (keepReportRows && !indexed) end.reportRows.emplace();
    const Listed listed = indexed ? ListIndexed(request, started, appraiser, out, watch)
                                  : ListSets(request, started, appraiser, out, watch, end);
    end.outcome = listed.outcome;
    TellIfOutOfReach(request, started, listed.found);
    ExactBlocking blocking;
    if (started.exact) blocking = WhatBlocksExactSets(*started.exact, started.gears);
    started.printer->End(listed.outcome, SearchSummary{listed.found, listed.exact, std::move(blocking.primes),
                                                       std::move(blocking.unfactored)});
    return end;
}

std::string SearchReport(const SearchRequest& request, const SearchEnd& end, Language language)
{
    // A report holds every row in memory, so its count never nears 2^31.
    SearchParams params = request.search;
    params.targetRatio = end.run.targetRatio;
    params.decimalPlaces = end.run.decimalPlaces;
    params.foundCount = end.reportRows->RowCount();
    return BuildReport(params, language, *end.reportRows);
}
