/*
 * Writes the chart as separated fields for programs: a grouped table with '.' points,
 * "true"/"false" and empty cells where a row has no set, under fixed English headings with one
 * column per mount count.
 */
#include "chart_cells.h"
#include "chart_writers.h"
#include "grouped_table.h"

std::string ChartDelimited(const ChartInputs& inputs, const Chart& chart, char separator)
{
    const ChartCellStyle style{'.', "true", "false", "", false};
    GroupedTable table = ChartGroupedTable(chart, style, inputs.clearance.has_value());
    const bool threePairs = inputs.pairs == 3;
    table.headings = {"M", "foundCount", "exactCount", "a", "b", "c", "d"};
    if (threePairs) table.headings.insert(table.headings.end(), {"e", "f"});
    table.headings.insert(table.headings.end(), {"i", "r", "exact"});
    if (inputs.clearance) table.headings.insert(table.headings.end(), {"x1", "y1", "x2", "y2"});
    if (inputs.clearance && threePairs) table.headings.insert(table.headings.end(), {"x3", "y3"});
    std::string text = GroupedTableDelimited(table, separator);
    // Not a row: no number stands where M does.
    if (!chart.complete) text += "cancelled\n";
    return text;
}
