#include "chart_cells.h"
#include "chart_writers.h"

std::string ChartDelimited(const ChartInputs& inputs, const Chart& chart, char separator)
{
    const bool withClearance = inputs.clearance.has_value();
    std::vector<std::string> headings{"M", "foundCount", "exactCount", "a", "b", "c", "d", "i", "r", "exact"};
    if (withClearance) headings.insert(headings.end(), {"x1", "y1", "x2", "y2"});
    const ChartCellStyle style{'.', "true", "false", "", false};
    std::string text;
    auto writeLine = [&](const std::vector<std::string>& cells) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) text += separator;
            text += cells[column];
        }
        text += '\n';
    };
    writeLine(headings);
    for (const ChartLine& line : ChartLines(chart)) writeLine(ChartLineCells(line, style, withClearance));
    // Not a row: no number stands where M does.
    if (!chart.complete) text += "cancelled\n";
    return text;
}
