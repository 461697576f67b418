/*
 * Builds the text chart: title, inputs line, a cancelled line when stopped, a blank line, then the
 * headed table with '-' where a row has no set.
 */
#include "chart_cells.h"
#include "chart_writers.h"
#include "grouped_table.h"

std::string ChartTable(const ChartInputs& inputs, const Chart& chart, const ChartTexts& texts, char decimalPoint)
{
    const bool withClearance = inputs.clearance.has_value();
    const ChartCellStyle style{decimalPoint, texts.yes, "", "-", true};
    std::string text = std::string(texts.title) + "\n" + ChartInputsLine(inputs, texts, decimalPoint) + "\n";
    if (!chart.complete) text += std::string(texts.cancelled) + "\n";
    return text + "\n" + GroupedTableText(Headed(ChartGroupedTable(chart, style, withClearance), texts, withClearance, inputs.pairs));
}
