#include "search_command.h"

#include <chrono>

#include "file_replace.h"
#include "interrupts.h"
#include "progress_line.h"
#include "report_language.h"
#include "search_job.h"

namespace {

// What the command shows while a search runs: the progress line on a terminal,
// cleared before each set and at the end, and the tests' look at each set.
class CommandWatch final : public SearchWatch {
public:
    CommandWatch(CancelSignal& stop, ProgressLine* progress, const std::function<void(CancelSignal&)>& afterEachSet)
        : SearchWatch(stop), m_progress(progress), m_afterEachSet(afterEachSet)
    {
    }

    void Progress(std::int32_t a) override
    {
        if (m_progress) m_progress->Update(a, std::chrono::steady_clock::now() - m_start);
    }

    void Accepted(const GearSet&) override
    {
        if (m_progress) m_progress->Clear();
        if (m_afterEachSet) m_afterEachSet(Stop());
    }

    void Searched() override
    {
        if (m_progress) m_progress->Clear();
    }

private:
    ProgressLine* m_progress;
    const std::function<void(CancelSignal&)>& m_afterEachSet;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

int WriteReport(const std::string& path, const std::string& bytes, std::ostream& err)
{
    const FileReplaceOutcome outcome = ReplaceFileContents(path, bytes);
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
    std::optional<ProgressLine> progress;
    if (streams.showProgress) {
        const GearInventory gears = options.Inventory();
        progress.emplace(streams.err, gears.Lowest(), gears.Highest());
    }
    CancelSignal stop;
    const CancelOnInterrupt interrupts(stop);
    CommandWatch watch(stop, progress ? &*progress : nullptr, afterEachSet);
    const SearchEnd end =
        RunSearch(options, options.format, language, streams.out, watch, options.reportPath.has_value());

    // Output that could not be written ends the command here, the report unwritten:
    // the caller says why (see FinishStandardOutput).
    streams.out.flush();
    if (streams.out.bad()) return kExitWriteError;

    const bool cancelled = end.outcome == SearchOutcome::OUTCOME_CANCELLED;
    if (cancelled) streams.err << "zembix-cli: cancelled; the sets listed are those found before\n";
    if (options.reportPath &&
        WriteReport(*options.reportPath, SearchReport(options, end, language), streams.err) != kExitSuccess)
        return kExitReportFailed;
    // An interrupt after the search's end, while the report was written, say, is
    // still answered as one: the user asked to stop.
    const bool interrupted = InterruptReceived();
    if (interrupted && !cancelled)
        streams.err << "zembix-cli: interrupted after the search had ended; the sets listed are complete\n";
    return cancelled || interrupted ? kExitCancelled : kExitSuccess;
}
