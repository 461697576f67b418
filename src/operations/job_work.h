#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "advice_sheet.h"
#include "gear_chart.h"
#include "grouped_table.h"
#include "helix_chart.h"
#include "job_format.h"
#include "language.h"
#include "thread_chart.h"

// A job's request, run and result, as every front end has it computed: the
// hobber's index chart, a thread chart, a helical gear, the gears to buy. Its
// inputs are read by the readers below; Run and the writers are the same for
// zembix-cli and the windows, so that both write the same bytes.

// The hobber's index chart, zembix-cli table: L per hob start times the starts
// over each M of the list.
struct IndexWork {
    ChartInputs inputs;   // L already times the starts, as the chart is made
    TypedNumber perStart;  // L as typed
    std::int64_t starts = 1;
    Chart chart;
};

struct ThreadWork {
    ThreadChartInputs inputs;
    ThreadChart chart;
};

struct HelixWork {
    HelixChartInputs inputs;
    HelixChart chart;
};

// The gears to buy for an index chart's or a thread chart's jobs, zembix-cli advise.
struct AdviceWork {
    AdviceInputs inputs;
    std::vector<double> denominators;  // an index chart's M, else none
    std::vector<ThreadSize> threads;   // a thread chart's sizes, else none
    Advice advice;
};

using JobWork = std::variant<IndexWork, ThreadWork, HelixWork, AdviceWork>;

// The jobs the work runs through, for its progress.
std::size_t WorkSteps(const JobWork& work);

// Runs the work on the calling thread; progress may stop it. An index chart
// hands each row to rowDone once it is whole; the other jobs' rows come whole.
void RunWork(JobWork& work, const ChartProgress& progress, const ChartRowDone& rowDone = {});

// The decimal places the work searches at, clamped as the search clamps them;
// none when it looks for the closest sets.
std::optional<std::int32_t> WorkPlaces(const JobWork& work);

// False when it was stopped before its end.
bool WorkComplete(const JobWork& work);

// The jobs done (all of them when it is complete).
std::size_t WorkDone(const JobWork& work);

// What zembix-cli's text shows of the work, in language with numbers written
// with point: the table, and the lines under it (why a job has no exact set).
struct WorkSheet {
    GroupedTable table;
    std::vector<std::string> notes;
};
WorkSheet PeoplesSheet(const JobWork& work, Language language, char point);

// The bytes zembix-cli writes for the work with --format csv and --format html
// (--lang language), with LF line ends.
// The work's result in format: for people in language with numbers written with
// point (the page to print has its language's own), for programs in English with '.'.
std::string WriteWork(const JobWork& work, OutputFormat format, Language language, char point);
// The window's saves: zembix-cli's --format csv and --format html.
std::string WorkCsv(const JobWork& work);
std::string WorkHtml(const JobWork& work, Language language);
