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
#include "search_worker.h"
#include "set_listing.h"
#include "worker_search.h"

namespace {

class CommandListener final : public SearchListener {
public:
    CommandListener(SetListing& listing, const CommandStreams& streams, const SearchParams& run,
                    MemoryTable* keptRows, const std::function<void()>& afterEachSet)
        : m_listing(listing), m_out(streams.out), m_keptRows(keptRows), m_afterEachSet(afterEachSet)
    {
        if (streams.showProgress) m_progress.emplace(streams.err, run.minTeeth, run.maxTeeth);
    }

    void Progress(std::int64_t a) override
    {
        // Rows so far go out first, both so that they stream and so that the
        // progress line is drawn after them on a shared terminal.
        m_out.flush();
        StopIfOutputFailed();
        if (m_progress) m_progress->Update(a, std::chrono::steady_clock::now() - m_start);
    }

    void Found(int rowIndex, const GearSet& set) override
    {
        if (m_progress) m_progress->Clear();
        // The report reads the rows back as the window's Save reads its list view.
        if (m_keptRows != nullptr) TableRowWriter(*m_keptRows).WriteRow(rowIndex, set);
        m_listing.Take(set);
        StopIfOutputFailed();
        if (m_afterEachSet) m_afterEachSet();
    }

    void Finish()
    {
        if (m_progress) m_progress->Clear();
    }

private:
    // Nobody can see the sets any more: the search ends, as it does on Ctrl+C.
    void StopIfOutputFailed()
    {
        if (m_out.bad() && !m_stopped) {
            m_stopped = true;
            SearchWorkerThread::RequestCancel();
        }
    }

    SetListing& m_listing;
    std::ostream& m_out;
    MemoryTable* m_keptRows;
    const std::function<void()>& m_afterEachSet;
    std::optional<ProgressLine> m_progress;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    bool m_stopped = false;
};

int WriteReport(const std::string& path, Language language, const MemoryTable& rows, std::ostream& err)
{
    const FileReplaceOutcome outcome = ReplaceFileContents(path, BuildReport(g_params, language, rows));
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
                     const std::function<void()>& afterEachSet)
{
    const Language language = options.language.value_or(UserLanguage());
    const std::unique_ptr<ResultPrinter> printer = MakePrinter(options.format, streams.out, language);

    // The header goes out before the first set, so it shows the places and the
    // target ratio the search is about to use.
    SearchParams run = options.search;
    run.decimalPlaces = ClampDecimalPlaces(run.decimalPlaces);
    run.targetRatio = TargetRatio(run.numeratorL, run.denominatorM);
    const GearInventory gears = options.Inventory();
    printer->Begin(run, gears);

    std::optional<ExactRatio> exact;
    if (options.exactL && options.exactM) exact = ExactRatio::Of(*options.exactL, *options.exactM);
    const SetAppraiser appraiser(exact, options.clearance);
    // Over owned gears, the window's search runs over the span from the least to
    // the greatest count and keeps the sets the shop owns: the same sets as a
    // search over the owned counts alone, in the same order.
    SearchParams input = options.search;
    input.minTeeth = gears.Lowest();
    input.maxTeeth = gears.Highest();
    SetListing listing(*printer, appraiser, options.gears ? &gears : nullptr, options.order, options.best);
    std::optional<MemoryTable> keptRows;
    if (options.reportPath) keptRows.emplace();
    CommandListener listener(listing, streams, input, keptRows ? &*keptRows : nullptr, afterEachSet);
    const SearchOutcome outcome = RunWorkerSearch(input, listener);
    listener.Finish();
    listing.Finish();
    ExactBlocking blocking;
    if (exact) blocking = WhatBlocksExactSets(*exact, gears);
    printer->End(outcome, SearchSummary{listing.FoundCount(), listing.ExactCount(), std::move(blocking.primes),
                                        std::move(blocking.unfactored)});

    // Output that could not be written ends the command here, the report unwritten:
    // the caller says why (see FinishStandardOutput).
    streams.out.flush();
    if (streams.out.bad()) return kExitWriteError;

    const bool cancelled = outcome == SearchOutcome::OUTCOME_CANCELLED;
    if (cancelled) streams.err << "zembix-cli: cancelled; the sets listed are those found before\n";
    if (options.reportPath && WriteReport(*options.reportPath, language, *keptRows, streams.err) != kExitSuccess)
        return kExitReportFailed;
    // An interrupt after the search's end, while the report was written, say, is
    // still answered as one: the user asked to stop.
    const bool interrupted = InterruptReceived();
    if (interrupted && !cancelled)
        streams.err << "zembix-cli: interrupted after the search had ended; the sets listed are complete\n";
    return cancelled || interrupted ? kExitCancelled : kExitSuccess;
}
