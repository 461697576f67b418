/*
 * Builds the printable page: the inputs line in its head, a cancelled notice if stopped, then the
 * headed table with an en dash where a row has no set.
 */
#include "chart_cells.h"
#include "chart_writers.h"
#include "grouped_table.h"

std::string ChartHtml(const ChartInputs& inputs, const Chart& chart, const ChartTexts& texts)
{
    const bool withClearance = inputs.clearance.has_value();
    const ChartCellStyle style{texts.decimalPoint, texts.yes, "", "\u2013", true};
    std::string html =
        PrintablePageStart(texts.htmlLanguage, texts.title, ChartInputsLine(inputs, texts, texts.decimalPoint));
    if (!chart.complete) html += CancelledParagraph(texts.cancelled);
    return html + GroupedTableHtml(Headed(ChartGroupedTable(chart, style, withClearance), texts, withClearance, inputs.pairs)) +
           PrintablePageEnd();
}
