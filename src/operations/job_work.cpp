/*
 * Each operation on a JobWork goes to the matching alternative through std::visit and a set of
 * lambdas. The operations count the steps, run the job, give the decimal places, report
 * completeness and progress, and build the people's sheet or the written output. RunWork fills
 * each alternative's result (its chart or its advice), and every later query reads that result, so
 * calling them before RunWork reads empty results. WriteWork picks a writer by kind and format;
 * Html reaches its writer through each switch's break.
 */
#include "job_work.h"

#include <type_traits>

#include "chart_cells.h"
#include "chart_writers.h"
#include "gear_search.h"
#include "job_sheet_parts.h"
#include "job_target.h"
#include "job_texts.h"
#include "number_text.h"
#include "toolkit_texts.h"

namespace {

// Inherits the call operator of every lambda given, so one object can take any of the variant's
// alternatives; the deduction guide below lets the lambdas' types be inferred.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The index chart's notes: each M that can have no exact set, and why.
std::vector<std::string> IndexNotes(const IndexWork& work, const JobWords& words, char point)
{
    std::vector<std::string> notes;
    // Rows are counted from the chart, so a chart stopped early gets notes only for the rows it
    // has. Row i pairs with the i-th M of the inputs.
    for (std::size_t row = 0; row < work.chart.rows.size(); ++row) {
        const TypedNumber& m = work.inputs.denominators[row];
        const JobTarget target = IndexTarget(work.perStart, work.starts, m);
        const std::string reason = NoExactReason(target, work.chart.rows[row], work.inputs.inventory, words);
        // An empty reason means the row can have an exact set and gets no note; otherwise the note
        // reads "M 71: " followed by the reason.
        if (!reason.empty()) notes.push_back("M " + ShortestNumber(m.value, point) + ": " + reason);
    }
    return notes;
}

}  // namespace

std::size_t WorkSteps(const JobWork& work)
{
    // A helical gear counts as one step; the other kinds count their M values, thread sizes or
    // advice jobs.
    return std::visit(Overloaded{
                          [](const IndexWork& index) { return index.inputs.denominators.size(); },
                          [](const ThreadWork& thread) { return thread.inputs.sizes.size(); },
                          [](const HelixWork&) { return std::size_t{1}; },
                          [](const AdviceWork& advice) { return advice.inputs.jobs.size(); },
                      },
                      work);
}

void RunWork(JobWork& work, const ChartProgress& progress, const ChartRowDone& rowDone)
{
    std::visit(Overloaded{
                   [&](IndexWork& index) { index.chart = BuildChart(index.inputs, progress, rowDone); },
                   [&](ThreadWork& thread) { thread.chart = BuildThreadChart(thread.inputs, progress); },
                   [&](HelixWork& helix) { helix.chart = BuildHelixChart(helix.inputs, progress); },
                   [&](AdviceWork& advice) { advice.advice = AdviseGears(advice.inputs, progress); },
               },
               work);
}

std::optional<std::int32_t> WorkPlaces(const JobWork& work)
{
    const auto places = [](std::int32_t given, const std::optional<std::int32_t>& closest) {
        // Looking for the closest sets has no place count, so it gives none; otherwise the given
        // places are clamped as the search clamps them.
        return closest ? std::nullopt : std::optional<std::int32_t>(ClampDecimalPlaces(given));
    };
    return std::visit(Overloaded{
                          [&](const IndexWork& index) { return places(index.inputs.decimalPlaces, index.inputs.closest); },
                          [&](const ThreadWork& thread) {
                              return places(thread.inputs.search.decimalPlaces, thread.inputs.search.closest);
                          },
                          [&](const HelixWork& helix) {
                              return places(helix.inputs.search.decimalPlaces, helix.inputs.search.closest);
                          },
                          [&](const AdviceWork& advice) {
                              return places(advice.inputs.owned.decimalPlaces, advice.inputs.owned.closest);
                          },
                      },
                      work);
}

bool WorkComplete(const JobWork& work)
{
    return std::visit(Overloaded{
                          [](const IndexWork& index) { return index.chart.complete; },
                          [](const ThreadWork& thread) { return thread.chart.chart.complete; },
                          [](const HelixWork& helix) { return helix.chart.chart.complete; },
                          [](const AdviceWork& advice) { return advice.advice.complete; },
                      },
                      work);
}

std::size_t WorkDone(const JobWork& work)
{
    // For advice, progress is the number of best entries found so far.
    return std::visit(Overloaded{
                          [](const IndexWork& index) { return index.chart.rows.size(); },
                          [](const ThreadWork& thread) { return thread.chart.chart.rows.size(); },
                          [](const HelixWork& helix) { return helix.chart.chart.rows.size(); },
                          [](const AdviceWork& advice) { return advice.advice.best.size(); },
                      },
                      work);
}

