/*
 * Turns a list of thread sizes into a thread chart and writes it for people and for programs.
 * BuildThreadChart makes one target t per size, then searches gear sets for all of them together.
 * Each writer reads inputs.sizes and the chart side by side, with row i belonging to size i. The
 * text and the printable page share Sheet and PeoplesTable. The delimited and JSON forms use '.'
 * and fixed English keys, and every form marks a stopped search.
 */
#include "thread_chart.h"

#include "fixed_decimal.h"
#include "gear_search.h"
#include "job_sheet_parts.h"
#include "json_sets.h"
#include "number_text.h"
#include "string_printf.h"

namespace {

// These short kind names are used in the delimited and JSON output. DiametralPitch falls out of
// the switch and returns "dp".
const char* KindName(ThreadKind kind)
{
    switch (kind) {
    case ThreadKind::Pitch: return "pitch";
    case ThreadKind::Tpi: return "tpi";
    case ThreadKind::Module: return "module";
    case ThreadKind::DiametralPitch: break;
    }
    return "dp";
}

std::string Number(const TypedNumber& number, char point)
{
    return ShortestNumber(number.value, point);
}

// A fixed ratio with denominator 1 shows as its numerator alone, e.g. "2" rather than "2/1";
// otherwise it shows as "3/4".
std::string FixedText(const ThreadDrive& drive, char point)
{
    const std::string numerator = Number(drive.fixedNumerator, point);
    return drive.fixedDenominator.value == 1.0 ? numerator : numerator + "/" + Number(drive.fixedDenominator, point);
}

// Joins the leadscrew, fixed ratio, starts, error length and search settings with "; ". A TPI
// leadscrew also shows its lead in mm.
std::string InputsLine(const ThreadChartInputs& inputs, const JobWords& words, char point)
{
    const Leadscrew& leadscrew = inputs.drive.leadscrew;
    const std::string lead = ShortestNumber(LeadscrewLead(leadscrew), point);
    const std::string screw = leadscrew.inTpi ? StringPrintf(words.text(JobWord::LeadscrewTpi),
                                                             Number(leadscrew.value, point).c_str(), lead.c_str())
                                              : StringPrintf(words.text(JobWord::LeadscrewMm), lead.c_str());
    return screw + "; " + StringPrintf(words.text(JobWord::FixedRatio), FixedText(inputs.drive, point).c_str()) + "; " +
           StringPrintf(words.text(JobWord::Starts), std::to_string(inputs.drive.starts).c_str()) + "; " +
           StringPrintf(words.text(JobWord::ErrorLength), ShortestNumber(inputs.length, point).c_str()) + "; " +
           JobSettingsLine(inputs.search, words, JobWord::ClosestPerThread);
}

// The lead cut and its error, as the line's extra cells.
constexpr std::size_t kCutCells = 2;

// A line with no set or train cuts nothing, so the cells are empty and JobLineCells fills the two
// extra places with the style's no-set mark. Otherwise the lead and the error each get six
// decimals.
std::vector<std::string> CutCells(const ThreadChartInputs& inputs, const ThreadSize& size, const ChartLine& line,
                                  char point)
{
    const std::optional<RealisedSet> realised = RealisedOf(line);
    if (!realised) return {};
    const ThreadCut cut = CutThread(size, inputs.drive, realised->ratio, realised->exact, inputs.length);
    return {JobNumber(cut.lead, 6, point), JobNumber(cut.error, 6, point)};
}

GroupedTable Table(const ThreadChartInputs& inputs, const ThreadChart& chart, const ChartCellStyle& style,
                   const std::function<std::vector<std::string>(std::size_t row)>& jobCells, std::size_t jobCellCount)
{
    const bool withClearance = inputs.search.clearance.has_value();
    GroupedTable table;
    // The group cells are the job's own cells plus the found and exact counts, which belong to the
    // whole row rather than to each set.
    table.groupCells = jobCellCount + 2;
    table.firstWordColumn = JobFirstWordCell(jobCellCount, kCutCells, inputs.search.pairs);
    for (const ChartLine& line : ChartLines(chart.chart)) {
        // The line points into the chart's rows, so its offset from the first row is the row
        // index. That index picks both the size and the job cells.
        const std::size_t row = static_cast<std::size_t>(line.row - chart.chart.rows.data());
        table.lines.push_back(GroupedTable::Line{
            JobLineCells(line, style, withClearance, jobCells(row),
                         CutCells(inputs, inputs.sizes[row], line, style.decimalPoint), kCutCells),
            line.firstOfRow, std::max<std::size_t>(line.row->ListedCount(), 1)});
    }
    return table;
}

GroupedTable PeoplesTable(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words,
                          const ChartCellStyle& style)
{
    const char point = style.decimalPoint;
    // People see the thread label and t to 11 decimals. The callback is called once per line with
    // that line's row.
    GroupedTable table = Table(inputs, chart, style, [&](std::size_t row) {
        return std::vector<std::string>{ThreadLabel(inputs.sizes[row], words, point),
                                        FormatFixed(chart.targets[row].ratio, 11, std::string(1, point))};
    }, 2);
    table.headings = {words.text(JobWord::ThreadHeading), "t", words.chart.setsHeading, words.chart.exactHeading};
    AppendSetHeadings(table.headings, inputs.search.pairs);
    // The headings follow the cells' order: the job's two, the counts, the set's counts, i and r,
    // the lead cut and its error, the exact mark, and then the mounting when clearance is
    // searched.
    table.headings.insert(table.headings.end(), {"i", "r", words.text(JobWord::LeadCutHeading),
                                                 words.text(JobWord::LeadErrorHeading), words.text(JobWord::ExactSetHeading)});
    if (inputs.search.clearance) table.headings.push_back(words.chart.mountHeading);
    return table;
}

// One line per thread: t as a fraction, and why no set is exact.
std::vector<std::string> Notes(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words,
                               char point)
{
    std::vector<std::string> notes;
    // The loop runs over the chart's rows rather than the sizes, so a stopped chart gets notes
    // only for the threads it reached.
    for (std::size_t row = 0; row < chart.chart.rows.size(); ++row) {
        std::string note;
        const std::string fraction = FractionText(chart.targets[row]);
        if (!fraction.empty()) note = "t = " + fraction;
        const std::string reason = NoExactReason(chart.targets[row], chart.chart.rows[row], inputs.search.inventory, words);
        // When both parts are present the note reads as the fraction, then "; ", then the reason.
        // With one part there is no separator, and with neither the thread gets no note.
        if (!reason.empty()) note += (note.empty() ? "" : "; ") + reason;
        if (!note.empty()) notes.push_back(ThreadLabel(inputs.sizes[row], words, point) + ": " + note);
    }
    return notes;
}

JobSheet Sheet(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words, char point)
{
    // When the search did not finish, the sheet uses ThreadsCancelled to say it was stopped.
    return JobSheet{JobWord::ThreadTitle, InputsLine(inputs, words, point), chart.chart.complete, JobWord::ThreadsCancelled,
                    Notes(inputs, chart, words, point)};
}

}  // namespace

