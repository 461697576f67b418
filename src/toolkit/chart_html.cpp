#include "chart_cells.h"
#include "chart_writers.h"
#include "grouped_table.h"

std::string ChartHtml(const ChartInputs& inputs, const Chart& chart, const ChartTexts& texts)
{
    const bool withClearance = inputs.clearance.has_value();
    const ChartCellStyle style{texts.decimalPoint, texts.yes, "", "\u2013", true};
    return PrintablePageStart(texts.htmlLanguage, texts.title, ChartInputsLine(inputs, texts, texts.decimalPoint)) +
           GroupedTableHtml(Headed(ChartGroupedTable(chart, style, withClearance), texts, withClearance)) + PrintablePageEnd();
}