WorkSheet PeoplesSheet(const JobWork& work, Language language, char point)
{
    const JobWords words = JobWordsIn(language);
    // One cell style, with the point and the language's yes word, serves every kind of job.
    const ChartCellStyle style{point, words.chart.yes, "", "-", true};
    return std::visit(Overloaded{
                          [&](const IndexWork& index) {
                              const bool mounting = index.inputs.clearance.has_value();
                              // Mounting columns and their headings appear only when the index
                              // inputs carry a clearance.
                              return WorkSheet{Headed(ChartGroupedTable(index.chart, style, mounting), words.chart, mounting,
                                                     index.inputs.pairs),
                                               IndexNotes(index, words, point)};
                          },
                          [&](const ThreadWork& thread) {
                              return WorkSheet{ThreadChartPeoplesTable(thread.inputs, thread.chart, words, style),
                                               ThreadChartNotes(thread.inputs, thread.chart, words, point)};
                          },
                          [&](const HelixWork& helix) {
                              return WorkSheet{HelixChartPeoplesTable(helix.inputs, helix.chart, words, style),
                                               HelixChartNotes(helix.inputs, helix.chart, words)};
                          },
                          [&](const AdviceWork& advice) {
                              const auto labels = AdviceJobLabels(advice.denominators, advice.threads, words, point);
                              WorkSheet sheet{AdvicePeoplesTable(advice.advice, labels, words),
                                              {AdviceOwnedLine(advice.inputs, advice.advice, words)}};
                              const std::string closing = AdviceClosing(advice.advice, words);
                              // The closing line is added to the notes only when it has text.
                              if (!closing.empty()) sheet.notes.push_back(closing);
                              return sheet;
                          },
                      },
                      work);
}

std::string WriteWork(const JobWork& work, OutputFormat format, Language language, char point)
{
    const JobWords words = JobWordsIn(language);
    // Tab for Tsv, comma otherwise; only the Tsv and Csv branches use it.
    const char separator = format == OutputFormat::Tsv ? '\t' : ',';
    const auto index = [&](const IndexWork& index) {
        const ChartTexts texts = ChartTextsFor(index.inputs, language);
        switch (format) {
        case OutputFormat::Table: return ChartTable(index.inputs, index.chart, texts, point);
        case OutputFormat::Tsv:
        case OutputFormat::Csv: return ChartDelimited(index.inputs, index.chart, separator);
        case OutputFormat::Json: return ChartJson(index.inputs, index.chart);
        // Html leaves the switch so that every enum path ends in a return of the same type.
        case OutputFormat::Html: break;
        }
        return ChartHtml(index.inputs, index.chart, texts);
    };
    const auto thread = [&](const ThreadWork& thread) {
        switch (format) {
        case OutputFormat::Table: return ThreadChartText(thread.inputs, thread.chart, words, point);
        case OutputFormat::Tsv:
        case OutputFormat::Csv: return ThreadChartDelimited(thread.inputs, thread.chart, separator);
        case OutputFormat::Json: return ThreadChartJson(thread.inputs, thread.chart);
        case OutputFormat::Html: break;
        }
        return ThreadChartHtml(thread.inputs, thread.chart, words);
    };
    const auto helix = [&](const HelixWork& helix) {
        switch (format) {
        case OutputFormat::Table: return HelixChartText(helix.inputs, helix.chart, words, point);
        case OutputFormat::Tsv:
        case OutputFormat::Csv: return HelixChartDelimited(helix.inputs, helix.chart, separator);
        case OutputFormat::Json: return HelixChartJson(helix.inputs, helix.chart);
        case OutputFormat::Html: break;
        }
        return HelixChartHtml(helix.inputs, helix.chart, words);
    };
    const auto advice = [&](const AdviceWork& advice) {
        // Each job as the reader of the format knows it: "M 71", "1.5 mm", "8 TPI";
        // for programs in English with '.'.
        const auto labels = [&](const JobWords& in, char decimalPoint) {
            return AdviceJobLabels(advice.denominators, advice.threads, in, decimalPoint);
        };
        switch (format) {
        case OutputFormat::Table: return AdviceText(advice.inputs, advice.advice, labels(words, point), words);
        case OutputFormat::Tsv:
        case OutputFormat::Csv:
            // Delimited and JSON advice labels are always in English with '.', so programs read
            // the same text under any language.
            return AdviceDelimited(advice.inputs, advice.advice, labels(JobWordsIn(Language::English), '.'), separator);
        case OutputFormat::Json: return AdviceJson(advice.inputs, advice.advice, labels(JobWordsIn(Language::English), '.'));
        case OutputFormat::Html: break;
        }
        // The printed page uses its language's own decimal point, not the point passed in.
        return AdviceHtml(advice.inputs, advice.advice, labels(words, words.chart.decimalPoint), words);
    };
    return std::visit(Overloaded{index, thread, helix, advice}, work);
}

std::string WorkCsv(const JobWork& work)
{
    // The fixed English and '.' make the window's save byte for byte the same as the command
    // line's CSV.
    return WriteWork(work, OutputFormat::Csv, Language::English, '.');
}

std::string WorkHtml(const JobWork& work, Language language)
{
    // None of the Html branches uses the point passed in, so the '.' here does not change the
    // page.
    return WriteWork(work, OutputFormat::Html, language, '.');
}