ThreadChart BuildThreadChart(const ThreadChartInputs& inputs, const ChartProgress& progress)
{
    ThreadChart chart;
    // Every size's target is built first, because the search takes all targets at once, along with
    // the caller's progress.
    for (const ThreadSize& size : inputs.sizes) chart.targets.push_back(ThreadTarget(size, inputs.drive));
    chart.chart = FindJobSets(inputs.search, chart.targets, progress);
    return chart;
}

std::string ThreadLabel(const ThreadSize& size, const JobWords& words, char decimalPoint)
{
    const std::string value = Number(size.value, decimalPoint);
    switch (size.kind) {
    case ThreadKind::Pitch: return value + " mm";
    case ThreadKind::Tpi: return StringPrintf(words.text(JobWord::TpiLabel), value.c_str());
    case ThreadKind::Module: return "m " + value;
    case ThreadKind::DiametralPitch: break;
    }
    return "DP " + value;
}

std::string ThreadChartText(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words,
                            char decimalPoint)
{
    return JobSheetText(Sheet(inputs, chart, words, decimalPoint),
                        PeoplesTable(inputs, chart, words, JobTextStyle(words, decimalPoint)), words);
}

std::string ThreadChartDelimited(const ThreadChartInputs& inputs, const ThreadChart& chart, char separator)
{
    // The style is fixed rather than taken from a language, with '.' as the decimal point, so the
    // output reads the same in every locale.
    const ChartCellStyle style{'.', "true", "false", "", false};
    GroupedTable table = Table(inputs, chart, style, [&](std::size_t row) {
        // Programs get three job cells, the kind, the size and t, in place of the people's label.
        return std::vector<std::string>{KindName(inputs.sizes[row].kind), Number(inputs.sizes[row].value, '.'),
                                        FormatFixed(chart.targets[row].ratio, 11, ".")};
    }, 3);
    table.headings = {"thread", "size", "targetRatio", "foundCount", "exactCount"};
    AppendSetHeadings(table.headings, inputs.search.pairs);
    table.headings.insert(table.headings.end(), {"i", "r", "leadCut", "leadError", "exact"});
    // Programs get the mounting's separate cells, x1 to y2 or y3, rather than one mounting column.
    if (inputs.search.clearance) AppendMountHeadings(table.headings, inputs.search.pairs);
    // As the chart's: not a row, no thread stands where a kind does.
    return GroupedTableDelimited(table, separator) + (chart.chart.complete ? "" : "cancelled\n");
}

