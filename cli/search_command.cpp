#include "search_command.h"

#include <chrono>
#include <optional>

#include "blocking_primes.h"
#include "file_replace.h"
#include "interrupts.h"
#include "memory_table.h"
#include "progress_line.h"
#include "report.h"
#include "report_language.h"
#include "search_run.h"
#include "set_listing.h"

namespace {

// What the command does with one run's reports: each set goes to the listing
// (and to the report's rows), rows so far go out at each a, and output that can
// no longer be written ends the run, as Ctrl+C does.
class CommandReports final : public SearchReports {
public:
    CommandReports(SearchRun& run, SetListing& listing, std::ostream& out, MemoryTable* keptRows,
                   ProgressLine* progress, const std::function<void(CancelSignal&)>& afterEachSet)
        : m_run(run), m_listing(listing), m_out(out), m_keptRows(keptRows), m_progress(progress),
          m_afterEachSet(afterEachSet)
    {
    }

    // The run ends once this many sets have been printed (a run that prints what
    // an earlier one measured).
    void StopAfterPrinting(std::int64_t count) { m_printLimit = count; }

    void ReportProgress(double a) override
    {
        // Rows so far go out first, both so that they stream and so that the
        // progress line is drawn after them on a shared terminal.
        m_out.flush();
        StopIfOutputFailed();
        if (m_progress) m_progress->Update(static_cast<std::int64_t>(a), std::chrono::steady_clock::now() - m_start);
    }

    void ReportFound(const GearSet& set) override
    {
        if (m_progress) m_progress->Clear();
        // The report reads the rows back as the window's Save reads its list view.
        if (m_keptRows != nullptr) TableRowWriter(*m_keptRows).WriteRow(m_keptRows->RowCount(), set);
        m_listing.Take(set);
        StopIfOutputFailed();
        if (m_printLimit && m_listing.PrintedCount() >= *m_printLimit) m_run.Cancel().Request();
        if (m_afterEachSet) m_afterEachSet(m_run.Cancel());
    }

private:
    void StopIfOutputFailed()
    {
        if (m_out.bad()) m_run.Cancel().Request();
    }

