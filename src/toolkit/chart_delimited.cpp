#include "chart_cells.h"
#include "chart_writers.h"
#include "grouped_table.h"

std::string ChartDelimited(const ChartInputs& inputs, const Chart& chart, char separator)
{
    const ChartCellStyle style{'.', "true", "false", "", false};
    GroupedTable table = ChartGroupedTable(chart, style, inputs.clearance.has_value());
    table.headings = {"M", "foundCount", "exactCount", "a", "b", "c", "d", "i", "r", "exact"};
    if (inputs.clearance) table.headings.insert(table.headings.end(), {"x1", "y1", "x2", "y2"});
    std::string text = GroupedTableDelimited(table, separator);
    // Not a row: no number stands where M does.
    if (!chart.complete) text += "cancelled\n";
    return text;
}