std::string ThreadChartJson(const ThreadChartInputs& inputs, const ThreadChart& chart)
{
    // The JSON is built by hand in a fixed key order. Each row sits on its own line, and only the
    // first row has no leading comma.
    std::string text = "{\"leadscrewLead\":";
    AppendJsonNumber(text, LeadscrewLead(inputs.drive.leadscrew));
    text += ",\"fixedRatio\":";
    // The fixed ratio is given as its quotient, e.g. 3 over 4 gives 0.75.
    AppendJsonNumber(text, inputs.drive.fixedNumerator.value / inputs.drive.fixedDenominator.value);
    text += ",\"starts\":" + std::to_string(inputs.drive.starts) + ",\"length\":";
    AppendJsonNumber(text, inputs.length);
    AppendJsonJobSettings(text, inputs.search);
    text += ",\"rows\":[\n";
    for (std::size_t row = 0; row < chart.chart.rows.size(); ++row) {
        const ThreadSize& size = inputs.sizes[row];
        const ChartRow& sets = chart.chart.rows[row];
        text += row == 0 ? "{\"thread\":\"" : ",{\"thread\":\"";
        text += KindName(size.kind);
        text += "\",\"size\":";
        AppendJsonNumber(text, size.value.value);
        text += ",\"lead\":";
        // This is the thread's lead in mm, with the starts included.
        AppendJsonNumber(text, ThreadLead(size, inputs.drive.starts));
        text += ",\"targetRatio\":";
        AppendJsonNumber(text, chart.targets[row].ratio);
        AppendJsonExactness(text, chart.targets[row], inputs.search.inventory);
        text += ",\"foundCount\":" + std::to_string(sets.foundCount) + ",\"exactCount\":" + std::to_string(sets.exactCount);
        text += ",\"best\":[";
        // For each best set, the lead it cuts and its error over the length, computed as in the
        // people's table.
        AppendJsonJobSets(text, sets, [&](const RealisedSet& realised) {
            const ThreadCut cut = CutThread(size, inputs.drive, realised.ratio, realised.exact, inputs.length);
            return JobSetNumbers{{"leadCut", cut.lead}, {"leadError", cut.error}};
        }, "");
        text += "]}\n";
    }
    // "outcome" lets a program tell whether rows are missing because the search was stopped.
    text += chart.chart.complete ? "],\"outcome\":\"finished\"}\n" : "],\"outcome\":\"cancelled\"}\n";
    return text;
}

std::string ThreadChartHtml(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words)
{
    return JobSheetHtml(Sheet(inputs, chart, words, words.chart.decimalPoint),
                        PeoplesTable(inputs, chart, words, JobHtmlStyle(words)), words);
}

// Gives a window the same table and notes that ThreadChartText prints.
GroupedTable ThreadChartPeoplesTable(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words,
                                     const ChartCellStyle& style)
{
    return PeoplesTable(inputs, chart, words, style);
}

std::vector<std::string> ThreadChartNotes(const ThreadChartInputs& inputs, const ThreadChart& chart,
                                          const JobWords& words, char decimalPoint)
{
    return Notes(inputs, chart, words, decimalPoint);
}