    SearchRun& m_run;
    SetListing& m_listing;
    std::ostream& m_out;
    MemoryTable* m_keptRows;
    ProgressLine* m_progress;
    const std::function<void(CancelSignal&)> m_afterEachSet;
    std::optional<std::int64_t> m_printLimit;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// The run of options: over --min to --max, or over the gears owned alone (the
// same sets, in the same order, as the window's search over their span keeps).
SearchRunInputs RunInputs(const CliOptions& options, const GearInventory& gears)
{
    SearchRunInputs inputs;
    inputs.numeratorL = options.search.numeratorL;
    inputs.denominatorM = options.search.denominatorM;
    inputs.minTeeth = gears.Lowest();
    inputs.maxTeeth = gears.Highest();
    inputs.decimalPlaces = options.search.decimalPlaces;
    if (!gears.IsRange()) inputs.teeth = gears.DistinctTeeth();
    return inputs;
}

// The report's parameters, as the window's search leaves them in its own. (A
// report holds every row in memory, so its count never nears 2^31.)
SearchParams ReportParams(const CliOptions& options, const SearchRunResult& result, const MemoryTable& rows)
{
    SearchParams params = options.search;
    params.targetRatio = result.targetRatio;
    params.decimalPlaces = result.decimalPlaces;
    params.foundCount = static_cast<std::int32_t>(rows.RowCount());
    return params;
}

int WriteReport(const std::string& path, const SearchParams& params, Language language, const MemoryTable& rows,
                std::ostream& err)
{
    const FileReplaceOutcome outcome = ReplaceFileContents(path, BuildReport(params, language, rows));
    switch (outcome.result) {
    case FileReplaceResult::Written:
        return kExitSuccess;
    case FileReplaceResult::CannotCreate:
        err << "zembix-cli: cannot create the report file '" << path
            << "' (missing folder, no permission, or not a regular file)\n";
        break;
    case FileReplaceResult::ReadOnly:
        err << "zembix-cli: the report file '" << path << "' is read-only; it was left as it was\n";
        break;
    case FileReplaceResult::WriteFailed:
        err << "zembix-cli: cannot write the report file '" << path << "' completely (" << outcome.cause
            << "); any earlier file of that name is unchanged\n";
        break;
    case FileReplaceResult::RenameFailed:
        err << "zembix-cli: cannot put the complete report file '" << path << "' in place (" << outcome.cause
            << "); any earlier file of that name is unchanged\n";
        break;
    }
    return kExitReportFailed;
}

}  // namespace

int RunSearchCommand(const CliOptions& options, const CommandStreams& streams,
                     const std::function<void(CancelSignal&)>& afterEachSet)
{
    const Language language = options.language.value_or(UserLanguage());
    const std::unique_ptr<ResultPrinter> printer = MakePrinter(options.format, streams.out, language);

    // The header goes out before the first set, so it shows the places and the
    // target ratio the search is about to use.
    SearchParams header = options.search;
    header.decimalPlaces = ClampDecimalPlaces(header.decimalPlaces);
    header.targetRatio = TargetRatio(header.numeratorL, header.denominatorM);
    const GearInventory gears = options.Inventory();
    printer->Begin(header, gears);

    std::optional<ExactRatio> exact;
    if (options.exactL && options.exactM) exact = ExactRatio::Of(*options.exactL, *options.exactM);
    const SetAppraiser appraiser(exact, options.clearance);
    const GearInventory* owned = options.gears ? &gears : nullptr;
    const SearchRunInputs inputs = RunInputs(options, gears);
    std::optional<MemoryTable> keptRows;
    if (options.reportPath) keptRows.emplace();
    std::optional<ProgressLine> progress;
    if (streams.showProgress) progress.emplace(streams.err, gears.Lowest(), gears.Highest());
    ProgressLine* const shownProgress = progress ? &*progress : nullptr;

    SetListing listing(*printer, appraiser, owned, options.order, options.best);
    SearchRunResult result;
    if (printer->NeedsLayout() && options.order == SetOrder::Search) {
        // The columns fit their widest cells, known only once every set is: a
        // first run measures the sets it would print, a second prints as many.
        class Measure final : public ResultPrinter {
        public:
            void Begin(const SearchParams&, const GearInventory&) override {}
            void Row(const RowCells&, const FoundSet& found) override { layout.Add(found.set); }
            bool NeedsCells() const override { return false; }
            void End(SearchOutcome, const SearchSummary&) override {}
            TableLayout layout;
        } measure;
        SetListing measured(measure, appraiser, owned, options.order, options.best);
        {
            SearchRun run(inputs);
            const CancelOnInterrupt interrupts(run.Cancel());
            CommandReports reports(run, measured, streams.out, keptRows ? &*keptRows : nullptr, shownProgress, afterEachSet);
            result = run.Run(reports);
        }
        if (progress) progress->Clear();
        printer->SetLayout(measure.layout);
        if (measure.layout.rows > 0) {
            SearchRun run(inputs);
            CommandReports reports(run, listing, streams.out, nullptr, nullptr, {});
            reports.StopAfterPrinting(measure.layout.rows);
            run.Run(reports);
        }
    } else {
        SearchRun run(inputs);
        const CancelOnInterrupt interrupts(run.Cancel());
        CommandReports reports(run, listing, streams.out, keptRows ? &*keptRows : nullptr, shownProgress, afterEachSet);
        result = run.Run(reports);
        if (progress) progress->Clear();
    }
    listing.Finish();
    ExactBlocking blocking;
    if (exact) blocking = WhatBlocksExactSets(*exact, gears);
    printer->End(result.outcome, SearchSummary{listing.FoundCount(), listing.ExactCount(), std::move(blocking.primes),
                                        std::move(blocking.unfactored)});

    // Output that could not be written ends the command here, the report unwritten:
    // the caller says why (see FinishStandardOutput).
    streams.out.flush();
    if (streams.out.bad()) return kExitWriteError;

    const bool cancelled = result.outcome == SearchOutcome::OUTCOME_CANCELLED;
    if (cancelled) streams.err << "zembix-cli: cancelled; the sets listed are those found before\n";
    if (options.reportPath &&
        WriteReport(*options.reportPath, ReportParams(options, result, *keptRows), language, *keptRows, streams.err) !=
            kExitSuccess)
        return kExitReportFailed;
    // An interrupt after the search's end, while the report was written, say, is
    // still answered as one: the user asked to stop.
    const bool interrupted = InterruptReceived();
    if (interrupted && !cancelled)
        streams.err << "zembix-cli: interrupted after the search had ended; the sets listed are complete\n";
    return cancelled || interrupted ? kExitCancelled : kExitSuccess;
}
