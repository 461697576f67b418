/*
 * Builds and writes the chart of differential-train sets for one helical gear. BuildHelixChart
 * turns the job into a single target and runs the shared job search, which gives a chart with one
 * row; every writer then takes the inputs and that built chart together. Table lays out one
 * grouped line per chart line, adding the cut cells that CutHelix gives for each set's realised
 * ratio. The table for people adds worded headings and a degrees-minutes-seconds column, while the
 * delimited and JSON writers use fixed field names. Sheet gathers the title, the inputs line,
 * completion and the notes for the text and HTML pages.
 */
#include "helix_chart.h"

#include <cmath>
#include <cstdio>

#include "fixed_decimal.h"
#include "gear_search.h"
#include "job_sheet_parts.h"
#include "json_sets.h"
#include "number_text.h"
#include "string_printf.h"

namespace {

std::string InputsLine(const HelixChartInputs& inputs, const JobWords& words, char point)
{
    const HelixJob& job = inputs.job;
    // The degrees to six places, without the zeros after the last digit.
    std::string degrees = FormatFixed(job.angle.degrees, 6, std::string(1, point));
    degrees.erase(degrees.find_last_not_of('0') + 1);
    if (degrees.back() == point) degrees.pop_back();
    std::string line = StringPrintf(words.text(JobWord::HelixInputs), ShortestNumber(job.constant.value, point).c_str(),
                                    ShortestNumber(job.normalModule.value, point).c_str(), degrees.c_str(),
                                    DegreesMinutesSeconds(job.angle.degrees, point).c_str()) +
                       "; " + StringPrintf(words.text(JobWord::Starts), std::to_string(job.starts).c_str());
    // The lead is shown only when a tooth count is given, because HelixLead needs Z.
    if (job.teeth) {
        const std::string lead = FormatFixed(HelixLead(*job.teeth, job.normalModule.value, job.angle.degrees), 6,
                                             std::string(1, point));
        line += "; " + StringPrintf(words.text(JobWord::HelixTeeth), std::to_string(*job.teeth).c_str(), lead.c_str());
    }
    return line + "; " + JobSettingsLine(inputs.search, words, JobWord::ClosestSets);
}

std::vector<std::string> CutCells(const HelixChartInputs& inputs, const ChartLine& line, char point, bool forPeople)
{
    // A line with no set gets no cut cells; JobLineCells then fills the gap with the style's
    // no-set text, using the extra count.
    const std::optional<RealisedSet> realised = RealisedOf(line);
    if (!realised) return {};
    // An exact set is passed as exact, so CutHelix reports the typed angle with zero error instead
    // of recomputing it through asin.
    const HelixCut cut = CutHelix(inputs.job, realised->ratio, realised->exact);
    std::vector<std::string> cells{JobNumber(cut.angle, 6, point)};
    // The degrees-minutes-seconds column exists only for people, which is why Table counts one
    // more extra cell when forPeople is set.
    if (forPeople) cells.push_back(DegreesMinutesSeconds(cut.angle, point));
    cells.push_back(JobNumber(cut.angleError, 2, point));
    if (inputs.job.teeth) {
        cells.push_back(JobNumber(*cut.leadCut, 6, point));
        cells.push_back(JobNumber(*cut.leadError, 6, point));
    }
    return cells;
}

GroupedTable Table(const HelixChartInputs& inputs, const HelixChart& chart, const ChartCellStyle& style, bool forPeople)
{
    // This must match the cells CutCells returns: angle, the optional DMS, and angle error, plus
    // lead cut and lead error with teeth. For people with teeth that is 3 + 2 = 5; for delimited
    // output without teeth it is 2.
    const std::size_t extra = (forPeople ? 3 : 2) + (inputs.job.teeth ? 2 : 0);
    GroupedTable table;
    // The first three cells are grouped, matching the three leading headings: target, sets found
    // and exact count.
    table.groupCells = 3;
    table.firstWordColumn = JobFirstWordCell(1, extra, inputs.search.pairs);
    // Each line spans at least one line of its row, so a row with no listed sets still shows up
    // once.
    for (const ChartLine& line : ChartLines(chart.chart))
        table.lines.push_back(GroupedTable::Line{
            JobLineCells(line, style, inputs.search.clearance.has_value(),
                         {FormatFixed(chart.target.ratio, 11, std::string(1, style.decimalPoint))},
                         CutCells(inputs, line, style.decimalPoint, forPeople), extra),
            line.firstOfRow, std::max<std::size_t>(line.row->ListedCount(), 1)});
    return table;
}

GroupedTable PeoplesTable(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words,
                          const ChartCellStyle& style)
{
    GroupedTable table = Table(inputs, chart, style, true);
    table.headings = {"t", words.chart.setsHeading, words.chart.exactHeading};
    AppendSetHeadings(table.headings, inputs.search.pairs);
    table.headings.insert(table.headings.end(), {"i", "r", words.text(JobWord::AngleHeading),
                                                 words.text(JobWord::AngleDmsHeading), words.text(JobWord::AngleErrorHeading)});
    if (inputs.job.teeth)
        table.headings.insert(table.headings.end(),
                              {words.text(JobWord::LeadCutHeading), words.text(JobWord::LeadErrorHeading)});
    table.headings.push_back(words.text(JobWord::ExactSetHeading));
    if (inputs.search.clearance) table.headings.push_back(words.chart.mountHeading);
    return table;
}

std::vector<std::string> Notes(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words)
{
    std::vector<std::string> notes;
    // At exactly 30° the target is a true fraction, so the note gives it in lowest terms.
    if (inputs.job.angle.exactlyThirty) notes.push_back(std::string(words.text(JobWord::HelixExact)) + ": t = " +
                                                        FractionText(chart.target));
    // The chart has a single row, so only row 0 can explain why no set is exact.
    if (!chart.chart.rows.empty()) {
        const std::string reason = NoExactReason(chart.target, chart.chart.rows[0], inputs.search.inventory, words);
        if (!reason.empty()) notes.push_back(reason);
    }
    return notes;
}

JobSheet Sheet(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words, char point)
{
    return JobSheet{JobWord::HelixTitle, InputsLine(inputs, words, point), chart.chart.complete, JobWord::HelixCancelled,
                    Notes(inputs, chart, words)};
}

}  // namespace

HelixChart BuildHelixChart(const HelixChartInputs& inputs, const ChartProgress& progress)
{
    HelixChart chart;
    chart.target = HelixTarget(inputs.job);
    chart.chart = FindJobSets(inputs.search, {chart.target}, progress);
    return chart;
}

std::string DegreesMinutesSeconds(double degrees, char decimalPoint)
{
    // A NaN angle, which CutHelix gives when the sine would pass 1, is shown as "-".
    if (!std::isfinite(degrees)) return "-";
    // Rounding to hundredths of a second before splitting lets a carry move up cleanly. For
    // example, 20.5° gives 7380000 hundredths, which is 20°, 180000 / 6000 = 30′ and 0.00″.
    const long long hundredths = std::llround(std::fabs(degrees) * 360000.0);
    // The sign is dropped here and written again in front, so each part is non-negative.
    const long long seconds = hundredths % 6000;
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld\u00b0%lld\u2032%lld%c%02lld\u2033", degrees < 0 ? "-" : "", hundredths / 360000,
                  hundredths % 360000 / 6000, seconds / 100, decimalPoint, seconds % 100);
    return text;
}

std::string HelixChartText(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words,
                           char decimalPoint)
{
    return JobSheetText(Sheet(inputs, chart, words, decimalPoint),
                        PeoplesTable(inputs, chart, words, JobTextStyle(words, decimalPoint)), words);
}

std::string HelixChartDelimited(const HelixChartInputs& inputs, const HelixChart& chart, char separator)
{
    // Machine-readable cells always use '.' and the words true and false, whatever the display
    // language.
    const ChartCellStyle style{'.', "true", "false", "", false};
    GroupedTable table = Table(inputs, chart, style, false);
    table.headings = {"targetRatio", "foundCount", "exactCount"};
    AppendSetHeadings(table.headings, inputs.search.pairs);
    table.headings.insert(table.headings.end(), {"i", "r", "helixAngle", "angleError"});
    if (inputs.job.teeth) table.headings.insert(table.headings.end(), {"leadCut", "leadError"});
    table.headings.push_back("exact");
    if (inputs.search.clearance) AppendMountHeadings(table.headings, inputs.search.pairs);
    // An unfinished search adds a final "cancelled" line after the table.
    return GroupedTableDelimited(table, separator) + (chart.chart.complete ? "" : "cancelled\n");
}

std::string HelixChartJson(const HelixChartInputs& inputs, const HelixChart& chart)
{
    const HelixJob& job = inputs.job;
    std::string text = "{\"differentialConstant\":";
    AppendJsonNumber(text, job.constant.value);
    text += ",\"normalModule\":";
    AppendJsonNumber(text, job.normalModule.value);
    text += ",\"helixAngle\":";
    AppendJsonNumber(text, job.angle.degrees);
    text += ",\"starts\":" + std::to_string(job.starts);
    text += ",\"teeth\":" + (job.teeth ? std::to_string(*job.teeth) : std::string("null"));
    text += ",\"lead\":";
    if (job.teeth) AppendJsonNumber(text, HelixLead(*job.teeth, job.normalModule.value, job.angle.degrees));
    else text += "null";
    AppendJsonJobSettings(text, inputs.search);
    text += ",\"targetRatio\":";
    AppendJsonNumber(text, chart.target.ratio);
    AppendJsonExactness(text, chart.target, inputs.search.inventory);
    // When the chart has no rows, a default-built row is written instead, so the counts and set
    // list stay well formed.
    const ChartRow empty;
    const ChartRow& row = chart.chart.rows.empty() ? empty : chart.chart.rows[0];
    text += ",\"foundCount\":" + std::to_string(row.foundCount) + ",\"exactCount\":" + std::to_string(row.exactCount);
    text += ",\"sets\":[\n";
    // Each set's JSON carries the same cut numbers that CutCells shows, worked out from its
    // realised ratio.
    AppendJsonJobSets(text, row, [&](const RealisedSet& realised) {
        const HelixCut cut = CutHelix(job, realised.ratio, realised.exact);
        JobSetNumbers numbers{{"helixAngle", cut.angle}, {"angleError", cut.angleError}};
        if (job.teeth) numbers.insert(numbers.end(), {{"leadCut", *cut.leadCut}, {"leadError", *cut.leadError}});
        return numbers;
    }, "\n");
    text += chart.chart.complete ? "],\"outcome\":\"finished\"}\n" : "],\"outcome\":\"cancelled\"}\n";
    return text;
}

std::string HelixChartHtml(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words)
{
    return JobSheetHtml(Sheet(inputs, chart, words, words.chart.decimalPoint),
                        PeoplesTable(inputs, chart, words, JobHtmlStyle(words)), words);
}

GroupedTable HelixChartPeoplesTable(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words,
                                    const ChartCellStyle& style)
{
    return PeoplesTable(inputs, chart, words, style);
}

std::vector<std::string> HelixChartNotes(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words)
{
    return Notes(inputs, chart, words);
}
